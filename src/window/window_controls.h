#pragma once

#include "grouping/key_code.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

// A label that answers a click (press and release of the left button over
// it) by calling onClick.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A check box that reports the release of any mouse button over it, and of
// the Space key that ticks it from the keyboard, after the box has handled
// the release (so a click has already changed its value and raised toggled).
class ReleaseCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    std::function<void()> onReleased;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The drawing area: shows an image at its top-left corner, holds the cell
// check boxes and labels as children above it, and reports the arrow keys
// pressed on it.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent);

    // The image shown; a null image shows the white background.
    void setImage(const QImage* image);
    std::function<void(KeyCode key)> onKeyPressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QImage* m_image = nullptr;
};

// A picture that reports where the left mouse button was pressed on it, in
// the image's pixels, and when its size has changed (its image is then
// drawn again for the new size).
class ChartBox : public QWidget {
public:
    explicit ChartBox(QWidget* parent = nullptr);

    // The image shown at the top-left corner; a null image shows white.
    void setImage(const QImage* image);
    std::function<void(int x, int y)> onClicked;
    std::function<void()> onResized;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QImage* m_image = nullptr;
};

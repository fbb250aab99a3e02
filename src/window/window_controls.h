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

// A widget that shows an image at its top-left corner on white; a null
// image shows the white background alone.
class ImageBox : public QWidget {
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // The image shown, which stays the caller's; nullptr shows white.
    void setImage(const QImage* image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_image = nullptr;
};

// The drawing area: shows an image, holds the cell check boxes and labels
// as children above it, and reports the arrow keys pressed on it.
class PictureBox : public ImageBox {
public:
    explicit PictureBox(QWidget* parent);

    std::function<void(KeyCode key)> onKeyPressed;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// A picture that reports where the left mouse button was pressed on it, in
// the image's pixels, and when its size has changed (its image is then
// drawn again for the new size).
class ChartBox : public ImageBox {
public:
    explicit ChartBox(QWidget* parent = nullptr);

    std::function<void(int x, int y)> onClicked;
    std::function<void()> onResized;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

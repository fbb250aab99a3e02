/*
 * Turns Qt mouse, key and resize events into calls of std::function callbacks, which are skipped
 * while unset. The release handlers let the Qt base class finish first, so a callback sees the
 * control's new state. The drawing area and the chart share one painting base that shows a
 * borrowed image.
 */
#include "window/window_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag, so the left release that
    // follows is no click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click && onClick)
        onClick();
}

void ReleaseCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    QCheckBox::mouseReleaseEvent(event);
    if (onReleased)
        onReleased();
}

void ReleaseCheckBox::keyReleaseEvent(QKeyEvent* event)
{
    // A held Space sends auto-repeated releases; only the real one at the end counts.
    const bool space = event->key() == Qt::Key_Space && !event->isAutoRepeat();
    QCheckBox::keyReleaseEvent(event);
    if (space && onReleased)
        onReleased();
}

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background first, so paintEvent has to fill the exposed area itself
    // before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageBox::setImage(const QImage* image)
{
    m_image = image;
    update();
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    if (m_image != nullptr && !m_image->isNull())
        painter.drawImage(QPoint(0, 0), *m_image);
}

PictureBox::PictureBox(QWidget* parent)
    : ImageBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    KeyCode key = KeyCode::none;
    switch (event->key()) {
    case Qt::Key_Left:
        key = KeyCode::left;
        break;
    case Qt::Key_Up:
        key = KeyCode::up;
        break;
    case Qt::Key_Right:
        key = KeyCode::right;
        break;
    case Qt::Key_Down:
        key = KeyCode::down;
        break;
    default:
        // Other keys go to the base class, which ignores them so that a parent can act; arrow keys
        // stay accepted and go no further.
        QWidget::keyPressEvent(event);
        break;
    }
    if (key != KeyCode::none && onKeyPressed)
        onKeyPressed(key);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

ChartBox::ChartBox(QWidget* parent)
    : ImageBox(parent)
{
}

void ChartBox::mousePressEvent(QMouseEvent* event)
{
    // The image is drawn at (0, 0), so widget coordinates serve as image pixels; fractions are
    // cut, 12.7 to 12.
    if (event->button() == Qt::LeftButton && onClicked)
        onClicked(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
    ImageBox::mousePressEvent(event);
}

void ChartBox::resizeEvent(QResizeEvent* event)
{
    ImageBox::resizeEvent(event);
    if (onResized)
        onResized();
}

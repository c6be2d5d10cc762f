#include "editor/image_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace editor {

ImageControl::ImageControl(int width, int height, QWidget* parent)
    : QWidget(parent), picture_(width, height) {
  setFixedSize(width, height);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

platform::Canvas& ImageControl::GetCanvas() {
  if (!update_asked_) {
    update_asked_ = true;
    update();
  }
  return picture_.GetCanvas();
}

void ImageControl::ShowOutline(const QRect& outline) {
  if (outline == outline_) return;
  outline_ = outline;
  update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
  update_asked_ = false;
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_.Picture(), event->rect());
  if (hasFocus() && !outline_.isEmpty()) {
    painter.setPen(QPen(QColor(0, 120, 215), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline_);
  }
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit MouseMoved(at.x(), at.y());
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const QPoint at = event->position().toPoint();
  if (rect().contains(at)) emit Clicked(at.x(), at.y(), event->modifiers());
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      emit CursorKey(-1, 0);
      break;
    case Qt::Key_Right:
      emit CursorKey(1, 0);
      break;
    case Qt::Key_Up:
      emit CursorKey(0, -1);
      break;
    case Qt::Key_Down:
      emit CursorKey(0, 1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit Activated();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void ImageControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void ImageControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace editor

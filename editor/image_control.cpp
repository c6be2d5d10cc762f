#include "editor/image_control.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace editor {

ImageControl::ImageControl(int width, int height, QWidget* parent)
    : QWidget(parent), picture_(width, height) {
  setFixedSize(width, height);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

platform::Canvas& ImageControl::GetCanvas() {
  update();
  return picture_.GetCanvas();
}

void ImageControl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_.Picture(), event->rect());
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
  if (rect().contains(at)) emit Clicked(at.x(), at.y());
}

}  // namespace editor

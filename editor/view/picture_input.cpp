/*
 * Watches a widget's events and reports them as signals in picture pixels, that is, logical
 * positions times the scale set by the owner. The left button gives Pressed, Released and perhaps
 * Clicked, the middle button pans, and the arrows and Enter become cursor steps and activation.
 * Two pieces of state link the events: where the pan last was, and whether a left press is still
 * open.
 */
#include "editor/view/picture_input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>

namespace editor {

PictureInput::PictureInput(QWidget& picture) : QObject(&picture), picture_(picture) {
  // The widget is also the parent, so this object goes when the widget does.
  picture_.installEventFilter(this);
}

bool PictureInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &picture_) return false;
  switch (event->type()) {
    case QEvent::MouseMove:
      MouseMove(static_cast<QMouseEvent*>(event)->position());
      // True ends the event here, so the widget's own mouse handlers do not see it.
      return true;
    case QEvent::MouseButtonPress: {
      const auto* press = static_cast<QMouseEvent*>(event);
      MousePress(press->position(), press->button(), press->modifiers());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* release = static_cast<QMouseEvent*>(event);
      MouseRelease(release->position(), release->button(), release->modifiers());
      return true;
    }
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      const QPoint at = PicturePoint(wheel->position());
      const QPoint angle = wheel->angleDelta();
      // Some systems turn Shift+wheel into a horizontal wheel themselves.
      const int delta = angle.y() != 0 ? angle.y() : angle.x();
      // Qt counts 120 to a wheel notch; a finer device sending 60 reports half a step.
      emit Wheel(delta / 120.0, wheel->modifiers(), at.x(), at.y());
      return true;
    }
    case QEvent::Leave:
      emit MouseLeft();
      return false;
    case QEvent::KeyPress:
      return Key(static_cast<QKeyEvent*>(event)->key());
    default:
      return false;
  }
}

QPoint PictureInput::PicturePoint(QPointF logical) const {
  // Rounding down keeps points outside the picture outside: -0.5 becomes -1, where a plain cast
  // would give 0. At scale 1.5, position 10.5 falls on pixel 15.
  return QPoint(static_cast<int>(std::floor(logical.x() * scale_)),
                static_cast<int>(std::floor(logical.y() * scale_)));
}

void PictureInput::MouseMove(QPointF position) {
  const QPoint at = PicturePoint(position);
  if (pan_from_) {
    emit Panned(at.x() - pan_from_->x(), at.y() - pan_from_->y());
    // Moving the start along makes each Panned carry only the distance since the last one.
    pan_from_ = at;
  }
  emit MouseMoved(at.x(), at.y());
}

void PictureInput::MousePress(QPointF position, Qt::MouseButton button,
                              Qt::KeyboardModifiers modifiers) {
  const QPoint at = PicturePoint(position);
  if (button == Qt::MiddleButton) {
    pan_from_ = at;
  } else if (button == Qt::LeftButton) {
    pressed_ = true;
    emit Pressed(at.x(), at.y(), modifiers);
  }
}

void PictureInput::MouseRelease(QPointF position, Qt::MouseButton button,
                                Qt::KeyboardModifiers modifiers) {
  if (button == Qt::MiddleButton) {
    pan_from_.reset();
    return;
  }
  // A release counts only after a left press seen here.
  if (button != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const QPoint at = PicturePoint(position);
  const bool inside = picture_.rect().contains(position.toPoint());
  // Released is sent even outside the widget, so that a drag can end there; Clicked follows it
  // only inside. The test uses logical pixels, as rect() does.
  emit Released(at.x(), at.y(), inside);
  if (inside) emit Clicked(at.x(), at.y(), modifiers);
}

bool PictureInput::Key(int key) {
  switch (key) {
    case Qt::Key_Left:
      emit CursorKey(-1, 0);
      return true;
    case Qt::Key_Right:
      emit CursorKey(1, 0);
      return true;
    case Qt::Key_Up:
      emit CursorKey(0, -1);
      return true;
    case Qt::Key_Down:
      emit CursorKey(0, 1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit Activated();
      return true;
    default:
      // Other keys are left to the widget and its parents.
      return false;
  }
}

}  // namespace editor

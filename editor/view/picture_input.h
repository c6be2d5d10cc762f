#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <optional>

class QWidget;

namespace editor {

// The pointer and the keys over the map's picture, in pixels of the picture
// (device pixels): pointer moves, a click (primary button pressed and
// released over it) with the release's position and the keys held, presses
// and releases for drags, the wheel and middle-button pans; with the
// keyboard focus, the arrow keys and Enter. It watches the widget that
// shows the picture, `scale` device pixels to a logical one.
class PictureInput : public QObject {
  Q_OBJECT

 public:
  explicit PictureInput(QWidget& picture);

  void SetScale(double scale) { scale_ = scale; }

 signals:
  void MouseMoved(int x, int y);
  void MouseLeft();
  void Clicked(int x, int y, Qt::KeyboardModifiers modifiers);
  void Pressed(int x, int y, Qt::KeyboardModifiers modifiers);
  void Released(int x, int y, bool inside);
  // A middle-button drag by (dx, dy) picture pixels.
  void Panned(int dx, int dy);
  // Wheel steps (one notch is 1) at a picture position.
  void Wheel(double steps, Qt::KeyboardModifiers modifiers, int x, int y);
  // An arrow key, as a step on the screen: right (dx 1), left (dx -1), down
  // (dy 1) or up (dy -1).
  void CursorKey(int dx, int dy);
  // Enter or Return.
  void Activated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPoint PicturePoint(QPointF logical) const;
  void MouseMove(QPointF at);
  void MousePress(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void MouseRelease(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  // False for keys the picture leaves to others.
  bool Key(int key);

  QWidget& picture_;
  double scale_ = 1.0;
  bool pressed_ = false;
  std::optional<QPoint> pan_from_;
};

}  // namespace editor

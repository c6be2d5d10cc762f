#pragma once

#include <QRect>
#include <QWidget>

#include "platform/image.h"
#include "qtimage/qimage_canvas.h"

namespace editor {

// The map image of the main window: a fixed-size picture the map paints on,
// shown as it is. It reports every pointer move over it with the pointer's
// image coordinates, and a click (primary button pressed and released over
// it) with the position of the release and the keys held: the pointer may
// stand where no move was reported, under a dialog that just closed. With the
// keyboard focus it shows an outline the window places and reports the
// arrow keys and Enter.
class ImageControl : public QWidget, public platform::Image {
  Q_OBJECT

 public:
  ImageControl(int width, int height, QWidget* parent = nullptr);

  int Width() const override { return picture_.Width(); }
  int Height() const override { return picture_.Height(); }
  // Whoever asks for the canvas paints, so the widget repaints afterwards,
  // once for all the painting done before it does.
  platform::Canvas& GetCanvas() override;

  const QImage& Picture() const { return picture_.Picture(); }
  // Drawn over the picture while the image has the keyboard focus; an empty
  // rectangle shows nothing. The picture itself stays as the map painted it.
  void ShowOutline(const QRect& outline);
  const QRect& Outline() const { return outline_; }

 signals:
  void MouseMoved(int x, int y);
  void Clicked(int x, int y, Qt::KeyboardModifiers modifiers);
  // An arrow key, as a step on the screen: right (dx 1), left (dx -1), down
  // (dy 1) or up (dy -1).
  void CursorKey(int dx, int dy);
  // Enter or Return.
  void Activated();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  qtimage::QImageCanvas picture_;
  QRect outline_;
  bool pressed_ = false;
  bool update_asked_ = false;
};

}  // namespace editor

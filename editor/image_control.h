#pragma once

#include <QWidget>

#include "platform/image.h"
#include "qtimage/qimage_canvas.h"

namespace editor {

// The map image of the main window: a fixed-size picture the map paints on,
// shown as it is. It reports every pointer move over it with the pointer's
// image coordinates, and a click (primary button pressed and released over
// it) with the position of the release: the pointer may stand where no move
// was reported, under a dialog that just closed.
class ImageControl : public QWidget, public platform::Image {
  Q_OBJECT

 public:
  ImageControl(int width, int height, QWidget* parent = nullptr);

  int Width() const override { return picture_.Width(); }
  int Height() const override { return picture_.Height(); }
  // Whoever asks for the canvas paints, so the widget repaints afterwards.
  platform::Canvas& GetCanvas() override;

  const QImage& Picture() const { return picture_.Picture(); }

 signals:
  void MouseMoved(int x, int y);
  void Clicked(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  qtimage::QImageCanvas picture_;
  bool pressed_ = false;
};

}  // namespace editor

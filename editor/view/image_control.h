#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "editor/view/picture_input.h"
#include "editor/view/view_layers.h"
#include "qtimage/qimage_canvas.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/image.h"

namespace editor {

// The map view of the main window (imMap): the picture the map paints on,
// as large as the widget, in device pixels, so that at any display scale
// the lines are as sharp as the text. The map sees an image one logical
// pixel shorter than the widget: that bottom margin shows the sides lying on
// the image's lower edge. What the pointer and the keys do over it, its
// Input() reports in pixels of the picture.
class ImageControl : public QWidget, public platform::Image {
  Q_OBJECT

 public:
  ImageControl(int width, int height, QWidget* parent = nullptr);

  int Width() const override { return map_width_; }
  int Height() const override { return map_height_; }
  // Whoever asks for the canvas paints, so the widget repaints afterwards,
  // once for all the painting done before it does.
  platform::Canvas& GetCanvas() override;

  // The map's own picture, without the margin.
  QImage Picture() const;
  // What the widget shows: the picture with the view's layers.
  QImage Shown() const;
  // Device pixels per logical pixel.
  double Scale() const { return scale_; }
  double DisplayScale() const override { return scale_; }

  // The map the layers are drawn for; nullptr: none.
  void SetMap(const TZRMap* map);
  void SetLayers(ViewLayers layers);
  const ViewLayers& Layers() const { return layers_; }
  // The outline of a location in picture pixels as the axes place it now;
  // empty when they cannot.
  QRect OutlineOf(Location location) const;

  QSize sizeHint() const override { return size_hint_; }
  PictureInput& Input() const { return *input_; }

 signals:
  // The picture changed its size; the map must paint again.
  void Resized(int old_width, int old_height);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The map's image, with its margin, filled entirely when the map fills it.
  class MarginCanvas : public platform::Canvas {
   public:
    explicit MarginCanvas(ImageControl& owner) : owner_(owner) {}
    void FillRect(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;

   private:
    ImageControl& owner_;
  };

  void Reallocate();

  qtimage::QImageCanvas picture_;
  MarginCanvas canvas_{*this};
  int map_width_;
  int map_height_;
  double scale_ = 1.0;
  QSize size_hint_;
  const TZRMap* map_ = nullptr;
  ViewLayers layers_;
  PictureInput* input_;
  bool update_asked_ = false;
};

}  // namespace editor

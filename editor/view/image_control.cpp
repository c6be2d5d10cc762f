/*
 * Keeps an off-screen picture as large as the widget in device pixels and lends it to the map as
 * an image a little shorter. The map paints through GetCanvas(), which asks for one repaint;
 * paintEvent() then draws the picture with the view's layers on top. A resize replaces the picture
 * and emits Resized, after which the map has to paint again, as the new picture holds nothing of
 * the old.
 */
#include "editor/view/image_control.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "editor/view/layer_painter.h"
#include "qtimage/grid_layer.h"

namespace editor {

ImageControl::ImageControl(int width, int height, QWidget* parent)
    : QWidget(parent),
      picture_(1, 1),
      map_width_(1),
      map_height_(1),
      size_hint_(width, height + 1),
      input_(new PictureInput(*this)) {
  setMinimumSize(64, 48);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  resize(size_hint_);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Qt holds back the resize event of a widget not yet shown, so the real picture is made here in
  // place of the 1 by 1 one.
  Reallocate();
}

platform::Canvas& ImageControl::GetCanvas() {
  // The flag stays set until paintEvent() clears it, so many calls between two repaints cost one
  // update().
  if (!update_asked_) {
    update_asked_ = true;
    update();
  }
  return canvas_;
}

void ImageControl::MarginCanvas::FillRect(int left, int top, int right, int bottom) {
  // The map fills its whole image before it draws: the margin goes with it.
  if (left <= 0 && top <= 0 && right >= owner_.map_width_ && bottom >= owner_.map_height_) {
    // With a map image of 300 by 150 in a picture 152 high, a fill of the whole image runs to 152;
    // otherwise old strokes would stay in the margin. Smaller fills keep their bounds.
    bottom = owner_.picture_.Height();
  }
  owner_.picture_.FillRect(left, top, right, bottom);
}

void ImageControl::MarginCanvas::MoveTo(int x, int y) {
  owner_.picture_.MoveTo(x, y);
}

void ImageControl::MarginCanvas::LineTo(int x, int y) {
  owner_.picture_.LineTo(x, y);
}

void ImageControl::MarginCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  owner_.picture_.Ellipse(x1, y1, x2, y2);
}

QImage ImageControl::Picture() const {
  return picture_.Picture().copy(0, 0, map_width_, map_height_);
}

void ImageControl::SetMap(const TZRMap* map) {
  map_ = map;
  update();
}

void ImageControl::SetLayers(ViewLayers layers) {
  if (layers == layers_) return;
  layers_ = std::move(layers);
  update();
}

QRect ImageControl::OutlineOf(Location location) const {
  return map_ != nullptr ? editor::OutlineOf(*map_, location) : QRect();
}

QImage ImageControl::Shown() const {
  // The copy keeps the layers out of picture_, which must hold the map's own painting alone.
  QImage shown = layers_.grid && map_ != nullptr
                     ? qtimage::OverLayer(picture_.Picture(),
                                          qtimage::GridLayer(picture_.Picture().size(), *map_))
                     : picture_.Picture().copy();
  if (map_ != nullptr) {
    QPainter painter(&shown);
    PaintLayers(painter, layers_, *map_, shown.size(), scale_, hasFocus());
  }
  return shown;
}

void ImageControl::paintEvent(QPaintEvent*) {
  update_asked_ = false;
  QPainter painter(this);
  painter.drawImage(QRectF(rect()), Shown());
}

// The picture follows the widget in device pixels; the map's image is the
// picture less the margin.
void ImageControl::Reallocate() {
  scale_ = devicePixelRatioF();
  input_->SetScale(scale_);
  // At scale 1.5 a widget of 200 by 101 gives a margin of 2, a picture of 300 by 152 and a map
  // image of 300 by 150. The lower bounds leave the map at least one pixel each way.
  const int margin = std::max(1, static_cast<int>(std::lround(scale_)));
  const int width = std::max(1, static_cast<int>(std::lround(this->width() * scale_)));
  const int height = std::max(margin + 1, static_cast<int>(std::lround(this->height() * scale_)));
  if (width == picture_.Width() && height == picture_.Height()) return;
  const int old_width = map_width_;
  const int old_height = map_height_;
  // canvas_ reaches the picture through its owner at each call, so it stays valid when the picture
  // is replaced. The sizes are set before the signal, since its receivers may read them.
  picture_ = qtimage::QImageCanvas(width, height);
  map_width_ = width;
  map_height_ = height - margin;
  emit Resized(old_width, old_height);
}

void ImageControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Reallocate();
}

void ImageControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The keyboard's outline is drawn only with focus, so gaining or losing it needs a repaint.
  update();
}

void ImageControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace editor

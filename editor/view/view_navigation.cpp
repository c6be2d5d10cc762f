/*
 * Turns scroll bar, wheel, zoom and pan input into changes of one shared set of axes, then redraws
 * the map and emits Moved. Control takes two paths. A bar's new value sets the origin and ends in
 * Repaint; a zoom or pan changes the axes first and ends in MovedByView, which also puts the bars
 * where the axes now stand. The axes must be changed before either is called, as both work from
 * the axes' current state.
 */
#include "editor/view/view_navigation.h"

#include <QScrollBar>
#include <cmath>
#include <cstdint>

#include "editor/document/map_document.h"
#include "editor/exception_guard.h"
#include "editor/view/image_control.h"
#include "editor/view/scroll_origin.h"
#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

constexpr int kWheelStepsPerNotch = 3;

}  // namespace

ViewNavigation::ViewNavigation(MapDocument& document, ImageControl& image, QWidget& bars_parent)
    : document_(document), image_(image), bars_(bars_parent), zoom_(axes_, image) {
  connect(&bars_.Horizontal(), &QScrollBar::valueChanged, this, [this](int) {
    Guarded(&image_, [this] {
      axes_.SetOriginX(bars_.HorizontalOrigin(document_.Map()));
      Repaint();
    });
  });
  connect(&bars_.Vertical(), &QScrollBar::valueChanged, this, [this](int) {
    Guarded(&image_, [this] {
      axes_.SetOriginY(bars_.VerticalOrigin(document_.Map(), image_.Height()));
      Repaint();
    });
  });
}

ViewPlace ViewNavigation::PlaceFor(const TZRMap& loaded) const {
  // With no axes of its own to go by, a version 1 map keeps the scale, anchor and zoom the view
  // has now.
  ViewPlace place = loaded.Version() >= 2 ? axes_.PlaceOf(*loaded.AxesSystem()) : axes_.Place();
  // A bar away from its start puts the map's own corner there, as the bar
  // at its start would.
  if (!bars_.HorizontalAtStart()) {
    place.anchor_x = 0;
    place.file_origin_x = 0;
  }
  if (!bars_.VerticalAtStart()) {
    place.anchor_y = 0;
    // The picture's bottom edge in logical pixels: 600 device pixels at scale 1.5 give 400.
    place.file_origin_y = static_cast<std::int32_t>(std::lround(image_.Height() / image_.Scale()));
  }
  return place;
}

QPoint ViewNavigation::LogicalOrigin() const {
  const double scale = image_.Scale();
  return QPoint(static_cast<int>(std::lround(axes_.Axes().OriginX() / scale)),
                static_cast<int>(std::lround(axes_.Axes().OriginY() / scale)));
}

void ViewNavigation::ZoomAround(int steps, int x, int y) {
  if (zoom_.ZoomAround(document_.Map(), steps, x, y)) MovedByView();
}

void ViewNavigation::ZoomBy(int steps) {
  ZoomAround(steps, image_.Width() / 2, image_.Height() / 2);
}

void ViewNavigation::ShowWholeMap() {
  if (zoom_.ShowWholeMap(document_.Map())) MovedByView();
}

void ViewNavigation::Wheel(double steps, Qt::KeyboardModifiers modifiers, int x, int y) {
  const int notches = static_cast<int>(std::lround(steps));
  // Fractions round to whole notches: 0.4 is dropped, 0.5 counts as one.
  if (notches == 0) return;
  if (modifiers.testFlag(Qt::ControlModifier)) {
    // One level per event, however many notches it carries.
    ZoomAround(notches > 0 ? 1 : -1, x, y);
    return;
  }
  const TZRMap& map = document_.Map();
  if (modifiers.testFlag(Qt::ShiftModifier)) {
    // The origin for bar position 3 is negated to give the distance of three steps.
    const std::int32_t step = platform::WrapSub(0, HorizontalOrigin(map, kWheelStepsPerNotch));
    Pan(platform::WrapMul(notches, step), 0);
  } else {
    // Height 0 leaves the picture out, so the result is a distance and not a place.
    const std::int32_t step = VerticalOrigin(map, kWheelStepsPerNotch, 0);
    Pan(0, platform::WrapMul(notches, step));
  }
}

void ViewNavigation::Pan(int dx, int dy) {
  axes_.Pan(dx, dy);
  MovedByView();
}

void ViewNavigation::Resized() {
  axes_.Resized(image_.Height(), image_.Scale());
  Repaint();
}

void ViewNavigation::ResetScrollBars() {
  bars_.Reset();
}

void ViewNavigation::MovedByView() {
  document_.Map().Redraw();
  bars_.Follow(document_.Map(), axes_.Axes(), image_.Height());
  emit Moved();
}

void ViewNavigation::Repaint() {
  document_.Map().Redraw();
  emit Moved();
}

}  // namespace editor

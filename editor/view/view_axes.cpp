/*
 * Derives the axes a picture is drawn through from a place: the file's scales, a zoom level and an
 * anchor, the map point at the picture's bottom left corner. Zooming and panning change the anchor
 * in long double, and AxesOf works out whole-pixel origins from it afresh, so their rounding does
 * not add up. File axes count logical pixels and the picture's axes device pixels, with
 * display_scale_ converting between them. When a file scale is zero or not finite, the anchor is
 * not used and the origins are moved directly.
 */
#include "editor/view/view_axes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "zorvan-map/platform/numbers.h"

namespace editor {
namespace {

// Rounds with halves to even; nothing beyond the 32-bit range.
std::optional<std::int32_t> Rounded(long double value) {
  // The comparisons are negated so that NaN is refused as well. The bounds reach half a unit out
  // because 2147483647.4 still rounds into range; 2147483647.5 passes here but rounds to
  // 2147483648, which the second check refuses.
  if (!(value >= std::numeric_limits<std::int32_t>::min() - 0.5L) ||
      !(value <= std::numeric_limits<std::int32_t>::max() + 0.5L)) {
    return std::nullopt;
  }
  const long double rounded = std::nearbyint(value);
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

std::int32_t Clamped(long double value) {
  // NaN has to go first: it compares false with everything and would otherwise end up as the
  // maximum. Infinities become the limit on their side.
  if (std::isnan(value)) return 0;
  if (const std::optional<std::int32_t> rounded = Rounded(value)) return *rounded;
  return value < 0 ? std::numeric_limits<std::int32_t>::min()
                   : std::numeric_limits<std::int32_t>::max();
}

}  // namespace

long double ViewAxes::ScaleX(const ViewPlace& place) const {
  // Map units per device pixel, halved by each zoom level: a file scale of 8 at level 1 on a
  // display scale of 2 gives 8 / (2 * 2) = 2.
  return place.file_scale_x / (std::ldexp(1.0L, place.zoom_level) * display_scale_);
}

long double ViewAxes::ScaleY(const ViewPlace& place) const {
  return place.file_scale_y / (std::ldexp(1.0L, place.zoom_level) * display_scale_);
}

bool ViewAxes::Usable(const ViewPlace& place) const {
  // The anchor formulas multiply and divide by these scales, so a zero or non-finite one leaves no
  // usable position.
  return std::isfinite(place.file_scale_x) && std::isfinite(place.file_scale_y) &&
         place.file_scale_x != 0 && place.file_scale_y != 0;
}

void ViewAxes::StartUp(int picture_height, double display_scale) {
  picture_height_ = picture_height;
  display_scale_ = display_scale;
  ViewPlace place;
  place.axes_id = axes_.Id();
  Show(place);
}

ViewPlace ViewAxes::PlaceOf(const TZRAxesSystem& file_axes) const {
  ViewPlace place;
  place.axes_id = file_axes.Id();
  place.file_scale_x = file_axes.ScaleX();
  place.file_scale_y = file_axes.ScaleY();
  place.file_origin_x = file_axes.OriginX();
  place.file_origin_y = file_axes.OriginY();
  // The file's origin counts logical pixels, so the height is converted first. With height 600,
  // origin (100, 500) and scales of 2, the anchor is (-200, 200).
  const long double logical_height = picture_height_ / static_cast<long double>(display_scale_);
  place.anchor_x = -static_cast<long double>(file_axes.OriginX()) * file_axes.ScaleX();
  place.anchor_y = (logical_height - file_axes.OriginY()) * file_axes.ScaleY();
  return place;
}

// Every pixel of the picture is where the same map point is, so whole-pixel
// origins round in long double, halves to even.
void ViewAxes::AxesOf(const ViewPlace& place, TZRAxesSystem& axes) const {
  axes.SetId(place.axes_id);
  // The zoom level is ignored here; origins and scales are only converted from logical to device
  // pixels.
  if (!Usable(place)) {
    axes.SetOriginX(Clamped(static_cast<long double>(place.file_origin_x) * display_scale_));
    axes.SetOriginY(Clamped(static_cast<long double>(place.file_origin_y) * display_scale_));
    axes.SetScaleX(static_cast<double>(place.file_scale_x / display_scale_));
    axes.SetScaleY(static_cast<double>(place.file_scale_y / display_scale_));
    return;
  }
  const long double scale_x = ScaleX(place);
  const long double scale_y = ScaleY(place);
  // The reverse of PlaceOf: anchor (-200, 200) with height 600 and display scale 1 gives origin
  // (100, 500) at scale 2, and (200, 400) one level further in, at scale 1.
  axes.SetOriginX(Clamped(-place.anchor_x / scale_x));
  axes.SetOriginY(Clamped(picture_height_ - place.anchor_y / scale_y));
  axes.SetScaleX(static_cast<double>(scale_x));
  axes.SetScaleY(static_cast<double>(scale_y));
}

void ViewAxes::Show(const ViewPlace& place) {
  place_ = place;
  AxesOf(place_, axes_);
}

// The zoom is left out: the file keeps its own scales, and the origins are chosen so that the
// anchor still lies in the bottom left corner at those scales.
void ViewAxes::FileAxes(TZRAxesSystem& axes) const {
  axes.SetId(axes_.Id());
  axes.SetScaleX(place_.file_scale_x);
  axes.SetScaleY(place_.file_scale_y);
  if (!Usable(place_)) {
    axes.SetOriginX(Clamped(axes_.OriginX() / static_cast<long double>(display_scale_)));
    axes.SetOriginY(Clamped(axes_.OriginY() / static_cast<long double>(display_scale_)));
    return;
  }
  const long double logical_height = picture_height_ / static_cast<long double>(display_scale_);
  axes.SetOriginX(Clamped(-place_.anchor_x / place_.file_scale_x));
  axes.SetOriginY(Clamped(logical_height - place_.anchor_y / place_.file_scale_y));
}

// The map point under (x, y) stays there: it is the anchor plus the pixel's
// distance from the corner at the old scale, and the new anchor lies that
// distance away at the new scale.
bool ViewAxes::Zoom(int zoom_level, int x, int y) {
  if (!Usable(place_)) return false;
  ViewPlace zoomed = place_;
  zoomed.zoom_level = zoom_level;
  const long double old_x = ScaleX(place_);
  const long double old_y = ScaleY(place_);
  const long double new_x = ScaleX(zoomed);
  const long double new_y = ScaleY(zoomed);
  // With anchor 0 and scales going from 2 to 1, the point under x = 100 is 200; the new anchor is
  // 100, and 100 + 100 * 1 is 200 again. Vertically the distance is counted from the bottom edge,
  // where the anchor lies.
  zoomed.anchor_x = place_.anchor_x + x * (old_x - new_x);
  zoomed.anchor_y =
      place_.anchor_y + (static_cast<long double>(y) - picture_height_) * (old_y - new_y);
  return ShowZoomed(zoomed);
}

// A first guess from the logarithm, then the neighbouring levels checked
// against what the scales give, so the rounding of the guess cannot matter.
std::optional<int> ViewAxes::FitLevel(long double map_width, long double map_height, int width,
                                      int height) const {
  if (!Usable(place_) || !(map_width > 0) || !(map_height > 0) || width <= 0 || height <= 0) {
    return std::nullopt;
  }
  auto fits = [&](int level) {
    ViewPlace zoomed = place_;
    zoomed.zoom_level = level;
    return map_width / std::fabs(ScaleX(zoomed)) <= width &&
           map_height / std::fabs(ScaleY(zoomed)) <= height;
  };
  // The largest magnification at which each side fits. A map 500 wide in 800 pixels at file scale
  // 2 and display scale 1 gives 3.2, so level 1 (500 pixels) fits and level 2 (1000) does not.
  const long double across = width * std::fabs(place_.file_scale_x) / (map_width * display_scale_);
  const long double up = height * std::fabs(place_.file_scale_y) / (map_height * display_scale_);
  const long double guess = std::floor(std::log2(std::min(across, up)));
  // A quotient that underflows to zero or overflows has an infinite logarithm, which cannot become
  // a level.
  if (!std::isfinite(guess)) return std::nullopt;
  // Only the upper end is limited: a map larger than the picture gets a negative level.
  int level = static_cast<int>(std::min<long double>(guess, kMaxZoomLevel));
  while (level < kMaxZoomLevel && fits(level + 1)) ++level;
  while (!fits(level)) --level;
  return level;
}

bool ViewAxes::ZoomOn(int zoom_level, long double map_x, long double map_y, long double x,
                      long double y) {
  if (!Usable(place_)) return false;
  ViewPlace zoomed = place_;
  zoomed.zoom_level = zoom_level;
  const long double scale_x = ScaleX(zoomed);
  const long double scale_y = ScaleY(zoomed);
  // Solved for the anchor so that (map_x, map_y) falls on picture position (x, y); unlike Zoom,
  // nothing of the old anchor remains.
  zoomed.anchor_x = map_x - x * scale_x;
  zoomed.anchor_y = map_y - (y - picture_height_) * scale_y;
  return ShowZoomed(zoomed);
}

bool ViewAxes::ShowZoomed(const ViewPlace& zoomed) {
  // These are the origins AxesOf would compute, and the two must stay alike. AxesOf would clamp
  // one beyond 32 bits and so shift the map, hence the zoom is refused with place_ and axes_
  // unchanged.
  if (!Rounded(-zoomed.anchor_x / ScaleX(zoomed)) ||
      !Rounded(picture_height_ - zoomed.anchor_y / ScaleY(zoomed))) {
    return false;
  }
  Show(zoomed);
  return true;
}

void ViewAxes::Resized(int picture_height, double display_scale) {
  // Taken before the height is overwritten. The map stays fixed to the bottom edge: through the
  // anchor when there is one, otherwise by moving the origin by the growth.
  const int grown = picture_height - picture_height_;
  picture_height_ = picture_height;
  display_scale_ = display_scale;
  if (Usable(place_)) {
    AxesOf(place_, axes_);
  } else {
    axes_.SetOriginY(platform::WrapAdd(axes_.OriginY(), grown));
  }
}

void ViewAxes::SetOriginX(std::int32_t origin) {
  axes_.SetOriginX(origin);
  // The place is brought in line with the given origin, so a later AxesOf arrives at the same one
  // instead of undoing it.
  place_.file_origin_x = Clamped(origin / static_cast<long double>(display_scale_));
  if (Usable(place_)) place_.anchor_x = -static_cast<long double>(origin) * ScaleX(place_);
}

void ViewAxes::SetOriginY(std::int32_t origin) {
  axes_.SetOriginY(origin);
  place_.file_origin_y = Clamped(origin / static_cast<long double>(display_scale_));
  if (Usable(place_)) {
    place_.anchor_y = (static_cast<long double>(picture_height_) - origin) * ScaleY(place_);
  }
}

// The anchor moves by exactly the pixels panned, so a pan keeps what the
// rounding of an origin at another zoom would lose.
void ViewAxes::Pan(int dx, int dy) {
  if (!Usable(place_)) {
    SetOriginX(platform::WrapAdd(axes_.OriginX(), dx));
    SetOriginY(platform::WrapAdd(axes_.OriginY(), dy));
    return;
  }
  // Moving the picture right brings smaller pixel positions into the corner: dx = 10 at scale 2
  // lowers the anchor by 20, which raises the origin by 10.
  place_.anchor_x -= dx * ScaleX(place_);
  place_.anchor_y -= dy * ScaleY(place_);
  AxesOf(place_, axes_);
}

}  // namespace editor

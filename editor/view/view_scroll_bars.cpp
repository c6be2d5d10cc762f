/*
 * Creates the two bars, reads origins from their positions and moves them after the axes. The
 * horizontal bar counts from the left, but the vertical one is upside down, with its start at 100.
 * Reset leaves the signals on, so that listeners move the origin, while Follow blocks them because
 * the origin has already moved.
 */
#include "editor/view/view_scroll_bars.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "editor/named.h"
#include "editor/view/scroll_origin.h"

namespace editor {
namespace {

// The bars' positions at the map's far limits; beyond them a bar grows up to
// this many times as far.
constexpr int kBarEnd = 100;
constexpr int kBarReach = 100 * kBarEnd;

// As designed: the range starts at -5 until start-up sets it; the bar moves
// one step at a time and has the smallest thumb.
QScrollBar* MakeScrollBar(const char* name, Qt::Orientation orientation, QWidget& parent) {
  // The parent widget owns the bar and deletes it.
  auto* bar = Named(name, new QScrollBar(orientation, &parent));
  bar->setRange(-5, 100);
  bar->setValue(0);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

}  // namespace

ViewScrollBars::ViewScrollBars(QWidget& parent)
    : horizontal_(MakeScrollBar("ScrollBarHor", Qt::Horizontal, parent)),
      vertical_(MakeScrollBar("ScrollBarVert", Qt::Vertical, parent)) {}

bool ViewScrollBars::HorizontalAtStart() const {
  return horizontal_->value() == 0;
}

bool ViewScrollBars::VerticalAtStart() const {
  return vertical_->value() == kBarEnd;
}

void ViewScrollBars::Reset() {
  horizontal_->setMinimum(0);
  horizontal_->setValue(0);
  horizontal_->setMaximum(kBarEnd);
  vertical_->setMinimum(0);
  vertical_->setMaximum(kBarEnd);
  // Set last, so that listeners end at the start position whatever values the range changes passed
  // through.
  vertical_->setValue(kBarEnd);
}

std::int32_t ViewScrollBars::HorizontalOrigin(const TZRMap& map) const {
  return editor::HorizontalOrigin(map, horizontal_->value());
}

std::int32_t ViewScrollBars::VerticalOrigin(const TZRMap& map, int picture_height) const {
  return editor::VerticalOrigin(map, vertical_->maximum() - vertical_->value(), picture_height);
}

void ViewScrollBars::Follow(const TZRMap& map, const TZRAxesSystem& axes, int picture_height) {
  auto position = [](long double shift, long double span) {
    // Written as a negation so that a NaN span also gives 0, as does an empty one.
    if (!(span > 0)) return 0;
    const long double steps = std::round(shift / span * kBarEnd);
    // Clamped before the cast, since converting a value outside the range of int is undefined.
    return static_cast<int>(std::clamp<long double>(steps, -kBarReach, kBarReach));
  };
  const long double across =
      static_cast<long double>(map.MaxX()) * map.LocationSize() / std::fabs(axes.ScaleX());
  const long double up =
      static_cast<long double>(map.MaxY()) * map.LocationSize() / std::fabs(axes.ScaleY());
  // An origin 250 pixels left of the picture's edge, on limits 1000 pixels wide, gives position
  // 25.
  const int to_right = position(-static_cast<long double>(axes.OriginX()), across);
  const int from_bottom = position(static_cast<long double>(axes.OriginY()) - picture_height, up);
  // Unblocked, setValue would report the rounded position and the origin would jump to a whole
  // step. The blocks last until the function returns.
  const QSignalBlocker block_horizontal(horizontal_);
  const QSignalBlocker block_vertical(vertical_);
  // The range comes first because setValue clamps to it: position 130 needs 0 to 130, position -20
  // needs -20 to 100.
  horizontal_->setRange(std::min(0, to_right), std::max(kBarEnd, to_right));
  horizontal_->setValue(to_right);
  vertical_->setRange(std::min(0, kBarEnd - from_bottom), std::max(kBarEnd, kBarEnd - from_bottom));
  vertical_->setValue(kBarEnd - from_bottom);
}

}  // namespace editor

#pragma once

#include <cstdint>

#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/map/map.h"

class QScrollBar;
class QWidget;

namespace editor {

// The two scroll bars of the map (ScrollBarHor, ScrollBarVert). From 0 to
// 100 they move the origin over the map's limits, a step of the horizontal
// bar a hundredth of the limits to the right, of the vertical bar one up;
// beyond the limits, where a pan or a zoom may take the view, they grow so
// that the thumb shows where it stands.
class ViewScrollBars {
 public:
  // The bars, as children of `parent`.
  explicit ViewScrollBars(QWidget& parent);

  QScrollBar& Horizontal() const { return *horizontal_; }
  QScrollBar& Vertical() const { return *vertical_; }
  // Whether a bar stands at its start position: the map's corner.
  bool HorizontalAtStart() const;
  bool VerticalAtStart() const;

  // The start positions; a bar whose position changes moves the origin.
  void Reset();
  // The origins the bars' positions stand for.
  std::int32_t HorizontalOrigin(const TZRMap& map) const;
  std::int32_t VerticalOrigin(const TZRMap& map, int picture_height) const;
  // The bars follow an origin moved by a pan or a zoom, without moving it.
  void Follow(const TZRMap& map, const TZRAxesSystem& axes, int picture_height);

 private:
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
};

}  // namespace editor

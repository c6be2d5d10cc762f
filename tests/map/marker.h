#pragma once

#include <memory>

#include "tests/support/editor_map.h"
#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/map/draw_map_object.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/recording_image.h"

namespace testing_support {

// A drawable object that marks its location's lower left corner with one
// MoveTo, so canvas lists show which objects were drawn and in what order.
class TZRMarker : public TZRDrawMapObject {
  ZR_DECLARE_CLASS()

 public:
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override;
};

std::unique_ptr<TZRMarker> MarkerAt(std::int32_t x, std::int32_t y);

// Registers the map's classes and the marker.
void RegisterMapTestClasses();

// The editor's start-up map with the map's classes and the marker registered.
struct MarkerMap : EditorMap {
  MarkerMap() { RegisterMapTestClasses(); }
};

}  // namespace testing_support

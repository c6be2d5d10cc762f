#pragma once

#include <memory>

#include "map/axes_system.h"
#include "map/draw_map_object.h"
#include "map/map.h"
#include "platform/recording_image.h"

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

// A map set up as the editor sets it up at start: an 841 x 401 image, origin
// at the image's bottom left, scales 1 and -1, location size 30, limits 40.
struct EditorMap {
  EditorMap();
  platform::RecordingImage image{841, 401};
  TZRAxesSystem axes;
  TZRMap map;
};

}  // namespace testing_support

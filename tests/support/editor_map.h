#pragma once

#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/recording_image.h"

namespace testing_support {

// A map set up as the editor sets it up at start: an 841 x 401 recording
// image, origin at the image's bottom left, scales 1 and -1, location size 30,
// limits 40. No canvas call is left recorded.
struct EditorMap {
  EditorMap();
  platform::RecordingImage image{841, 401};
  TZRAxesSystem axes;
  TZRMap map;
};

}  // namespace testing_support

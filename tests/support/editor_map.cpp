/*
 * Wires the map to its image and axes, then clears the recorded calls as the last step.
 */
#include "tests/support/editor_map.h"

namespace testing_support {

EditorMap::EditorMap() {
  map.SetImage(&image);
  axes.SetOriginX(0);
  axes.SetOriginY(image.Height());
  axes.SetScaleX(1.0);
  axes.SetScaleY(-1.0);
  map.SetAxesSystem(&axes);
  map.SetLocationSize(30);
  map.SetMaxX(40);
  map.SetMaxY(40);
  image.ClearCalls();
}

}  // namespace testing_support

#pragma once

#include <cstdint>

#include "editor/view/screen_to_location.h"
#include "zorvan-map/map/axes_system.h"

namespace editor {

// The location the keyboard acts on. It shows once the arrow keys are used
// and stays on the locations the view shows: one the view no longer shows
// starts again in the view's middle.
class KeyboardCursor {
 public:
  Location At() const { return at_; }
  bool Used() const { return used_; }

  // A step on the screen (dx right, dy down) is a step in the map as the
  // axes turn it: with the editor's axes map y grows upward, so Up is one
  // row more. `middle`: the location in the middle of the picture.
  void Move(int dx, int dy, const TZRAxesSystem& axes, std::int32_t location_size, int width,
            int height, Location middle);

 private:
  Location at_{0, 0};
  bool used_ = false;
};

}  // namespace editor

#pragma once

#include <cstdint>
#include <memory>

#include "map/draw_map_object.h"

namespace testing_support {

// A located object of the tests' own, drawn as the diagonal of its location,
// so maps hold something before walls exist.
class TZRPillar : public TZRDrawMapObject {
  ZR_DECLARE_CLASS()

 public:
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override;
};

std::unique_ptr<TZRPillar> PillarAt(std::int32_t x, std::int32_t y);

// Registers the map's classes and the pillar.
void RegisterEditorTestClasses();

}  // namespace testing_support

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/support/bytes.h"
#include "zorvan-map/map/map.h"

namespace testing_support {

// Small maps as tables write them: sides as the letters the diff prints
// ("L,T", "" for none).
struct DoorPlan {
  std::string sides;
  bool closed = true;
};
struct WallPlan {
  WallPlan(std::int32_t x, std::int32_t y, std::string sides, std::vector<DoorPlan> doors = {})
      : x(x), y(y), sides(std::move(sides)), doors(std::move(doors)) {}

  std::int32_t x;
  std::int32_t y;
  std::string sides;
  std::vector<DoorPlan> doors;
};
struct UnitPlan {
  std::int32_t x = 0;
  std::int32_t y = 0;
  double velocity_x = 0.0;
  double velocity_y = 0.0;
};
using ObjectPlan = std::variant<WallPlan, UnitPlan>;

// A map as the editor makes it, with these objects in this order; the
// editor's limits, location size and axes unless told otherwise.
struct LevelPlan {
  LevelPlan(std::vector<ObjectPlan> objects) : objects(std::move(objects)) {}
  LevelPlan& MaxX(std::int32_t value) { return max_x = value, *this; }
  LevelPlan& MaxY(std::int32_t value) { return max_y = value, *this; }
  LevelPlan& LocationSize(std::int32_t value) { return location_size = value, *this; }
  LevelPlan& OriginX(std::int32_t value) { return origin_x = value, *this; }

  std::vector<ObjectPlan> objects;
  std::int32_t max_x = 40;
  std::int32_t max_y = 40;
  std::int32_t location_size = 30;
  std::int32_t origin_x = 0;
};

std::unique_ptr<TZRMap> MapOf(const LevelPlan& level);
// The map's file as the editor saves it.
Bytes FileOf(const LevelPlan& level);

}  // namespace testing_support

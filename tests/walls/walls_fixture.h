#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "tests/support/editor_map.h"
#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/platform/recording_image.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/side.h"
#include "zorvan-map/walls/wall.h"

namespace walls_testing {

// The editor's start-up map, after registering the classes.
struct EditorMap : testing_support::EditorMap {
  EditorMap();
};

// A door read from a record, so that any state byte can be given.
struct DoorFields {
  TZRSides sides;
  std::uint8_t closed;
};

std::unique_ptr<TZRDoor> MakeDoor(DoorFields fields);
// A free wall at the location with the sides and the doors, in that order.
std::unique_ptr<TZRWall> MakeWall(std::int32_t x, std::int32_t y, TZRSides sides,
                                  std::initializer_list<DoorFields> doors = {});
// A free unit at location (0, 0), at the exact position, with the extent.
std::unique_ptr<TZRUnit> MakeUnit(double x, double y, double width, double height);

}  // namespace walls_testing

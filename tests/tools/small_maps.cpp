/*
 * Turns level plans into real maps and their file bytes. FileOf builds the map through MapOf and
 * serializes it into memory; MapOf sets the axes and limits, then converts each plan with the
 * ObjectOf overload for its type and hands the new object to the map. List order is kept, which
 * tests on matching and merging depend on.
 */
#include "tests/tools/small_maps.h"

#include <string_view>

#include "zorvan-map/map/unit.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/wall.h"

namespace testing_support {
namespace {

// Commas and anything else but the four letters are passed over.
TZRSides Sides(std::string_view letters) {
  // A letter's place in "LRTB" is its bit: L 1, R 2, T 4, B 8, so "L,T" gives 5. Repeated letters
  // change nothing.
  unsigned byte = 0;
  for (const char letter : letters) {
    if (const auto side = std::string_view("LRTB").find(letter); side != std::string_view::npos) {
      byte |= 1u << side;
    }
  }
  return TZRSides::FromByte(static_cast<std::uint8_t>(byte));
}

std::unique_ptr<TZRLocationObject> ObjectOf(const WallPlan& plan) {
  auto wall = std::make_unique<TZRWall>();
  wall->SetX(plan.x);
  wall->SetY(plan.y);
  wall->SetSides(Sides(plan.sides));
  for (const DoorPlan& door_plan : plan.doors) {
    auto door = std::make_unique<TZRDoor>();
    door->SetSides(Sides(door_plan.sides));
    door->SetClosed(door_plan.closed);
    wall->Parts().AddPart(std::move(door));
  }
  return wall;
}

std::unique_ptr<TZRLocationObject> ObjectOf(const UnitPlan& plan) {
  auto unit = std::make_unique<TZRUnit>();
  unit->SetX(plan.x);
  unit->SetY(plan.y);
  unit->SetVelocityX(plan.velocity_x);
  unit->SetVelocityY(plan.velocity_y);
  return unit;
}

}  // namespace

std::unique_ptr<TZRMap> MapOf(const LevelPlan& level) {
  RegisterZorvanClasses();
  auto map = std::make_unique<TZRMap>();
  auto axes = std::make_unique<TZRAxesSystem>();
  axes->SetOriginX(level.origin_x);
  // Origin row 401 and the scales 1 and -1 match the axes in StartUpMapFile.
  axes->SetOriginY(401);
  axes->SetScaleX(1.0);
  axes->SetScaleY(-1.0);
  map->AdoptAxesSystem(std::move(axes));
  map->SetLocationSize(level.location_size);
  map->SetMaxX(level.max_x);
  map->SetMaxY(level.max_y);
  for (const ObjectPlan& object : level.objects) {
    map->Add(std::visit([](const auto& plan) { return ObjectOf(plan); }, object));
  }
  return map;
}

Bytes FileOf(const LevelPlan& level) {
  platform::MemoryStream record;
  MapOf(level)->Serialize(record);
  return record.Bytes();
}

}  // namespace testing_support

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
  unsigned byte = 0;
  for (const char letter : letters) {
    if (const auto side = std::string_view("LRTB").find(letter); side != std::string_view::npos) {
      byte |= 1u << side;
    }
  }
  return TZRSides::FromByte(static_cast<std::uint8_t>(byte));
}

std::unique_ptr<TZRLocationObject> ObjectOf(const WallSpec& spec) {
  auto wall = std::make_unique<TZRWall>();
  wall->SetX(spec.x);
  wall->SetY(spec.y);
  wall->SetSides(Sides(spec.sides));
  for (const DoorSpec& door_spec : spec.doors) {
    auto door = std::make_unique<TZRDoor>();
    door->SetSides(Sides(door_spec.sides));
    door->SetClosed(door_spec.closed);
    wall->Parts().AddPart(std::move(door));
  }
  return wall;
}

std::unique_ptr<TZRLocationObject> ObjectOf(const UnitSpec& spec) {
  auto unit = std::make_unique<TZRUnit>();
  unit->SetX(spec.x);
  unit->SetY(spec.y);
  unit->SetVelocityX(spec.velocity_x);
  unit->SetVelocityY(spec.velocity_y);
  return unit;
}

}  // namespace

std::unique_ptr<TZRMap> MapOf(const LevelSpec& level) {
  RegisterZorvanClasses();
  auto map = std::make_unique<TZRMap>();
  auto axes = std::make_unique<TZRAxesSystem>();
  axes->SetOriginX(level.origin_x);
  axes->SetOriginY(401);
  axes->SetScaleX(1.0);
  axes->SetScaleY(-1.0);
  map->AdoptAxesSystem(std::move(axes));
  map->SetLocationSize(level.location_size);
  map->SetMaxX(level.max_x);
  map->SetMaxY(level.max_y);
  for (const ObjectSpec& object : level.objects) {
    map->Add(std::visit([](const auto& spec) { return ObjectOf(spec); }, object));
  }
  return map;
}

Bytes FileOf(const LevelSpec& level) {
  platform::MemoryStream record;
  MapOf(level)->Serialize(record);
  return record.Bytes();
}

}  // namespace testing_support

/*
 * Fills a map with 4000 random walls drawn from one generator with a fixed seed. Each value
 * depends on the draws before it, so adding, dropping or reordering a call to between changes the
 * rest of the level and the pictures painted from it.
 */
#include "tests/qtimage/zoomed_level.h"

#include <random>

#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/wall.h"

namespace qtimage_testing {

std::unique_ptr<TZRMap> ZoomedLevel() {
  RegisterZorvanClasses();
  std::mt19937 random(20240627);
  const auto between = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto map = std::make_unique<TZRMap>();
  map->AdoptAxesSystem(std::make_unique<TZRAxesSystem>());
  map->SetLocationSize(30);
  map->SetMaxX(200);
  map->SetMaxY(200);
  for (int i = 0; i < 4000; ++i) {
    auto wall = std::make_unique<TZRWall>();
    wall->SetX(between(-5, 115));
    wall->SetY(between(-5, 75));
    // Starting at 1 keeps at least one of the four low bits set.
    wall->SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(between(1, 15))));
    if (i % 5 == 0) {
      for (int doors = between(1, 2); doors > 0; --doors) {
        auto door = std::make_unique<TZRDoor>();
        door->SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(between(1, 15))));
        door->SetClosed(between(0, 1) == 1);
        wall->Parts().AddPart(std::move(door));
      }
    }
    map->Add(std::move(wall));
  }
  return map;
}

}  // namespace qtimage_testing

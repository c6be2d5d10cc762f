// The map answers location queries from an index: after any mix of changes
// the answers must be those a walk through the whole map gives, in map order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/walls/walls_fixture.h"
#include "zorvan-map/platform/memory_stream.h"

namespace {

using walls_testing::MakeUnit;
using walls_testing::MakeWall;

std::vector<const TZRLocationObject*> Answer(const TZRLocationObjectsCollection& found) {
  std::vector<const TZRLocationObject*> objects;
  for (std::int32_t i = 0; i < found.Count(); ++i) {
    objects.push_back(static_cast<const TZRLocationObject*>(found.GetItem(i)));
  }
  return objects;
}

// What the whole map walked in order holds at the location, of the class when
// one is named.
std::vector<const TZRLocationObject*> Walked(const TZRMap& map, std::int32_t x, std::int32_t y,
                                             const char* name = nullptr) {
  std::vector<const TZRLocationObject*> objects;
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    const TZRLocationObject* object = map.GetItem(i);
    if (object->X() == x && object->Y() == y &&
        (name == nullptr || std::string(name) == object->ClassName())) {
      objects.push_back(object);
    }
  }
  return objects;
}

class LocationQueries : public ::testing::Test {
 protected:
  void SetUp() override { walls_testing::EditorMap registered; }

  // Mostly a crowded corner; walls sometimes far, even at the ends of the
  // range, where units would run out of it.
  std::int32_t Coordinate(bool far = true) {
    static constexpr std::int32_t kFar[] = {-1, -17, 16, 2147483647, -2147483647 - 1};
    if (random() % 8 == 0) return kFar[random() % (far ? 5 : 3)];
    return static_cast<std::int32_t>(random() % 5);
  }
  std::int32_t AnyIndex() { return static_cast<std::int32_t>(random() % map.Count()); }

  void ExpectSameAsWalking() {
    std::vector<std::pair<std::int32_t, std::int32_t>> locations;
    for (std::int32_t x = -1; x <= 5; ++x) {
      for (std::int32_t y = -1; y <= 5; ++y) locations.emplace_back(x, y);
    }
    for (std::int32_t i = 0; i < map.Count(); ++i) {
      locations.emplace_back(map.GetItem(i)->X(), map.GetItem(i)->Y());
    }
    for (const auto& [x, y] : locations) {
      ASSERT_EQ(Answer(*map.GetObjectsAt(x, y)), Walked(map, x, y)) << x << ", " << y;
      for (const char* name : {"TZRWall", "TZRUnit", "TZRWALL"}) {
        ASSERT_EQ(Answer(*map.GetObjectsOfClassAt(x, y, name)), Walked(map, x, y, name))
            << x << ", " << y << " " << name;
      }
    }
  }

  // One change of any kind a game or the editor makes.
  void Change() {
    switch (map.Count() == 0 ? 0 : random() % 10) {
      case 0:
      case 1: {
        if (random() % 3 == 0) {
          auto unit = MakeUnit(Coordinate(false), Coordinate(false), 1.0, 1.0);
          unit->SetX(static_cast<std::int32_t>(unit->PositionX()));
          unit->SetY(static_cast<std::int32_t>(unit->PositionY()));
          unit->SetVelocityX(0.75);
          unit->SetVelocityY(0.5);
          map.Add(std::move(unit));
        } else {
          map.Add(MakeWall(Coordinate(), Coordinate(), {sideLeft}));
        }
        break;
      }
      case 2:
        map.Delete(map.IndexOf(map.GetItem(AnyIndex())));
        break;
      case 3: {
        std::vector<std::int32_t> indices{AnyIndex()};
        if (map.Count() > indices.front() + 1) indices.push_back(map.Count() - 1);
        std::vector<std::unique_ptr<TZRNoun>> taken = map.Take(indices);
        if (random() % 2 == 0) break;
        std::vector<TZRContainer::Placed> back;
        for (std::size_t i = 0; i < taken.size(); ++i) {
          back.emplace_back(indices[i], std::move(taken[i]));
        }
        map.Insert(std::move(back));
        break;
      }
      case 4: {
        TZRLocationObject& object = *map.GetItem(AnyIndex());
        object.SetX(Coordinate(!object.IsUnit()));
        break;
      }
      case 5: {
        TZRLocationObject& object = *map.GetItem(AnyIndex());
        object.SetY(Coordinate(!object.IsUnit()));
        break;
      }
      case 6:
        // Units cross locations on their own.
        map.Tick();
        break;
      case 7: {
        // A record read back into an object on the map, as undoing an edit does.
        TZRLocationObject& object = *map.GetItem(AnyIndex());
        if (object.IsUnit()) break;
        platform::MemoryStream record(
            testing_support::Written(*MakeWall(Coordinate(), Coordinate(), {sideTop})));
        object.Unserialize(record);
        break;
      }
      case 8: {
        // The map read anew from its own record.
        platform::MemoryStream record(testing_support::Written(map));
        map.Unserialize(record);
        break;
      }
      default:
        if (random() % 4 == 0) map.Clear();
    }
  }

  std::mt19937 random{3};
  TZRAxesSystem axes;
  TZRMap map;
};

TEST_F(LocationQueries, AnswerAsWalkingTheMapAfterEveryKindOfChange) {
  map.SetAxesSystem(&axes);
  map.SetMaxX(2147483647);
  map.SetMaxY(2147483647);
  for (int i = 0; i < 100; ++i) map.Add(MakeWall(Coordinate(), Coordinate(), {sideLeft}));
  for (int round = 0; round < 600; ++round) {
    Change();
    // Sometimes the index goes on from the changes, sometimes it is made anew.
    if (random() % 3 == 0) ExpectSameAsWalking();
  }
  ExpectSameAsWalking();
}

}  // namespace

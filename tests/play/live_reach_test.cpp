// The reach an editor keeps up to date against one made afresh: after every
// random change of a random level, both hold the same locations and agree
// on the length of the shortest path to any target, whether the reach
// compared the whole map or was told the locations the change touched.
#include "zorvan-map/play/live_reach.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/play/play_maps.h"
#include "zorvan-map/play/reach.h"
#include "zorvan-map/walls/wall.h"

namespace {

using play::DoorPolicy;
using play::LiveReach;
using play::Location;
using play::Reach;

// What a change did, and the locations of the objects it added, deleted or
// changed, before and after, as the editor's commands name them; nothing
// when it names none (the limits, or a map put in place).
struct Edit {
  std::string what;
  std::optional<std::vector<Location>> touched;
};

class ChangingLevel {
 public:
  explicit ChangingLevel(std::uint64_t seed) : random_(seed) {
    map().SetImage(nullptr);
    map().SetMaxX(Between(0, 14));
    map().SetMaxY(Between(0, 14));
    for (int i = Between(0, 2 * Area()); i > 0; --i) AddWall();
  }

  TZRMap& map() { return editor_.map; }
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  Location AnyLocation() { return {Between(-1, map().MaxX() + 1), Between(-1, map().MaxY() + 1)}; }

  // One edit as the editor makes them: a wall added or deleted, a wall's
  // sides or doors changed, a wall moved, several walls at once, or now and
  // then the limits, or some of these untold.
  Edit Change() {
    const int kind = Between(0, 20);
    if (kind == 0) {
      map().RestoreLimits(Between(0, 14), Between(0, 14));
      return {"limits", std::nullopt};
    }
    if (kind == 20) {
      for (int i = Between(1, 3); i > 0; --i) Change();
      return {"untold", std::nullopt};
    }
    std::vector<Location> touched;
    if (kind <= 4 || map().Count() == 0) {
      for (int i = kind == 4 ? Between(2, 12) : 1; i > 0; --i) touched.push_back(AddWall());
      return {"added", touched};
    }
    TZRWall& wall = static_cast<TZRWall&>(*map().GetItem(Between(0, map().Count() - 1)));
    touched.push_back({wall.X(), wall.Y()});
    if (kind <= 8) {
      map().Delete(map().IndexOf(&wall));
      return {"deleted", touched};
    }
    if (kind <= 12) {
      wall.SetSides(Sides());
      return {"sides", touched};
    }
    if (kind <= 16) {
      wall.Parts().AddPart(
          walls_testing::MakeDoor({Sides(), static_cast<std::uint8_t>(Between(0, 1))}));
      return {"door", touched};
    }
    wall.SetX(Between(-1, map().MaxX()));
    wall.SetY(Between(-1, map().MaxY()));
    touched.push_back({wall.X(), wall.Y()});
    return {"moved", touched};
  }

 private:
  int Area() { return (map().MaxX() + 1) * (map().MaxY() + 1); }
  TZRSides Sides() { return TZRSides::FromByte(static_cast<std::uint8_t>(Between(0, 15))); }
  Location AddWall() {
    const Location at{Between(-1, map().MaxX()), Between(-1, map().MaxY())};
    auto wall = walls_testing::MakeWall(at.x, at.y, Sides());
    if (Between(0, 3) == 0) {
      wall->Parts().AddPart(
          walls_testing::MakeDoor({Sides(), static_cast<std::uint8_t>(Between(0, 1))}));
    }
    map().Add(std::move(wall));
    return at;
  }

  walls_testing::EditorMap editor_;
  std::mt19937_64 random_;
};

void ExpectSameReach(const LiveReach& live, const TZRMap& map, Location start,
                     const std::string& what) {
  const Reach fresh(map, start, DoorPolicy::AsSaved);
  ASSERT_EQ(live.Count(), fresh.Count()) << what;
  for (std::int32_t y = -1; y <= map.MaxY() + 1; ++y) {
    for (std::int32_t x = -1; x <= map.MaxX() + 1; ++x) {
      ASSERT_EQ(live.Contains({x, y}), fresh.Contains({x, y})) << what << " at " << x << ", " << y;
      const auto path = live.PathTo({x, y});
      const auto shortest = fresh.PathTo({x, y});
      ASSERT_EQ(path.has_value(), shortest.has_value()) << what;
      if (!path) continue;
      ASSERT_EQ(path->size(), shortest->size()) << what << " to " << x << ", " << y;
      ASSERT_EQ(path->front(), start) << what;
      ASSERT_EQ(path->back(), (Location{x, y})) << what;
      for (std::size_t i = 1; i < path->size(); ++i) {
        ASSERT_TRUE(fresh.Contains((*path)[i])) << what;
        ASSERT_EQ(
            std::abs((*path)[i].x - (*path)[i - 1].x) + std::abs((*path)[i].y - (*path)[i - 1].y),
            1)
            << what;
      }
    }
  }
}

TEST(LiveReach, FollowsRandomEditsAsAFreshReachWouldHaveIt) {
  for (std::uint64_t seed = 0; seed < 120; ++seed) {
    ChangingLevel level(seed);
    const Location start = level.AnyLocation();
    LiveReach compared(level.map(), start);
    LiveReach told(level.map(), start);
    ExpectSameReach(compared, level.map(), start, "seed " + std::to_string(seed));
    for (int edit = 0; edit < 40; ++edit) {
      const Edit change = level.Change();
      compared.Update(level.map());
      if (change.touched) {
        told.Update(level.map(), *change.touched);
      } else {
        told.Update(level.map());
      }
      const std::string what = "seed " + std::to_string(seed) + ", edit " + std::to_string(edit) +
                               " (" + change.what + ")";
      ExpectSameReach(compared, level.map(), start, what + ", compared");
      ExpectSameReach(told, level.map(), start, what + ", told");
    }
  }
}

// The locations of the map's objects from `first` on.
std::vector<Location> LocationsFrom(const TZRMap& map, std::int32_t first) {
  std::vector<Location> at;
  for (std::int32_t i = first; i < map.Count(); ++i) {
    at.push_back({map.GetItem(i)->X(), map.GetItem(i)->Y()});
  }
  return at;
}

// A room closed around the start leaves it the room; opened again, the
// whole hall of 10 x 10 locations it stands in; with limits kept in one
// array and in tiles, told each change's locations or not.
TEST(LiveReach, ARoomClosedAroundTheStartAndOpenedAgain) {
  for (const std::int32_t limit : {9, 1 << 15}) {
    for (const bool tell : {false, true}) {
      const std::string what = "limit " + std::to_string(limit) + (tell ? ", told" : "");
      walls_testing::EditorMap level;
      level.map.SetMaxX(limit);
      level.map.SetMaxY(limit);
      play_testing::AddRoom(level.map, {0, 0}, {9, 9}, {-1, -1});
      LiveReach live(level.map, {3, 3});
      const auto update = [&](const std::vector<Location>& touched) {
        if (tell) {
          live.Update(level.map, touched);
        } else {
          live.Update(level.map);
        }
      };
      EXPECT_EQ(live.Count(), 100u) << what;
      const std::int32_t hall = level.map.Count();
      play_testing::AddRoom(level.map, {2, 2}, {4, 4}, {4, 3});
      update(LocationsFrom(level.map, hall));
      EXPECT_EQ(live.Count(), 100u) << what << ": the gap at (4, 3) keeps it open";
      level.map.Add(walls_testing::MakeWall(4, 3, {sideRight}));
      update({{4, 3}});
      EXPECT_EQ(live.Count(), 9u) << what;
      EXPECT_FALSE(live.Contains({6, 3})) << what;
      EXPECT_EQ(live.PathTo({6, 3}), std::nullopt) << what;
      level.map.Delete(level.map.Count() - 1);
      update({{4, 3}});
      EXPECT_EQ(live.Count(), 100u) << what;
      ASSERT_TRUE(live.PathTo({6, 3}).has_value()) << what;
      EXPECT_EQ(live.PathTo({6, 3})->size(), 4u) << what;
    }
  }
}

}  // namespace

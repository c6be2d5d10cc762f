// The reach an editor keeps up to date against one made afresh: after every
// random change of a random level, both hold the same locations and agree
// on the length of the shortest path to any target.
#include "zorvan-map/play/live_reach.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/play/play_maps.h"
#include "zorvan-map/play/reach.h"
#include "zorvan-map/walls/wall.h"

namespace {

using play::DoorPolicy;
using play::LiveReach;
using play::Location;
using play::Reach;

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
  // then the limits.
  std::string Change() {
    const int kind = Between(0, 19);
    if (kind == 0) {
      map().RestoreLimits(Between(0, 14), Between(0, 14));
      return "limits";
    }
    if (kind <= 4 || map().Count() == 0) {
      for (int i = kind == 4 ? Between(2, 12) : 1; i > 0; --i) AddWall();
      return "added";
    }
    TZRWall& wall = static_cast<TZRWall&>(*map().GetItem(Between(0, map().Count() - 1)));
    if (kind <= 8) {
      map().Delete(map().IndexOf(&wall));
      return "deleted";
    }
    if (kind <= 12) {
      wall.SetSides(Sides());
      return "sides";
    }
    if (kind <= 16) {
      wall.Parts().AddPart(
          walls_testing::MakeDoor({Sides(), static_cast<std::uint8_t>(Between(0, 1))}));
      return "door";
    }
    wall.SetX(Between(-1, map().MaxX()));
    wall.SetY(Between(-1, map().MaxY()));
    return "moved";
  }

 private:
  int Area() { return (map().MaxX() + 1) * (map().MaxY() + 1); }
  TZRSides Sides() { return TZRSides::FromByte(static_cast<std::uint8_t>(Between(0, 15))); }
  void AddWall() {
    auto wall =
        walls_testing::MakeWall(Between(-1, map().MaxX()), Between(-1, map().MaxY()), Sides());
    if (Between(0, 3) == 0) {
      wall->Parts().AddPart(
          walls_testing::MakeDoor({Sides(), static_cast<std::uint8_t>(Between(0, 1))}));
    }
    map().Add(std::move(wall));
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
    LiveReach live(level.map(), start);
    ExpectSameReach(live, level.map(), start, "seed " + std::to_string(seed));
    for (int edit = 0; edit < 40; ++edit) {
      const std::string change = level.Change();
      live.Update(level.map());
      ExpectSameReach(
          live, level.map(), start,
          "seed " + std::to_string(seed) + ", edit " + std::to_string(edit) + " (" + change + ")");
    }
  }
}

// A room closed around the start leaves it the room; opened again, the
// whole map.
TEST(LiveReach, ARoomClosedAroundTheStartAndOpenedAgain) {
  walls_testing::EditorMap level;
  level.map.SetMaxX(9);
  level.map.SetMaxY(9);
  LiveReach live(level.map, {3, 3});
  EXPECT_EQ(live.Count(), 100u);
  play_testing::AddRoom(level.map, {2, 2}, {4, 4}, {4, 3});
  live.Update(level.map);
  EXPECT_EQ(live.Count(), 100u) << "the gap at (4, 3) keeps it open";
  level.map.Add(walls_testing::MakeWall(4, 3, {sideRight}));
  live.Update(level.map);
  EXPECT_EQ(live.Count(), 9u);
  EXPECT_FALSE(live.Contains({6, 3}));
  EXPECT_EQ(live.PathTo({6, 3}), std::nullopt);
  level.map.Delete(level.map.Count() - 1);
  live.Update(level.map);
  EXPECT_EQ(live.Count(), 100u);
  ASSERT_TRUE(live.PathTo({6, 3}).has_value());
  EXPECT_EQ(live.PathTo({6, 3})->size(), 4u);
}

}  // namespace

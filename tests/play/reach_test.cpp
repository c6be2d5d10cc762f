/*
 * Pins down what a walk over a map reaches from a start location, in what order, by which paths
 * and up to what limit. Most tests put a small walled room on the editor's map, vary the walls and
 * doors in its gap, then build a Reach from a start and a door policy. The Reach is then asked for
 * its count, membership, paths and list of locations, which have to agree with one another. The
 * remaining tests use an empty map or a single row, where distances can be worked out by hand.
 */
#include "zorvan-map/play/reach.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/play/play_maps.h"
#include "zorvan-map/walls/wall.h"

namespace {

using play::DoorPolicy;
using play::Location;
using play::Reach;
using walls_testing::DoorFields;

// A wall as a case gives it.
struct WallAt {
  Location at;
  TZRSides sides;
  // Added to the wall in this order. A door names its own sides, which need not be sides the wall
  // has; some cases depend on that mismatch.
  std::vector<DoorFields> doors;
};

// The editor's map, limits 0 to 40 (1681 locations), with a closed room of
// nine locations from (2, 2) to (4, 4) whose right edge at (4, 3) is left to
// each case.
struct RoomMap : walls_testing::EditorMap {
  static constexpr Location kInside{3, 3};
  static constexpr Location kOutside{6, 3};
  static constexpr std::size_t kAll = 41 * 41;
  static constexpr std::size_t kRoom = 9;

  explicit RoomMap(const std::vector<WallAt>& walls) {
    play_testing::AddRoom(map, {2, 2}, {4, 4}, {4, 3});
    for (const WallAt& wall : walls) {
      auto made = walls_testing::MakeWall(wall.at.x, wall.at.y, wall.sides);
      for (const DoorFields& door : wall.doors)
        made->Parts().AddPart(walls_testing::MakeDoor(door));
      // The doors go in before this line because the move leaves the pointer empty.
      map.Add(std::move(made));
    }
  }
};

TEST(Reach, ARoomAndItsDoorUnderEachDoorPolicy) {
  constexpr std::size_t all = RoomMap::kAll;
  constexpr std::size_t room = RoomMap::kRoom;
  const std::uint8_t closed = 1;
  const std::uint8_t open = 0;
  const struct {
    const char* what;
    std::vector<WallAt> walls;
    // Expected counts for a walk from inside the room: either the nine room locations, or the
    // whole map once the gap can be passed.
    std::size_t as_saved, all_open, all_closed;
  } cases[] = {
      {"a closed room", {{{4, 3}, {sideRight}, {}}}, room, room, room},
      {"a closed door", {{{4, 3}, {sideRight}, {{{sideRight}, closed}}}}, room, all, room},
      {"the same door open", {{{4, 3}, {sideRight}, {{{sideRight}, open}}}}, all, all, room},
      {"a closed door that stores its state as 2",
       {{{4, 3}, {sideRight}, {{{sideRight}, 2}}}},
       room,
       all,
       room},
      {"a gap", {}, all, all, all},
      {"the gap closed by the neighbour's facing side",
       {{{5, 3}, {sideLeft}, {}}},
       room,
       room,
       room},
      {"a closed door in the neighbour's facing side",
       {{{5, 3}, {sideLeft}, {{{sideLeft}, closed}}}},
       room,
       all,
       room},
      {"an open door in one of two walls on the same line",
       {{{4, 3}, {sideRight}, {{{sideRight}, open}}}, {{5, 3}, {sideLeft}, {}}},
       room,
       room,
       room},
      {"two walls on one location, one of them closed",
       {{{4, 3}, {}, {}}, {{4, 3}, {sideRight, sideTop}, {}}},
       room,
       room,
       room},
      {"an open door in a side the wall does not have, next to a side it has",
       {{{4, 3}, {sideRight}, {{{sideTop}, open}}}},
       room,
       room,
       room},
      {"a closed door in a side the wall does not have",
       {{{4, 3}, {}, {{{sideRight}, closed}}}},
       all,
       all,
       all},
      {"an open door in the side first, a closed one after",
       {{{4, 3}, {sideRight}, {{{sideRight}, open}, {{sideRight}, closed}}}},
       all,
       all,
       room},
  };
  for (const auto& c : cases) {
    const RoomMap room_map(c.walls);
    const struct {
      DoorPolicy policy;
      std::size_t count;
    } policies[] = {{DoorPolicy::AsSaved, c.as_saved},
                    {DoorPolicy::Open, c.all_open},
                    {DoorPolicy::Closed, c.all_closed}};
    for (const auto& [policy, count] : policies) {
      const Reach from_inside(room_map.map, RoomMap::kInside, policy);
      const Reach from_outside(room_map.map, RoomMap::kOutside, policy);
      EXPECT_EQ(from_inside.Count(), count) << c.what << ", policy " << static_cast<int>(policy);
      // With a way through, both starts share one region. Otherwise the outside walk gets
      // everything but the room: 1681 - 9 = 1672.
      EXPECT_EQ(from_outside.Count(), count == all ? all : all - room)
          << c.what << ", policy " << static_cast<int>(policy);
      // Passage has to work the same in both directions, so the two walks must agree on whether
      // they meet.
      EXPECT_EQ(from_inside.Contains(RoomMap::kOutside), count == all) << c.what;
      EXPECT_EQ(from_outside.Contains(RoomMap::kInside), count == all) << c.what;
    }
  }
}

TEST(Reach, TheShortestPathGoesThroughTheOpenDoor) {
  const RoomMap room_map(std::vector<WallAt>{{{4, 3}, {sideRight}, {{{sideRight}, 0}}}});
  const Reach reach(room_map.map, {0, 0}, DoorPolicy::AsSaved);
  const auto path = reach.PathTo(RoomMap::kInside);
  ASSERT_TRUE(path.has_value());
  // Along the bottom rows to (5, 3), then in through the door: 8 + 2 steps.
  ASSERT_EQ(path->size(), 11u);
  EXPECT_EQ(path->front(), (Location{0, 0}));
  EXPECT_EQ(path->back(), RoomMap::kInside);
  EXPECT_EQ((*path)[9], (Location{4, 3}));
  EXPECT_EQ((*path)[8], (Location{5, 3}));
  // Many routes to (5, 3) are equally short, so the earlier steps are checked for being adjacent
  // and reachable rather than compared with one fixed route.
  for (std::size_t i = 1; i < path->size(); ++i) {
    const Location a = (*path)[i - 1];
    const Location b = (*path)[i];
    EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1) << "step " << i;
    EXPECT_TRUE(reach.Contains(b)) << "step " << i;
  }

  // The way out is a straight line and the one shortest route, so the whole path can be compared.
  const auto out =
      Reach(room_map.map, RoomMap::kInside, DoorPolicy::AsSaved).PathTo(RoomMap::kOutside);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(*out, (std::vector<Location>{{3, 3}, {4, 3}, {5, 3}, {6, 3}}));
  // A path holds both its ends, so the start's own path is that single location and not an empty
  // list.
  EXPECT_EQ(reach.PathTo({0, 0}), (std::vector<Location>{{0, 0}}));
}

TEST(Reach, NothingBeyondTheLimitsIsReached) {
  // The gap is filled by a wall without a door, so even the policy that opens doors leaves the
  // room shut.
  const RoomMap room_map(std::vector<WallAt>{{{4, 3}, {sideRight}, {}}});
  const Reach inside(room_map.map, RoomMap::kInside, DoorPolicy::Open);
  EXPECT_FALSE(inside.PathTo(RoomMap::kOutside).has_value());
  EXPECT_FALSE(inside.PathTo({41, 3}).has_value());

  // The limits are inclusive: the corner (40, 40) is still a valid start, while one location past
  // a limit is outside.
  const Reach outside(room_map.map, {40, 40}, DoorPolicy::AsSaved);
  EXPECT_EQ(outside.Locations().front(), (Location{40, 40}));
  for (const Location at : {Location{41, 40}, Location{40, 41}, Location{-1, 0}, Location{0, -1}}) {
    EXPECT_FALSE(outside.Contains(at));
  }
  // Each start breaks one of the four limits. The walk is then empty and does not hold even its
  // own start.
  for (const Location start :
       {Location{41, 0}, Location{0, 41}, Location{-1, 3}, Location{3, -1}}) {
    const Reach beyond(room_map.map, start, DoorPolicy::AsSaved);
    EXPECT_EQ(beyond.Count(), 0u);
    EXPECT_FALSE(beyond.Contains(start));
    EXPECT_FALSE(beyond.PathTo(start).has_value());
  }
}

// The walk's order is by distance, which the overlay shades by and the path
// relies on.
TEST(Reach, LocationsComeNearestFirst) {
  walls_testing::EditorMap editor;
  const Reach reach(editor.map, {20, 20}, DoorPolicy::AsSaved);
  ASSERT_EQ(reach.Count(), 41u * 41u);
  int last = 0;
  for (const Location at : reach.Locations()) {
    // Without walls the shortest path is the sum of the two offsets: (0, 0) is 20 + 20 = 40 steps
    // away, so its path has 41 locations. Equal distances may follow one another, hence the check
    // for not less.
    const int distance = std::abs(at.x - 20) + std::abs(at.y - 20);
    EXPECT_LE(last, distance);
    EXPECT_EQ(reach.PathTo(at)->size(), static_cast<std::size_t>(distance) + 1);
    last = distance;
  }
}

// A map one row high, up to as wide as the int32 range: the walk keeps its
// order and its paths, and stops at its limit from the row's far end.
TEST(Reach, AlongOneRow) {
  TZRMap map;
  map.SetMaxX(4);
  map.SetMaxY(0);
  // Also fixes the order among equals: at the same distance the lower x comes first.
  EXPECT_EQ(Reach(map, {2, 0}, DoorPolicy::AsSaved).Locations(),
            (std::vector<Location>{{2, 0}, {1, 0}, {3, 0}, {0, 0}, {4, 0}}));
  constexpr std::size_t most = 5000;
  map.SetMaxX(INT32_MAX);
  try {
    // Starting at the largest int32 means a neighbour at x + 1 cannot be represented, and the row
    // is far too long to walk, so the limit has to end it.
    Reach(map, {INT32_MAX, 0}, DoorPolicy::AsSaved, most);
    ADD_FAILURE() << "walked the whole row";
  } catch (const play::ReachLimitError& e) {
    EXPECT_EQ(e.Limit(), most);
  }
  // Limits 0 to 4999 make exactly 5000 locations, as many as the limit allows: reaching the limit
  // is fine, exceeding it throws.
  map.SetMaxX(static_cast<std::int32_t>(most) - 1);
  const Reach row(map, {static_cast<std::int32_t>(most) - 1, 0}, DoorPolicy::AsSaved, most);
  EXPECT_EQ(row.Count(), most);
  EXPECT_EQ(row.PathTo({0, 0})->size(), most);
  EXPECT_EQ(row.Locations().back(), (Location{0, 0}));
  EXPECT_FALSE(row.Contains({0, 1}));
}

TEST(Reach, RefusesToWalkPastItsLimit) {
  walls_testing::EditorMap editor;
  // The gap location (-1, -1) lies off the room's edge, so the room stays closed all round.
  play_testing::AddRoom(editor.map, {2, 2}, {4, 4}, {-1, -1});
  EXPECT_EQ(Reach(editor.map, RoomMap::kInside, DoorPolicy::AsSaved, 9).Count(), 9u);
  try {
    // From outside the room 1672 locations are reachable, well past 100, so the constructor
    // throws. The failure below it runs only if it does not.
    Reach(editor.map, {0, 0}, DoorPolicy::AsSaved, 100);
    ADD_FAILURE() << "walked the whole map";
  } catch (const play::ReachLimitError& e) {
    EXPECT_EQ(e.Limit(), 100u);
    EXPECT_STREQ(e.what(), "more than 100 locations are reachable");
  }
}

}  // namespace

#include "zorvan-map/play/movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/play/play_maps.h"
#include "zorvan-map/walls/wall.h"

namespace {

using play::DoorPolicy;
using play::Movement;
using play::MoveUnit;
using play::UnitBox;
using walls_testing::DoorFields;
using walls_testing::MakeWall;

// One 2^-20 location, the grid of the movement.
constexpr double kGrid = 1.0 / (1 << 20);

struct WallAt {
  std::int32_t x;
  std::int32_t y;
  TZRSides sides;
  std::vector<DoorFields> doors = {};
};

// The editor's map, limits 0 to 40, with the walls of a case.
struct WallsMap : walls_testing::EditorMap {
  explicit WallsMap(const std::vector<WallAt>& walls) {
    for (const WallAt& wall : walls) {
      auto made = MakeWall(wall.x, wall.y, wall.sides);
      for (const DoorFields& door : wall.doors)
        made->Parts().AddPart(walls_testing::MakeDoor(door));
      map.Add(std::move(made));
    }
  }
};

// Sizes and positions below are whole halves and quarters: on the grid, so
// every end is exact.
struct MoveCase {
  const char* what;
  std::vector<WallAt> walls;
  UnitBox box;
  double dx, dy;
  Movement end;
};

void ExpectMoves(const MoveCase& c, DoorPolicy policy = DoorPolicy::AsSaved) {
  WallsMap level(c.walls);
  const Movement moved = MoveUnit(level.map, c.box, c.dx, c.dy, policy);
  EXPECT_EQ(moved.x, c.end.x) << c.what;
  EXPECT_EQ(moved.y, c.end.y) << c.what;
  EXPECT_EQ(moved.stopped_x, c.end.stopped_x) << c.what;
  EXPECT_EQ(moved.stopped_y, c.end.stopped_y) << c.what;
}

// A wall at (5, 5) with one side, met square by a unit half a location wide
// from inside the location and from outside it, and by a unit of the
// neighbour: the facing side of the wall next door stops it the same way.
TEST(MoveUnit, StopsAtEachSideFromEitherDirection) {
  const MoveCase cases[] = {
      {"left from outside", {{5, 5, {sideLeft}}}, {4.25, 5.25, 0.5, 0.5}, 2, 0, {4.5, 5.25, true}},
      {"left from inside", {{5, 5, {sideLeft}}}, {5.25, 5.25, 0.5, 0.5}, -2, 0, {5, 5.25, true}},
      {"right from inside", {{5, 5, {sideRight}}}, {5.25, 5.25, 0.5, 0.5}, 2, 0, {5.5, 5.25, true}},
      {"right from outside", {{5, 5, {sideRight}}}, {6.25, 5.25, 0.5, 0.5}, -2, 0, {6, 5.25, true}},
      {"top from inside",
       {{5, 5, {sideTop}}},
       {5.25, 5.25, 0.5, 0.5},
       0,
       2,
       {5.25, 5.5, false, true}},
      {"top from outside",
       {{5, 5, {sideTop}}},
       {5.25, 6.25, 0.5, 0.5},
       0,
       -2,
       {5.25, 6, false, true}},
      {"bottom from inside",
       {{5, 5, {sideBottom}}},
       {5.25, 5.25, 0.5, 0.5},
       0,
       -2,
       {5.25, 5, false, true}},
      {"bottom from outside",
       {{5, 5, {sideBottom}}},
       {5.25, 4.25, 0.5, 0.5},
       0,
       2,
       {5.25, 4.5, false, true}},
      {"the right side of the wall to the left",
       {{4, 5, {sideRight}}},
       {5.25, 5.25, 0.5, 0.5},
       -2,
       0,
       {5, 5.25, true}},
      {"the bottom side of the wall above",
       {{5, 6, {sideBottom}}},
       {5.25, 5.25, 0.5, 0.5},
       0,
       2,
       {5.25, 5.5, false, true}},
      {"a side the wall does not have",
       {{5, 5, {sideTop}}},
       {4.25, 5.25, 0.5, 0.5},
       2,
       0,
       {6.25, 5.25}},
      {"walking away from a side",
       {{5, 5, {sideLeft}}},
       {4.25, 5.25, 0.5, 0.5},
       -2,
       0,
       {2.25, 5.25}},
  };
  for (const MoveCase& c : cases) ExpectMoves(c);
}

// A side is a segment one location long: a unit whose edge lies on the line
// through its end passes by; one that reaches a hair further is stopped, and
// so is one standing across the side's line that runs into its end.
TEST(MoveUnit, PassesBesideTheEndOfASideAndStopsAtIt) {
  const std::vector<WallAt> left_side{{5, 5, {sideLeft}}};
  const MoveCase cases[] = {
      {"top edge on the end's line", left_side, {4.25, 4.5, 0.5, 0.5}, 2, 0, {6.25, 4.5}},
      {"bottom edge on the other end's line", left_side, {4.25, 6, 0.5, 0.5}, 2, 0, {6.25, 6}},
      {"a grid step across the end's line",
       left_side,
       {4.25, 4.5 + kGrid, 0.5, 0.5},
       2,
       0,
       {4.5, 4.5 + kGrid, true}},
      {"across the side's line, up into its end",
       left_side,
       {4.75, 3.75, 0.5, 0.5},
       0,
       2,
       {4.75, 4.5, false, true}},
      {"across the side's line, down into its end",
       left_side,
       {4.75, 6.75, 0.5, 0.5},
       0,
       -2,
       {4.75, 6, false, true}},
      {"across the top side's line, left into its end",
       {{5, 5, {sideTop}}},
       {6.75, 5.75, 0.5, 0.5},
       -2,
       0,
       {6, 5.75, true}},
  };
  for (const MoveCase& c : cases) ExpectMoves(c);
}

// Moving at a slant into a side, the component across it stops and the unit
// slides along, past the joints of the sides it slides along; into a corner
// both stop; at a lone corner point met exactly the smaller component stops.
TEST(MoveUnit, SlidesAlongSidesAndStopsInCorners) {
  const std::vector<WallAt> long_wall{{5, 5, {sideLeft}}, {5, 6, {sideLeft}}, {5, 7, {sideLeft}}};
  const std::vector<WallAt> room_corner{{5, 5, {sideRight, sideTop}}};
  const std::vector<WallAt> outer_corner{{5, 5, {sideLeft, sideBottom}}};
  const MoveCase cases[] = {
      {"up along a wall", long_wall, {4.25, 5.25, 0.5, 0.5}, 2, 1, {4.5, 6.25, true}},
      {"down along a wall", long_wall, {4.25, 7.25, 0.5, 0.5}, 1, -2, {4.5, 5.25, true}},
      {"the stopped component stays stopped past the wall's end",
       long_wall,
       {4.25, 7.25, 0.5, 0.5},
       1,
       2,
       {4.5, 9.25, true}},
      {"under a ceiling, past the joint of two sides met exactly at its corner",
       {{4, 5, {sideTop}}, {5, 5, {sideTop}}},
       {4.5, 5.5, 0.5, 0.5},
       1,
       1,
       {5.5, 5.5, false, true}},
      {"into a room's corner", room_corner, {5.25, 5.25, 0.5, 0.5}, 2, 1, {5.5, 5.5, true, true}},
      {"a corner point met exactly, more up than right",
       outer_corner,
       {4.25, 4, 0.5, 0.5},
       1,
       2,
       {4.5, 6, true}},
      {"a corner point met exactly, more right than up",
       outer_corner,
       {4, 4.25, 0.5, 0.5},
       2,
       1,
       {6, 4.5, false, true}},
      {"a corner point met exactly on the diagonal",
       outer_corner,
       {4.25, 4.25, 0.5, 0.5},
       2,
       2,
       {4.5, 6.25, true}},
      {"rising from beside the corner point",
       outer_corner,
       {4.25, 4.5, 0.5, 0.5},
       1,
       0.5,
       {4.5, 5, true}},
  };
  for (const MoveCase& c : cases) ExpectMoves(c);
}

// A closed door is a closed side and an open one lets the unit through; a
// door in a side its wall lacks changes nothing; the policies take every
// door as open or as closed.
TEST(MoveUnit, DoorsOpenOrCloseTheirSides) {
  const UnitBox box{4.25, 5.25, 0.5, 0.5};
  const Movement through{6.25, 5.25};
  const Movement stopped{4.5, 5.25, true};
  const struct {
    const char* what;
    WallAt wall;
    Movement as_saved, all_open, all_closed;
  } cases[] = {
      {"closed door", {5, 5, {sideLeft}, {{{sideLeft}, 1}}}, stopped, through, stopped},
      {"open door", {5, 5, {sideLeft}, {{{sideLeft}, 0}}}, through, through, stopped},
      {"open door in the other side",
       {5, 5, {sideLeft}, {{{sideTop}, 0}}},
       stopped,
       stopped,
       stopped},
      {"closed door without the side",
       {5, 5, {sideTop}, {{{sideLeft}, 1}}},
       through,
       through,
       through},
      {"open door in the facing side of the wall to the left",
       {4, 5, {sideRight}, {{{sideRight}, 0}}},
       through,
       through,
       stopped},
  };
  for (const auto& c : cases) {
    ExpectMoves({c.what, {c.wall}, box, 2, 0, c.as_saved});
    ExpectMoves({c.what, {c.wall}, box, 2, 0, c.all_open}, DoorPolicy::Open);
    ExpectMoves({c.what, {c.wall}, box, 2, 0, c.all_closed}, DoorPolicy::Closed);
  }
}

// However long the step, the sweep finds the first side on the way; the
// limits stop the unit as a closed side would.
TEST(MoveUnit, LongStepsStopAtTheFirstSideAndAtTheLimits) {
  const MoveCase cases[] = {
      {"a wall thirty locations away",
       {{35, 5, {sideLeft}}},
       {4.25, 5.25, 0.5, 0.5},
       100,
       0,
       {34.5, 5.25, true}},
      {"the nearer of two walls",
       {{35, 5, {sideLeft}}, {20, 5, {sideRight}}},
       {4.25, 5.25, 0.5, 0.5},
       100,
       0,
       {20.5, 5.25, true}},
      {"a wall met at a slant, then the right limit",
       {{30, 20, {sideBottom}}},
       {10.25, 0.25, 0.5, 0.5},
       40,
       38.5,
       {40.5, 19.5, true, true}},
      {"beside that wall",
       {{30, 20, {sideBottom}}},
       {10.25, 0.25, 0.5, 0.5},
       20,
       38.5,
       {30.25, 38.75}},
      {"the right limit", {}, {4.25, 5.25, 0.5, 0.5}, 100, 0, {40.5, 5.25, true}},
      {"the lower left corner of the limits",
       {},
       {4.25, 5.25, 0.5, 0.5},
       -100,
       -30,
       {0, 0, true, true}},
      {"the top limit, sliding", {}, {4.25, 5.25, 0.5, 0.5}, 3, 100, {7.25, 40.5, false, true}},
  };
  for (const MoveCase& c : cases) ExpectMoves(c);
}

// A unit stopped at a side touches it and moves away from it, and along it,
// at once; pushed into it again it stays where it is.
TEST(MoveUnit, AUnitTouchingASideMovesAwayFreely) {
  WallsMap level({{5, 5, {sideLeft}}});
  const Movement stopped = MoveUnit(level.map, {4.25, 5.25, 0.6, 0.6}, 3, 0);
  ASSERT_TRUE(stopped.stopped_x);
  EXPECT_NEAR(stopped.x + 0.6, 5.0, kGrid);
  const UnitBox touching{stopped.x, stopped.y, 0.6, 0.6};
  const struct {
    double dx, dy;
    bool moves_x, moves_y, stopped_x;
  } cases[] = {
      {-0.001, 0, true, false, false}, {-0.5, 0.5, true, true, false}, {0, 0.3, false, true, false},
      {0, -0.3, false, true, false},   {0.001, 0, false, false, true}, {1, 0.2, false, true, true},
  };
  for (const auto& c : cases) {
    const Movement moved = MoveUnit(level.map, touching, c.dx, c.dy);
    const std::string what = std::to_string(c.dx) + ", " + std::to_string(c.dy);
    EXPECT_EQ(moved.x != touching.x, c.moves_x) << what;
    EXPECT_EQ(moved.y != touching.y, c.moves_y) << what;
    EXPECT_EQ(moved.stopped_x, c.stopped_x) << what;
    EXPECT_EQ(MoveUnit(level.map, {moved.x, moved.y, 0.6, 0.6}, 0, 0).x, moved.x)
        << "an answer lies on the grid: " << what;
  }
}

// Positions off the grid are taken to the nearest grid step, so a unit placed
// by hand just touching a side, or a hair across it, is held there: it moves
// away but never through.
TEST(MoveUnit, AUnitPlacedOnOrAcrossASideIsHeldFromGoingThrough) {
  WallsMap level({{5, 5, {sideLeft}}});
  for (const double x : {4.4, 4.4 + 1e-7, 4.4 + 1e-3, 4.5, 4.6 - 1e-3}) {
    const UnitBox box{x, 5.2, 0.6, 0.6};
    const Movement right = MoveUnit(level.map, box, 2, 0);
    EXPECT_TRUE(right.stopped_x) << x;
    EXPECT_LE(right.x, x + kGrid) << x;
    const Movement left = MoveUnit(level.map, box, -2, 0);
    EXPECT_FALSE(left.stopped_x) << x;
    EXPECT_NEAR(left.x, x - 2, kGrid) << x;
    EXPECT_FALSE(MoveUnit(level.map, box, 0, 1).stopped_y) << x;
  }
}

TEST(MoveUnit, AUnitOnNoMapMovesFreelyAndOneOnAMapMeetsItsWalls) {
  auto unit = walls_testing::MakeUnit(4.25, 5.25, 0.5, 0.5);
  const Movement free = MoveUnit(*unit, 2, 0);
  EXPECT_EQ(free.x, 6.25);
  EXPECT_FALSE(free.stopped_x);
  WallsMap level({{5, 5, {sideLeft, sideRight}, {{{sideLeft}, 1}}}});
  level.map.SetImage(nullptr);  // A plain unit cannot be drawn.
  const TZRUnit& placed = static_cast<TZRUnit&>(level.map.Add(std::move(unit)));
  EXPECT_EQ(MoveUnit(placed, 2, 0).x, 4.5);
  EXPECT_EQ(MoveUnit(placed, 2, 0, DoorPolicy::Open).x, 5.5) << "then the right side";
}

TEST(MoveUnit, RefusesNumbersItCannotMoveBy) {
  walls_testing::EditorMap level;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    UnitBox box;
    double dx, dy;
    const char* message;
  } cases[] = {
      {{nan, 1, 0.5, 0.5}, 0, 0, "MoveUnit: a position, size or movement is not a finite number"},
      {{1, 1, 0.5, 0.5},
       infinity,
       0,
       "MoveUnit: a position, size or movement is not a finite number"},
      {{1, 1, 0.5, 0.5},
       0,
       -infinity,
       "MoveUnit: a position, size or movement is not a finite number"},
      {{1, 1, 0, 0.5}, 0, 0, "MoveUnit: a unit's size must be from 1/1024 to 1024 locations"},
      {{1, 1, 0.5, 1025}, 0, 0, "MoveUnit: a unit's size must be from 1/1024 to 1024 locations"},
      {{1, 1, 0.5, -0.5}, 0, 0, "MoveUnit: a unit's size must be from 1/1024 to 1024 locations"},
      {{1, 1, 0.5, 0.5}, 0, 1e10, "MoveUnit: a unit must stay within 2^30 locations of the origin"},
      {{-1e10, 1, 0.5, 0.5},
       0,
       0,
       "MoveUnit: a unit must stay within 2^30 locations of the origin"},
  };
  for (const auto& c : cases) {
    try {
      MoveUnit(level.map, c.box, c.dx, c.dy);
      ADD_FAILURE() << "moved: " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace

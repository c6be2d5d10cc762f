#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/walls/walls_fixture.h"
#include "walls/wall.h"

namespace {

using walls_testing::DoorFields;
using walls_testing::MakeUnit;
using walls_testing::MakeWall;

TEST(WallHitTest, TouchingTheSidesOfAWallAtTwoThree) {
  const struct {
    const char* what;
    TZRSides sides;
    double x, y, width, height;
    bool hit;
  } cases[] = {
      {"left: the right edge reaches X exactly", {sideLeft}, 1.5, 3.2, 0.5, 0.5, true},
      {"left: the corner is more than one location away", {sideLeft}, 0.9, 3.2, 2.0, 0.5, false},
      {"left: one location away within the precision", {sideLeft}, 0.999996, 3.2, 1.1, 0.5, true},
      {"left: one location away beyond the precision", {sideLeft}, 0.99999, 3.2, 1.5, 0.5, false},
      {"left: short of X", {sideLeft}, 1.5, 3.2, 0.4, 0.5, false},
      {"left: starts at the top line", {sideLeft}, 1.5, 4.0, 1.0, 1.0, false},
      {"left: ends at the bottom line", {sideLeft}, 1.5, 2.0, 1.0, 1.0, false},
      {"left: the side's segment crosses it", {sideLeft}, 1.5, 2.5, 1.0, 1.0, true},
      {"top: reaches the top line", {sideTop}, 2.5, 3.5, 0.2, 0.5, true},
      {"top: short of the top line", {sideTop}, 2.5, 3.5, 0.2, 0.4, false},
      {"top: right of the wall", {sideTop}, 3.0, 3.5, 0.2, 0.5, false},
      {"right: the right edge reaches X + 1", {sideRight}, 2.5, 3.2, 0.5, 0.1, true},
      {"right: starts beyond X + 1", {sideRight}, 3.5, 3.2, 1.0, 0.1, false},
      {"bottom: below the bottom edge, not reaching it", {sideBottom}, 2.25, 2.5, 0.5, 0.25, true},
      {"bottom: starts on the bottom edge", {sideBottom}, 2.25, 3.0, 0.5, 0.5, false},
      {"bottom: below by less than the precision", {sideBottom}, 2.25, 2.999999, 0.5, 0.5, false},
      {"bottom: below by the precision", {sideBottom}, 2.25, 2.99999, 0.5, 0.5, true},
      {"bottom: ends above the top edge", {sideBottom}, 2.25, 2.5, 0.5, 1.6, false},
      {"bottom: left of the wall", {sideBottom}, 1.25, 2.5, 0.75, 0.25, false},
      {"all sides: inside, touching none",
       {sideLeft, sideRight, sideTop, sideBottom},
       2.25,
       3.25,
       0.5,
       0.5,
       false},
      {"no sides", {}, 1.5, 3.2, 0.5, 0.5, false},
  };
  for (const auto& c : cases) {
    const auto wall = MakeWall(2, 3, c.sides);
    EXPECT_EQ(wall->HitTest(c.x, c.y, c.width, c.height), c.hit) << c.what;
  }
}

TEST(WallHitTest, DoorsPlayNoPart) {
  for (std::uint8_t closed : {0, 1}) {
    const auto wall = MakeWall(2, 3, {sideLeft}, {{{sideLeft}, closed}});
    EXPECT_TRUE(wall->HitTest(1.5, 3.2, 0.5, 0.5));
  }
}

// The unit is the rectangle from its exact position, of its width and height;
// the wall stands at (2, 3).
TEST(WallBlocking, WhichComponentsOfAMovementAWallBlocks) {
  const struct {
    const char* what;
    TZRSides sides;
    std::vector<DoorFields> doors;
    double ux, uy, uw, uh;
    std::vector<double> movement;
    std::vector<double> blocking;
  } cases[] = {
      {"right, into the right side", {sideRight}, {}, 2.5, 3.0, 1.0, 1.0, {0.1, 0.0}, {0.0, 1.0}},
      {"left, onto the right side", {sideRight}, {}, 2.5, 3.0, 1.0, 1.0, {-0.1, 0.0}, {0.0, 1.0}},
      {"right, starting on the top line",
       {sideRight},
       {},
       2.5,
       4.0,
       1.0,
       1.0,
       {0.1, 0.0},
       {1.0, 1.0}},
      {"right, ending on the bottom line",
       {sideRight},
       {},
       2.5,
       2.0,
       1.0,
       1.0,
       {0.1, 0.0},
       {1.0, 1.0}},
      {"left, ending on the top line",
       {sideRight},
       {},
       2.5,
       3.5,
       1.0,
       0.5,
       {-0.1, 0.0},
       {1.0, 1.0}},
      {"right through an open door",
       {sideRight},
       {{{sideRight}, 0}},
       2.5,
       3.0,
       1.0,
       1.0,
       {0.1, 0.0},
       {1.0, 1.0}},
      {"left through an open door",
       {sideRight},
       {{{sideRight}, 0}},
       2.5,
       3.0,
       1.0,
       1.0,
       {-0.1, 0.0},
       {1.0, 1.0}},
      {"right into a closed door",
       {sideRight},
       {{{sideRight}, 1}},
       2.5,
       3.0,
       1.0,
       1.0,
       {0.1, 0.0},
       {0.0, 1.0}},
      {"left into a closed door",
       {sideRight},
       {{{sideRight}, 1}},
       2.5,
       3.0,
       1.0,
       1.0,
       {-0.1, 0.0},
       {0.0, 1.0}},
      {"right below the precision",
       {sideRight},
       {},
       2.5,
       3.0,
       1.0,
       1.0,
       {0.000004, 0.0},
       {1.0, 1.0}},
      {"right, onto the left side", {sideLeft}, {}, 1.5, 3.0, 1.0, 1.0, {0.1, 0.0}, {0.0, 1.0}},
      {"right across the left side, its lower end not inside",
       {sideLeft},
       {},
       1.5,
       3.2,
       1.0,
       1.0,
       {0.1, 0.0},
       {1.0, 1.0}},
      {"left, anywhere right of the left side",
       {sideLeft},
       {},
       -5.0,
       10.0,
       1.0,
       1.0,
       {-0.1, 0.0},
       {0.0, 1.0}},
      {"left, past the left side", {sideLeft}, {}, 2.5, 3.0, 1.0, 1.0, {-0.1, 0.0}, {1.0, 1.0}},
      {"up into the top side", {sideTop}, {}, 2.5, 3.5, 1.0, 1.0, {0.1, 0.1}, {1.0, 0.0}},
      {"up, ending on the top line", {sideTop}, {}, 2.5, 3.0, 1.0, 1.0, {0.0, 0.1}, {1.0, 1.0}},
      {"up, ending at the upper right corner",
       {sideTop},
       {},
       2.5,
       3.5,
       0.5,
       1.0,
       {0.0, 0.1},
       {1.0, 1.0}},
      {"down, ending on the top line at the upper right corner",
       {sideTop},
       {},
       2.5,
       3.0,
       0.5,
       1.0,
       {0.0, -0.1},
       {1.0, 0.0}},
      {"down onto the top side", {sideTop}, {}, 2.5, 3.5, 1.0, 1.0, {0.0, -0.1}, {1.0, 0.0}},
      {"up onto the bottom side, anywhere across",
       {sideBottom},
       {},
       10.0,
       2.5,
       1.0,
       1.0,
       {0.0, 0.1},
       {1.0, 0.0}},
      {"down from the bottom side", {sideBottom}, {}, 2.5, 3.0, 1.0, 1.0, {0.0, -0.1}, {1.0, 0.0}},
      {"down, above the wall", {sideBottom}, {}, 2.5, 4.5, 1.0, 1.0, {0.0, -0.1}, {1.0, 1.0}},
      {"sliding across the top line", {sideTop}, {}, 2.5, 3.5, 1.0, 1.0, {0.1, 0.0}, {0.0, 1.0}},
      {"sliding with a vertical part below the precision",
       {sideTop},
       {},
       2.5,
       3.5,
       1.0,
       1.0,
       {0.1, 0.000004},
       {0.0, 1.0}},
      {"sliding across the top line through an open door",
       {sideTop},
       {{{sideTop}, 0}},
       2.5,
       3.5,
       1.0,
       1.0,
       {0.1, 0.0},
       {0.0, 1.0}},
      {"sliding across the top line through a closed door",
       {sideTop},
       {{{sideTop}, 1}},
       2.5,
       3.5,
       1.0,
       1.0,
       {0.1, 0.0},
       {0.0, 1.0}},
      {"sliding across the bottom line",
       {sideBottom},
       {},
       1.5,
       2.5,
       1.0,
       1.0,
       {-0.1, 0.0},
       {0.0, 1.0}},
      {"sliding across the bottom line through an open door",
       {sideBottom},
       {{{sideBottom}, 0}},
       1.5,
       2.5,
       1.0,
       1.0,
       {-0.1, 0.0},
       {0.0, 1.0}},
      {"sliding by a hair", {sideBottom}, {}, 1.5, 2.5, 1.0, 1.0, {0.000001, 0.0}, {0.0, 1.0}},
      {"standing still across the bottom line",
       {sideBottom},
       {},
       1.5,
       2.5,
       1.0,
       1.0,
       {0.0, 0.0},
       {1.0, 1.0}},
      {"sliding, no vertical edge within the wall",
       {sideBottom},
       {},
       1.5,
       2.5,
       2.0,
       1.0,
       {-0.1, 0.0},
       {1.0, 1.0}},
      {"both components at a corner",
       {sideLeft, sideRight, sideTop, sideBottom},
       {},
       2.5,
       3.0,
       1.0,
       1.0,
       {0.1, -0.1},
       {0.0, 0.0}},
      {"far away",
       {sideLeft, sideRight, sideTop, sideBottom},
       {},
       10.0,
       10.0,
       1.0,
       1.0,
       {0.1, 0.1},
       {1.0, 1.0}},
      {"no sides", {}, {}, 2.5, 3.0, 1.0, 1.0, {0.1, -0.1}, {1.0, 1.0}},
      {"a third component stays free",
       {sideRight},
       {},
       2.5,
       3.0,
       1.0,
       1.0,
       {0.1, 0.0, 7.0},
       {0.0, 1.0, 1.0}},
      {"one component, blocked", {sideRight}, {}, 2.5, 3.0, 1.0, 1.0, {0.1}, {0.0}},
      {"one component, sliding", {sideBottom}, {}, 1.5, 2.5, 1.0, 1.0, {-0.1}, {0.0}},
      {"one component, free", {sideTop}, {}, 2.5, 3.0, 1.0, 1.0, {0.1}, {1.0}},
      {"no component", {sideRight}, {}, 2.5, 3.0, 1.0, 1.0, {}, {}},
  };
  for (const auto& c : cases) {
    auto wall = MakeWall(2, 3, c.sides);
    for (const DoorFields& door : c.doors) wall->Parts().AddPart(walls_testing::MakeDoor(door));
    const auto unit = MakeUnit(c.ux, c.uy, c.uw, c.uh);
    TZRVector movement(static_cast<std::int32_t>(c.movement.size()));
    for (std::size_t i = 0; i < c.movement.size(); ++i) {
      movement.SetValue(static_cast<std::int32_t>(i), c.movement[i]);
    }
    const std::unique_ptr<TZRVector> blocking = wall->GetBlockingVector(movement, *unit);
    std::vector<double> answer;
    for (std::int32_t i = 0; i < blocking->Count(); ++i) answer.push_back(blocking->GetValue(i));
    EXPECT_EQ(answer, c.blocking) << c.what;
    EXPECT_EQ(movement.Count(), static_cast<std::int32_t>(c.movement.size()));
  }
}

}  // namespace

/*
 * Checks two answers of a wall at (2, 3), which spans x from 2 to 3 and y from 3 to 4 with y
 * growing upward: whether a rectangle hits its sides, and which components of a unit's movement it
 * blocks. Each answer is tested twice from tables, first at described positions, then with one
 * edge exactly on a line of the wall and 1/32 to either side of it. The second kind packs three
 * answers into a string, so a limit that moves or changes between open and closed shows as a
 * changed character.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/walls/walls_fixture.h"
#include "zorvan-map/walls/wall.h"

namespace {

using walls_testing::DoorFields;
using walls_testing::MakeUnit;
using walls_testing::MakeWall;

// A power of two: shifted edges stay exact and compare with the wall's lines
// without rounding.
constexpr double kPixel = 1.0 / 32;

// A left, right or top side is hit only if the rectangle reaches its line, where touching is
// enough; along the line it must truly overlap, so starting at y = 4.0 or ending at y = 3.0 misses
// a left side. The bottom side follows another rule: the rectangle must start below y = 3 and end
// no higher than y = 4, whether or not it reaches the line. From 2.5 with height 0.25 it ends at
// 2.75 and still hits.
TEST(WallHitTest, TouchingTheSidesOfAWallAtTwoThree) {
  // Some rows close in on the precision. A left side allows a start one location to its left:
  // 0.999996 is 1.000004 away and still counts, 0.99999 is 1.00001 away and does not. For a bottom
  // side, 0.000001 below the line is not yet below, 0.00001 is.
  const struct {
    const char* what;
    TZRSides sides;
    // The position is the lower left corner: x = 1.5 with width 0.5 ends at x = 2.0, on the line
    // of the left side.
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
    // A failing row is reported by its words, and the rows after it still run.
    EXPECT_EQ(wall->HitTest(c.x, c.y, c.width, c.height), c.hit) << c.what;
  }
}

// Each row puts one edge of the rectangle exactly on a line of the wall at
// (2, 3), then shifts the rectangle one pixel (1/32) back and one on along the
// axis: the answers for less, on and more read '+' for a hit, '-' for none.
TEST(WallHitTest, EachSideAtItsExactEdges) {
  const struct {
    const char* what;
    TZRSides sides;
    double x, y, width, height;
    // Only this coordinate is shifted; the other keeps the row's value, so it cannot be what
    // changes the answer within a row.
    char axis;
    std::string hits;
  } cases[] = {
      {"left side: left edge at x = 2", {sideLeft}, 2.0, 3.2, 0.5, 0.5, 'x', "++-"},
      {"left side: right edge at x = 2", {sideLeft}, 1.5, 3.2, 0.5, 0.5, 'x', "-++"},
      {"left side: lower edge at y = 4", {sideLeft}, 1.5, 4.0, 1.0, 1.0, 'y', "+--"},
      {"left side: upper edge at y = 3", {sideLeft}, 1.5, 2.0, 1.0, 1.0, 'y', "--+"},
      {"top side: lower edge at y = 4", {sideTop}, 2.5, 4.0, 0.2, 0.5, 'y', "++-"},
      {"top side: upper edge at y = 4", {sideTop}, 2.5, 3.5, 0.2, 0.5, 'y', "-++"},
      {"top side: left edge at x = 3", {sideTop}, 3.0, 3.5, 0.2, 0.75, 'x', "+--"},
      {"top side: right edge at x = 2", {sideTop}, 1.5, 3.5, 0.5, 0.75, 'x', "--+"},
      {"right side: left edge at x = 3", {sideRight}, 3.0, 3.2, 0.5, 0.5, 'x', "++-"},
      {"right side: right edge at x = 3", {sideRight}, 2.5, 3.2, 0.5, 0.5, 'x', "-++"},
      {"right side: lower edge at y = 4", {sideRight}, 2.5, 4.0, 1.0, 0.5, 'y', "+--"},
      {"right side: upper edge at y = 3", {sideRight}, 2.5, 2.5, 1.0, 0.5, 'y', "--+"},
      {"bottom side: lower edge at y = 3", {sideBottom}, 2.25, 3.0, 0.5, 0.5, 'y', "+--"},
      {"bottom side: upper edge at y = 4", {sideBottom}, 2.25, 2.5, 0.5, 1.5, 'y', "++-"},
      {"bottom side: left edge at x = 3", {sideBottom}, 3.0, 2.5, 0.5, 0.25, 'x', "+--"},
      {"bottom side: right edge at x = 2", {sideBottom}, 1.25, 2.5, 0.75, 0.25, 'x', "--+"},
  };
  for (const auto& c : cases) {
    const auto wall = MakeWall(2, 3, c.sides);
    std::string hits;
    // In the first row x becomes 1.96875, 2.0 and 2.03125. The first two rectangles reach the line
    // x = 2 and the last lies wholly to its right, which reads "++-".
    for (const double shift : {-kPixel, 0.0, kPixel}) {
      const double x = c.axis == 'x' ? c.x + shift : c.x;
      const double y = c.axis == 'y' ? c.y + shift : c.y;
      hits += wall->HitTest(x, y, c.width, c.height) ? '+' : '-';
    }
    EXPECT_EQ(hits, c.hits) << c.what;
  }
}

// The rectangle ends at 1.5 + 0.5 = 2.0, on the line of the left side, and hits a wall without
// doors as well. A door in that side must not change this, open or closed, although
// GetBlockingVector does tell the two apart.
TEST(WallHitTest, DoorsPlayNoPart) {
  for (std::uint8_t closed : {0, 1}) {
    const auto wall = MakeWall(2, 3, {sideLeft}, {{{sideLeft}, closed}});
    EXPECT_TRUE(wall->HitTest(1.5, 3.2, 0.5, 0.5));
  }
}

// The unit is the rectangle from its exact position, of its width and height;
// the wall stands at (2, 3).
TEST(WallBlocking, WhichComponentsOfAMovementAWallBlocks) {
  // A movement with no vertical part, or one below the precision, counts as sliding: a unit across
  // the top or bottom line, with its left or right edge strictly between x = 2 and x = 3, has its
  // x component blocked. With a real vertical part the same place gives another answer: (0.1, 0.1)
  // at the top side blocks y and leaves x free.
  const struct {
    const char* what;
    TZRSides sides;
    // The second field of a door is 0 for open and 1 for closed. An open door in the right side
    // turns {0.0, 1.0} into {1.0, 1.0}, but one in the top or bottom side does not free a unit
    // sliding across that line.
    std::vector<DoorFields> doors;
    // A unit at (2.5, 3.0) of size 1 by 1 spans x from 2.5 to 3.5, so the right side's line x = 3
    // runs through it. That is why the first two rows are blocked in both directions.
    double ux, uy, uw, uh;
    // Component 0 is x and component 1 is y. Rows with fewer check that a missing y counts as no
    // vertical movement: {-0.1} across the bottom line is a slide and is blocked.
    std::vector<double> movement;
    // One factor for each component of the movement: 0.0 where it is blocked, 1.0 where it is
    // free. A third component is not the wall's concern and stays 1.0.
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
  // Two rows with tiny steps differ on purpose. Moving right by 0.000004 is below the precision
  // and passes the right side, while sliding by 0.000001 across the bottom line is blocked: for a
  // slide any step counts, and only the row with x at 0.0 stays free.
  for (const auto& c : cases) {
    auto wall = MakeWall(2, 3, c.sides);
    for (const DoorFields& door : c.doors) wall->Parts().AddPart(walls_testing::MakeDoor(door));
    const auto unit = MakeUnit(c.ux, c.uy, c.uw, c.uh);
    // The size is fixed here and the values are set by index. In the last row it is 0, and the
    // answer must then be empty too.
    TZRVector movement(static_cast<std::int32_t>(c.movement.size()));
    for (std::size_t i = 0; i < c.movement.size(); ++i) {
      movement.SetValue(static_cast<std::int32_t>(i), c.movement[i]);
    }
    const std::unique_ptr<TZRVector> blocking = wall->GetBlockingVector(movement, *unit);
    // Copied into a plain vector so that one comparison covers both the number of components and
    // their values, which are exactly 0.0 or 1.0 and need no tolerance.
    std::vector<double> answer;
    for (std::int32_t i = 0; i < blocking->Count(); ++i) answer.push_back(blocking->GetValue(i));
    EXPECT_EQ(answer, c.blocking) << c.what;
    // The answer is a vector of its own; the movement passed in must keep its number of
    // components.
    EXPECT_EQ(movement.Count(), static_cast<std::int32_t>(c.movement.size()));
  }
}

// One edge of the unit exactly on a line of the wall at (2, 3); the unit is
// then shifted one pixel back and one on along the axis. The answers for
// less, on and more read 'x' where the x component is blocked, 'y' where the
// y component is, '+' where both are and '-' where neither is.
struct EdgeOnLine {
  const char* what;
  // These are all multiples of 0.5, so the edges stay exact after a shift of 1/32 and meet a line
  // exactly in the middle answer.
  double ux, uy, uw, uh;
  char axis;
  // For the group's own direction. Moving right into the right side with the unit at x = 2.0 and
  // width 1.0, the right edge is at 2.96875, 3.0 and 3.03125: short of the line, on it and past
  // it, hence "-xx".
  std::string blocked_toward;
  // For the opposite direction, where the line itself may count differently. With the left edge
  // exactly at x = 3, moving right past the right side is free ("x--") while moving left is
  // blocked ("xx-").
  std::string blocked_away;
};

// Each group moves its unit by 0.1 in one direction (right, left or up) by a
// wall that has only the one side, then by 0.1 the opposite way.
TEST(WallBlocking, EachRuleAtItsExactEdges) {
  // The two directions are not mirror images, so neither string can be derived from the other. By
  // a left side, moving right is blocked only if the unit spans y = 3, its ends included; moving
  // left is blocked while its left edge is at or left of x = 2, whatever its height, and so both y
  // rows there expect "xxx".
  const struct {
    const char* rule;
    TZRSides sides;
    char toward;
    std::vector<EdgeOnLine> edges;
  } rules[] = {
      {"moving right into the right side",
       {sideRight},
       'r',
       {
           {"right edge at x = 3", 2.0, 3.0, 1.0, 1.0, 'x', "-xx", "xxx"},
           {"left edge at x = 3", 3.0, 3.0, 1.0, 1.0, 'x', "x--", "xx-"},
           {"lower edge at y = 4", 2.5, 4.0, 1.0, 1.0, 'y', "x--", "xx-"},
           {"upper edge at y = 3", 2.5, 2.0, 1.0, 1.0, 'y', "--x", "--x"},
       }},
      {"moving right onto the left side",
       {sideLeft},
       'r',
       {
           {"right edge at x = 2", 1.0, 2.5, 1.0, 1.0, 'x', "-xx", "xxx"},
           {"left edge at x = 2", 2.0, 2.5, 1.0, 1.0, 'x', "x--", "xx-"},
           {"lower edge at y = 3", 1.5, 3.0, 1.0, 1.0, 'y', "xx-", "xxx"},
           {"upper edge at y = 3", 1.5, 2.0, 1.0, 1.0, 'y', "-xx", "xxx"},
       }},
      {"moving left onto the right side",
       {sideRight},
       'l',
       {
           {"left edge at x = 3", 3.0, 2.5, 1.0, 1.0, 'x', "xx-", "x--"},
           {"lower edge at y = 3", 2.5, 3.0, 1.0, 0.5, 'y', "xx-", "xxx"},
           {"upper edge at y = 3", 2.5, 2.5, 1.0, 0.5, 'y', "--x", "--x"},
           {"lower edge at y = 4", 2.5, 4.0, 1.0, 0.5, 'y', "xx-", "x--"},
           {"upper edge at y = 4", 2.5, 3.5, 1.0, 0.5, 'y', "--x", "xxx"},
       }},
      {"moving up into the top side",
       {sideTop},
       'u',
       {
           {"upper edge at y = 4", 1.5, 3.0, 1.0, 1.0, 'y', "--y", "-yy"},
           {"lower edge at y = 4", 1.5, 4.0, 1.0, 1.0, 'y', "yy-", "yy-"},
           {"left edge at x = 2", 2.0, 3.5, 0.5, 1.0, 'x', "yy-", "yy-"},
           {"right edge at x = 2", 1.0, 3.5, 1.0, 1.0, 'x', "--y", "--y"},
           {"left edge at x = 3", 3.0, 3.5, 1.0, 1.0, 'x', "y--", "y--"},
           {"right edge at x = 3", 2.5, 3.5, 0.5, 1.0, 'x', "--y", "-yy"},
       }},
      {"moving up onto the bottom side",
       {sideBottom},
       'u',
       {
           {"upper edge at y = 3", 2.5, 2.0, 1.0, 1.0, 'y', "-yy", "--y"},
           {"lower edge at y = 3", 2.5, 3.0, 1.0, 1.0, 'y', "y--", "yy-"},
       }},
      {"sliding right across the top line",
       {sideTop},
       'r',
       {
           {"lower edge at y = 4", 2.5, 4.0, 1.0, 1.0, 'y', "x--", "x--"},
           {"upper edge at y = 4", 2.5, 3.0, 1.0, 1.0, 'y', "--x", "--x"},
           {"left edge at x = 2", 2.0, 3.5, 1.5, 1.0, 'x', "--x", "--x"},
           {"left edge at x = 3", 3.0, 3.5, 1.0, 1.0, 'x', "x--", "x--"},
           {"right edge at x = 2", 1.0, 3.5, 1.0, 1.0, 'x', "--x", "--x"},
           {"right edge at x = 3", 1.5, 3.5, 1.5, 1.0, 'x', "x--", "x--"},
       }},
      {"sliding right across the bottom line",
       {sideBottom},
       'r',
       {
           {"lower edge at y = 3", 2.5, 3.0, 1.0, 1.0, 'y', "x--", "x--"},
           {"upper edge at y = 3", 2.5, 2.0, 1.0, 1.0, 'y', "--x", "--x"},
       }},
  };
  // Makes a movement with one component of 0.1 in size and the other left alone. Right and left
  // use component 0, the rest component 1; right and up are positive. A sign of -1 turns the
  // direction round, so 'l' with -1 moves right.
  const auto movement = [](char direction, double sign) {
    auto vector = std::make_unique<TZRVector>(2);
    vector->SetValue(direction == 'r' || direction == 'l' ? 0 : 1,
                     direction == 'r' || direction == 'u' ? 0.1 * sign : -0.1 * sign);
    return vector;
  };
  for (const auto& rule : rules) {
    // One wall answers for all edges of its group in both directions, so asking must not change
    // it.
    const auto wall = MakeWall(2, 3, rule.sides);
    for (const EdgeOnLine& edge : rule.edges) {
      for (const double sign : {1.0, -1.0}) {
        std::string blocked;
        for (const double shift : {-kPixel, 0.0, kPixel}) {
          // Built anew from the row's values for each answer, so the shifts do not add up.
          const auto unit =
              MakeUnit(edge.axis == 'x' ? edge.ux + shift : edge.ux,
                       edge.axis == 'y' ? edge.uy + shift : edge.uy, edge.uw, edge.uh);
          // The movement is a temporary that is gone after this statement, so the answer must not
          // depend on it any longer.
          const auto answer = wall->GetBlockingVector(*movement(rule.toward, sign), *unit);
          const bool x = answer->GetValue(0) == 0.0;
          const bool y = answer->GetValue(1) == 0.0;
          // Both components are read although the unit moves along one only: a block on the wrong
          // component shows as 'y' where 'x' is expected, or as '+'.
          blocked += x && y ? '+' : x ? 'x' : y ? 'y' : '-';
        }
        // The positive sign is the group's own direction, the negative one the way back, which the
        // message marks with "moving away".
        EXPECT_EQ(blocked, sign > 0 ? edge.blocked_toward : edge.blocked_away)
            << rule.rule << ", " << edge.what << (sign > 0 ? "" : ", moving away");
      }
    }
  }
}

}  // namespace

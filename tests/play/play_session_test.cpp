#include "play/play_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "tests/play/play_maps.h"
#include "walls/wall.h"

namespace {

using play::Location;
using play::PlaySession;
using walls_testing::MakeWall;

// Moves the unit for a while at a number of ticks per second.
void Hold(PlaySession& session, int dx, int dy, double seconds, int ticks_per_second) {
  session.SetDirection(dx, dy);
  const int ticks = static_cast<int>(std::lround(seconds * ticks_per_second));
  for (int tick = 0; tick < ticks; ++tick) session.Advance(1.0 / ticks_per_second);
}

// A wall line at x = 4, met from the left: walls on column 3 from row 0 to
// row 6 with their right sides, the one on row 4 with a closed door in it.
struct WallLineMap : walls_testing::EditorMap {
  WallLineMap() {
    for (std::int32_t y = 0; y <= 6; ++y) {
      if (y == 4) {
        map.Add(MakeWall(3, y, {sideRight}, {{{sideRight}, 1}}));
      } else {
        map.Add(MakeWall(3, y, {sideRight}));
      }
    }
  }
};

// The whole script at each rate, down to two ticks a second, where one tick
// covers two locations: each stage ends on the same location.
TEST(PlaySession, WalksIntoAWallSlidesAlongItAndPassesTheDoorItOpens) {
  for (const int rate : {2, 10, 60, 240}) {
    SCOPED_TRACE("ticks per second: " + std::to_string(rate));
    WallLineMap level;
    const auto before = play_testing::RecordOf(level.map);
    PlaySession session(level.map, {1, 1});
    EXPECT_EQ(session.UnitLocation(), (Location{1, 1}));

    Hold(session, 1, 0, 1.0, rate);
    EXPECT_EQ(session.UnitLocation(), (Location{3, 1})) << "stopped at the wall";
    EXPECT_GE(session.PositionX() + TZRPlayUnit::kSize, 4.0);
    EXPECT_LT(session.PositionX() + TZRPlayUnit::kSize, 4.0 + PlaySession::kLongestStep);
    const double at_the_wall = session.PositionX();

    // Four locations a second, shortened on the diagonal: 2.83 up.
    Hold(session, 1, 1, 1.0, rate);
    EXPECT_EQ(session.PositionX(), at_the_wall) << "slid along the wall";
    EXPECT_NEAR(session.PositionY(), 1.2 + 4 * std::sqrt(0.5), 1e-9);
    EXPECT_EQ(session.UnitLocation(), (Location{3, 4}));

    Hold(session, 1, 0, 0.5, rate);
    EXPECT_EQ(session.UnitLocation(), (Location{3, 4})) << "held by the closed door";
    EXPECT_EQ(session.ToggleDoors(), 1);
    Hold(session, 1, 0, 0.5, rate);
    EXPECT_EQ(session.UnitLocation(), (Location{5, 4})) << "through the open door";
    EXPECT_EQ(session.Unit().X(), 5);
    EXPECT_EQ(session.Unit().Y(), 4);

    EXPECT_EQ(play_testing::RecordOf(level.map), before) << "the edited map is untouched";
  }
}

// How the wall rules of the library meet a unit 0.6 wide standing in the
// middle of its row or column, walking square at one side of a wall at
// (5, 5): some rules ask for the unit to reach across a grid line along the
// side, which such a unit does not, and it walks through.
TEST(PlaySession, ACentredUnitMeetsEachSideOfAWallAsTheWallRulesGive) {
  const struct {
    const char* what;
    TZRSide side;
    Location start;
    int dx, dy;
    Location end;
  } cases[] = {
      {"right side from inside: stopped", sideRight, {5, 5}, 1, 0, {5, 5}},
      {"right side from outside: the unit's rows must reach a grid line",
       sideRight,
       {7, 5},
       -1,
       0,
       {3, 5}},
      {"left side from inside: stopped", sideLeft, {5, 5}, -1, 0, {5, 5}},
      {"left side from outside: the wall's bottom line must cross the unit",
       sideLeft,
       {3, 5},
       1,
       0,
       {7, 5}},
      {"top side from inside: the unit's columns must reach a grid line",
       sideTop,
       {5, 5},
       0,
       1,
       {5, 9}},
      {"top side from outside: the unit's columns must reach a grid line",
       sideTop,
       {5, 7},
       0,
       -1,
       {5, 3}},
      {"bottom side from inside: stopped", sideBottom, {5, 5}, 0, -1, {5, 5}},
      {"bottom side from outside: stopped", sideBottom, {5, 3}, 0, 1, {5, 4}},
      {"left side, walking away from it on its left: free", sideLeft, {4, 5}, -1, 0, {0, 5}},
  };
  for (const auto& c : cases) {
    walls_testing::EditorMap level;
    level.map.Add(MakeWall(5, 5, {c.side}));
    PlaySession session(level.map, c.start);
    Hold(session, c.dx, c.dy, 1.0, 60);
    EXPECT_EQ(session.UnitLocation(), c.end) << c.what;
  }
}

TEST(PlaySession, ALongFrameCountsForOneSecondAndShortOnesAddUp) {
  walls_testing::EditorMap open;
  PlaySession far(open.map, {1, 1});
  far.SetDirection(1, 0);
  far.Advance(100.0);
  EXPECT_DOUBLE_EQ(far.PositionX(), 1.2 + PlaySession::kDefaultSpeed);

  PlaySession creeping(open.map, {1, 1});
  Hold(creeping, 1, 0, 0.001, 1000000);
  EXPECT_NEAR(creeping.PositionX(), 1.2 + 0.004, PlaySession::kShortestStep) << "no time is lost";

  // Each of these frames alone moves the unit less than the walls can see.
  WallLineMap level;
  PlaySession pressed(level.map, {1, 1});
  Hold(pressed, 1, 0, 1.0, 60);
  const double at_the_wall = pressed.PositionX();
  Hold(pressed, 1, 0, 0.001, 1000000);
  EXPECT_EQ(pressed.PositionX(), at_the_wall);
}

TEST(PlaySession, TheSpeedIsSetInLocationsPerSecond) {
  walls_testing::EditorMap open;
  PlaySession session(open.map, {1, 1});
  EXPECT_EQ(session.Speed(), 4.0);
  for (const double wrong : {0.0, 0.09, 100.5, -4.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(session.SetSpeed(wrong), std::out_of_range) << wrong;
  }
  session.SetSpeed(10.0);
  Hold(session, 0, -1, 0.5, 60);
  EXPECT_NEAR(session.PositionY(), 1.2 - 5.0, 1e-9);
  EXPECT_EQ(session.UnitLocation(), (Location{1, -4})) << "no lower limit";
}

TEST(PlaySession, TheCopyIsDrawnWithTheUnitOnTop) {
  walls_testing::EditorMap editor;
  editor.map.Add(MakeWall(2, 1, {sideLeft}));
  editor.image.ClearCalls();
  PlaySession session(editor.map, {1, 1});
  platform::RecordingImage image(841, 401);
  session.Map().SetImage(&image);
  session.Map().SetImage(nullptr);
  ASSERT_EQ(image.Calls().size(), 4u);
  EXPECT_EQ(image.Calls()[1], "MoveTo(60, 371)") << "the wall";
  EXPECT_EQ(image.Calls()[3], "Ellipse(36, 347, 54, 365)") << "the unit, 0.6 of 30 pixels";
  EXPECT_TRUE(editor.image.Calls().empty()) << "the edited map is not painted";
}

TEST(PlaySession, AStartBeyondTheLimitsIsRefusedAsTheModelRefusesIt) {
  walls_testing::EditorMap editor;
  try {
    PlaySession(editor.map, {41, 0});
    ADD_FAILURE() << "started beyond the limits";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "TZRWall.SetX выход за пределы карты. MaxX=40");
  }
}

}  // namespace

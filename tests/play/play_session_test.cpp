#include "zorvan-map/play/play_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/play/play_maps.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/recording_image.h"
#include "zorvan-map/walls/wall.h"

namespace {

using play::Location;
using play::MovementRules;
using play::PlaySession;
using walls_testing::MakeWall;

// The sound movement keeps positions and sizes on a grid of 2^-20 location.
constexpr double kGrid = 1.0 / (1 << 20);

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
// covers two locations, by either rules: each stage ends on the same
// location. The library's walls see the unit every step, so it stops within
// a step of the wall; the sound movement stops it touching the wall.
TEST(PlaySession, WalksIntoAWallSlidesAlongItAndPassesTheDoorItOpens) {
  for (const MovementRules rules : {MovementRules::Library, MovementRules::Sound}) {
    for (const int rate : {2, 10, 60, 240}) {
      const bool sound = rules == MovementRules::Sound;
      SCOPED_TRACE(std::string(sound ? "sound" : "library") +
                   " rules, ticks per second: " + std::to_string(rate));
      WallLineMap level;
      const auto before = play_testing::RecordOf(level.map);
      PlaySession session(level.map, {1, 1});
      session.SetRules(rules);
      EXPECT_EQ(session.UnitLocation(), (Location{1, 1}));

      Hold(session, 1, 0, 1.0, rate);
      EXPECT_EQ(session.UnitLocation(), (Location{3, 1})) << "stopped at the wall";
      if (sound) {
        EXPECT_NEAR(session.PositionX() + TZRPlayUnit::kSize, 4.0, kGrid);
      } else {
        EXPECT_GE(session.PositionX() + TZRPlayUnit::kSize, 4.0);
        EXPECT_LT(session.PositionX() + TZRPlayUnit::kSize, 4.0 + PlaySession::kLongestStep);
      }
      const double at_the_wall = session.PositionX();

      // Four locations a second, shortened on the diagonal: 2.83 up.
      Hold(session, 1, 1, 1.0, rate);
      EXPECT_EQ(session.PositionX(), at_the_wall) << "slid along the wall";
      EXPECT_NEAR(session.PositionY(), 1.2 + 4 * std::sqrt(0.5), sound ? 1e-4 : 1e-9);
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
}

// How the wall rules of the library meet a unit 0.6 wide standing in the
// middle of its row or column, walking square at one side of a wall at
// (5, 5): some rules ask for the unit to reach across a grid line along the
// side, which such a unit does not, and it walks through. The sound movement
// stops it at every side, from either direction.
TEST(PlaySession, ACentredUnitMeetsEachSideOfAWallAsTheRulesGive) {
  const struct {
    const char* what;
    TZRSide side;
    Location start;
    int dx, dy;
    Location end;
    Location sound_end;
  } cases[] = {
      {"right side from inside: stopped", sideRight, {5, 5}, 1, 0, {5, 5}, {5, 5}},
      {"right side from outside: the unit's rows must reach a grid line",
       sideRight,
       {7, 5},
       -1,
       0,
       {3, 5},
       {6, 5}},
      {"left side from inside: stopped", sideLeft, {5, 5}, -1, 0, {5, 5}, {5, 5}},
      {"left side from outside: the wall's bottom line must cross the unit",
       sideLeft,
       {3, 5},
       1,
       0,
       {7, 5},
       {4, 5}},
      {"top side from inside: the unit's columns must reach a grid line",
       sideTop,
       {5, 5},
       0,
       1,
       {5, 9},
       {5, 5}},
      {"top side from outside: the unit's columns must reach a grid line",
       sideTop,
       {5, 7},
       0,
       -1,
       {5, 3},
       {5, 6}},
      {"bottom side from inside: stopped", sideBottom, {5, 5}, 0, -1, {5, 5}, {5, 5}},
      {"bottom side from outside: stopped", sideBottom, {5, 3}, 0, 1, {5, 4}, {5, 4}},
      {"left side, walking away from it on its left: free",
       sideLeft,
       {4, 5},
       -1,
       0,
       {0, 5},
       {0, 5}},
  };
  for (const auto& c : cases) {
    walls_testing::EditorMap level;
    level.map.Add(MakeWall(5, 5, {c.side}));
    PlaySession library(level.map, c.start);
    library.SetRules(MovementRules::Library);
    Hold(library, c.dx, c.dy, 1.0, 60);
    EXPECT_EQ(library.UnitLocation(), c.end) << c.what;
    PlaySession sound(level.map, c.start);
    Hold(sound, c.dx, c.dy, 1.0, 60);
    EXPECT_EQ(sound.UnitLocation(), c.sound_end) << "sound rules, " << c.what;
  }
}

TEST(PlaySession, ALongFrameCountsForOneSecondAndShortOnesAddUp) {
  for (const MovementRules rules : {MovementRules::Library, MovementRules::Sound}) {
    const bool sound = rules == MovementRules::Sound;
    SCOPED_TRACE(sound ? "sound rules" : "library rules");
    walls_testing::EditorMap open;
    PlaySession far(open.map, {1, 1});
    far.SetRules(rules);
    far.SetDirection(1, 0);
    far.Advance(100.0);
    EXPECT_NEAR(far.PositionX(), 1.2 + PlaySession::kDefaultSpeed, sound ? kGrid : 1e-15);

    PlaySession creeping(open.map, {1, 1});
    creeping.SetRules(rules);
    Hold(creeping, 1, 0, 0.001, 1000000);
    EXPECT_NEAR(creeping.PositionX(), 1.2 + 0.004, PlaySession::kShortestStep) << "no time is lost";

    // Each of these frames alone moves the unit less than the walls can see.
    WallLineMap level;
    PlaySession pressed(level.map, {1, 1});
    pressed.SetRules(rules);
    Hold(pressed, 1, 0, 1.0, 60);
    const double at_the_wall = pressed.PositionX();
    Hold(pressed, 1, 0, 0.001, 1000000);
    EXPECT_EQ(pressed.PositionX(), at_the_wall);
  }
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
  session.SetRules(MovementRules::Library);
  Hold(session, 0, 1, 0.5, 60);
  EXPECT_NEAR(session.PositionY(), 1.2 + 5.0, 1e-9);
  EXPECT_EQ(session.UnitLocation(), (Location{1, 6}));
}

// Reach walks 0 to MaxX and 0 to MaxY; the unit stops at the border of the
// limits, wherever it runs into it, by either rules.
TEST(PlaySession, TheLimitsKeepTheUnitWithinThemByEitherRules) {
  walls_testing::EditorMap level;
  level.map.SetMaxX(6);
  level.map.SetMaxY(4);
  const struct {
    int dx, dy;
    double x, y;
  } cases[] = {
      {-1, 0, 0.0, 2.2},  {1, 0, 6.4, 2.2}, {0, -1, 1.2, 0.0}, {0, 1, 1.2, 4.4},
      {-1, -1, 0.0, 0.0}, {1, 1, 6.4, 4.4}, {-1, 1, 0.0, 4.4}, {1, -1, 6.4, 0.0},
  };
  for (const MovementRules rules : {MovementRules::Sound, MovementRules::Library}) {
    for (const auto& c : cases) {
      PlaySession session(level.map, {1, 2});
      session.SetRules(rules);
      session.SetSpeed(100.0);
      Hold(session, c.dx, c.dy, 1.0, 60);
      const char* named = rules == MovementRules::Sound ? "sound" : "library";
      EXPECT_NEAR(session.PositionX(), c.x, kGrid) << named << " " << c.dx << ", " << c.dy;
      EXPECT_NEAR(session.PositionY(), c.y, kGrid) << named << " " << c.dx << ", " << c.dy;
    }
  }
}

TEST(PlaySession, TheMapIsDrawnWithTheUnitOnTop) {
  walls_testing::EditorMap editor;
  editor.map.Add(MakeWall(2, 1, {sideLeft}));
  editor.image.ClearCalls();
  PlaySession session(editor.map, {1, 1});
  platform::RecordingImage image(841, 401);
  session.Draw(image, *editor.map.AxesSystem());
  ASSERT_EQ(image.Calls().size(), 4u);
  EXPECT_EQ(image.Calls()[1], "MoveTo(60, 371)") << "the wall";
  EXPECT_EQ(image.Calls()[3], "Ellipse(36, 347, 54, 365)") << "the unit, 0.6 of 30 pixels";
  EXPECT_TRUE(editor.image.Calls().empty()) << "the edited map is not painted";
}

// The doors play opens are its own: the map keeps its bytes and its doors,
// another session on it meets them as saved, and what play draws is the map
// with those doors as play has them. Toggling again gives them back.
TEST(PlaySession, OpensDoorsOfItsOwnAndDrawsThemOpen) {
  WallLineMap level;
  const auto before = play_testing::RecordOf(level.map);
  PlaySession session(level.map, {3, 4});
  EXPECT_EQ(session.ToggleDoorsListed(),
            (std::vector<play::ToggledDoor>{{{3, 4}, {sideRight}, false}}));
  EXPECT_EQ(play_testing::RecordOf(level.map), before);
  EXPECT_EQ(level.map.GetObjectsAt(3, 4)->Count(), 1);
  EXPECT_EQ(
      static_cast<const TZRWall&>(*level.map.GetObjectsAt(3, 4)->GetItem(0)).DoorState(sideRight),
      doorClosed);

  // The picture of a copy with the door opened, the unit drawn over it.
  const auto opened = ReadMapBytes(before);
  play::ToggleDoorsAround(*opened, {3, 4});
  platform::RecordingImage expected(841, 401);
  opened->SetImage(&expected);
  session.Unit().Draw(expected, opened->LocationSize(), *opened->AxesSystem());
  platform::RecordingImage drawn(841, 401);
  session.Draw(drawn, *level.map.AxesSystem());
  EXPECT_EQ(drawn.Calls(), expected.Calls());

  for (const MovementRules rules : {MovementRules::Library, MovementRules::Sound}) {
    PlaySession other(level.map, {3, 4});
    other.SetRules(rules);
    Hold(other, 1, 0, 0.5, 60);
    EXPECT_EQ(other.UnitLocation(), (Location{3, 4})) << "another session meets the door closed";
  }
  EXPECT_EQ(session.ToggleDoorsListed(),
            (std::vector<play::ToggledDoor>{{{3, 4}, {sideRight}, true}}));
  Hold(session, 1, 0, 0.5, 60);
  EXPECT_EQ(session.UnitLocation(), (Location{3, 4})) << "closed again";
  EXPECT_EQ(play_testing::RecordOf(level.map), before);
}

// Home in the editor: a unit that walked off, whatever the rules did to it,
// stands where play began; the doors it opened stay open.
TEST(PlaySession, ReturnsToTheStartAndLeavesTheDoorsAsTheyAre) {
  WallLineMap level;
  PlaySession session(level.map, {3, 4});
  session.SetRules(MovementRules::Library);
  EXPECT_EQ(session.ToggleDoorsListed(),
            (std::vector<play::ToggledDoor>{{{3, 4}, {sideRight}, false}}));
  Hold(session, 1, 0, 1.0, 60);
  ASSERT_EQ(session.UnitLocation(), (Location{7, 4}));
  session.SetDirection(0, 0);
  session.ReturnToStart();
  EXPECT_EQ(session.Start(), (Location{3, 4}));
  EXPECT_EQ(session.UnitLocation(), (Location{3, 4}));
  EXPECT_EQ(session.Unit().X(), 3) << "the library's tick never moves the location back";
  EXPECT_DOUBLE_EQ(session.PositionX(), 3.2);
  EXPECT_DOUBLE_EQ(session.PositionY(), 4.2);
  EXPECT_EQ(session.Rules(), MovementRules::Library);
  Hold(session, 1, 0, 1.0, 60);
  EXPECT_EQ(session.UnitLocation(), (Location{7, 4})) << "the door is still open";
}

// A unit as wide as a location fits a corridor one location wide, touching
// both its walls, and walks along it; any size outside 0.1 to 1 is refused.
TEST(PlaySession, TheUnitTakesTheSizeItIsGiven) {
  walls_testing::EditorMap level;
  for (std::int32_t x = 2; x <= 8; ++x) level.map.Add(MakeWall(x, 3, {sideTop, sideBottom}));
  PlaySession session(level.map, {2, 3}, 1.0);
  EXPECT_EQ(session.UnitSize(), 1.0);
  EXPECT_EQ(session.PositionY(), 3.0);
  Hold(session, 1, 0, 1.0, 60);
  EXPECT_EQ(session.UnitLocation(), (Location{6, 3}));
  EXPECT_EQ(session.PositionY(), 3.0);
  Hold(session, 1, 1, 1.0, 60);
  EXPECT_EQ(session.PositionY(), 3.0) << "slides along the top wall";
  for (const double wrong : {0.09, 1.01, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(PlaySession(level.map, {2, 3}, wrong), std::out_of_range) << wrong;
  }
  PlaySession small(level.map, {2, 3}, 0.1);
  EXPECT_DOUBLE_EQ(small.PositionX(), 2.45);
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

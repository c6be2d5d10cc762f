// Random levels walked by the sound movement: the unit never ends a frame on
// a location that reach cannot get to from the start under the same door
// policy, and a unit pressed against a wall can always move away from it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "tests/play/play_maps.h"
#include "zorvan-map/play/movement.h"
#include "zorvan-map/play/play_session.h"
#include "zorvan-map/play/reach.h"

namespace {

using play::DoorPolicy;
using play::Location;
using play::Movement;
using play::MoveUnit;
using play::PlaySession;
using play::Reach;
using play::UnitBox;

// A level of random walls on random limits: any sides, doors open and closed
// in any sides (those their walls lack among them), and some walls on and
// beyond the limits' border.
class RandomLevel {
 public:
  explicit RandomLevel(std::uint64_t seed) : random_(seed) {
    // Nothing is shown: no repaint at every wall added.
    map().SetImage(nullptr);
    map().SetMaxX(Between(1, 12));
    map().SetMaxY(Between(1, 12));
    const int walls = Between(0, (map().MaxX() + 1) * (map().MaxY() + 1));
    for (int i = 0; i < walls; ++i) {
      auto wall = walls_testing::MakeWall(Between(-1, map().MaxX() + 1),
                                          Between(-1, map().MaxY() + 1), Sides());
      for (int door = Between(0, 2); door > 0; --door) {
        wall->Parts().AddPart(
            walls_testing::MakeDoor({Sides(), static_cast<std::uint8_t>(Between(0, 1))}));
      }
      map().Add(std::move(wall));
    }
  }

  TZRMap& map() { return editor_.map; }
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution(low, high)(random_);
  }
  // From 1 ms to 1 s, as many short frames as long ones.
  double FrameSeconds() { return std::exp(Uniform(std::log(0.001), std::log(1.0))); }
  Location AnyLocation() { return {Between(0, map().MaxX()), Between(0, map().MaxY())}; }

 private:
  TZRSides Sides() { return TZRSides::FromByte(static_cast<std::uint8_t>(Between(0, 15))); }

  walls_testing::EditorMap editor_;
  std::mt19937_64 random_;
};

Location CentreOf(const Movement& moved, double size) {
  return {static_cast<std::int32_t>(std::floor(moved.x + size / 2)),
          static_cast<std::int32_t>(std::floor(moved.y + size / 2))};
}

// Along each axis: a unit that a nudge one way does not move is moved by a
// nudge the other way. A unit smaller than a location cannot touch closed
// sides on both of its edges, for they lie whole locations apart.
void ExpectFreeToMoveAway(const TZRMap& map, const UnitBox& box, const std::string& what) {
  constexpr double kNudge = 0.001;
  for (const double sign : {1.0, -1.0}) {
    if (MoveUnit(map, box, sign * kNudge, 0).x == box.x) {
      EXPECT_NE(MoveUnit(map, box, -sign * kNudge, 0).x, box.x) << what;
      EXPECT_NE(MoveUnit(map, box, -sign * kNudge, kNudge).x, box.x) << what;
      EXPECT_NE(MoveUnit(map, box, -sign * kNudge, -kNudge).x, box.x) << what;
    }
    if (MoveUnit(map, box, 0, sign * kNudge).y == box.y) {
      EXPECT_NE(MoveUnit(map, box, 0, -sign * kNudge).y, box.y) << what;
      EXPECT_NE(MoveUnit(map, box, kNudge, -sign * kNudge).y, box.y) << what;
      EXPECT_NE(MoveUnit(map, box, -kNudge, -sign * kNudge).y, box.y) << what;
    }
  }
}

// A unit that a slanted move leaves where it stands is held along both axes:
// moving at a slant along a wall it slides.
void ExpectSlides(const TZRMap& map, const UnitBox& box, const std::string& what) {
  constexpr double kNudge = 0.001;
  for (const double dx : {kNudge, -kNudge}) {
    for (const double dy : {kNudge, -kNudge, 2 * kNudge, -2 * kNudge}) {
      const Movement moved = MoveUnit(map, box, dx, dy);
      if (moved.x != box.x || moved.y != box.y) continue;
      EXPECT_EQ(MoveUnit(map, box, dx, 0).x, box.x) << what << ", " << dx << ", " << dy;
      EXPECT_EQ(MoveUnit(map, box, 0, dy).y, box.y) << what << ", " << dx << ", " << dy;
    }
  }
}

// Play as a designer plays: speeds up to 20 locations a second, keys held and
// changed, frames from 1 ms to 1 s, doors as saved.
TEST(SoundMovement, PlayNeverEndsAFrameWhereReachCannotGo) {
  for (std::uint64_t seed = 0; seed < 150; ++seed) {
    RandomLevel level(seed);
    const Location start = level.AnyLocation();
    const double size = level.Uniform(0.1, 1.0);
    PlaySession session(level.map(), start, size);
    session.SetSpeed(level.Uniform(PlaySession::kSlowest, 20.0));
    const Reach reach(level.map(), start, DoorPolicy::AsSaved);
    for (int frame = 0; frame < 100; ++frame) {
      if (frame % 10 == 0) session.SetDirection(level.Between(-1, 1), level.Between(-1, 1));
      session.Advance(level.FrameSeconds());
      const std::string what = "seed " + std::to_string(seed) + ", frame " + std::to_string(frame);
      ASSERT_TRUE(reach.Contains(session.UnitLocation())) << what;
      const UnitBox box{session.PositionX(), session.PositionY(), size, size};
      ExpectFreeToMoveAway(session.Map(), box, what);
      ExpectSlides(session.Map(), box, what);
    }
  }
}

// The movement alone, under each door policy, in moves of up to 20 locations
// at any slant.
TEST(SoundMovement, NoMoveEndsWhereReachCannotGoUnderAnyDoorPolicy) {
  for (std::uint64_t seed = 0; seed < 150; ++seed) {
    RandomLevel level(seed + 1000);
    const Location start = level.AnyLocation();
    const double size = level.Uniform(0.1, 1.0);
    const auto policy = static_cast<DoorPolicy>(level.Between(0, 2));
    const Reach reach(level.map(), start, policy);
    UnitBox box{start.x + (1 - size) / 2, start.y + (1 - size) / 2, size, size};
    for (int move = 0; move < 40; ++move) {
      const double length = 20 * level.Uniform(0, 1) * level.Uniform(0, 1);
      const double angle = level.Uniform(0, 2 * std::acos(-1.0));
      const Movement moved =
          MoveUnit(level.map(), box, length * std::cos(angle), length * std::sin(angle), policy);
      const std::string what = "seed " + std::to_string(seed) + ", move " + std::to_string(move);
      ASSERT_TRUE(reach.Contains(CentreOf(moved, size))) << what;
      box.x = moved.x;
      box.y = moved.y;
    }
  }
}

}  // namespace

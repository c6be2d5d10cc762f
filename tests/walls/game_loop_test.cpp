/*
 * Runs a small game on the model: walkers cross a map of walls and doors while the platform ticks.
 * On its tick a walker gathers blocking vectors from the map's objects that are not units, moves
 * by what they leave of its velocity, then takes its intended velocity back. The test compares
 * positions after ten ticks, opens a door and ticks five more times.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/walls/walls_fixture.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/model/game_platform.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/wall.h"

namespace {

using walls_testing::MakeWall;

// A game's own unit. Each tick it asks every wall on its map which components
// of its intended velocity the wall blocks, moves by the velocity multiplied
// by all those blocking vectors, and keeps its intended velocity for the next
// tick.
class TWalker : public TZRUnit {
  ZR_DECLARE_CLASS()

 public:
  void Tick() override {
    // Taken before any velocity is changed, since it serves both as the question put to the walls
    // and as the value restored at the end.
    const std::unique_ptr<TZRVector> intended = GetVelocity();
    TZRVector allowed(intended->Count());
    for (std::int32_t k = 0; k < intended->Count(); ++k) {
      allowed.SetValue(k, intended->GetValue(k));
    }
    // The walker must already be on a map here, as the result is dereferenced unchecked.
    const TZRMap& map = *OwnerMap();
    for (std::int32_t i = 0; i < map.Count(); ++i) {
      const TZRLocationObject& object = *map.GetItem(i);
      // Units are skipped, the walker itself among them, so walkers do not block one another.
      if (object.IsUnit()) continue;
      // Each wall is asked about the intended velocity, not the one already reduced, so the order
      // of objects on the map does not change the answer.
      const std::unique_ptr<TZRVector> blocking = object.GetBlockingVector(*intended, *this);
      for (std::int32_t k = 0; k < allowed.Count(); ++k) {
        // Multiplying lets a component set to 0 by one wall stay 0 whatever later walls answer.
        allowed.SetValue(k, allowed.GetValue(k) * blocking->GetValue(k));
      }
    }
    SetVelocityX(allowed.GetValue(0));
    SetVelocityY(allowed.GetValue(1));
    // The base class does the moving and reads the velocity set just above, so the reduced values
    // must be in place before this call.
    TZRUnit::Tick();
    // Without this a walker stopped at a closed door would keep a velocity of 0 and stand still
    // after the door opens.
    SetVelocityX(intended->GetValue(0));
    SetVelocityY(intended->GetValue(1));
  }

  // A circle in the middle of the walker's location.
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override {
    // Half a location is added before scaling: position 4 with a location size of 10 gives 45, the
    // middle of the span from 40 to 50.
    const double x = (PositionX() + 0.5) * location_size;
    const double y = (PositionY() + 0.5) * location_size;
    image.GetCanvas().Ellipse(axes.MapToScreenX(x) - 3, axes.MapToScreenY(y) - 3,
                              axes.MapToScreenX(x) + 3, axes.MapToScreenY(y) + 3);
  }
};

ZR_DEFINE_CLASS(TWalker, &TZRUnit::Class(), platform::MakeInstance<TWalker>, nullptr)

TWalker& PlaceWalker(TZRMap& map, std::int32_t x, std::int32_t y, double velocity_x) {
  // The map takes ownership, so the reference is good only while the map keeps the walker.
  auto& walker = static_cast<TWalker&>(map.Add(std::make_unique<TWalker>()));
  walker.SetX(x);
  walker.SetY(y);
  walker.SetVelocityX(velocity_x);
  walker.SetRedrawOnLocationChange(true);
  return walker;
}

// Four corridors: a closed side, an open door, a closed door (opened later),
// and a closed right side met from the right.
TEST(GameLoop, WalkersStopAtClosedSidesAndPassOpenDoors) {
  TZRPlatform platform;
  platform.SetStepsPerTick(2);
  platform.SetSecondsPerStep(60);
  auto& map = static_cast<TZRMap&>(platform.Add(std::make_unique<TZRMap>()));
  map.SetMaxX(20);
  map.SetMaxY(20);

  map.Add(MakeWall(5, 0, {sideLeft}));
  // The number after a door's sides is its state: 0 is open here, and 1 in the next wall is
  // closed.
  map.Add(MakeWall(5, 2, {sideLeft}, {{{sideLeft}, 0}}));
  auto& gate = static_cast<TZRWall&>(map.Add(MakeWall(5, 4, {sideLeft}, {{{sideLeft}, 1}})));
  map.Add(MakeWall(5, 6, {sideRight}));
  TWalker& stopped = PlaceWalker(map, 1, 0, 0.25);
  TWalker& passing = PlaceWalker(map, 1, 2, 0.25);
  TWalker& waiting = PlaceWalker(map, 1, 4, 0.25);
  TWalker& leftward = PlaceWalker(map, 9, 6, -0.25);

  // Two steps at 0.25 move a free walker 0.5 per tick, so ten ticks take it from 1 to 6. The
  // closed side at 5 is met at position 4, after six ticks.
  for (int tick = 0; tick < 10; ++tick) platform.Tick();

  EXPECT_EQ(stopped.PositionX(), 4.0) << "touches the closed side and stays";
  EXPECT_EQ(stopped.X(), 4);
  EXPECT_EQ(passing.PositionX(), 6.0) << "went through the open door";
  EXPECT_EQ(passing.X(), 6);
  EXPECT_EQ(waiting.PositionX(), 4.0) << "waits at the closed door";
  EXPECT_EQ(leftward.PositionX(), 6.0) << "touches the right side from the right";
  EXPECT_EQ(leftward.X(), 9) << "a receding unit keeps its location";
  for (const TWalker* walker : {&stopped, &passing, &waiting, &leftward}) {
    EXPECT_EQ(walker->VelocityX(), walker == &leftward ? -0.25 : 0.25) << "intended velocity kept";
    EXPECT_EQ(walker->PositionY(), walker->Y());
  }

  // The cast relies on the door being the gate's first part.
  static_cast<TZRDoor&>(*gate.Parts().GetItem(0)).SetClosed(false);
  for (int tick = 0; tick < 5; ++tick) platform.Tick();
  // Five ticks at 0.5 add 2.5 to the 4.0 where it waited. Quarters are exact in binary, so plain
  // equality is enough.
  EXPECT_EQ(waiting.PositionX(), 6.5) << "passes once the door is open";
  EXPECT_EQ(stopped.PositionX(), 4.0);
  // Game time is counted in days: 15 ticks of 2 steps of 60 seconds, divided by the 86400 seconds
  // of a day.
  EXPECT_DOUBLE_EQ(platform.GameTime(), 15 * 2 * 60 / 86400.0);
}

}  // namespace

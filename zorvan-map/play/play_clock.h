#pragma once

#include "zorvan-map/map/unit.h"
#include "zorvan-map/model/game_platform.h"

// The platform clock of a play session: every step ticks the test unit. The
// map is not ticked whole: read from a record, its walls and doors carry no
// tick actions or handlers, so their ticks would change nothing but cost a
// pass over every wall of a large map at every step. Units saved on the map
// stand still: their velocities count per step of a game's own clock, and
// the steps here follow the test unit's speed instead.
class TZRPlayClock : public TZRPlatform {
  ZR_DECLARE_CLASS()

 public:
  explicit TZRPlayClock(TZRUnit& unit) : unit_(unit) {}

  void BeforeStep() override { unit_.Tick(); }

 private:
  TZRUnit& unit_;
};

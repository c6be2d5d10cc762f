#pragma once

#include "map/unit.h"
#include "play/location.h"

// The unit a designer walks a level with: 0.6 of a location on each side,
// drawn as a circle. Each tick it asks every object on the locations its
// rectangle touches, units aside, which components of its velocity they
// block, moves by its velocity multiplied by all those answers, and keeps its
// intended velocity for the next tick, as a game's own unit does. Its
// location is the one under its centre.
class TZRPlayUnit : public TZRUnit {
  ZR_DECLARE_CLASS()

 public:
  static constexpr double kSize = 0.6;

  TZRPlayUnit();

  void Tick() override;
  // The circle inscribed in the unit's rectangle at its exact position.
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override;

  // The location under the unit's centre.
  play::Location CentreLocation() const;
};

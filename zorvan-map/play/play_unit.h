#pragma once

#include "zorvan-map/map/unit.h"
#include "zorvan-map/play/location.h"
#include "zorvan-map/play/play_doors.h"

namespace play {

// How the test unit's movement meets the walls. Sound: MoveUnit, which stops
// it at every closed side from either direction and at the map's limits, as
// reach has it. Library: each wall's blocking vector, as a game that moves
// its units by those alone has it, holes and all.
enum class MovementRules { Sound, Library };

}  // namespace play

// The unit a designer walks a level with: 0.6 of a location on each side
// unless told otherwise, drawn as a circle. Each tick it moves by its
// velocity as far as the rules let it, through the unit's own tick, and
// keeps its intended velocity for the next tick, as a game's own unit does.
// By the library's rules it asks every object on the locations its rectangle
// touches, units aside, which components of its velocity they block and moves
// by its velocity multiplied by all those answers, within the map's limits. Its location is the one
// under its centre. A play session has it walk a map without standing on it,
// meeting the doors as the session has them; elsewhere it walks the map it
// stands on.
class TZRPlayUnit : public TZRUnit {
  ZR_DECLARE_CLASS()

 public:
  static constexpr double kSize = 0.6;

  TZRPlayUnit();

  play::MovementRules Rules() const { return rules_; }
  void SetRules(play::MovementRules rules) { rules_ = rules; }
  // Both live longer than the unit walks.
  void WalkOn(const TZRMap& map, const play::PlayDoors& doors);

  void Tick() override;
  // The circle inscribed in the unit's rectangle at its exact position.
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override;

  // The location under the unit's centre.
  play::Location CentreLocation() const;

 private:
  void TickByLibraryRules();
  void KeepWithinLimits();
  void TickSoundly();

  play::MovementRules rules_ = play::MovementRules::Sound;
  const TZRMap* walked_ = nullptr;
  const play::PlayDoors* doors_ = nullptr;
};

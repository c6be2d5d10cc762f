#pragma once

#include <memory>

#include "map/map.h"
#include "play/location.h"
#include "play/play_clock.h"
#include "play/play_unit.h"

namespace play {

// A designer's walk through a level by the game's own rules. The session
// plays on a copy of the map made through the map's record, so nothing done
// here reaches the map itself; a platform clock ticks the test unit on the
// copy, which moves as the arrow keys say. The copy has no image: whoever
// shows it draws it.
class PlaySession {
 public:
  static constexpr double kDefaultSpeed = 4.0;
  static constexpr double kSlowest = 0.1;
  static constexpr double kFastest = 100.0;
  // No step is longer than this, in locations, however long the frame: the
  // walls see the unit at least this often, so it cannot pass one unseen.
  static constexpr double kLongestStep = 0.25;
  // A shorter movement waits for the next frames: the walls take a movement
  // component below 0.000005 for none and would not stop it.
  static constexpr double kShortestStep = 0.001;
  // A frame counts for at most this many seconds, so a stalled program does
  // not send the unit across the map in thousands of steps.
  static constexpr double kLongestFrame = 1.0;

  // The test unit stands in the middle of the start location. The model's
  // error when the start lies beyond the map's limits; the map's record
  // errors when it cannot be written or read back.
  PlaySession(const TZRMap& map, Location start);

  double Speed() const { return speed_; }
  // Locations per second, from kSlowest to kFastest; std::out_of_range else.
  void SetSpeed(double locations_per_second);
  // The direction keys held, each -1, 0 or 1 (only signs count). A diagonal
  // is shortened so that the unit moves at its speed either way.
  void SetDirection(int dx, int dy);

  // One tick of the platform clock after the time gone by since the last:
  // the unit moves its speed times that time, in as few steps of at most
  // kLongestStep as it takes, each step stopped by the walls as a game's
  // unit is. Time that is not a positive number does nothing.
  void Advance(double seconds);
  // Opens or closes the doors around the unit's location (ToggleDoorsAround);
  // answers how many doors changed.
  int ToggleDoors();

  // The unit's exact position, its lower left corner, in locations.
  double PositionX() const { return unit_->PositionX(); }
  double PositionY() const { return unit_->PositionY(); }
  // The location under the unit's centre.
  Location UnitLocation() const { return unit_->CentreLocation(); }
  const TZRPlayUnit& Unit() const { return *unit_; }
  // The copy, with the unit on it, for drawing.
  TZRMap& Map() { return *map_; }
  const TZRMap& Map() const { return *map_; }

 private:
  std::unique_ptr<TZRMap> map_;
  TZRPlayUnit* unit_;
  TZRPlayClock clock_{*unit_};
  double speed_ = kDefaultSpeed;
  double direction_x_ = 0.0;
  double direction_y_ = 0.0;
  double waiting_seconds_ = 0.0;
};

}  // namespace play

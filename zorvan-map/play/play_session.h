#pragma once

#include <memory>
#include <vector>

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/image.h"
#include "zorvan-map/play/door_toggle.h"
#include "zorvan-map/play/location.h"
#include "zorvan-map/play/play_clock.h"
#include "zorvan-map/play/play_doors.h"
#include "zorvan-map/play/play_unit.h"

namespace play {

// A designer's walk through a level. The test unit walks the map without
// standing on it, and the doors it opens or closes are the session's own
// (PlayDoors), so nothing done here reaches the map, and starting costs the
// same on any map; the map must not change while the session lives. A
// platform clock ticks the unit, which moves as the arrow keys say, by the
// sound movement unless told to take the library's rules.
class PlaySession {
 public:
  static constexpr double kDefaultSpeed = 4.0;
  static constexpr double kSlowest = 0.1;
  static constexpr double kFastest = 100.0;
  // The test unit's size, in locations, on each side.
  static constexpr double kSmallestUnit = 0.1;
  static constexpr double kLargestUnit = 1.0;
  // No step is longer than this, in locations, however long the frame: the
  // library's walls see the unit at least this often, so it cannot pass one
  // unseen, and a component the sound movement stopped at a wall moves
  // again soon after the wall ends.
  static constexpr double kLongestStep = 0.25;
  // A shorter movement waits for the next frames: the walls take a movement
  // component below 0.000005 for none and would not stop it.
  static constexpr double kShortestStep = 0.001;
  // A frame counts for at most this many seconds, so a stalled program does
  // not send the unit across the map in thousands of steps.
  static constexpr double kLongestFrame = 1.0;

  // The test unit, `unit_size` on each side (kSmallestUnit to kLargestUnit,
  // std::out_of_range else), stands in the middle of the start location. The
  // model's error for placing an object beyond the map's limits when the
  // start lies beyond MaxX or MaxY.
  PlaySession(const TZRMap& map, Location start, double unit_size = TZRPlayUnit::kSize);

  double Speed() const { return speed_; }
  // Locations per second, from kSlowest to kFastest; std::out_of_range else.
  void SetSpeed(double locations_per_second);
  // The direction keys held, each -1, 0 or 1 (only signs count). A diagonal
  // is shortened so that the unit moves at its speed either way.
  void SetDirection(int dx, int dy);
  // Sound unless told otherwise; a change holds from the next step on.
  MovementRules Rules() const { return unit_->Rules(); }
  void SetRules(MovementRules rules);

  // One tick of the platform clock after the time gone by since the last:
  // the unit moves its speed times that time, in as few steps of at most
  // kLongestStep as it takes, each step stopped by the walls as the rules
  // say. Time that is not a positive number does nothing.
  void Advance(double seconds);
  // Opens or closes the doors around the unit's location (ToggleDoorsAround);
  // answers how many doors changed, or which.
  int ToggleDoors();
  std::vector<ToggledDoor> ToggleDoorsListed();
  // Puts the unit back in the middle of the start location, as play began;
  // the doors stay as they are.
  void ReturnToStart();

  // The unit's exact position, its lower left corner, in locations.
  double PositionX() const { return unit_->PositionX(); }
  double PositionY() const { return unit_->PositionY(); }
  double UnitSize() const { return unit_->Width(); }
  // The location under the unit's centre.
  Location UnitLocation() const { return unit_->CentreLocation(); }
  Location Start() const { return start_; }
  const TZRPlayUnit& Unit() const { return *unit_; }
  // The map played on, as it was.
  const TZRMap& Map() const { return map_; }
  // Paints what play shows on the image through the axes: the map as its
  // repaint does, with the doors as play has them, and the unit over it.
  void Draw(platform::Image& image, const TZRAxesSystem& axes) const;

 private:
  const TZRMap& map_;
  PlayDoors doors_;
  std::unique_ptr<TZRPlayUnit> unit_;
  TZRPlayClock clock_{*unit_};
  Location start_;
  double speed_ = kDefaultSpeed;
  double direction_x_ = 0.0;
  double direction_y_ = 0.0;
  double waiting_seconds_ = 0.0;
};

}  // namespace play

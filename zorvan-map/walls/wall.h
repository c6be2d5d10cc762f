#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "zorvan-map/map/draw_map_object.h"
#include "zorvan-map/walls/side.h"
#include "zorvan-map/walls/wall_parts_container.h"

// A wall on one location: any subset of the location's four sides, and a
// parts container holding the doors in those sides. The wall owns the
// container but is not its Owner, so a door's own repaint draws nothing. A
// wall gets a container of its own only when it is asked for one to change
// or reads parts into it; until then it answers an empty one, the same for
// every wall.
class TZRWall : public TZRDrawMapObject {
  ZR_DECLARE_CLASS()

 public:
  TZRWall() = default;

  TZRSides Sides() const { return sides_; }
  // Stores a new value and repaints the map holding the wall.
  void SetSides(TZRSides value);
  TZRWallPartsContainer& Parts();
  const TZRWallPartsContainer& Parts() const;
  // How far an open door stands out, as a fraction of the location size.
  static constexpr double DoorSwing() { return 0.2; }
  // Half the size of the circle drawn at a door's hinge, in pixels.
  static constexpr std::int32_t HingeRadius() { return 4; }

  // Impassable exactly when the wall has the side and no part reports it
  // passable; one open door on the side is enough.
  bool CanPass(TZRSide side) const;
  // The state of the first part on the side when it is a door, else doorNone.
  TZRDoorState DoorState(TZRSide side) const;

  // The side texts of the wall's sides; empty for a wall without sides.
  std::string GetDetails() const override;
  // The game object's tick, then every part's.
  void Tick() override;

  // Lines on the edges of the location; a side with a door shows a hinge
  // circle and a leaf, shut along the edge or swung outward.
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override;
  // Lines on the location's edges, open leaves up to DoorSwing locations
  // beyond them, hinge circles HingeRadius around a corner. A canvas may
  // paint a flat ellipse up to its width beside its box, so the circles
  // count three times their radius.
  std::optional<TZRDrawReach> DrawReach() const override;
  // Whether the rectangle touches one of the wall's sides, in location units.
  bool HitTest(double x, double y, double width, double height) const override;
  // 1.0 for each component of the movement the wall leaves free, 0.0 for
  // each it blocks.
  std::unique_ptr<TZRVector> GetBlockingVector(const TZRVector& movement,
                                               const TZRUnit& unit) const override;

  // The located object's record, the parts container's record, the sides.
  void Serialize(platform::Stream& stream) const override;
  void Unserialize(platform::Stream& stream) override;

 private:
  void ReadParts(platform::Stream& stream);

  TZRSides sides_;
  // The version the shared empty container answers while the wall has none
  // of its own: 0 as made, CurrentVersion() as read from a record.
  std::int32_t empty_parts_version_ = 0;
  // Destroyed, with every part, before the inherited part of the wall.
  std::unique_ptr<TZRWallPartsContainer> parts_;
};

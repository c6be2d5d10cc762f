/*
 * Works out which sides of a wall stop a unit, packed into the byte Reach merges into its grid.
 */
#include "zorvan-map/play/side_passage.h"

#include "zorvan-map/walls/wall_parts.h"

namespace play {

bool SidePassable(const TZRWall& wall, TZRSide side, DoorPolicy policy) {
  if (policy == DoorPolicy::AsSaved) return wall.CanPass(side);
  if (!wall.Sides().Contains(side)) return true;
  const TZRWallPartsContainer& parts = wall.Parts();
  for (std::int32_t i = 0; i < parts.Count(); ++i) {
    const TZRPartOfWall& part = *parts.GetItem(i);
    if (part.ClassType().InheritsFrom(TZRAbstractDoor::Class())) {
      // The door's saved state is not asked; a door on another side leaves the later parts to
      // decide.
      if (policy == DoorPolicy::Open && part.Sides().Contains(side)) return true;
    } else if (part.CanPass(side)) {
      return true;
    }
  }
  return false;
}

// Without parts a wall closes its sides, under every policy.
std::uint8_t SidesClosedBy(const TZRWall& wall, DoorPolicy policy) {
  // Sides read from a record may carry bits 4 to 7, where Reach keeps its way in, so 0x15 must
  // give 0x05.
  if (wall.Parts().Count() == 0) return wall.Sides().Byte() & 0x0F;
  std::uint8_t closed = 0;
  for (TZRSide side : kAllSides) {
    if (!SidePassable(wall, side, policy)) closed |= SideBit(side);
  }
  return closed;
}

}  // namespace play

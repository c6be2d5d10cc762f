#include "zorvan-map/play/play_doors.h"

#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/wall_parts.h"

namespace play {

const TZRLocationObject& PlayDoors::Seen(const TZRLocationObject& object) const {
  if (copies_.empty()) return object;
  const auto found = copies_.find(&object);
  return found != copies_.end() ? *found->second : object;
}

TZRStandIn PlayDoors::StandIn() const {
  return
      [this](const TZRLocationObject& object) -> const TZRLocationObject& { return Seen(object); };
}

std::vector<ToggledDoor> PlayDoors::ToggleAround(const TZRMap& map, Location at) {
  std::vector<ToggledDoor> toggled;
  for (const DoorChange& change : DoorChangesAround(map, at, StandIn())) {
    TZRWall& copy = CopyOf(*change.wall);
    static_cast<TZRAbstractDoor&>(*copy.Parts().GetItem(change.part))
        .SetClosed(change.toggled.closed);
    toggled.push_back(change.toggled);
  }
  return toggled;
}

// The copy is of the wall's own class, read back from the wall's record
// with every part; standing on no map, it repaints nothing when its doors
// change.
TZRWall& PlayDoors::CopyOf(const TZRWall& wall) {
  const auto found = copies_.find(&wall);
  if (found != copies_.end()) return *found->second;
  RegisterZorvanClasses();
  platform::MemoryStream record;
  wall.Serialize(record);
  record.Seek(0);
  std::unique_ptr<TZRWall> copy = CreateInstanceOf<TZRWall>(wall.ClassType());
  copy->Unserialize(record);
  return *copies_.emplace(&wall, std::move(copy)).first->second;
}

}  // namespace play

/*
 * Models a wall as a set of sides it blocks plus the parts that can open them. Questions about
 * passage and doors scan the parts, and CanPass falls back on the sides; ticking, saving and
 * loading run the base class first and the parts after it.
 */
#include "walls/wall.h"

#include "map/map.h"
#include "platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRWall, &TZRDrawMapObject::Class(), platform::MakeInstance<TZRWall>, "Стена")

TZRWall::TZRWall() : parts_(std::make_unique<TZRWallPartsContainer>()) {}

void TZRWall::SetSides(TZRSides value) {
  if (value == sides_) return;
  sides_ = value;
  // A wall without an owning map has nothing to repaint.
  if (TZRMap* map = OwnerMap()) map->Redraw();
}

bool TZRWall::CanPass(TZRSide side) const {
  const std::int32_t count = parts_->Count();
  for (std::int32_t i = 0; i < count; ++i) {
    // One part that lets the side through is enough, even when sides_ holds that side.
    if (parts_->GetItem(i)->CanPass(side)) return true;
  }
  return !sides_.Contains(side);
}

// Only the first part on the side counts, as PartsOnSide answers it.
TZRDoorState TZRWall::DoorState(TZRSide side) const {
  const std::int32_t count = parts_->Count();
  for (std::int32_t i = 0; i < count; ++i) {
    const TZRPartOfWall* part = parts_->GetItem(i);
    if (!part->Sides().Contains(side)) continue;
    // A part of another class ends the search, so a door behind it on the same side goes unseen.
    if (!InheritsFromName(*part, "TZRAbstractDoor")) return doorNone;
    return static_cast<const TZRAbstractDoor*>(part)->Closed() ? doorClosed : doorOpen;
  }
  return doorNone;
}

std::string TZRWall::GetDetails() const {
  return SidesText(sides_);
}

void TZRWall::Tick() {
  TZRDrawMapObject::Tick();
  parts_->Tick();
}

void TZRWall::Serialize(platform::Stream& stream) const {
  TZRDrawMapObject::Serialize(stream);
  // Unserialize reads base, parts and sides in this same order; both must change together.
  parts_->Serialize(stream);
  platform::WriteByte(stream, sides_.Byte());
}

// The sides byte goes straight into the field, bits 4 to 7 included, without
// the repaint of SetSides.
void TZRWall::Unserialize(platform::Stream& stream) {
  TZRDrawMapObject::Unserialize(stream);
  parts_->Unserialize(stream);
  std::uint8_t byte = sides_.Byte();
  platform::ReadByte(stream, byte);
  sides_ = TZRSides::FromByte(byte);
}

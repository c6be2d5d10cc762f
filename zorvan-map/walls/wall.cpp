#include "zorvan-map/walls/wall.h"

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/stream_atoms.h"
#include "zorvan-map/walls/wall_collision.h"
#include "zorvan-map/walls/wall_drawing.h"

ZR_DEFINE_CLASS(TZRWall, &TZRDrawMapObject::Class(), platform::MakeInstance<TZRWall>, "Стена")

TZRWallPartsContainer& TZRWall::Parts() {
  if (!parts_) parts_ = std::make_unique<TZRWallPartsContainer>(empty_parts_version_);
  return *parts_;
}

const TZRWallPartsContainer& TZRWall::Parts() const {
  return parts_ ? *parts_ : TZRWallPartsContainer::Shared(empty_parts_version_);
}

void TZRWall::SetSides(TZRSides value) {
  if (value == sides_) return;
  sides_ = value;
  if (TZRMap* map = OwnerMap()) map->Redraw();
}

bool TZRWall::CanPass(TZRSide side) const {
  const TZRWallPartsContainer& parts = Parts();
  const std::int32_t count = parts.Count();
  for (std::int32_t i = 0; i < count; ++i) {
    if (parts.GetItem(i)->CanPass(side)) return true;
  }
  return !sides_.Contains(side);
}

// Only the first part on the side counts.
TZRDoorState TZRWall::DoorState(TZRSide side) const {
  const TZRPartOfWall* part = Parts().FirstPartOnSide(side);
  if (part == nullptr || !InheritsFromName(*part, "TZRAbstractDoor")) return doorNone;
  return static_cast<const TZRAbstractDoor*>(part)->Closed() ? doorClosed : doorOpen;
}

std::string TZRWall::GetDetails() const {
  return SidesText(sides_);
}

void TZRWall::Tick() {
  TZRDrawMapObject::Tick();
  if (parts_) parts_->Tick();
}

void TZRWall::Serialize(platform::Stream& stream) const {
  TZRDrawMapObject::Serialize(stream);
  Parts().Serialize(stream);
  platform::WriteByte(stream, sides_.Byte());
}

// A wall without a container of its own reads the record into one on the
// stack, and keeps it only when it holds more than an empty record does;
// what a failing record left in it stays, as in a container of its own.
// The empty record this program writes, which nearly every wall holds, is
// known at a glance.
void TZRWall::ReadParts(platform::Stream& stream) {
  if (parts_) {
    parts_->Unserialize(stream);
    return;
  }
  {
    const platform::Stream::NestingScope nesting(stream);
    if (stream.SkipIfNext(TZRWallPartsContainer::EmptyRecord())) {
      empty_parts_version_ = CurrentVersion();
      return;
    }
  }
  TZRWallPartsContainer read(empty_parts_version_);
  try {
    read.Unserialize(stream);
  } catch (...) {
    parts_ = read.Moved();
    throw;
  }
  if (read.Untouched()) {
    empty_parts_version_ = read.Version();
  } else {
    parts_ = read.Moved();
  }
}

// The sides byte goes straight into the field, bits 4 to 7 included, without
// the repaint of SetSides.
void TZRWall::Unserialize(platform::Stream& stream) {
  TZRDrawMapObject::Unserialize(stream);
  ReadParts(stream);
  std::uint8_t byte = sides_.Byte();
  platform::ReadByte(stream, byte);
  sides_ = TZRSides::FromByte(byte);
}

std::optional<TZRDrawReach> TZRWall::DrawReach() const {
  return WallDrawReach();
}

void TZRWall::Draw(platform::Image& image, std::int32_t location_size,
                   const TZRAxesSystem& axes) const {
  DrawWall(*this, image, location_size, axes);
}

bool TZRWall::HitTest(double x, double y, double width, double height) const {
  return WallHitTest(*this, x, y, width, height);
}

std::unique_ptr<TZRVector> TZRWall::GetBlockingVector(const TZRVector& movement,
                                                      const TZRUnit& unit) const {
  return WallBlockingVector(*this, movement, unit);
}

/*
 * Reads and writes the fields that wall parts and doors add to their base record. Each level calls
 * its parent first, so reading must take the bytes in the order writing put them.
 */
#include "zorvan-map/walls/wall_parts.h"

#include "zorvan-map/platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRPartOfObject, &TZRObject::Class(), nullptr, nullptr)
ZR_DEFINE_CLASS(TZRPartOfWall, &TZRPartOfObject::Class(), nullptr, nullptr)
ZR_DEFINE_CLASS(TZRAbstractDoor, &TZRPartOfWall::Class(), nullptr, nullptr)

namespace {

// Parts gained their sides and state with version 3.
constexpr std::int32_t kFirstVersionWithPartFields = 3;

}  // namespace

void TZRPartOfWall::Serialize(platform::Stream& stream) const {
  TZRPartOfObject::Serialize(stream);
  platform::WriteByte(stream, sides_.Byte());
}

void TZRPartOfWall::Unserialize(platform::Stream& stream) {
  TZRPartOfObject::Unserialize(stream);
  // A version 2 record ends here for this class; reading on would consume bytes that belong to
  // whatever follows, so the sides keep their current value.
  if (Version() < kFirstVersionWithPartFields) return;
  std::uint8_t byte = sides_.Byte();
  platform::ReadByte(stream, byte);
  sides_ = TZRSides::FromByte(byte);
}

void TZRAbstractDoor::Serialize(platform::Stream& stream) const {
  TZRPartOfWall::Serialize(stream);
  platform::WriteByte(stream, Closed() ? 1 : 0);
}

void TZRAbstractDoor::Unserialize(platform::Stream& stream) {
  TZRPartOfWall::Unserialize(stream);
  // The byte goes straight into the field, bypassing SetClosed: a stored 7 stays 7 in
  // ClosedByte(), yet Serialize writes it back as 1.
  if (Version() >= kFirstVersionWithPartFields) platform::ReadByte(stream, closed_);
}

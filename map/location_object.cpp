/*
 * Holds the position of a thing placed on a map and reads and writes it after the base record.
 * Moving, drawing, hit testing and blocking throw AbstractError here, so a derived class has to
 * override those it is asked for.
 */
#include "map/location_object.h"

#include "map/map.h"
#include "platform/error.h"
#include "platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRLocationObject, &TZRObject::Class(), nullptr, "Локационный объект")

void TZRLocationObject::SetX(std::int32_t) {
  throw platform::AbstractError();
}

void TZRLocationObject::SetY(std::int32_t) {
  throw platform::AbstractError();
}

void TZRLocationObject::Draw(platform::Image&, std::int32_t, const TZRAxesSystem&) const {
  throw platform::AbstractError();
}

bool TZRLocationObject::HitTest(double, double, double, double) const {
  throw platform::AbstractError();
}

std::unique_ptr<TZRVector> TZRLocationObject::GetBlockingVector(const TZRVector&,
                                                                const TZRUnit&) const {
  throw platform::AbstractError();
}

void TZRLocationObject::Serialize(platform::Stream& stream) const {
  TZRObject::Serialize(stream);
  platform::WriteInt32(stream, x_);
  platform::WriteInt32(stream, y_);
}

void TZRLocationObject::Unserialize(platform::Stream& stream) {
  TZRObject::Unserialize(stream);
  // The fields are filled directly, because SetX and SetY throw at this level.
  platform::ReadInt32(stream, x_);
  platform::ReadInt32(stream, y_);
}

// Null when there is no owner or the owner is not a map. The class check makes the first cast
// valid, and IsMap() has to agree before the second.
TZRMap* TZRLocationObject::OwnerMap() const {
  TZRNoun* owner = Owner();
  if (owner == nullptr || !owner->ClassType().InheritsFrom(TZRCollection::Class())) return nullptr;
  auto* collection = static_cast<TZRCollection*>(owner);
  return collection->IsMap() ? static_cast<TZRMap*>(collection) : nullptr;
}

/*
 * Holds a located object's column and row and reports each change of them to the map that owns it,
 * so that the map's location index can follow. Reading a record and the direct stores both write
 * the fields first and then call Moved with the old place. Moving by the setters, drawing, hit
 * testing and blocking throw AbstractError until a derived class overrides them.
 */
#include "zorvan-map/map/location_object.h"

#include "zorvan-map/map/map.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/stream_atoms.h"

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
  // Kept before the reads overwrite the fields: the map's index needs the old place to move the
  // object from.
  const std::int32_t from_x = x_;
  const std::int32_t from_y = y_;
  platform::ReadInt32(stream, x_);
  platform::ReadInt32(stream, y_);
  Moved(from_x, from_y);
}

void TZRLocationObject::StoreX(std::int32_t column) {
  const std::int32_t from_x = x_;
  x_ = column;
  // The row has not changed, so it serves as the old one too: storing 5 at (3, 7) reports a move
  // from (3, 7), while storing 3 there reports nothing.
  Moved(from_x, y_);
}

void TZRLocationObject::StoreY(std::int32_t row) {
  const std::int32_t from_y = y_;
  y_ = row;
  Moved(x_, from_y);
}

void TZRLocationObject::TellMap(std::int32_t from_x, std::int32_t from_y) {
  // An owner alone is not enough, since it may be something other than a map; then nobody is told.
  if (TZRMap* map = OwnerMap()) map->ObjectMoved(*this, from_x, from_y);
}

std::unique_ptr<TZRObject::Extras> TZRLocationObject::MakeExtras() const {
  return std::make_unique<Extras>();
}

double TZRLocationObject::Width() const {
  const auto* extras = static_cast<const Extras*>(MadeExtras());
  // Reading makes no extras: an object without them answers 1.0, the same default that Extras
  // starts with.
  return extras != nullptr ? extras->width : 1.0;
}

double TZRLocationObject::Height() const {
  const auto* extras = static_cast<const Extras*>(MadeExtras());
  return extras != nullptr ? extras->height : 1.0;
}

void TZRLocationObject::SetWidth(double width) {
  static_cast<Extras&>(OwnExtras()).width = width;
}

void TZRLocationObject::SetHeight(double height) {
  static_cast<Extras&>(OwnExtras()).height = height;
}

TZRMap* TZRLocationObject::OwnerMap() const {
  TZRNoun* owner = Owner();
  // The class test must come first, because IsMap can be asked only once the owner is known to be
  // a collection.
  if (owner == nullptr || !owner->ClassType().InheritsFrom(TZRCollection::Class())) return nullptr;
  auto* collection = static_cast<TZRCollection*>(owner);
  return collection->IsMap() ? static_cast<TZRMap*>(collection) : nullptr;
}

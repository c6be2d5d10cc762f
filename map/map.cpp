/*
 * Keeps a map's objects with their limits, location size, axes and target image, and repaints the
 * whole image when one of the mutators here changes what is shown. Those mutators leave the list
 * work to TZRContainer and then call Redraw, which does nothing without an image and only clears
 * it without axes. The image is borrowed, while the axes are either borrowed or held in own_axes_,
 * with axes_ pointing at the ones in use.
 */
#include "map/map.h"

#include <string>

#include "model/model_error.h"
#include "platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRMap, &TZRContainer::Class(), platform::MakeInstance<TZRMap>, "Карта")

// Children are freed while the map's own fields are still alive.
TZRMap::~TZRMap() {
  Clear();
}

void TZRMap::SetMaxX(std::int32_t column) {
  // An object exactly on the limit is allowed: with one at X = 5, a limit of 5 is accepted, while
  // 4 throws and leaves max_x_ as it was.
  if (HasObjectsBeyondX(column)) {
    throw ModelError("TZRMap.SetMaxX - есть локации, выходящие за пределы X=" +
                     std::to_string(column));
  }
  max_x_ = column;
}

void TZRMap::SetMaxY(std::int32_t row) {
  if (HasObjectsBeyondY(row)) {
    throw ModelError("TZRMap.SetMaxY - есть локации, выходящие за пределы Y=" +
                     std::to_string(row));
  }
  max_y_ = row;
}

void TZRMap::RestoreLimits(std::int32_t max_x, std::int32_t max_y) {
  // No check against the objects here, unlike SetMaxX and SetMaxY, so the caller answers for
  // limits that fit them.
  max_x_ = max_x;
  max_y_ = max_y;
}

bool TZRMap::HasObjectsBeyondX(std::int32_t column) const {
  for (std::int32_t i = 0; i < Count(); ++i) {
    if (GetItem(i)->X() > column) return true;
  }
  return false;
}

bool TZRMap::HasObjectsBeyondY(std::int32_t row) const {
  for (std::int32_t i = 0; i < Count(); ++i) {
    if (GetItem(i)->Y() > row) return true;
  }
  return false;
}

void TZRMap::SetLocationSize(std::int32_t size) {
  if (size == location_size_) return;
  location_size_ = size;
  Redraw();
}

void TZRMap::SetAxesSystem(TZRAxesSystem* axes) {
  if (axes == axes_) return;
  axes_ = axes;
  // Owned axes go only when others replace them; a call from AdoptAxesSystem passes the owned
  // ones, which must stay.
  if (own_axes_ && own_axes_.get() != axes) own_axes_.reset();
  Redraw();
}

void TZRMap::AdoptAxesSystem(std::unique_ptr<TZRAxesSystem> axes) {
  TZRAxesSystem* adopted = axes.get();
  own_axes_ = std::move(axes);
  // The move above has freed any axes owned before, so axes_ may point at freed memory. Clearing
  // it also makes SetAxesSystem see a change and redraw, unless null was adopted.
  axes_ = nullptr;
  SetAxesSystem(adopted);
}

void TZRMap::SetImage(platform::Image* image) {
  if (image == image_) return;
  image_ = image;
  Redraw();
}

TZRLocationObject& TZRMap::Add(std::unique_ptr<TZRLocationObject> object) {
  auto& added = static_cast<TZRLocationObject&>(TZRContainer::Add(std::move(object)));
  Redraw();
  return added;
}

void TZRMap::Delete(std::int32_t index) {
  TZRContainer::Delete(index);
  Redraw();
}

std::vector<std::unique_ptr<TZRNoun>> TZRMap::Take(const std::vector<std::int32_t>& indices) {
  std::vector<std::unique_ptr<TZRNoun>> taken = TZRContainer::Take(indices);
  Redraw();
  return taken;
}

void TZRMap::Insert(std::vector<Placed> children) {
  TZRContainer::Insert(std::move(children));
  Redraw();
}

TZRLocationObject* TZRMap::GetItem(std::int32_t index) const {
  // The cast holds because AcceptsChild lets in nothing but descendants of TZRLocationObject.
  return static_cast<TZRLocationObject*>(TZRContainer::GetItem(index));
}

std::unique_ptr<TZRLocationObjectsCollection> TZRMap::GetObjectsAt(std::int32_t x,
                                                                   std::int32_t y) const {
  auto found = std::make_unique<TZRLocationObjectsCollection>();
  for (std::int32_t i = 0; i < Count(); ++i) {
    TZRLocationObject* object = GetItem(i);
    if (object->X() == x && object->Y() == y) found->Add(object);
  }
  return found;
}

std::unique_ptr<TZRLocationObjectsCollection> TZRMap::GetObjectsOfClassAt(
    std::int32_t x, std::int32_t y, std::string_view name) const {
  auto found = std::make_unique<TZRLocationObjectsCollection>();
  for (std::int32_t i = 0; i < Count(); ++i) {
    TZRLocationObject* object = GetItem(i);
    // The name must match exactly, so an object of a derived class with another name is not found.
    if (object->X() == x && object->Y() == y && name == object->ClassName()) found->Add(object);
  }
  return found;
}

void TZRMap::Redraw() {
  if (image_ == nullptr) return;
  image_->GetCanvas().FillRect(0, 0, image_->Width(), image_->Height());
  if (axes_ == nullptr) return;
  const std::int32_t count = Count();
  // Objects added by a Draw wait for the next repaint, and the second bound stops the loop if the
  // list shrinks meanwhile.
  for (std::int32_t i = 0; i < count && i < Count(); ++i) {
    GetItem(i)->Draw(*image_, location_size_, *axes_);
  }
}

void TZRMap::Serialize(platform::Stream& stream) const {
  // Checked before the first byte goes out, so a refused map leaves the stream untouched.
  if (axes_ == nullptr) {
    throw ModelError("TZRMap.Serialize: у карты нет координатной системы");
  }
  TZRContainer::Serialize(stream);
  platform::WriteInt32(stream, max_x_);
  platform::WriteInt32(stream, max_y_);
  platform::WriteInt32(stream, location_size_);
  axes_->Serialize(stream);
}

void TZRMap::Unserialize(platform::Stream& stream) {
  TZRContainer::Unserialize(stream);
  platform::ReadInt32(stream, max_x_);
  platform::ReadInt32(stream, max_y_);
  // Older records hold neither location size nor axes: the size becomes 1, and default axes are
  // made only if the map has none.
  if (Version() >= 2) {
    platform::ReadInt32(stream, location_size_);
    AxesForReading().Unserialize(stream);
  } else {
    location_size_ = 1;
    AxesForReading();
  }
}

TZRAxesSystem& TZRMap::AxesForReading() {
  if (axes_ == nullptr) {
    own_axes_ = std::make_unique<TZRAxesSystem>();
    axes_ = own_axes_.get();
  }
  return *axes_;
}

bool TZRMap::AcceptsChild(const platform::ClassDescriptor& child_class) const {
  return child_class.InheritsFrom(TZRLocationObject::Class());
}

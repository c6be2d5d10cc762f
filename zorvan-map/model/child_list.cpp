#include "zorvan-map/model/child_list.h"

#include <algorithm>
#include <utility>

#include "zorvan-map/platform/object_blocks.h"

namespace {

// Lists this short and without holes are searched by walking them, and close
// a gap at once.
constexpr std::size_t kShortList = 32;

}  // namespace

std::int32_t ChildList::IndexOf(const TZRBaseClass* item) const {
  if (holes_ == 0 && slots_.size() <= kShortList) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].get() == item) return static_cast<std::int32_t>(i);
    }
    return -1;
  }
  AddressTable& slot_of = PlacesMade().slot_of;
  if (slot_of.Empty()) {
    slot_of.Reserve(static_cast<std::size_t>(Count()));
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i]) slot_of.Put(slots_[i].get(), static_cast<std::int32_t>(i));
    }
  }
  // The child and its slot are what a Delete of the answer, which as a rule
  // follows, touches first: they are fetched while the table is searched.
  __builtin_prefetch(item);
  const std::int32_t slot = slot_of.Find(item);
  if (slot < 0) return slot;
  __builtin_prefetch(&slots_[static_cast<std::size_t>(slot)]);
  if (holes_ == 0) return slot;
  const std::int32_t index = slot - places_->hole_tree.HolesBefore(static_cast<std::size_t>(slot));
  // A Delete(IndexOf(child)) then finds the slot again at once.
  places_->last_index = index;
  places_->last_slot = static_cast<std::size_t>(slot);
  return index;
}

std::int32_t ChildList::SlotOf(std::int32_t index) const {
  if (holes_ == 0) return index;
  Places& places = *places_;
  std::size_t slot;
  if (index == places.last_index) {
    slot = places.last_slot;
  } else if (index == places.last_index + 1 && places.last_index >= 0) {
    slot = places.last_slot + 1;
    while (!slots_[slot]) ++slot;
  } else {
    slot = places.hole_tree.LiveSlot(index);
  }
  places.last_index = index;
  places.last_slot = slot;
  return static_cast<std::int32_t>(slot);
}

std::int32_t ChildList::Append(std::unique_ptr<TZRNoun> child) {
  const auto slot = static_cast<std::int32_t>(slots_.size());
  if (places_) {
    if (!places_->slot_of.Empty()) places_->slot_of.Put(child.get(), slot);
    if (places_->hole_tree.Built()) places_->hole_tree.Append();
  }
  slots_.push_back(std::move(child));
  return slot;
}

std::unique_ptr<TZRNoun> ChildList::Remove(std::int32_t index) {
  const auto slot = static_cast<std::size_t>(SlotOf(index));
  std::unique_ptr<TZRNoun> child = std::move(slots_[slot]);
  if (places_) {
    places_->slot_of.Erase(child.get());
    places_->last_index = -1;
  }
  if (slot + 1 == slots_.size()) {
    // Holes left at the end go with the last child.
    slots_.pop_back();
    if (holes_ > 0) {
      HoleTree& hole_tree = places_->hole_tree;
      hole_tree.PopBack();
      while (!slots_.empty() && !slots_.back()) {
        slots_.pop_back();
        hole_tree.PopBack();
        --holes_;
      }
      if (holes_ == 0) hole_tree.Drop();
    }
  } else if (holes_ == 0 && slots_.size() <= kShortList) {
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(slot));
    Renumbered();
  } else {
    MakeHole(slot);
    if (holes_ > Count()) CloseHoles();
  }
  return child;
}

std::int32_t ChildList::Insert(std::int32_t index, std::unique_ptr<TZRNoun> child) {
  if (index == Count()) return Append(std::move(child));
  const std::size_t next = static_cast<std::size_t>(SlotOf(index));
  const std::size_t first_free = index == 0 ? 0 : static_cast<std::size_t>(SlotOf(index - 1)) + 1;
  if (first_free < next) {
    Places& places = *places_;
    places.last_index = -1;
    if (!places.slot_of.Empty()) {
      places.slot_of.Put(child.get(), static_cast<std::int32_t>(first_free));
    }
    slots_[first_free] = std::move(child);
    places.hole_tree.Change(first_free, -1);
    if (--holes_ == 0) places.hole_tree.Drop();
    return static_cast<std::int32_t>(first_free);
  }
  CloseHoles();
  slots_.insert(slots_.begin() + index, std::move(child));
  Renumbered();
  return index;
}

void ChildList::Clear() {
  const platform::ObjectBlocks::Releasing releasing;
  for (auto& child : slots_) child.reset();
  slots_.clear();
  slots_.shrink_to_fit();
  holes_ = 0;
  places_.reset();
  ++numbering_;
}

void ChildList::Swap(ChildList& other) noexcept {
  slots_.swap(other.slots_);
  std::swap(holes_, other.holes_);
  std::swap(places_, other.places_);
  ++numbering_;
  ++other.numbering_;
}

ChildList::Places& ChildList::PlacesMade() const {
  if (!places_) places_ = std::make_unique<Places>();
  return *places_;
}

void ChildList::MakeHole(std::size_t slot) {
  HoleTree& hole_tree = PlacesMade().hole_tree;
  if (!hole_tree.Built()) hole_tree.Build(slots_.size());
  hole_tree.Change(slot, 1);
  ++holes_;
}

void ChildList::CloseHoles() {
  if (holes_ == 0) return;
  slots_.erase(std::remove(slots_.begin(), slots_.end(), nullptr), slots_.end());
  holes_ = 0;
  places_->hole_tree.Drop();
  Renumbered();
}

void ChildList::Renumbered() {
  ++numbering_;
  if (places_) {
    places_->last_index = -1;
    places_->slot_of.Clear();
  }
}

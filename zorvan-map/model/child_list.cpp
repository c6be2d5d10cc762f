/*
 * Translates between a child's index, its slot and its address, and keeps the three in step while
 * children come and go. While holes_ is 0, index and slot are the same number; otherwise places_
 * exists and its tree covers as many slots as slots_ has. The last slot is not left as a hole, so
 * stepping forward from one child to the next ends at a live slot.
 */
#include "zorvan-map/model/child_list.h"

#include <utility>

#include "zorvan-map/platform/object_blocks.h"

namespace {

// Lists this short and without holes are searched by walking them, and close
// a gap at once.
constexpr std::size_t kShortList = 32;

}  // namespace

std::int32_t ChildList::IndexOf(const TZRBaseClass* item) const {
  if (holes_ == 0 && slots_.Size() <= kShortList) {
    for (std::size_t i = 0; i < slots_.Size(); ++i) {
      if (slots_.Get(i) == item) return static_cast<std::int32_t>(i);
    }
    return -1;
  }
  AddressTable& slot_of = PlacesMade().slot_of;
  // An empty table means it is not built yet or was cleared by Renumbered, so it is filled from
  // the slots again.
  if (slot_of.Empty()) {
    slot_of.Reserve(static_cast<std::size_t>(Count()));
    for (std::size_t i = 0; i < slots_.Size(); ++i) {
      if (TZRNoun* child = slots_.Get(i)) slot_of.Put(child, static_cast<std::int32_t>(i));
    }
  }
  // The child and its slot are what a Delete of the answer, which as a rule
  // follows, touches first: they are fetched while the table is searched.
  __builtin_prefetch(item);
  const std::int32_t slot = slot_of.Find(item);
  if (slot < 0) return slot;
  slots_.Prefetch(static_cast<std::size_t>(slot));
  // With children in slots 0, 2 and 5, the child in slot 5 has three holes before it and so index
  // 2.
  const std::int32_t index =
      holes_ == 0 ? slot : slot - places_->hole_tree.HolesBefore(static_cast<std::size_t>(slot));
  // A Delete(IndexOf(child)) then finds the child and its slot at once.
  places_->last_index = index;
  places_->last_slot = static_cast<std::size_t>(slot);
  // The table holds the slot of each child alone, so the item is that child.
  places_->found = const_cast<TZRNoun*>(static_cast<const TZRNoun*>(item));
  return index;
}

std::int32_t ChildList::SlotOf(std::int32_t index) const {
  if (holes_ == 0) return index;
  Places& places = *places_;
  std::size_t slot;
  if (index == places.last_index) {
    slot = places.last_slot;
  } else if (index == places.last_index + 1 && places.last_index >= 0) {
    // Forget sets last_index to -1, and without the second test above index 0 would pass for its
    // successor.
    slot = places.last_slot + 1;
    while (slots_.Get(slot) == nullptr) ++slot;
  } else {
    slot = places.hole_tree.LiveSlot(index);
  }
  // The found child belongs to the old index; kept, it would make Locate answer the wrong child.
  if (index != places.last_index) places.found = nullptr;
  places.last_index = index;
  places.last_slot = slot;
  return static_cast<std::int32_t>(slot);
}

ChildList::Located ChildList::Locate(std::int32_t index) const {
  if (places_ && places_->found != nullptr && index == places_->last_index) {
    return {places_->found, static_cast<std::int32_t>(places_->last_slot)};
  }
  const std::int32_t slot = SlotOf(index);
  return {slots_.Get(static_cast<std::size_t>(slot)), slot};
}

std::int32_t ChildList::Append(std::unique_ptr<TZRNoun> child) {
  const auto slot = static_cast<std::int32_t>(slots_.Size());
  if (places_) {
    // An unbuilt table is left empty: one entry alone would make IndexOf take it for complete and
    // miss the other children.
    if (!places_->slot_of.Empty()) places_->slot_of.Put(child.get(), slot);
    if (places_->hole_tree.Built()) places_->hole_tree.Append();
  }
  slots_.PushBack(std::move(child));
  return slot;
}

std::unique_ptr<TZRNoun> ChildList::Remove(Located located, bool& renumbered) {
  renumbered = false;
  const auto slot = static_cast<std::size_t>(located.slot);
  std::unique_ptr<TZRNoun> child(located.child);
  slots_.Vacate(slot);
  if (places_) {
    // Otherwise a later search for this address would still answer the slot the child has left.
    places_->slot_of.Erase(child.get());
    Forget();
  }
  if (slot + 1 == slots_.Size()) {
    // Holes left at the end go with the last child.
    slots_.PopBack();
    if (holes_ > 0) {
      Places& places = *places_;
      places.hole_tree.PopBack();
      // With children in slots 0 and 3 only, removing the latter also drops slots 2 and 1 and
      // brings holes_ to 0.
      while (slots_.Size() > 0 && slots_.Get(slots_.Size() - 1) == nullptr) {
        slots_.PopBack();
        places.hole_tree.PopBack();
        --holes_;
      }
      if (holes_ == 0) places.hole_tree.Drop();
    }
  } else if (holes_ == 0 && slots_.Size() <= kShortList) {
    slots_.EraseHole(slot);
    Renumbered();
    renumbered = true;
  } else {
    MakeHole(slot);
    // In a list of 40, removing children other than the last leaves 20 holes and 20 children after
    // 20 removals; the next makes it 21 to 19 and closes them.
    if (holes_ > Count()) {
      CloseHoles();
      renumbered = true;
    }
  }
  return child;
}

std::int32_t ChildList::Insert(std::int32_t index, std::unique_ptr<TZRNoun> child,
                               bool& renumbered) {
  renumbered = false;
  if (index == Count()) return Append(std::move(child));
  const std::size_t next = static_cast<std::size_t>(SlotOf(index));
  // The slots from first_free up to next are the holes between the two neighbours. With neighbours
  // in slots 0 and 3, Insert(1) gets next 3 and first_free 1, and fills slot 1.
  const std::size_t first_free = index == 0 ? 0 : static_cast<std::size_t>(SlotOf(index - 1)) + 1;
  if (first_free < next) {
    Places& places = *places_;
    // For index 0 the lookup above has just remembered the old first child, which is about to
    // become index 1.
    Forget();
    if (!places.slot_of.Empty()) {
      places.slot_of.Put(child.get(), static_cast<std::int32_t>(first_free));
    }
    slots_.Put(first_free, std::move(child));
    places.hole_tree.Change(first_free, -1);
    if (--holes_ == 0) places.hole_tree.Drop();
    return static_cast<std::int32_t>(first_free);
  }
  // Once the holes are closed, index can serve as the slot to insert at.
  CloseHoles();
  slots_.Insert(static_cast<std::size_t>(index), std::move(child));
  // Needed even after CloseHoles, which returns early when there are no holes, because the
  // insertion moves the later children up by one slot.
  Renumbered();
  renumbered = true;
  return index;
}

void ChildList::Clear() {
  const platform::ObjectBlocks::Releasing releasing;
  slots_.Clear();
  places_.reset();
  holes_ = 0;
}

void ChildList::Swap(ChildList& other) noexcept {
  slots_.Swap(other.slots_);
  // The table and the remembered index describe the slots, so they must move along with them.
  std::swap(places_, other.places_);
  std::swap(holes_, other.holes_);
}

ChildList::Places& ChildList::PlacesMade() const {
  if (!places_) places_ = std::make_unique<Places>();
  return *places_;
}

void ChildList::MakeHole(std::size_t slot) {
  Places& places = PlacesMade();
  // The tree is missing only while there are no holes, so it can be built from the size alone
  // before this one is counted.
  if (!places.hole_tree.Built()) places.hole_tree.Build(slots_.Size());
  places.hole_tree.Change(slot, 1);
  ++holes_;
}

void ChildList::CloseHoles() {
  if (holes_ == 0) return;
  slots_.EraseHoles();
  holes_ = 0;
  places_->hole_tree.Drop();
  Renumbered();
}

void ChildList::Renumbered() {
  if (places_) {
    Forget();
    places_->slot_of.Clear();
  }
}

void ChildList::Forget() const {
  // Callers make sure that places_ exists.
  places_->last_index = -1;
  places_->found = nullptr;
}

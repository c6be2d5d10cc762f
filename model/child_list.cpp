/*
 * Stores children in slots where a removed child may leave a hole, so that a long list need not
 * shift at each removal. Indices given by callers count live children only; SlotOf turns an index
 * into a slot and IndexOf an object into an index. hole_tree_ counts the holes while there are
 * some, slot_of_ is filled by the first search that needs it, and Renumbered drops whatever was
 * remembered once children change slots.
 */
#include "model/child_list.h"

#include <algorithm>
#include <utility>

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
  if (slot_of_.Empty()) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i]) slot_of_.Put(slots_[i].get(), static_cast<std::int32_t>(i));
    }
  }
  const std::int32_t slot = slot_of_.Find(item);
  if (slot < 0 || holes_ == 0) return slot;
  // With slots A, hole, B, the child B sits in slot 2 with one hole before it, so its index is 1.
  return slot - hole_tree_.HolesBefore(static_cast<std::size_t>(slot));
}

std::int32_t ChildList::SlotOf(std::int32_t index) const {
  if (holes_ == 0) return index;
  std::size_t slot;
  if (index == last_index_) {
    slot = last_slot_;
  } else if (index == last_index_ + 1 && last_index_ >= 0) {
    // A loop over rising indices lands here and only steps over holes, without asking the tree.
    slot = last_slot_ + 1;
    while (!slots_[slot]) ++slot;
  } else {
    slot = hole_tree_.LiveSlot(index);
  }
  last_index_ = index;
  last_slot_ = slot;
  return static_cast<std::int32_t>(slot);
}

std::int32_t ChildList::Append(std::unique_ptr<TZRNoun> child) {
  const auto slot = static_cast<std::int32_t>(slots_.size());
  // An empty table means "not built yet" to IndexOf. Putting a single child into it would make the
  // other children look absent.
  if (!slot_of_.Empty()) slot_of_.Put(child.get(), slot);
  slots_.push_back(std::move(child));
  if (hole_tree_.Built()) hole_tree_.Append();
  return slot;
}

std::unique_ptr<TZRNoun> ChildList::Remove(std::int32_t index) {
  const auto slot = static_cast<std::size_t>(SlotOf(index));
  std::unique_ptr<TZRNoun> child = std::move(slots_[slot]);
  if (!slot_of_.Empty()) slot_of_.Erase(child.get());
  last_index_ = -1;
  if (slot + 1 == slots_.size()) {
    // Holes left at the end go with the last child.
    slots_.pop_back();
    if (hole_tree_.Built()) hole_tree_.PopBack();
    while (!slots_.empty() && !slots_.back()) {
      slots_.pop_back();
      hole_tree_.PopBack();
      --holes_;
    }
    if (holes_ == 0) hole_tree_.Drop();
  } else if (holes_ == 0 && slots_.size() <= kShortList) {
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(slot));
    Renumbered();
  } else {
    MakeHole(slot);
    // Compacting waits until holes outnumber children, which spreads its cost over many removals:
    // of 40 children, with none taken from the end, the 21st removal leaves 21 holes against 19
    // and closes them.
    if (holes_ > Count()) CloseHoles();
  }
  return child;
}

std::int32_t ChildList::Insert(std::int32_t index, std::unique_ptr<TZRNoun> child) {
  if (index == Count()) return Append(std::move(child));
  const std::size_t next = static_cast<std::size_t>(SlotOf(index));
  // The slot right after the previous child. If it lies before `next` it is a hole, and the new
  // child takes it without moving others: in A, hole, B, an insert at 1 gives 1 < 2.
  const std::size_t first_free = index == 0 ? 0 : static_cast<std::size_t>(SlotOf(index - 1)) + 1;
  last_index_ = -1;
  if (first_free < next) {
    slots_[first_free] = std::move(child);
    if (!slot_of_.Empty())
      slot_of_.Put(slots_[first_free].get(), static_cast<std::int32_t>(first_free));
    hole_tree_.Change(first_free, -1);
    if (--holes_ == 0) hole_tree_.Drop();
    return static_cast<std::int32_t>(first_free);
  }
  CloseHoles();
  slots_.insert(slots_.begin() + index, std::move(child));
  Renumbered();
  return index;
}

void ChildList::Clear() {
  // Children are freed while slots_ keeps its length, so a destructor that looks back here meets
  // empty slots, not a vector being torn down.
  for (auto& child : slots_) child.reset();
  slots_.clear();
  holes_ = 0;
  hole_tree_.Drop();
  Renumbered();
}

void ChildList::MakeHole(std::size_t slot) {
  if (!hole_tree_.Built()) hole_tree_.Build(slots_.size());
  hole_tree_.Change(slot, 1);
  ++holes_;
}

void ChildList::CloseHoles() {
  if (holes_ == 0) return;
  slots_.erase(std::remove(slots_.begin(), slots_.end(), nullptr), slots_.end());
  holes_ = 0;
  hole_tree_.Drop();
  Renumbered();
}

void ChildList::Renumbered() {
  ++numbering_;
  last_index_ = -1;
  slot_of_.Clear();
}

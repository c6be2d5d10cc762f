/*
 * Moves owned children between slots kept either in one inline pointer or in a heap array. The two
 * share a union and only capacity_ tells them apart, so it must change together with the member in
 * use.
 */
#include "zorvan-map/model/slot_array.h"

#include <algorithm>
#include <limits>
#include <new>

SlotArray::~SlotArray() {
  Clear();
}

void SlotArray::EraseHole(std::size_t slot) {
  TZRNoun** held = Slots();
  std::copy(held + slot + 1, held + size_, held + slot);
  --size_;
}

void SlotArray::Insert(std::size_t slot, std::unique_ptr<TZRNoun> child) {
  if (size_ == capacity_) Grow();
  TZRNoun** held = Slots();
  // Copies from the back because the ranges overlap: an insert at 1 of 3 moves slot 2 to 3, then 1
  // to 2.
  std::copy_backward(held + slot, held + size_, held + size_ + 1);
  held[slot] = child.release();
  ++size_;
}

void SlotArray::EraseHoles() {
  TZRNoun** held = Slots();
  size_ = static_cast<std::uint32_t>(std::remove(held, held + size_, nullptr) - held);
}

void SlotArray::Clear() {
  for (std::size_t slot = 0; slot < size_; ++slot) Take(slot).reset();
  // Frees only the array of pointers; the children went in the loop above.
  if (capacity_ > 1) delete[] many_;
  one_ = nullptr;
  size_ = 0;
  capacity_ = 1;
}

void SlotArray::Reserve(std::size_t count) {
  if (count > capacity_) MoveTo(count);
}

void SlotArray::Swap(SlotArray& other) noexcept {
  SlotArray kept;
  kept.Adopt(*this);
  Adopt(other);
  other.Adopt(kept);
}

void SlotArray::Adopt(SlotArray& from) noexcept {
  if (from.capacity_ <= 1) {
    one_ = from.one_;
  } else {
    many_ = from.many_;
  }
  size_ = from.size_;
  capacity_ = from.capacity_;
  from.one_ = nullptr;
  from.size_ = 0;
  from.capacity_ = 1;
}

void SlotArray::Grow() {
  // Doubling from the inline slot gives capacities 2, 4, 8.
  MoveTo(std::max<std::size_t>(2, std::size_t{capacity_} * 2));
}

// What the room held moves to new room; nothing changes when none is given.
void SlotArray::MoveTo(std::size_t capacity) {
  if (capacity > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  auto* room = new TZRNoun*[capacity];
  TZRNoun** held = Slots();
  std::copy(held, held + size_, room);
  if (capacity_ > 1) delete[] many_;
  // Overwrites one_ when the slot was inline, so the copy has to come first.
  many_ = room;
  capacity_ = static_cast<std::uint32_t>(capacity);
}

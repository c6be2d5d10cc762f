#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zorvan-map/model/noun.h"

// The slots of a child list in order: the children it owns, or nullptr
// where a slot is a hole. A single slot is held in the array itself, so
// that the many lists of one child (the doors of walls) need no room of
// their own; a longer one lives in room that grows as a vector's does.
class SlotArray {
 public:
  SlotArray() : one_(nullptr) {}
  SlotArray(const SlotArray&) = delete;
  SlotArray& operator=(const SlotArray&) = delete;
  // Frees the children left, first to last.
  ~SlotArray();

  std::size_t Size() const { return size_; }
  TZRNoun* Get(std::size_t slot) const { return Slots()[slot]; }
  // Asks for the slot's memory ahead of a use soon after.
  void Prefetch(std::size_t slot) const { __builtin_prefetch(Slots() + slot); }
  // The child in the slot, which becomes a hole.
  std::unique_ptr<TZRNoun> Take(std::size_t slot) {
    TZRNoun** held = Slots();
    std::unique_ptr<TZRNoun> child(held[slot]);
    held[slot] = nullptr;
    return child;
  }
  // The slot becomes a hole; its child is the caller's now.
  void Vacate(std::size_t slot) { Slots()[slot] = nullptr; }
  // Puts the child into a hole.
  void Put(std::size_t slot, std::unique_ptr<TZRNoun> child) { Slots()[slot] = child.release(); }

  // A new last slot, holding the child.
  void PushBack(std::unique_ptr<TZRNoun> child) {
    if (size_ == capacity_) Grow();
    Slots()[size_++] = child.release();
  }
  // The last slot, a hole, goes.
  void PopBack() { --size_; }
  // The hole at the slot goes; the slots after it move down one.
  void EraseHole(std::size_t slot);
  // The child goes into a new slot there; the slots from there move up one.
  void Insert(std::size_t slot, std::unique_ptr<TZRNoun> child);
  // Every hole goes; the children keep their order.
  void EraseHoles();
  // Frees the children, first to last, and gives the room back.
  void Clear();
  // Room for `count` slots without growing on the way.
  void Reserve(std::size_t count);
  void Swap(SlotArray& other) noexcept;

 private:
  TZRNoun* const* Slots() const { return capacity_ <= 1 ? &one_ : many_; }
  TZRNoun** Slots() { return capacity_ <= 1 ? &one_ : many_; }
  // Takes what `from` holds, room and all, leaving it empty; this one
  // holds nothing and no room of its own.
  void Adopt(SlotArray& from) noexcept;
  // Room for at least one more slot.
  void Grow();
  void MoveTo(std::size_t capacity);

  union {
    // While the capacity is 1.
    TZRNoun* one_;
    TZRNoun** many_;
  };
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 1;
};

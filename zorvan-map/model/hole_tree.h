#pragma once

#include <cstdint>
#include <vector>

// Counts the holes among the slots of a list (a Fenwick tree), so that the
// place of a slot among the live ones, and the slot of a place, are found in
// a number of steps that grows with the logarithm of the list.
class HoleTree {
 public:
  bool Built() const { return !nodes_.empty(); }
  // `slots` slots, none of them a hole.
  void Build(std::size_t slots) { nodes_.assign(slots + 1, 0); }
  void Drop();

  // One more slot at the end, not a hole; the last slot goes.
  void Append();
  void PopBack() { nodes_.pop_back(); }
  // `delta` is 1 when the slot becomes a hole, -1 when it is filled again.
  void Change(std::size_t slot, std::int32_t delta);
  // The holes among the slots before `slot`.
  std::int32_t HolesBefore(std::size_t slot) const;
  // The slot of the live slot that has `index` live slots before it.
  std::size_t LiveSlot(std::int32_t index) const;

 private:
  static std::size_t Low(std::size_t node) { return node & (~node + 1); }

  // Node n (from 1) counts the holes among the Low(n) slots that end with
  // slot n - 1.
  std::vector<std::int32_t> nodes_;
};

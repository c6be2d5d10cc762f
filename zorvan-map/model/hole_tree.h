#pragma once

#include <cstdint>
#include <vector>

// Marks the holes among the slots of a list, a bit each, and counts them a
// word of 64 slots at a time in a Fenwick tree, so that the place of a slot
// among the live ones, and the slot of a place, are found in a number of
// steps that grows with the logarithm of the list, in memory about a
// fortieth of the list's own (12 bytes for each 64 slots of 8): a million
// slots take under 200 KiB, made at once.
class HoleTree {
 public:
  bool Built() const { return !words_.empty(); }
  // `slots` slots, none of them a hole.
  void Build(std::size_t slots);
  void Drop();

  // One more slot at the end, not a hole.
  void Append();
  // The last slot goes.
  void PopBack();
  // `delta` is 1 when the slot becomes a hole, -1 when it is filled again.
  void Change(std::size_t slot, std::int32_t delta);
  // The holes among the slots before `slot`.
  std::int32_t HolesBefore(std::size_t slot) const;
  // The slot of the live slot that has `index` live slots before it.
  std::size_t LiveSlot(std::int32_t index) const;

 private:
  static constexpr std::size_t kWordSlots = 64;

  static std::size_t Low(std::size_t node) { return node & (~node + 1); }
  // The holes in the words before `word`.
  std::int32_t HolesBeforeWord(std::size_t word) const;

  std::size_t slots_ = 0;
  // Bit b of word w is set when slot 64 w + b is a hole.
  std::vector<std::uint64_t> words_;
  // Node n (from 1) counts the holes in the Low(n) words that end with
  // word n - 1.
  std::vector<std::int32_t> nodes_;
};

#include "zorvan-map/model/hole_tree.h"

#include <bit>

void HoleTree::Build(std::size_t slots) {
  slots_ = slots;
  const std::size_t words = (slots + kWordSlots - 1) / kWordSlots;
  // A list of no slot still counts as built.
  words_.assign(words == 0 ? 1 : words, 0);
  nodes_.assign(words_.size() + 1, 0);
}

void HoleTree::Drop() {
  slots_ = 0;
  words_.clear();
  words_.shrink_to_fit();
  nodes_.clear();
  nodes_.shrink_to_fit();
}

void HoleTree::Append() {
  if (slots_ == words_.size() * kWordSlots) {
    const std::size_t node = nodes_.size();
    // The new word has no hole; the node counts those of the words before it.
    nodes_.push_back(HolesBeforeWord(node - 1) - HolesBeforeWord(node - Low(node)));
    words_.push_back(0);
  }
  ++slots_;
}

void HoleTree::PopBack() {
  const std::size_t last = slots_ - 1;
  if ((words_[last / kWordSlots] >> (last % kWordSlots) & 1) != 0) Change(last, -1);
  slots_ = last;
  // A node counts no word after its own, so the last one goes with its word.
  if (words_.size() > 1 && slots_ == (words_.size() - 1) * kWordSlots) {
    words_.pop_back();
    nodes_.pop_back();
  }
}

void HoleTree::Change(std::size_t slot, std::int32_t delta) {
  const std::size_t word = slot / kWordSlots;
  words_[word] ^= std::uint64_t{1} << (slot % kWordSlots);
  for (std::size_t node = word + 1; node < nodes_.size(); node += Low(node)) {
    nodes_[node] += delta;
  }
}

std::int32_t HoleTree::HolesBeforeWord(std::size_t word) const {
  std::int32_t holes = 0;
  for (std::size_t node = word; node > 0; node -= Low(node)) holes += nodes_[node];
  return holes;
}

std::int32_t HoleTree::HolesBefore(std::size_t slot) const {
  const std::size_t word = slot / kWordSlots;
  const std::size_t bits = slot % kWordSlots;
  std::int32_t holes = HolesBeforeWord(word);
  if (bits > 0) {
    holes += std::popcount(words_[word] & ((std::uint64_t{1} << bits) - 1));
  }
  return holes;
}

std::size_t HoleTree::LiveSlot(std::int32_t index) const {
  // The word: the last one with at most `index` live slots before it.
  const std::size_t words = nodes_.size() - 1;
  std::size_t before = 0;
  std::int32_t left = index;
  for (std::size_t step = std::bit_floor(words); step > 0; step >>= 1) {
    const std::size_t node = before + step;
    if (node > words) continue;
    const std::int32_t live = static_cast<std::int32_t>(step * kWordSlots) - nodes_[node];
    if (live <= left) {
      before = node;
      left -= live;
    }
  }
  // Then the live slot in it with `left` live slots before it, a byte at
  // a time.
  std::uint64_t live = ~words_[before];
  std::size_t slot = before * kWordSlots;
  for (;; live >>= 8, slot += 8) {
    const int in_byte = std::popcount(live & 0xFF);
    if (left < in_byte) break;
    left -= in_byte;
  }
  for (;; live >>= 1, ++slot) {
    if ((live & 1) != 0 && left-- == 0) return slot;
  }
}

#include "zorvan-map/model/hole_tree.h"

#include <bit>

void HoleTree::Drop() {
  nodes_.clear();
  nodes_.shrink_to_fit();
}

void HoleTree::Append() {
  const std::size_t node = nodes_.size();
  // The new slot is live; the node counts the holes of the slots before it.
  nodes_.push_back(HolesBefore(node - 1) - HolesBefore(node - Low(node)));
}

void HoleTree::Change(std::size_t slot, std::int32_t delta) {
  for (std::size_t node = slot + 1; node < nodes_.size(); node += Low(node)) {
    nodes_[node] += delta;
  }
}

std::int32_t HoleTree::HolesBefore(std::size_t slot) const {
  std::int32_t holes = 0;
  for (std::size_t node = slot; node > 0; node -= Low(node)) holes += nodes_[node];
  return holes;
}

std::size_t HoleTree::LiveSlot(std::int32_t index) const {
  const std::size_t slots = nodes_.size() - 1;
  std::size_t before = 0;
  std::int32_t left = index;
  for (std::size_t step = std::bit_floor(slots); step > 0; step >>= 1) {
    const std::size_t node = before + step;
    if (node > slots) continue;
    const std::int32_t live = static_cast<std::int32_t>(step) - nodes_[node];
    if (live <= left) {
      before = node;
      left -= live;
    }
  }
  return before;
}

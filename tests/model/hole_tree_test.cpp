/*
 * Applies the same random appends, pops and flips to a HoleTree and a vector of flags, and
 * compares them on every 97th step.
 */
#include "zorvan-map/model/hole_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Every answer against a plain list of flags, while slots come and go
// across the words of 64 the tree counts by.
TEST(HoleTree, AnswersAsAPlainListOfHolesDoes) {
  std::mt19937 random(3);
  for (const std::size_t start : {0u, 1u, 63u, 64u, 65u, 200u}) {
    HoleTree tree;
    tree.Build(start);
    std::vector<bool> holes(start, false);
    for (int step = 0; step < 3000; ++step) {
      const unsigned what = random() % 8;
      // An empty list must append, as there is no slot to pop or flip.
      if (what < 3 || holes.empty()) {
        tree.Append();
        holes.push_back(false);
      } else if (what == 3) {
        tree.PopBack();
        holes.pop_back();
      } else {
        const std::size_t slot = random() % holes.size();
        // The delta comes from the old flag, so this precedes the flip below.
        tree.Change(slot, holes[slot] ? -1 : 1);
        holes[slot] = !holes[slot];
      }
      if (step % 97 != 0) continue;
      std::int32_t before = 0;
      std::int32_t live = 0;
      for (std::size_t slot = 0; slot < holes.size(); ++slot) {
        ASSERT_EQ(tree.HolesBefore(slot), before) << start << " " << step << " " << slot;
        if (holes[slot]) {
          ++before;
        } else {
          // With flags 0, 1, 0, LiveSlot(1) must be 2 and HolesBefore(2) must be 1.
          ASSERT_EQ(tree.LiveSlot(live++), slot) << start << " " << step;
        }
      }
    }
  }
}

}  // namespace

// Long containers keep their places with holes rather than moving children:
// every answer must be the one a plain list of the same children gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/model/tracked_object.h"
#include "zorvan-map/model/container.h"

namespace {

using testing_support::Tracked;
using testing_support::TZRTracked;

// The container under test beside a plain list of the same children, with
// the children taken out kept alive for putting back.
class LongContainerTest : public ::testing::Test {
 protected:
  // The list keeps the address of the child the container now owns, so identity is compared and
  // not just names.
  void Add() { expected.push_back(&container.Add(Tracked(std::to_string(next_name++), &log))); }

  // Every child, by index from first to last and in a random order, and the
  // index of each, as the plain list has them.
  void ExpectSameAsPlainList() {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    ASSERT_EQ(container.Count(), static_cast<std::int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(container.GetItem(static_cast<std::int32_t>(i)), expected[i]) << i;
    }
    // Shuffled indices make each lookup jump about, so an answer cannot lean on the place found
    // just before it, as it could in the loop above.
    std::vector<std::size_t> order(expected.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    for (std::size_t i : order) {
      ASSERT_EQ(container.GetItem(static_cast<std::int32_t>(i)), expected[i]) << i;
      ASSERT_EQ(container.IndexOf(expected[i]), static_cast<std::int32_t>(i));
    }
    // Children that were taken out still exist, but the container must no longer find them.
    for (const auto& child : out) EXPECT_EQ(container.IndexOf(child.get()), -1);
  }

  // Adds, deletes, takes out, puts back or compares, at random.
  void RandomStep() {
    switch (random() % 5) {
      case 0:
        Add();
        break;
      case 1:
        if (!expected.empty()) {
          const std::int32_t index = RandomIndex(expected.size());
          container.Delete(container.IndexOf(expected[static_cast<std::size_t>(index)]));
          expected.erase(expected.begin() + index);
        }
        break;
      case 2: {
        // A few children out, as deleting them in the editor does.
        std::vector<std::int32_t> indices;
        for (int k = 0; k < 5 && !expected.empty(); ++k) {
          indices.push_back(RandomIndex(expected.size()));
        }
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        std::vector<std::unique_ptr<TZRNoun>> taken = container.Take(indices);
        for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
          expected.erase(expected.begin() + *index);
        }
        for (auto& child : taken) out.push_back(std::move(child));
        break;
      }
      case 3:
        if (!out.empty()) {
          // Back where they were, as undoing does, or anywhere else.
          std::vector<std::int32_t> indices;
          const std::size_t count = std::min<std::size_t>(out.size(), 1 + random() % 4);
          for (std::size_t k = 0; k < count; ++k) {
            indices.push_back(RandomIndex(expected.size() + count));
          }
          std::sort(indices.begin(), indices.end());
          indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
          // With fewer children going back than drawn, the last places may
          // lie beyond the list.
          while (!indices.empty() &&
                 static_cast<std::size_t>(indices.back()) >= expected.size() + indices.size()) {
            indices.pop_back();
          }
          std::vector<TZRContainer::Placed> back;
          for (std::int32_t index : indices) {
            expected.insert(expected.begin() + index, out.back().get());
            back.emplace_back(index, std::move(out.back()));
            out.pop_back();
          }
          container.Insert(std::move(back));
        }
        break;
      default:
        ExpectSameAsPlainList();
    }
  }

  // The count must not be zero, since it is the divisor; callers check for an empty list or pass a
  // positive sum.
  std::int32_t RandomIndex(std::size_t count) {
    return static_cast<std::int32_t>(random() % count);
  }

  // A fixed seed repeats the same draws on each run, so a failure can be reproduced.
  std::mt19937 random{7};
  // Declared before the container and the taken children, so it is destroyed after them: they
  // still write to it when they are freed.
  std::vector<std::string> log;
  TZRContainer container;
  std::vector<TZRNoun*> expected;
  std::vector<std::unique_ptr<TZRNoun>> out;
  int next_name = 0;
};

TEST_F(LongContainerTest, DeletingAddingTakingAndInsertingAnswerAsAPlainList) {
  for (int i = 0; i < 300; ++i) Add();
  for (int round = 0; round < 400; ++round) RandomStep();
  ExpectSameAsPlainList();
}

// What IndexOf found last stands for that index alone: a removal at
// another index, with holes or without, removes the child there.
TEST_F(LongContainerTest, ARemovalElsewhereThanTheChildFoundLastRemovesTheChildThere) {
  for (int i = 0; i < 100; ++i) Add();
  for (const int round : {0, 1, 2}) {
    const std::int32_t found = container.IndexOf(expected[10]);
    ASSERT_EQ(found, 10) << round;
    std::vector<std::unique_ptr<TZRNoun>> taken = container.Take({20 + round});
    EXPECT_EQ(taken[0].get(), expected[static_cast<std::size_t>(20 + round)]) << round;
    expected.erase(expected.begin() + 20 + round);
    container.Delete(found + 1);
    expected.erase(expected.begin() + found + 1);
    ExpectSameAsPlainList();
  }
}

// A list holds one child in place of room of its own, and moves to room of
// its own as it grows past one.
TEST_F(LongContainerTest, ListsOfNoChildOneAndAFewAnswerAsAPlainList) {
  for (int round = 0; round < 2000; ++round) {
    RandomStep();
    if (expected.size() > 4) {
      container.Delete(0);
      expected.erase(expected.begin());
    }
  }
  ExpectSameAsPlainList();
  container.Clear();
  EXPECT_EQ(container.Count(), 0);
}

TEST_F(LongContainerTest, TicksAndClearingFollowTheListAfterHoles) {
  for (int i = 0; i < 100; ++i) Add();
  for (int i = 0; i < 40; ++i) {
    const std::int32_t index = RandomIndex(expected.size());
    container.Delete(index);
    expected.erase(expected.begin() + index);
  }
  // The 40 deletions have logged their own frees, which must not mix with the ticks of the 60
  // children left.
  log.clear();
  container.Tick();
  std::vector<std::string> ticks;
  for (TZRNoun* child : expected) ticks.push_back("tick " + static_cast<TZRTracked*>(child)->name);
  EXPECT_EQ(log, ticks);
  // Names are collected before Clear, because the pointers in the plain list dangle once the
  // children are freed.
  std::vector<std::string> frees;
  for (TZRNoun* child : expected) frees.push_back("free " + static_cast<TZRTracked*>(child)->name);
  log.clear();
  container.Clear();
  EXPECT_EQ(log, frees);
}

// The plain list is left alone throughout, so the final check asks for the original 100 children
// in their original order.
TEST_F(LongContainerTest, TheChildrenTakenFromTheEndComeBackInTheirPlaces) {
  for (int i = 0; i < 100; ++i) Add();
  std::vector<std::int32_t> last{97, 98, 99};
  std::vector<std::unique_ptr<TZRNoun>> taken = container.Take(last);
  std::vector<std::int32_t> middle{10, 50};
  std::vector<std::unique_ptr<TZRNoun>> taken_middle = container.Take(middle);
  std::vector<TZRContainer::Placed> back;
  for (std::size_t i = 0; i < middle.size(); ++i)
    back.emplace_back(middle[i], std::move(taken_middle[i]));
  // Undone in reverse order: the two takes leave 95 children, this brings back 97, and only then
  // are 97, 98 and 99 the places right after the end.
  container.Insert(std::move(back));
  // A moved-from vector has no promised contents, so it is emptied before being filled again.
  back.clear();
  for (std::size_t i = 0; i < last.size(); ++i) back.emplace_back(last[i], std::move(taken[i]));
  container.Insert(std::move(back));
  ExpectSameAsPlainList();
}

}  // namespace

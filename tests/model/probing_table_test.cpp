#include "zorvan-map/model/probing_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

// Random puts and erases, many of them on keys that share a home slot or
// whose runs wrap around the table's end, must leave the table answering as
// an ordinary map does.
TEST(ProbingTable, AnswersAsAnOrderedMapAfterPutsAndErases) {
  std::mt19937_64 random(7);
  ProbingTable<std::vector<int>> table;
  std::map<std::uint64_t, std::vector<int>> plain;
  const auto key = [&] {
    // Few distinct keys, so that erases hit and runs form; some at the ends
    // of the range, as cells of far locations are.
    static constexpr std::uint64_t kFar[] = {0, ~std::uint64_t{0}, std::uint64_t{1} << 32,
                                             0xFFFFFFFF};
    if (random() % 8 == 0) return kFar[random() % 4];
    return random() % 300;
  };
  for (int step = 0; step < 20000; ++step) {
    const std::uint64_t k = key();
    if (random() % 3 == 0) {
      table.Erase(k);
      plain.erase(k);
    } else {
      const int value = static_cast<int>(random() % 1000);
      table[k].push_back(value);
      plain[k].push_back(value);
    }
    if (step % 500 != 0) continue;
    ASSERT_EQ(table.Size(), plain.size()) << "step " << step;
    for (std::uint64_t probe = 0; probe < 300; ++probe) {
      const std::vector<int>* found = table.Find(probe);
      const auto expected = plain.find(probe);
      ASSERT_EQ(found != nullptr, expected != plain.end()) << "key " << probe;
      if (found != nullptr) {
        ASSERT_EQ(*found, expected->second) << "key " << probe;
      }
    }
    std::size_t visited = 0;
    table.ForEach([&](const std::vector<int>&) { ++visited; });
    ASSERT_EQ(visited, plain.size());
  }
  for (const auto& [k, values] : plain) {
    ASSERT_NE(table.Find(k), nullptr) << k;
    EXPECT_EQ(*table.Find(k), values) << k;
  }
}

TEST(ProbingTable, AReservedTableHoldsWhatItWasReservedFor) {
  ProbingTable<int> table;
  table.Reserve(1000);
  for (std::uint64_t key = 0; key < 1000; ++key) table[key * 4096] = static_cast<int>(key);
  for (std::uint64_t key = 0; key < 1000; ++key) {
    ASSERT_NE(table.Find(key * 4096), nullptr) << key;
    EXPECT_EQ(*table.Find(key * 4096), static_cast<int>(key));
  }
  EXPECT_EQ(table.Find(1), nullptr);
}

TEST(ProbingTable, AnEmptyTableFindsNothingAndErasesNothing) {
  ProbingTable<std::vector<int>> table;
  EXPECT_EQ(table.Find(0), nullptr);
  table.Erase(0);
  EXPECT_EQ(table.Size(), 0u);
  table[5].push_back(1);
  table.Erase(6);
  EXPECT_EQ(table.Size(), 1u);
  EXPECT_EQ(table.Find(0), nullptr);
}

}  // namespace

// A record large enough has its objects placed in blocks: they must live,
// move out of their container and be freed as objects of their own do,
// whatever outlives what and on whatever thread.
#include "zorvan-map/platform/object_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/model/tracked_object.h"
#include "zorvan-map/model/container.h"
#include "zorvan-map/platform/memory_stream.h"

namespace {

using testing_support::TZRTracked;

// A child's record takes 40 bytes, so the record passes the size at which
// blocks pay.
constexpr int kChildren = 40000;

std::vector<std::uint8_t> LargeRecord() {
  TZRContainer container;
  for (int i = 0; i < kChildren; ++i) {
    auto child = std::make_unique<TZRTracked>();
    child->value = i;
    container.Add(std::move(child));
  }
  platform::MemoryStream stream;
  container.Serialize(stream);
  EXPECT_GE(static_cast<std::int64_t>(stream.Bytes().size()),
            platform::ObjectBlocks::kWorthwhileBytes);
  return stream.Bytes();
}

std::unique_ptr<TZRContainer> Read(std::vector<std::uint8_t> bytes) {
  platform::MemoryStream stream(std::move(bytes));
  auto container = std::make_unique<TZRContainer>();
  container->Unserialize(stream);
  return container;
}

std::int32_t ValueOf(const TZRNoun& child) {
  return static_cast<const TZRTracked&>(child).value;
}

class ObjectBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::RegisterTestClasses(); }
};

TEST_F(ObjectBlocksTest, ALargeRecordReadsAndWritesAsASmallOneDoes) {
  const std::vector<std::uint8_t> record = LargeRecord();
  const auto read = Read(record);
  ASSERT_EQ(read->Count(), kChildren);
  for (std::int32_t i = 0; i < kChildren; ++i) {
    ASSERT_EQ(ValueOf(*read->GetItem(i)), i);
    ASSERT_EQ(read->GetItem(i)->Id(), kChildren + i);
  }
  platform::MemoryStream written;
  read->Serialize(written);
  const auto again = Read(written.Bytes());
  ASSERT_EQ(again->Count(), kChildren);
  EXPECT_EQ(ValueOf(*again->GetItem(kChildren - 1)), kChildren - 1);
}

// The blocks are given back only once the last of their objects goes.
TEST_F(ObjectBlocksTest, ChildrenTakenOutOutliveTheirContainer) {
  auto read = Read(LargeRecord());
  std::vector<std::int32_t> every_third;
  for (std::int32_t i = 0; i < kChildren; i += 3) every_third.push_back(i);
  std::vector<std::unique_ptr<TZRNoun>> taken = read->Take(every_third);
  for (std::int32_t i = 0; i < read->Count(); i += 2) read->Delete(i);
  read.reset();
  for (std::size_t i = 0; i < taken.size(); ++i) {
    ASSERT_EQ(ValueOf(*taken[i]), static_cast<std::int32_t>(3 * i));
    ASSERT_EQ(taken[i]->Owner(), nullptr);
  }
  taken.clear();
}

TEST_F(ObjectBlocksTest, ChildrenMayBeFreedOnAnotherThread) {
  auto read = Read(LargeRecord());
  std::vector<std::unique_ptr<TZRNoun>> taken = read->Take({0, 1, kChildren - 1});
  std::thread([moved = std::move(read)]() mutable { moved.reset(); }).join();
  std::thread([&taken] { taken.clear(); }).join();
  EXPECT_TRUE(taken.empty());
}

// Freed together, children of different blocks in turn, each block is
// given back once, when its last object goes (the leak checker tells).
TEST_F(ObjectBlocksTest, ChildrenOfBlocksInTurnFreedTogetherGiveEveryBlockBack) {
  auto first = Read(LargeRecord());
  auto second = Read(LargeRecord());
  std::vector<std::int32_t> all(kChildren);
  for (std::int32_t i = 0; i < kChildren; ++i) all[static_cast<std::size_t>(i)] = i;
  std::vector<std::unique_ptr<TZRNoun>> from_first = first->Take(all);
  std::vector<std::unique_ptr<TZRNoun>> from_second = second->Take(all);
  first.reset();
  TZRContainer mixed;
  for (std::size_t i = 0; i < all.size(); ++i) {
    mixed.Add(std::move(from_first[i]));
    mixed.Add(std::move(from_second[i]));
  }
  ASSERT_EQ(ValueOf(*mixed.GetItem(2 * kChildren - 1)), kChildren - 1);
  mixed.Clear();
  EXPECT_EQ(mixed.Count(), 0);
  EXPECT_EQ(second->Count(), 0);
}

// The children read before the record broke stay, with their owner.
TEST_F(ObjectBlocksTest, ARecordCutShortKeepsWhatWasRead) {
  std::vector<std::uint8_t> record = LargeRecord();
  record.resize(record.size() / 2 + 3);
  platform::MemoryStream stream(std::move(record));
  TZRContainer container;
  EXPECT_THROW(container.Unserialize(stream), platform::Error);
  ASSERT_GT(container.Count(), kChildren / 3);
  for (std::int32_t i = 0; i < container.Count(); ++i) {
    ASSERT_EQ(container.GetItem(i)->Owner(), &container);
    ASSERT_EQ(ValueOf(*container.GetItem(i)), i);
  }
}

// Made by hand while blocks are in force, an object goes into them; one on
// the stack does not, and holds it as any other container does.
TEST_F(ObjectBlocksTest, AnObjectMadeInBlocksIsFreedByAContainerOnTheStack) {
  platform::ObjectBlocks blocks;
  TZRContainer on_stack;
  auto child = std::make_unique<TZRTracked>();
  TZRNoun& added = on_stack.Add(std::move(child));
  EXPECT_EQ(added.Owner(), &on_stack);
  on_stack.Delete(0);
  EXPECT_EQ(on_stack.Count(), 0);
}

// Freed through the root of the model, as a class made by name is, an
// object goes back where it came from, in blocks or not.
TEST_F(ObjectBlocksTest, AnObjectFreedThroughItsRootClassGoesBackWhereItCameFrom) {
  std::vector<std::unique_ptr<TZRBaseClass>> made;
  {
    platform::ObjectBlocks blocks;
    for (int i = 0; i < 3; ++i) made.push_back(CreateFromName("TZRTracked"));
  }
  made.push_back(CreateFromName("TZRTracked"));
  for (auto& object : made) {
    EXPECT_EQ(object->ClassName(), std::string("TZRTracked"));
    object.reset();
  }
}

}  // namespace

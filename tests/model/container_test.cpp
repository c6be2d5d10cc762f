/*
 * Tests how a container owns, numbers, stores and ticks its children. Adding a child hands out the
 * next Id from a counter that deleting and clearing do not turn back, and reading numbers the
 * children afresh instead of keeping their stored Ids. The helpers assemble records byte by byte,
 * a header followed by tagged children, so that malformed input can be fed in as well. Tracked
 * children write to a log when ticked or freed, which makes order and ownership visible. The
 * closing test contrasts this with a collection that holds bare references.
 */
#include "zorvan-map/model/container.h"

#include <gtest/gtest.h>

#include "tests/model/tracked_object.h"
#include "tests/support/bytes.h"
#include "zorvan-map/model/model_error.h"
#include "zorvan-map/model/pointer_collection.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::Tracked;
using testing_support::TZRTracked;

// A child record as a container stores it: the tag, then the child's record.
Bytes TrackedChild(const char* id, const char* value, const char* version = "04 00 00 00") {
  // The class name appears twice: the tag picks the class to create, and the record's own header
  // must then match that class. Version 1 children carry no Id, so callers pass an empty one.
  return Hex(std::string("0A 00 00 00 'TZRTracked' 0A 00 00 00 'TZRTracked' ") + version + " " +
             id + " " + value);
}

Bytes ContainerHeader(const char* last_index, const char* next_id) {
  // The header stores the index of the last child, not the count, so FF FF FF FF means no
  // children.
  return Hex(std::string("0C 00 00 00 'TZRContainer' 04 00 00 00 00 00 00 00 ") + last_index + " " +
             next_id);
}

std::vector<std::int32_t> ChildIds(const TZRContainer& container) {
  std::vector<std::int32_t> ids;
  for (std::int32_t i = 0; i < container.Count(); ++i) ids.push_back(container.GetItem(i)->Id());
  return ids;
}

class ContainerTest : public ::testing::Test {
 protected:
  // Reading finds a child's class in the registry by its tag. This runs before each test, so
  // registering the same classes again must do no harm.
  void SetUp() override { testing_support::RegisterTestClasses(); }
};

TEST_F(ContainerTest, AnEmptyContainerIsThirtyTwoBytes) {
  TZRContainer container;
  // The 32 bytes are 4 for the name's length, 12 for the name, and 4 each for version, Id, last
  // index and next Id.
  EXPECT_EQ(testing_support::Written(container),
            Hex("0C 00 00 00 'TZRContainer' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"));
}

TEST_F(ContainerTest, AnyNegativeLastIndexReadsAsNoChildren) {
  // These are -1, -5 and the lowest 32-bit value. The child added first shows that reading also
  // drops what the container held.
  for (const char* last : {"FF FF FF FF", "FB FF FF FF", "00 00 00 80"}) {
    TZRContainer container;
    container.Add(Tracked("old", nullptr));
    platform::MemoryStream stream(ContainerHeader(last, "03 00 00 00"));
    container.Unserialize(stream);
    EXPECT_EQ(container.Count(), 0) << last;
    EXPECT_EQ(container.NextId(), 3);
  }
}

std::vector<std::string> ChildNames(const TZRContainer& container) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < container.Count(); ++i) {
    names.push_back(static_cast<const TZRTracked*>(container.GetItem(i))->name);
  }
  return names;
}

// Five children a..e with Ids 0..4.
std::unique_ptr<TZRContainer> FiveChildren() {
  auto container = std::make_unique<TZRContainer>();
  for (const char* name : {"a", "b", "c", "d", "e"}) container->Add(Tracked(name, nullptr));
  return container;
}

TEST_F(ContainerTest, TakenChildrenGoBackInTheirPlacesWithTheirIds) {
  const auto container = FiveChildren();
  // The bytes hold the Ids and the next Id as well as the order, so equality later shows that
  // taking and inserting disturb none of them.
  const Bytes before = testing_support::Written(*container);
  std::vector<std::unique_ptr<TZRNoun>> taken = container->Take({0, 2, 4});
  EXPECT_EQ(ChildNames(*container), (std::vector<std::string>{"b", "d"}));
  ASSERT_EQ(taken.size(), 3u);
  for (const auto& child : taken) EXPECT_EQ(child->Owner(), nullptr);
  EXPECT_EQ(taken[1]->Id(), 2);

  std::vector<TZRContainer::Placed> back;
  // The indices are places in the finished list, in ascending order: with b and d left, a goes in
  // at 0, c at 2 and e at 4, the end. Halving the index finds the child in taken.
  for (std::int32_t index : {0, 2, 4}) back.emplace_back(index, std::move(taken[index / 2]));
  container->Insert(std::move(back));
  EXPECT_EQ(testing_support::Written(*container), before);
  for (std::int32_t i = 0; i < container->Count(); ++i) {
    EXPECT_EQ(container->GetItem(i)->Owner(), container.get());
  }
}

TEST_F(ContainerTest, TakeAndInsertRefuseBadIndicesAndChangeNothing) {
  // Past the end, negative, repeated and descending. {2, 2} begins with a valid index, and still
  // no child may be taken.
  const std::vector<std::vector<std::int32_t>> refused_takes{{5}, {-1}, {2, 2}, {3, 1}};
  for (const auto& indices : refused_takes) {
    const auto container = FiveChildren();
    EXPECT_THROW(container->Take(indices), platform::ListIndexError);
    EXPECT_EQ(ChildIds(*container), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  }
  // Index 5 would append to the five children; 6 would leave a gap.
  const std::vector<std::vector<std::int32_t>> refused_inserts{{6}, {-1}, {1, 1}, {2, 0}};
  for (const auto& indices : refused_inserts) {
    const auto container = FiveChildren();
    std::vector<TZRContainer::Placed> children;
    for (std::int32_t index : indices) children.emplace_back(index, Tracked("x", nullptr));
    EXPECT_THROW(container->Insert(std::move(children)), platform::ListIndexError);
    EXPECT_EQ(ChildNames(*container), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  }
}

TEST_F(ContainerTest, AddOwnsNumbersAndAdvances) {
  TZRContainer container;
  TZRNoun& first = container.Add(Tracked("a", nullptr));
  // Shows that the next Id comes from the container's counter: the second child gets 1, not 100.
  first.SetId(99);
  TZRNoun& second = container.Add(Tracked("b", nullptr));
  EXPECT_EQ(first.Owner(), &container);
  EXPECT_EQ(second.Id(), 1);
  EXPECT_EQ(container.NextId(), 2);
}

TEST_F(ContainerTest, ReadingRenumbersFromTheStoredNextId) {
  TZRContainer container;
  platform::MemoryStream stream(testing_support::Concat({
      ContainerHeader("02 00 00 00", "07 00 00 00"),
      TrackedChild("02 00 00 00", "0A 00 00 00"),
      TrackedChild("04 00 00 00", "0B 00 00 00"),
      TrackedChild("06 00 00 00", "0C 00 00 00"),
  }));
  // The stored Ids 2, 4 and 6 give way to 7, 8 and 9, counted from the stored next Id, which ends
  // at 10.
  container.Unserialize(stream);
  EXPECT_EQ(ChildIds(container), (std::vector<std::int32_t>{7, 8, 9}));
  EXPECT_EQ(container.NextId(), 10);
  EXPECT_EQ(static_cast<TZRTracked*>(container.GetItem(2))->value, 12);
  EXPECT_EQ(container.GetItem(0)->Owner(), &container);

  // Writing stores that 10, so another round of writing and reading shifts the Ids again, from
  // 7..9 to 10..12.
  platform::MemoryStream again(testing_support::Written(container));
  TZRContainer copy;
  copy.Unserialize(again);
  EXPECT_EQ(ChildIds(copy), (std::vector<std::int32_t>{10, 11, 12}));
  EXPECT_EQ(copy.NextId(), 13);
}

TEST_F(ContainerTest, AVersionOneRecordNumbersFromTheNextIdHeldBefore) {
  // This version stores no next Id, so numbering goes on from the container's own counter: 0 for a
  // fresh one, 2 after two additions, although the two old children are replaced.
  const Bytes record = testing_support::Concat({
      Hex("0C 00 00 00 'TZRContainer' 01 00 00 00 01 00 00 00"),
      TrackedChild("", "0A 00 00 00", "01 00 00 00"),
      TrackedChild("", "0B 00 00 00", "01 00 00 00"),
  });
  TZRContainer fresh;
  platform::MemoryStream stream(record);
  fresh.Unserialize(stream);
  EXPECT_EQ(ChildIds(fresh), (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(static_cast<TZRTracked*>(fresh.GetItem(1))->value, 11);

  TZRContainer used;
  used.Add(Tracked("x", nullptr));
  used.Add(Tracked("y", nullptr));
  platform::MemoryStream again(record);
  used.Unserialize(again);
  EXPECT_EQ(ChildIds(used), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(used.NextId(), 4);
}

TEST_F(ContainerTest, ATagInOtherLetterCaseFindsTheClassButTheHeaderMustBeExact) {
  TZRContainer container;
  // The tag is looked up without regard to letter case, while the name in the child's header is
  // compared exactly.
  platform::MemoryStream good(testing_support::Concat({
      ContainerHeader("00 00 00 00", "00 00 00 00"),
      Hex("0A 00 00 00 'tzrTRACKED' 0A 00 00 00 'TZRTracked' 04 00 00 00 00 00 00 00 01 00 00 00"),
  }));
  container.Unserialize(good);
  EXPECT_EQ(container.Count(), 1);

  platform::MemoryStream bad(testing_support::Concat({
      ContainerHeader("00 00 00 00", "00 00 00 00"),
      Hex("0A 00 00 00 'TZRTracked' 0A 00 00 00 'tzrTRACKED' 04 00 00 00 00 00 00 00 01 00 00 00"),
  }));
  EXPECT_THROW(container.Unserialize(bad), FormatError);
}

TEST_F(ContainerTest, EveryTagFindsItsClassWhateverTheTagsBeforeIt) {
  TZRContainer container;
  // Mixes classes, letter cases and repeats, so a lookup that simply reused its previous answer
  // would pick a wrong class. The value 4 of the fourth child also shows that the stream is still
  // in step after a nested container.
  platform::MemoryStream stream(testing_support::Concat({
      ContainerHeader("04 00 00 00", "00 00 00 00"),
      TrackedChild("00 00 00 00", "01 00 00 00"),
      Hex("0A 00 00 00 'tzrtracked' 0A 00 00 00 'TZRTracked' 04 00 00 00 00 00 00 00 02 00 00 00"),
      Hex("0C 00 00 00 'TZRContainer'"),
      ContainerHeader("FF FF FF FF", "00 00 00 00"),
      TrackedChild("00 00 00 00", "04 00 00 00"),
      Hex("0C 00 00 00 'tzrcontainer'"),
      ContainerHeader("FF FF FF FF", "00 00 00 00"),
  }));
  container.Unserialize(stream);
  std::vector<std::string> classes;
  for (std::int32_t i = 0; i < container.Count(); ++i) {
    classes.push_back(container.GetItem(i)->ClassName());
  }
  EXPECT_EQ(classes, (std::vector<std::string>{"TZRTracked", "TZRTracked", "TZRContainer",
                                               "TZRTracked", "TZRContainer"}));
  EXPECT_EQ(static_cast<const TZRTracked*>(container.GetItem(3))->value, 4);
}

TEST_F(ContainerTest, AFailedChildLeavesTheChildrenReadBeforeIt) {
  // Each bad child is the second of three. By then the first has been given Id 5 and stays, the
  // counter stands at 6, and the third is not read.
  const struct {
    const char* what;
    Bytes bad_child;
    std::string message;
  } cases[] = {
      {"unknown tag", Hex("06 00 00 00 'TZRFoo'"), "Class TZRFoo not found"},
      {"abstract tag", Hex("09 00 00 00 'TZRObject'"), "Class TZRObject not found"},
      {"wrong header",
       Hex("0A 00 00 00 'TZRTracked' 0C 00 00 00 'TZRContainer' 04 00 00 00 00 00 00 00"),
       "TZRBaseClass.Unserialize: Неправильный формат файла (потока)"},
      {"cut tag", Hex("F0 FF FF 7F 'TZR'"), "Stream read error"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> log;
    TZRContainer container;
    container.Add(Tracked("held before", &log));
    platform::MemoryStream stream(testing_support::Concat({
        ContainerHeader("02 00 00 00", "05 00 00 00"),
        TrackedChild("00 00 00 00", "01 00 00 00"),
        c.bad_child,
        TrackedChild("00 00 00 00", "03 00 00 00"),
    }));
    try {
      container.Unserialize(stream);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const platform::Error& e) {
      EXPECT_EQ(e.what(), c.message) << c.what;
    }
    // The container is still alive here, so the old child was freed by the reading and not by the
    // destructor.
    EXPECT_EQ(log, std::vector<std::string>{"free held before"}) << c.what;
    ASSERT_EQ(container.Count(), 1) << c.what;
    EXPECT_EQ(container.GetItem(0)->Id(), 5) << c.what;
    EXPECT_EQ(container.NextId(), 6) << c.what;
  }
}

TEST_F(ContainerTest, AStreamEndingInsideTheLastIndexIsAReadError) {
  TZRContainer container;
  platform::MemoryStream stream(Hex("0C 00 00 00 'TZRContainer' 04 00 00 00 00 00 00 00 FF FF"));
  EXPECT_THROW(container.Unserialize(stream), platform::StreamReadError);
}

TEST_F(ContainerTest, AHugeCountInAShortFileFailsQuickly) {
  TZRContainer container;
  // The header promises 2147483647 children with no bytes behind it, so reading the first one
  // already fails. Setting storage aside for the promised count would defeat the quick failure.
  platform::MemoryStream stream(ContainerHeader("FE FF FF 7F", "00 00 00 00"));
  EXPECT_THROW(container.Unserialize(stream), platform::StreamReadError);
  EXPECT_EQ(container.Count(), 0);
}

TEST_F(ContainerTest, ContainersNestedTooDeeplyAreRefused) {
  // Builds a chain of headers in which each level but the innermost promises one child and is
  // followed by that child's tag.
  auto nested = [](int depth) {
    Bytes bytes;
    for (int i = 0; i < depth; ++i) {
      const Bytes level =
          ContainerHeader(i + 1 < depth ? "00 00 00 00" : "FF FF FF FF", "00 00 00 00");
      bytes.insert(bytes.end(), level.begin(), level.end());
      if (i + 1 < depth) {
        const Bytes tag = Hex("0C 00 00 00 'TZRContainer'");
        bytes.insert(bytes.end(), tag.begin(), tag.end());
      }
    }
    return bytes;
  };
  TZRContainer ok;
  platform::MemoryStream shallow(nested(64));
  EXPECT_NO_THROW(ok.Unserialize(shallow));
  TZRContainer refused;
  // Each level is read inside the one above it, so depth has to be capped before the call stack
  // runs out. The test leaves the cap open between 64, which must pass, and 100000.
  platform::MemoryStream deep(nested(100000));
  EXPECT_THROW(refused.Unserialize(deep), platform::NestingError);
}

TEST_F(ContainerTest, DeleteChecksTheIndexWithItsOwnMessages) {
  // The 0 that ends the second message is the same for index 2 and index 0, so it is fixed text
  // and not the index.
  const struct {
    int children;
    std::int32_t index;
    const char* message;
  } cases[] = {
      {2, -1, "TZRContainer.Delete: Индекс меньше 0"},
      {2, 2, "TZRContainer.Delete: Индекс за пределами массива 0"},
      {0, 0, "TZRContainer.Delete: Индекс за пределами массива 0"},
  };
  for (const auto& c : cases) {
    TZRContainer container;
    for (int i = 0; i < c.children; ++i) container.Add(Tracked("c", nullptr));
    try {
      container.Delete(c.index);
      ADD_FAILURE() << "no error for " << c.index;
    } catch (const ModelError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(container.Count(), c.children);
  }
}

TEST_F(ContainerTest, DeleteFreesTheChildAndClosesTheGap) {
  std::vector<std::string> log;
  TZRContainer container;
  container.Add(Tracked("a", &log));
  TZRNoun& b = container.Add(Tracked("b", &log));
  TZRNoun& c = container.Add(Tracked("c", &log));
  container.Delete(1);
  EXPECT_EQ(log, std::vector<std::string>{"free b"});
  EXPECT_EQ(container.IndexOf(&c), 1);
  // b refers to a freed object by now, so nothing but its address may be used.
  EXPECT_EQ(container.IndexOf(&b), -1);
  EXPECT_EQ(container.NextId(), 3);
}

TEST_F(ContainerTest, ClearingAndDestroyingFreeChildrenInListOrder) {
  std::vector<std::string> log;
  {
    // The inner scope destroys the container before the log is checked: a and b are freed by
    // Clear, c and d by the destructor.
    TZRContainer container;
    container.Add(Tracked("a", &log));
    container.Add(Tracked("b", &log));
    container.Clear();
    EXPECT_EQ(container.NextId(), 2);
    container.Add(Tracked("c", &log));
    container.Add(Tracked("d", &log));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"free a", "free b", "free c", "free d"}));
}

TEST_F(ContainerTest, GetItemOutsideTheListIsAListError) {
  TZRContainer container;
  container.Add(Tracked("a", nullptr));
  try {
    // Unlike Delete, this fails with the list's own error, whose text carries the index.
    container.GetItem(5);
    FAIL() << "no error";
  } catch (const platform::ListIndexError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (5)");
  }
}

TEST_F(ContainerTest, TickReachesTheChildrenPresentWhenItStarts) {
  struct Spawner : TZRTickAction {
    TZRContainer* container;
    std::vector<std::string>* log;
    // Runs while the container is walking its children, so the list grows during the walk. The new
    // child must wait for the next tick, which is why the log holds no entry for it.
    void Run(TZRObject&) override { container->Add(Tracked("late", log)); }
  };
  std::vector<std::string> log;
  TZRContainer container;
  auto first = Tracked("a", &log);
  auto spawner = std::make_unique<Spawner>();
  spawner->container = &container;
  spawner->log = &log;
  first->TickActions().push_back(std::move(spawner));
  container.Add(std::move(first));
  container.Add(Tracked("b", &log));
  container.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"tick a", "tick b"}));
  EXPECT_EQ(container.Count(), 3);
}

TEST(PointerCollection, HoldsReferencesWithoutOwningThem) {
  std::vector<std::string> log;
  auto a = Tracked("a", &log);
  auto b = Tracked("b", &log);
  {
    TZRObjectsCollection collection;
    collection.Add(a.get());
    collection.Add(b.get());
    // The same object may be held twice. IndexOf finds the first entry, and after Delete(0) a is
    // found at 1 through its second one.
    collection.Add(a.get());
    EXPECT_EQ(collection.IndexOf(a.get()), 0);
    EXPECT_EQ(collection.IndexOf(nullptr), -1);
    collection.Delete(0);
    EXPECT_EQ(collection.GetItem(0), b.get());
    EXPECT_EQ(collection.IndexOf(a.get()), 1);
    EXPECT_THROW(collection.Delete(2), platform::ListIndexError);
    EXPECT_FALSE(collection.IsMap());
  }
  // The collection is gone while a and b still live; a free entry here would mean that it had
  // owned them.
  EXPECT_TRUE(log.empty());
}

}  // namespace

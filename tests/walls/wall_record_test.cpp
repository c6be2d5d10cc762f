/*
 * Pins the byte format of walls, doors, the parts container and a map that holds a wall, both
 * written and read back. Records are spelled out in hex with quoted class names, fed to
 * Unserialize through a MemoryStream and compared with what Written returns. A wall's record
 * encloses its container's record, which in turn encloses the records of the parts. Parts are
 * created from class names found in the stream, so the classes have to be registered before a
 * read. Further tests cover damaged or foreign records, the nesting limit and the numbering of
 * parts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/walls/walls_fixture.h"
#include "zorvan-map/model/model_error.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/wall.h"

namespace {

using testing_support::Bytes;
using testing_support::Concat;
using testing_support::Dump;
using testing_support::Hex;
using testing_support::Written;
using walls_testing::EditorMap;
using walls_testing::MakeDoor;
using walls_testing::MakeWall;

// The wall header with its version and Id is followed by X and Y, the whole container record and
// last the sides byte. The container stores the index of its last part, so FF FF FF FF (-1) means
// empty, and then its NextId. Sides 05 is bit 0 for left plus bit 2 for top. The sizes add up to
// 27 + 41 + 1 = 69 bytes.
const Bytes kWallLeftTopAt2And3 =
    Hex("07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00"
        " 02 00 00 00 03 00 00 00"
        " 15 00 00 00 'TZRWallPartsContainer' 04 00 00 00 00 00 00 00"
        " FF FF FF FF 00 00 00 00"
        " 05");

// A wall record whose parts container holds `child` as its one part.
Bytes WallHoldingOnePart(const Bytes& child) {
  // A last index of 0 announces one part. The child must begin with the class name the container
  // looks up, followed by the part's own record, which repeats that name.
  return Concat({
      Hex("07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00 02 00 00 00 03 00 00 00"
          " 15 00 00 00 'TZRWallPartsContainer' 04 00 00 00 00 00 00 00"
          " 00 00 00 00 00 00 00 00"),
      child,
      Hex("05"),
  });
}

class WallRecord : public ::testing::Test {
 protected:
  // Reading a part needs its class to be found by name. This runs before each test, so the
  // registration has to bear being called repeatedly in one process.
  void SetUp() override { RegisterZorvanClasses(); }
};

TEST_F(WallRecord, AWallWithoutPartsIsSixtyNineBytes) {
  const auto wall = MakeWall(2, 3, {sideLeft, sideTop});
  EXPECT_EQ(Written(*wall), kWallLeftTopAt2And3) << Dump(Written(*wall));

  TZRWall read;
  platform::MemoryStream stream(kWallLeftTopAt2And3);
  read.Unserialize(stream);
  EXPECT_EQ(read.X(), 2);
  EXPECT_EQ(read.Y(), 3);
  EXPECT_EQ(read.Sides(), (TZRSides{sideLeft, sideTop}));
  EXPECT_EQ(read.Parts().Count(), 0);
  EXPECT_EQ(stream.Position(), 69);
}

TEST_F(WallRecord, ANewWallEndsInAnEmptySidesByte) {
  // The size equals that of a wall with sides, because the sides byte is written even when no side
  // is set.
  const Bytes written = Written(TZRWall());
  ASSERT_EQ(written.size(), 69u);
  EXPECT_EQ(written.back(), 0x00);
}

TEST_F(WallRecord, TheDoorIsTwentyOneBytes) {
  auto door = MakeDoor({{sideLeft, sideTop}, 1});
  door->SetId(1);
  // The name with its length takes 11 bytes, version and Id take 8, and the sides and state bytes
  // follow: 11 + 8 + 2 = 21.
  const Bytes expected = Hex("07 00 00 00 'TZRDoor' 04 00 00 00 01 00 00 00 05 01");
  EXPECT_EQ(Written(*door), expected) << Dump(Written(*door));

  TZRDoor read;
  platform::MemoryStream stream(expected);
  read.Unserialize(stream);
  EXPECT_EQ(read.Id(), 1);
  EXPECT_EQ(read.Sides(), (TZRSides{sideLeft, sideTop}));
  EXPECT_TRUE(read.Closed());
}

// The version in the record decides how much is read. Versions 3 and 4 have Id, sides and state,
// version 2 stops after the Id at byte 19, and version 1 has no Id and stops at byte 15. Fields
// that are not read stay at a new door's values. The trailing AA is there to catch a read that
// goes too far.
TEST_F(WallRecord, OldDoorRecordsHoldOnlyTheirHeader) {
  const struct {
    const char* record;
    std::int32_t id;
    std::uint8_t sides;
    bool closed;
    std::int64_t consumed;
  } cases[] = {
      {"07 00 00 00 'TZRDoor' 04 00 00 00 01 00 00 00 05 01 AA", 1, 0x05, true, 21},
      {"07 00 00 00 'TZRDoor' 03 00 00 00 01 00 00 00 05 01 AA", 1, 0x05, true, 21},
      {"07 00 00 00 'TZRDoor' 02 00 00 00 01 00 00 00 05 01 AA", 1, 0x00, false, 19},
      {"07 00 00 00 'TZRDoor' 01 00 00 00 05 01 AA", 0, 0x00, false, 15},
  };
  for (const auto& c : cases) {
    TZRDoor door;
    platform::MemoryStream stream(Hex(c.record));
    door.Unserialize(stream);
    EXPECT_EQ(door.Id(), c.id) << c.record;
    EXPECT_EQ(door.Sides().Byte(), c.sides) << c.record;
    EXPECT_EQ(door.Closed(), c.closed) << c.record;
    EXPECT_EQ(stream.Position(), c.consumed) << c.record;
  }
}

TEST_F(WallRecord, AnyNonZeroStateByteIsWrittenBackAsClosed) {
  // The state 07 is kept only as closed or not, so it comes back as 01 and the original byte is
  // lost.
  const auto door = MakeDoor({{sideRight}, 0x07});
  EXPECT_TRUE(door->Closed());
  EXPECT_EQ(Written(*door), Hex("07 00 00 00 'TZRDoor' 04 00 00 00 00 00 00 00 02 01"));
}

TEST_F(WallRecord, TheHighBitsOfTheSidesByteAreKept) {
  Bytes record = kWallLeftTopAt2And3;
  // F3 has bits 0 and 1 set for left and right, while its upper four bits name no side. The text
  // ignores those bits, yet writing must return them unchanged.
  record.back() = 0xF3;
  TZRWall wall;
  platform::MemoryStream stream(record);
  wall.Unserialize(stream);
  EXPECT_TRUE(wall.Sides().Contains(sideLeft));
  EXPECT_TRUE(wall.Sides().Contains(sideRight));
  EXPECT_FALSE(wall.Sides().Contains(sideTop));
  EXPECT_FALSE(wall.Sides().Contains(sideBottom));
  EXPECT_EQ(wall.GetDetails(), "Слева Справа ");
  EXPECT_EQ(Written(wall), record);
}

TEST_F(WallRecord, PartsTravelWithTheWallAndAreRenumbered) {
  const auto wall =
      MakeWall(2, 3, {sideLeft, sideBottom}, {{{sideLeft}, 1}, {{sideTop, sideBottom}, 0}});
  // The container's last index is 1 for two parts, and its NextId is 2. Each door's class name
  // appears twice, once for the container to pick the class and once in the door's own record. The
  // sides are 01 for left, 0C for top plus bottom (4 + 8), and 09 for the wall's left plus bottom
  // (1 + 8).
  const Bytes expected =
      Hex("07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00 02 00 00 00 03 00 00 00"
          " 15 00 00 00 'TZRWallPartsContainer' 04 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00"
          " 07 00 00 00 'TZRDoor' 07 00 00 00 'TZRDoor' 04 00 00 00 00 00 00 00 01 01"
          " 07 00 00 00 'TZRDoor' 07 00 00 00 'TZRDoor' 04 00 00 00 01 00 00 00 0C 00"
          " 09");
  ASSERT_EQ(Written(*wall), expected) << Dump(Written(*wall));

  // Reading into a wall that holds a part frees that part first.
  auto read = MakeWall(0, 0, {}, {{{sideRight}, 0}});
  platform::MemoryStream stream(expected);
  read->Unserialize(stream);
  EXPECT_EQ(read->X(), 2);
  EXPECT_EQ(read->Y(), 3);
  EXPECT_EQ(read->Sides(), (TZRSides{sideLeft, sideBottom}));
  const TZRWallPartsContainer& parts = read->Parts();
  ASSERT_EQ(parts.Count(), 2);
  EXPECT_EQ(parts.GetItem(0)->Sides(), TZRSides{sideLeft});
  EXPECT_TRUE(static_cast<TZRDoor*>(parts.GetItem(0))->Closed());
  EXPECT_EQ(parts.GetItem(1)->Sides(), (TZRSides{sideTop, sideBottom}));
  EXPECT_FALSE(static_cast<TZRDoor*>(parts.GetItem(1))->Closed());
  // The Ids 0 and 1 in the door records are not kept. The container takes over NextId 2 from the
  // stream and numbers the parts from there, giving 2 and 3 and leaving NextId at 4. Code must not
  // rely on a part's Id surviving a read.
  EXPECT_EQ(parts.GetItem(0)->Id(), 2);
  EXPECT_EQ(parts.GetItem(1)->Id(), 3);
  EXPECT_EQ(parts.NextId(), 4);
  EXPECT_EQ(parts.GetItem(0)->Owner(), &parts);
  EXPECT_EQ(parts.Owner(), nullptr) << "the wall is not the owner of its parts";
  EXPECT_EQ(parts.Id(), 0);
}

// There are two ways to fail: a registered class that is no wall part gives the format error, and
// a name the lookup does not know gives the not found error. The TZRMap child consists of a name
// alone, so it must be refused before its body is read.
TEST_F(WallRecord, ThePartsContainerTakesOnlyWallParts) {
  const struct {
    Bytes child;
    std::string message;
  } cases[] = {
      {Concat({Hex("07 00 00 00 'TZRWall'"), kWallLeftTopAt2And3}),
       "TZRBaseClass.Unserialize: Неправильный формат файла (потока)"},
      {Hex("07 00 00 00 'TZRUnit' 07 00 00 00 'TZRUnit' 04 00 00 00 00 00 00 00"),
       "TZRBaseClass.Unserialize: Неправильный формат файла (потока)"},
      {Hex("06 00 00 00 'TZRMap'"), "TZRBaseClass.Unserialize: Неправильный формат файла (потока)"},
      {Hex("0D 00 00 00 'TZRPartOfWall'"), "Class TZRPartOfWall not found"},
      {Hex("07 00 00 00 'TZRGate'"), "Class TZRGate not found"},
  };
  for (const auto& c : cases) {
    TZRWall wall;
    platform::MemoryStream stream(WallHoldingOnePart(c.child));
    try {
      wall.Unserialize(stream);
      ADD_FAILURE() << "read: " << Dump(c.child);
    } catch (const platform::Error& e) {
      EXPECT_EQ(e.what(), c.message) << Dump(c.child);
    }
    // The refused part must not stay behind in the container.
    EXPECT_EQ(wall.Parts().Count(), 0);
  }
}

// A wall keeps a parts container of its own only when it needs one. A wall
// without one must answer, and write, what a wall that has one answers after
// reading the same record.
TEST_F(WallRecord, AWallWithoutAContainerOfItsOwnReadsAsOneWithIt) {
  const char* kDoor = "07 00 00 00 'TZRDoor' 07 00 00 00 'TZRDoor' 04 00 00 00 00 00 00 00 01 01";
  const struct {
    const char* what;
    std::string parts;
  } cases[] = {
      {"empty", "04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"},
      {"empty with an Id", "04 00 00 00 05 00 00 00 FF FF FF FF 00 00 00 00"},
      {"empty with a NextId", "04 00 00 00 00 00 00 00 FF FF FF FF 03 00 00 00"},
      {"empty, version 2", "02 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"},
      {"empty, version 1", "01 00 00 00 FF FF FF FF"},
      {"a door", std::string("04 00 00 00 00 00 00 00 00 00 00 00 07 00 00 00 ") + kDoor},
      {"a door, then an unknown part",
       std::string("04 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 ") + kDoor +
           " 07 00 00 00 'TZRGate'"},
      {"cut inside the count", "04 00 00 00 00 00 00 00 FF FF"},
  };
  for (const auto& c : cases) {
    // In the row cut inside the count, the closing 05 leaves three bytes, FF FF 05, where four are
    // needed, so the stream ends within that number.
    const Bytes record =
        Hex("07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00 02 00 00 00 03 00 00 00"
            " 15 00 00 00 'TZRWallPartsContainer' " +
            c.parts + " 05");
    TZRWall lazy;
    TZRWall owning;
    // Called only for its effect: asking a non-const wall for its parts gives it a container
    // before the read.
    owning.Parts();
    std::string lazy_error;
    std::string owning_error;
    for (auto [wall, error] : {std::pair{&lazy, &lazy_error}, std::pair{&owning, &owning_error}}) {
      platform::MemoryStream stream(record);
      try {
        wall->Unserialize(stream);
      } catch (const platform::Error& e) {
        *error = e.what();
      }
    }
    EXPECT_EQ(lazy_error, owning_error) << c.what;
    // The const reference keeps these checks from giving the lazy wall a container, so its answers
    // and its written bytes are compared as the read left them. The non-const call further down
    // comes last for that reason.
    const TZRWall& seen = lazy;
    const TZRWallPartsContainer& parts = seen.Parts();
    EXPECT_EQ(parts.Count(), owning.Parts().Count()) << c.what;
    EXPECT_EQ(parts.Version(), owning.Parts().Version()) << c.what;
    EXPECT_EQ(parts.Id(), owning.Parts().Id()) << c.what;
    EXPECT_EQ(parts.NextId(), owning.Parts().NextId()) << c.what;
    EXPECT_EQ(Written(lazy), Written(owning)) << c.what;
    EXPECT_EQ(lazy.Parts().Version(), owning.Parts().Version()) << c.what;
    EXPECT_EQ(lazy.Parts().Owner(), nullptr) << c.what;
  }
}

// The parts record counts as nested in the wall's, however it is read.
TEST_F(WallRecord, TheEmptyPartsRecordIsNestedAsAnyOther) {
  const Bytes record = Hex(
      "07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00 02 00 00 00 03 00 00 00"
      " 15 00 00 00 'TZRWallPartsContainer' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00 05");
  // Reading this wall needs one more level for its parts record. With kMaxNesting - 1 scopes open
  // that level is still free, and with kMaxNesting open the read must throw, whether or not the
  // wall already has a container.
  for (const int depth : {platform::Stream::kMaxNesting - 1, platform::Stream::kMaxNesting}) {
    TZRWall lazy;
    TZRWall owning;
    owning.Parts();
    for (TZRWall* wall : {&lazy, &owning}) {
      platform::MemoryStream stream(record);
      std::vector<std::unique_ptr<platform::Stream::NestingScope>> outer;
      for (int i = 0; i < depth; ++i) {
        outer.push_back(std::make_unique<platform::Stream::NestingScope>(stream));
      }
      if (depth < platform::Stream::kMaxNesting) {
        EXPECT_NO_THROW(wall->Unserialize(stream)) << depth;
      } else {
        EXPECT_THROW(wall->Unserialize(stream), platform::NestingError) << depth;
      }
    }
  }
}

TEST_F(WallRecord, ThePartsRecordMustBeAWallPartsContainer) {
  TZRWall wall;
  // The fields are those of an empty wall parts record, and only the class name differs, so the
  // name alone must cause the refusal.
  platform::MemoryStream stream(
      Hex("07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00 02 00 00 00 03 00 00 00"
          " 11 00 00 00 'TZRPartsContainer' 04 00 00 00 00 00 00 00"
          " FF FF FF FF 00 00 00 00 05"));
  EXPECT_THROW(wall.Unserialize(stream), FormatError);
}

TEST_F(WallRecord, AddPartOwnsAndNumbersWithoutRepainting) {
  EditorMap editor;
  auto& wall = static_cast<TZRWall&>(editor.map.Add(MakeWall(2, 3, {sideLeft})));
  // Clears the calls made by adding the wall to the map, so that the later check sees only what
  // AddPart causes.
  editor.image.ClearCalls();
  TZRPartOfWall& first = wall.Parts().AddPart(std::make_unique<TZRDoor>());
  TZRPartOfWall& second = wall.Parts().AddPart(std::make_unique<TZRDoor>());
  EXPECT_EQ(first.Owner(), &wall.Parts());
  EXPECT_EQ(first.Id(), 0);
  EXPECT_EQ(second.Id(), 1);
  EXPECT_EQ(wall.Parts().NextId(), 2);
  EXPECT_EQ(wall.Parts().GetItem(1), &second);
  EXPECT_TRUE(editor.image.Calls().empty());

  // Add accepts the unit at compile time, so the check for wall parts happens at run time. The
  // refused object must not change the count.
  EXPECT_THROW(wall.Parts().Add(std::make_unique<TZRUnit>()), platform::Error);
  EXPECT_EQ(wall.Parts().Count(), 2);
}

TEST_F(WallRecord, TheStartUpMapWithOneWallIsWrittenExactly) {
  EditorMap editor;
  editor.map.Add(MakeWall(2, 3, {sideLeft, sideTop}));
  // The map record has its last index 0 and NextId 1, then the wall with its name in front, two
  // sizes of 40 (28 hex), the location size 30 (1E hex) and the axes record. In the axes, 91 01 is
  // the origin 401, and the two doubles are 1.0 and -1.0.
  const Bytes expected =
      Hex("06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00"
          " 00 00 00 00 01 00 00 00"
          " 07 00 00 00 'TZRWall'"
          " 07 00 00 00 'TZRWall' 04 00 00 00 00 00 00 00 02 00 00 00 03 00 00 00"
          " 15 00 00 00 'TZRWallPartsContainer' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"
          " 05"
          " 28 00 00 00 28 00 00 00 1E 00 00 00"
          " 0D 00 00 00 'TZRAxesSystem' 04 00 00 00 00 00 00 00"
          " 00 00 00 00 91 01 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 BF");
  ASSERT_EQ(expected.size(), 167u);
  EXPECT_EQ(Written(editor.map), expected) << Dump(Written(editor.map));

  TZRMap read;
  platform::MemoryStream stream(expected);
  read.Unserialize(stream);
  ASSERT_EQ(read.Count(), 1);
  ASSERT_TRUE(InheritsFromName(*read.GetItem(0), "TZRWall"));
  const auto& wall = static_cast<const TZRWall&>(*read.GetItem(0));
  // The wall was written with Id 0, but the map numbers it anew from the stored NextId 1, which
  // then moves on to 2.
  EXPECT_EQ(wall.Id(), 1);
  EXPECT_EQ(read.NextId(), 2);
  EXPECT_EQ(wall.Owner(), &read);
  EXPECT_EQ(wall.X(), 2);
  EXPECT_EQ(wall.Y(), 3);
  EXPECT_EQ(wall.Sides(), (TZRSides{sideLeft, sideTop}));
  EXPECT_EQ(read.LocationSize(), 30);
  EXPECT_EQ(read.MaxX(), 40);
  EXPECT_EQ(read.AxesSystem()->OriginY(), 401);
}

}  // namespace

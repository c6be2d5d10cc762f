/*
 * Fixes the byte layout of a stored map and what reading does with old, damaged or foreign
 * records. A map record holds a header, the children, the limits with the location size, and last
 * an axes record; version 1 lacks some of these. Map.Unserialize fills the map as it goes and
 * keeps what it has read when it fails. ReadMap and its variants build a new map instead, and turn
 * failures into a MapFileError that names the byte where reading stopped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "tests/map/marker.h"
#include "tests/support/bytes.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/model/model_error.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_stream.h"

namespace {

using testing_support::Bytes;
using testing_support::Concat;
using testing_support::Hex;
using testing_support::MarkerAt;
using testing_support::MarkerMap;

// The 49-byte axes record that ends a map: origin 0, 401 and scales 1.0 and -1.0.
const char* const kEditorAxes =
    "0D 00 00 00 'TZRAxesSystem' 04 00 00 00 00 00 00 00"
    "00 00 00 00 91 01 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 BF";

// The empty map the editor holds right after start.
Bytes StartUpMap() {
  // FF FF FF FF is the index of the last child, -1 for an empty map, and the zero after it is
  // NextId. Then come MaxX and MaxY of 0x28 = 40 and a location size of 0x1E = 30. Altogether 18 +
  // 8 + 12 + 49 = 87 bytes.
  return Concat({Hex("06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"
                     "28 00 00 00 28 00 00 00 1E 00 00 00"),
                 Hex(kEditorAxes)});
}

TEST(MapFile, TheStartUpMapIsEightySevenBytes) {
  MarkerMap editor;
  EXPECT_EQ(testing_support::Written(editor.map), StartUpMap());
  EXPECT_EQ(StartUpMap().size(), 87u);
}

TEST(MapFile, TheStartUpMapReadsBackIntoAFreshMap) {
  // Reading creates objects from the class names in the stream, so the classes must be registered
  // first.
  testing_support::RegisterMapTestClasses();
  TZRMap map;
  platform::MemoryStream stream(StartUpMap());
  map.Unserialize(stream);
  EXPECT_EQ(map.MaxX(), 40);
  EXPECT_EQ(map.MaxY(), 40);
  EXPECT_EQ(map.LocationSize(), 30);
  EXPECT_EQ(map.Count(), 0);
  ASSERT_NE(map.AxesSystem(), nullptr);
  EXPECT_EQ(map.AxesSystem()->OriginY(), 401);
  EXPECT_EQ(map.AxesSystem()->ScaleY(), -1.0);
  EXPECT_FALSE(stream.ReadPastEnd());
}

// Each child has its class name twice: a tag that tells the reader what to create, then the name
// in the child's own header. The last index is 1 for two children. On reading, NextId 2 is
// restored first and the children are numbered from it, so the stored Ids 0 and 1 become 2 and 3,
// and NextId ends at 4.
TEST(MapFile, ChildrenAreWrittenWithTheirTagsAndRenumberedOnReading) {
  MarkerMap editor;
  editor.map.Add(MarkerAt(2, 3));
  editor.map.Add(MarkerAt(-1, 50));
  const Bytes bytes = testing_support::Written(editor.map);
  EXPECT_EQ(bytes,
            Concat({Hex("06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00"
                        "09 00 00 00 'TZRMarker' 09 00 00 00 'TZRMarker' 04 00 00 00"
                        "00 00 00 00 02 00 00 00 03 00 00 00"
                        "09 00 00 00 'TZRMarker' 09 00 00 00 'TZRMarker' 04 00 00 00"
                        "01 00 00 00 FF FF FF FF 32 00 00 00"
                        "28 00 00 00 28 00 00 00 1E 00 00 00"),
                    Hex(kEditorAxes)}));
  TZRMap read;
  platform::MemoryStream stream(bytes);
  read.Unserialize(stream);
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read.GetItem(0)->Id(), 2);
  EXPECT_EQ(read.GetItem(1)->Id(), 3);
  EXPECT_EQ(read.GetItem(1)->Y(), 50);
  EXPECT_EQ(read.GetItem(1)->Owner(), &read);
  EXPECT_EQ(read.NextId(), 4);
}

// A version-1 map: no Id, no NextId, no location size and no axes record.
const char* const kVersionOneMap =
    "06 00 00 00 'TZRMap' 01 00 00 00 00 00 00 00"
    "09 00 00 00 'TZRMarker' 09 00 00 00 'TZRMarker' 01 00 00 00 04 00 00 00 05 00 00 00"
    "0A 00 00 00 07 00 00 00";

// The zero after the version is already the last child index, so one child follows, at 4, 5. The
// limits 10 and 7 end the record. Having no axes in it must not disturb the system the map was
// given, but the location size does change, from 30 to 1.
TEST(MapFile, AVersionOneRecordKeepsAGivenAxesSystemAndSetsLocationSizeOne) {
  MarkerMap editor;
  platform::MemoryStream stream(Hex(kVersionOneMap));
  editor.map.Unserialize(stream);
  EXPECT_EQ(editor.map.AxesSystem(), &editor.axes);
  EXPECT_EQ(editor.axes.OriginY(), 401);
  EXPECT_EQ(editor.axes.ScaleX(), 1.0);
  EXPECT_EQ(editor.map.LocationSize(), 1);
  EXPECT_EQ(editor.map.MaxX(), 10);
  EXPECT_EQ(editor.map.MaxY(), 7);
  ASSERT_EQ(editor.map.Count(), 1);
  EXPECT_EQ(editor.map.GetItem(0)->X(), 4);
  EXPECT_EQ(editor.map.GetItem(0)->Id(), 0);
  EXPECT_FALSE(stream.ReadPastEnd());
}

// A version 1 record leaves the new axes system at its zero scales, so they must be set before
// anything can be converted to the screen. Version 2 already carries the location size, here 0x0A
// = 10, and an axes record that fills the system in.
TEST(MapFile, AMapWithoutAxesMakesItsOwnWhileReading) {
  testing_support::RegisterMapTestClasses();
  TZRMap old_format;
  platform::MemoryStream v1(Hex(kVersionOneMap));
  old_format.Unserialize(v1);
  ASSERT_NE(old_format.AxesSystem(), nullptr);
  EXPECT_EQ(old_format.AxesSystem()->OriginX(), 0);
  EXPECT_EQ(old_format.AxesSystem()->ScaleX(), 0.0);
  EXPECT_EQ(old_format.AxesSystem()->ScaleY(), 0.0);

  TZRMap version_two;
  platform::MemoryStream v2(
      Concat({Hex("06 00 00 00 'TZRMap' 02 00 00 00 00 00 00 00"
                  "FF FF FF FF 00 00 00 00 03 00 00 00 04 00 00 00 0A 00 00 00"),
              Hex(kEditorAxes)}));
  version_two.Unserialize(v2);
  ASSERT_NE(version_two.AxesSystem(), nullptr);
  EXPECT_EQ(version_two.AxesSystem()->OriginY(), 401);
  EXPECT_EQ(version_two.AxesSystem()->ScaleY(), -1.0);
  EXPECT_EQ(version_two.LocationSize(), 10);
}

// The tag names a class that can be created, so the lookup succeeds; the refusal comes from the
// kind of object. Nothing of the rejected child stays in the map.
TEST(MapFile, ReadingRefusesChildrenThatAreNotLocatedObjects) {
  testing_support::RegisterMapTestClasses();
  TZRMap map;
  platform::MemoryStream stream(Hex(
      "06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
      "06 00 00 00 'TZRMap' 06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"));
  try {
    map.Unserialize(stream);
    FAIL() << "a map was read inside a map";
  } catch (const FormatError& e) {
    EXPECT_STREQ(e.what(), "TZRBaseClass.Unserialize: Неправильный формат файла (потока)");
  }
  EXPECT_EQ(map.Count(), 0);
}

// The record announces two children, but the second tag names a class that is not registered here.
// By then the old marker at 9, 9 is gone and the first new one is in place with Id 5, the stored
// NextId. Limits and location size come after the children, so they still have their old values.
TEST(MapFile, AFailureLeavesWhatWasReadBeforeIt) {
  MarkerMap editor;
  editor.map.Add(MarkerAt(9, 9));
  platform::MemoryStream stream(
      Hex("06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 01 00 00 00 05 00 00 00"
          "09 00 00 00 'TZRMarker' 09 00 00 00 'TZRMarker' 04 00 00 00 00 00 00 00 01 00 00 00 02 "
          "00 00 00"
          "07 00 00 00 'TZRWall'"));
  EXPECT_THROW(editor.map.Unserialize(stream), platform::ClassNotFoundError);
  ASSERT_EQ(editor.map.Count(), 1);
  EXPECT_EQ(editor.map.GetItem(0)->X(), 1);
  EXPECT_EQ(editor.map.GetItem(0)->Id(), 5);
  EXPECT_EQ(editor.map.MaxX(), 40);
  EXPECT_EQ(editor.map.LocationSize(), 30);
}

TEST(MapFile, AMapWithoutAnAxesSystemCannotBeWritten) {
  TZRMap map;
  platform::MemoryStream stream;
  EXPECT_THROW(map.Serialize(stream), ModelError);
}

// Running out of bytes does not throw here; the stream only remembers it. Half of ScaleY is
// missing, so it stays 0.0 instead of becoming -1.0, and a caller has to ask ReadPastEnd to
// notice.
TEST(MapFile, AFileCutShortIsNoticedThoughFieldsKeepTheirValues) {
  MarkerMap editor;
  Bytes cut = StartUpMap();
  cut.resize(cut.size() - 4);
  TZRMap read;
  platform::MemoryStream stream(cut);
  read.Unserialize(stream);
  EXPECT_TRUE(stream.ReadPastEnd());
  EXPECT_EQ(read.AxesSystem()->ScaleY(), 0.0);
}

}  // namespace

namespace {

// Here a short read does become an error. The foreign record is refused at byte 10, after the
// 4-byte length and the 6 characters of the name, while the cut one is read through to its end at
// 83 and refused only then.
TEST(ReadMap, AcceptsOnlyAWholeRecordAndSaysWhereReadingStopped) {
  testing_support::RegisterMapTestClasses();
  Bytes cut = StartUpMap();
  cut.resize(83);
  Bytes foreign = StartUpMap();
  foreign[4] = 'X';
  const struct {
    const char* what;
    Bytes bytes;
    std::string message;
  } cases[] = {
      {"cut inside a double", cut,
       "Stream read error: the file is cut short (reading stopped at byte 83 of 83)"},
      {"another class", foreign,
       "TZRBaseClass.Unserialize: Неправильный формат файла (потока) (reading stopped at byte 10 "
       "of 87)"},
      {"empty file", Bytes{}, "Stream read error (reading stopped at byte 0 of 0)"},
  };
  for (const auto& c : cases) {
    try {
      ReadMapBytes(c.bytes);
      ADD_FAILURE() << c.what << ": read";
    } catch (const MapFileError& e) {
      EXPECT_EQ(e.what(), c.message) << c.what;
    }
  }
  // Bytes after a complete record are ignored.
  Bytes trailing = StartUpMap();
  trailing.push_back(0xEE);
  EXPECT_EQ(ReadMapBytes(trailing)->MaxX(), 40);
}

// A stream over the start-up map whose reader runs out of memory at a byte.
class MemoryRunsOut : public platform::Stream {
 public:
  // Pass at most 87, the size of the record: at_ is the only bound that DoRead tests before it
  // copies.
  explicit MemoryRunsOut(std::int64_t at) : bytes_(StartUpMap()), at_(at) {}
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  std::int64_t Position() const override { return position_; }

 protected:
  std::size_t DoRead(void* buffer, std::size_t count) override {
    // Throwing before the position moves leaves Position at the start of the failed read, which is
    // the offset the error reports.
    if (position_ + static_cast<std::int64_t>(count) > at_) throw std::bad_alloc();
    std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += static_cast<std::int64_t>(count);
    return count;
  }
  // Takes no bytes, since the test only reads from this stream.
  std::size_t DoWrite(const void*, std::size_t) override { return 0; }

 private:
  Bytes bytes_;
  std::int64_t at_;
  std::int64_t position_ = 0;
};

TEST(ReadMap, MemoryRunningOutIsAMapFileErrorThatSaysWhere) {
  testing_support::RegisterMapTestClasses();
  // The fields up to the location size fill bytes 0 to 37. The next read, the 4-byte name length
  // of the axes record, would end at 42, past 40, so the failure is reported at 38.
  MemoryRunsOut stream(40);
  try {
    ReadMap(stream);
    FAIL() << "read";
  } catch (const MapFileError& e) {
    EXPECT_STREQ(e.what(), "Not enough memory to hold the map (reading stopped at byte 38 of 87)");
    EXPECT_EQ(e.Offset(), 38);
  }
}

// The file holds exactly the bytes of Serialize, with nothing added around the record.
TEST(WriteMapFile, WritesTheRecordAndReadsBack) {
  MarkerMap editor;
  editor.map.Add(MarkerAt(3, 4));
  const std::string path = ::testing::TempDir() + "zr-map-file.zrm";
  WriteMapFile(editor.map, path);
  EXPECT_EQ(platform::ReadFileBytes(path), testing_support::Written(editor.map));
  EXPECT_EQ(ReadMapFile(path)->GetItem(0)->X(), 3);
  std::remove(path.c_str());
}

}  // namespace

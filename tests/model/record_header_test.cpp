/*
 * Pins down the header that TZRBaseClass puts before a record's own fields, and how classes are
 * matched and made by name. TZRProbe adds a single int32 after the header, so a header read too
 * long or too short shows up as a wrong value or as bytes left over. The last tests set the exact
 * name match of InheritsFromName against the looser lookup of CreateFromName, which needs its
 * classes registered first.
 */
#include <gtest/gtest.h>

#include "tests/support/bytes.h"
#include "zorvan-map/model/base_class.h"
#include "zorvan-map/model/container.h"
#include "zorvan-map/model/game_platform.h"
#include "zorvan-map/model/model_error.h"
#include "zorvan-map/platform/stream_atoms.h"

namespace {

using testing_support::Hex;

// A record with one int32 of its own after the header.
class TZRProbe : public TZRBaseClass {
  ZR_DECLARE_CLASS()

 public:
  void Serialize(platform::Stream& stream) const override {
    // The base goes first here and in Unserialize, because the header precedes the value in the
    // stream.
    TZRBaseClass::Serialize(stream);
    platform::WriteInt32(stream, value);
  }
  void Unserialize(platform::Stream& stream) override {
    TZRBaseClass::Unserialize(stream);
    platform::ReadInt32(stream, value);
  }
  std::int32_t value = 0;
};

ZR_DEFINE_CLASS(TZRProbe, &TZRBaseClass::Class(), platform::MakeInstance<TZRProbe>, nullptr)

TEST(RecordHeader, IsWrittenWithTheCurrentVersionAndTheId) {
  TZRProbe probe;
  probe.SetId(5);
  probe.value = 9;
  // In order: name length 8, the name, version 4, id 5, value 9, each number as four bytes with
  // the lowest first.
  EXPECT_EQ(testing_support::Written(probe),
            Hex("08 00 00 00 'TZRProbe' 04 00 00 00 05 00 00 00 09 00 00 00"));
}

// Versions 2, 4 and 7 carry an id; 1, 0 and -3 (FD FF FF FF) do not. Without one the id stays 0
// and the four bytes after the version are already the value 9.
TEST(RecordHeader, VersionDecidesWhetherAnIdFollows) {
  const struct {
    const char* bytes;
    std::int32_t version;
    std::int32_t id;
    std::int32_t value;
  } cases[] = {
      {"08 00 00 00 'TZRProbe' 04 00 00 00  05 00 00 00  09 00 00 00", 4, 5, 9},
      {"08 00 00 00 'TZRProbe' 02 00 00 00  05 00 00 00  09 00 00 00", 2, 5, 9},
      {"08 00 00 00 'TZRProbe' 07 00 00 00  05 00 00 00  09 00 00 00", 7, 5, 9},
      {"08 00 00 00 'TZRProbe' 01 00 00 00  09 00 00 00", 1, 0, 9},
      {"08 00 00 00 'TZRProbe' 00 00 00 00  09 00 00 00", 0, 0, 9},
      {"08 00 00 00 'TZRProbe' FD FF FF FF  09 00 00 00", -3, 0, 9},
  };
  for (const auto& c : cases) {
    TZRProbe probe;
    platform::MemoryStream stream(Hex(c.bytes));
    probe.Unserialize(stream);
    EXPECT_EQ(probe.Version(), c.version) << c.bytes;
    EXPECT_EQ(probe.Id(), c.id) << c.bytes;
    EXPECT_EQ(probe.value, c.value) << c.bytes;
    EXPECT_EQ(stream.Remaining(), 0) << c.bytes;
  }
}

TEST(RecordHeader, AnOlderRecordIsWrittenBackInTheCurrentVersion) {
  TZRProbe probe;
  platform::MemoryStream stream(Hex("08 00 00 00 'TZRProbe' 02 00 00 00 05 00 00 00 09 00 00 00"));
  probe.Unserialize(stream);
  // Version 2 was read, yet 4 is written: the version kept from reading does not steer writing.
  EXPECT_EQ(testing_support::Written(probe),
            Hex("08 00 00 00 'TZRProbe' 04 00 00 00 05 00 00 00 09 00 00 00"));
}

TEST(RecordHeader, AClassNameThatDiffersEvenInLetterCaseIsAFormatError) {
  for (const char* bytes : {"08 00 00 00 'TZRPROBE' 04 00 00 00 05 00 00 00",
                            "06 00 00 00 'TZRMap' 04 00 00 00 05 00 00 00"}) {
    TZRProbe probe;
    platform::MemoryStream stream(Hex(bytes));
    try {
      probe.Unserialize(stream);
      ADD_FAILURE() << "no error for " << bytes;
    } catch (const FormatError& e) {
      EXPECT_STREQ(e.what(), "TZRBaseClass.Unserialize: Неправильный формат файла (потока)");
    }
    // The name is checked before anything is stored, so a refused record leaves version and id at
    // their initial 0.
    EXPECT_EQ(probe.Version(), 0);
    EXPECT_EQ(probe.Id(), 0);
  }
}

TEST(RecordHeader, CurrentVersionIsFour) {
  EXPECT_EQ(TZRBaseClass::CurrentVersion(), 4);
}

TEST(InheritsFromName, WalksTheAncestryWithExactNames) {
  TZRContainer container;
  EXPECT_TRUE(InheritsFromName(container, "TZRContainer"));
  EXPECT_TRUE(InheritsFromName(container, "TZRCollection"));
  EXPECT_TRUE(InheritsFromName(container, "TZRBaseClass"));
  EXPECT_FALSE(InheritsFromName(container, "tzrcontainer"));
  EXPECT_FALSE(InheritsFromName(container, "TZRPlatform"));
}

TEST(CreateFromName, MakesRegisteredConcreteClassesOnly) {
  // Registering these two also brings in their ancestors, so TZRCollection and TZRBaseClass below
  // are refused although the registry knows them.
  platform::Classes().Register(TZRContainer::Class());
  platform::Classes().Register(TZRPlatform::Class());
  // Letter case does not matter when creating, unlike in InheritsFromName.
  EXPECT_STREQ(CreateFromName("tzrcontainer")->ClassName(), "TZRContainer");
  EXPECT_STREQ(CreateFromName("TZRPlatform")->ClassName(), "TZRPlatform");
  const struct {
    const char* name;
    const char* message;
  } refused[] = {
      {"TZRCollection", "Class TZRCollection not found"},
      {"TZRBaseClass", "Class TZRBaseClass not found"},
      {"TZRPointerCollection", "Class TZRPointerCollection not found"},
      {"TZRNothing", "Class TZRNothing not found"},
  };
  for (const auto& r : refused) {
    try {
      CreateFromName(r.name);
      ADD_FAILURE() << r.name << " was created";
    } catch (const platform::ClassNotFoundError& e) {
      EXPECT_STREQ(e.what(), r.message);
    }
  }
}

}  // namespace

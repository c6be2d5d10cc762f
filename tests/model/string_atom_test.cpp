#include "model/string_atom.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "tests/support/bytes.h"

namespace {

using testing_support::Hex;

TEST(StringAtom, IsALengthThenTheBytes) {
  const struct {
    std::string text;
    testing_support::Bytes bytes;
  } cases[] = {
      {"", Hex("00 00 00 00")},
      {"abc", Hex("03 00 00 00 61 62 63")},
      {"TZRMap", Hex("06 00 00 00 'TZRMap'")},
  };
  for (const auto& c : cases) {
    platform::MemoryStream out;
    WriteString(c.text, out);
    EXPECT_EQ(out.Bytes(), c.bytes) << c.text;
    platform::MemoryStream in(c.bytes);
    EXPECT_EQ(ReadString(in), c.text);
    EXPECT_EQ(in.Remaining(), 0);
  }
}

TEST(StringAtom, ANegativeLengthReadsAsEmptyAndConsumesOnlyTheLength) {
  platform::MemoryStream in(Hex("FE FF FF FF 61 62"));
  EXPECT_EQ(ReadString(in), "");
  EXPECT_EQ(in.Position(), 4);
}

TEST(StringAtom, ACutStringFailsBeforeAllocating) {
  const testing_support::Bytes cut[] = {
      Hex("03 00 00 00 61 62"),  // text cut short
      Hex("FF FF FF 7F 61"),     // a length no stream here could hold
      Hex("03 00"),              // the length itself cut short
      Hex(""),
  };
  for (const auto& bytes : cut) {
    platform::MemoryStream in(bytes);
    EXPECT_THROW(ReadString(in), platform::StreamReadError) << testing_support::Dump(bytes);
  }
}

}  // namespace

/*
 * Tests the string atom, a four-byte length followed by the text, through writing, reading and
 * comparing. The plain tests use memory streams with whole, negative and cut lengths. The
 * WhereverHeld fixture then puts one atom behind the same padding in three kinds of stream, so
 * that ReadString and ReadStringEquals must give the same result and stop at the same place in
 * each.
 */
#include "zorvan-map/model/string_atom.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/support/bytes.h"
#include "zorvan-map/platform/byte_span_stream.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_read_stream.h"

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
    // StringAtomBytes must build the same bytes that WriteString puts in a stream.
    const std::string atom = StringAtomBytes(c.text);
    EXPECT_EQ(testing_support::Bytes(atom.begin(), atom.end()), c.bytes) << c.text;
  }
}

TEST(StringAtom, ANegativeLengthReadsAsEmptyAndConsumesOnlyTheLength) {
  // FE FF FF FF is -2, so the two text bytes stay unread and the position stops at 4.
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

// The same string atom, after `before` bytes, read from memory where the
// stream holds it, from a stream that copies it out, and from a file whose
// buffer ends inside it.
class WhereverHeld : public ::testing::Test {
 protected:
  static constexpr std::size_t kFileBuffer = std::size_t{1} << 20;

  void TearDown() override { std::remove(path_.c_str()); }

  // Refills bytes_ and the file on each call, so streams from an earlier call must be done with by
  // then. bytes_ is a member because the span stream reads from it after this function returns.
  std::vector<std::unique_ptr<platform::Stream>> Streams(const testing_support::Bytes& atom) {
    // The padding ends three bytes short of the buffer size, so the atom's four-byte length is
    // itself split: three bytes before the boundary, one after.
    bytes_.assign(kFileBuffer - 3, 0x11);
    bytes_.insert(bytes_.end(), atom.begin(), atom.end());
    // One byte follows the atom, so a read that goes too far moves the position past size - 1
    // instead of hitting the end.
    bytes_.push_back(0x22);
    // The unnamed ofstream is destroyed at the end of this statement, which flushes and closes the
    // file before FileReadStream opens it.
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes_.data()),
               static_cast<std::streamsize>(bytes_.size()));
    std::vector<std::unique_ptr<platform::Stream>> streams;
    streams.push_back(std::make_unique<platform::ByteSpanStream>(bytes_));
    streams.push_back(std::make_unique<platform::MemoryStream>(bytes_));
    streams.push_back(std::make_unique<platform::FileReadStream>(path_));
    // Moves each stream past the padding, leaving it at the atom's first byte.
    for (auto& stream : streams) {
      testing_support::Bytes skipped(kFileBuffer - 3);
      stream->ReadBuffer(skipped.data(), skipped.size());
    }
    return streams;
  }

  testing_support::Bytes bytes_;
  // The process id keeps test processes running at the same time from sharing a file.
  std::string path_ =
      (std::filesystem::temp_directory_path() / ("zr-string-atom-" + std::to_string(::getpid())))
          .string();
};

TEST_F(WhereverHeld, ReadsAndComparesAlike) {
  // Hex 15 is 21, the length of the name.
  const testing_support::Bytes atom = Hex("15 00 00 00 'TZRWallPartsContainer'");
  for (auto& stream : Streams(atom)) {
    EXPECT_EQ(ReadString(*stream), "TZRWallPartsContainer");
    EXPECT_EQ(stream->Position(), static_cast<std::int64_t>(bytes_.size()) - 1);
  }
  const struct {
    std::string_view expected;
    bool equal;
  } cases[] = {
      {"TZRWallPartsContainer", true},
      {"TZRWallPartsContainex", false},
      {"TZRWall", false},
      {"", false},
  };
  for (const auto& c : cases) {
    for (auto& stream : Streams(atom)) {
      EXPECT_EQ(ReadStringEquals(*stream, c.expected), c.equal) << c.expected;
      // The whole string is taken, equal or not.
      EXPECT_EQ(stream->Position(), static_cast<std::int64_t>(bytes_.size()) - 1);
    }
  }
}

TEST_F(WhereverHeld, FailsAlikeWhenTheStringIsCut) {
  // The length claims 255 bytes, but only the three letters and the trailing byte remain. The
  // matching start must not hide the cut.
  for (auto& stream : Streams(Hex("FF 00 00 00 'TZR'"))) {
    EXPECT_THROW(ReadStringEquals(*stream, "TZR"), platform::StreamReadError);
  }
  // A length of -2 counts as the empty string, as it does in ReadString.
  for (auto& stream : Streams(Hex("FE FF FF FF"))) {
    EXPECT_TRUE(ReadStringEquals(*stream, ""));
  }
}

}  // namespace

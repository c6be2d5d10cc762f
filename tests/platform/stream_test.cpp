/*
 * Holds the reading and writing of fixed-size values, and the memory, byte span and file streams
 * that carry them, to exact bytes and error texts. Plain reads leave their field alone at the end
 * of the data and the stream notes it, while checked reads throw. The file tests work in a folder
 * made for each test, and the ReadAllBytes tests read from a socket that a second thread feeds.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "tests/support/bytes.h"
#include "zorvan-map/platform/byte_span_stream.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_stream.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/platform/stream_atoms.h"

namespace {

using testing_support::Hex;

TEST(StreamAtoms, AreWrittenLittleEndianWithoutPadding) {
  platform::MemoryStream stream;
  platform::WriteInt32(stream, 401);
  platform::WriteInt32(stream, -1);
  platform::WriteByte(stream, 0xF3);
  platform::WriteDouble(stream, 1.0);
  platform::WriteDouble(stream, -1.0);
  // 401 is 0x191, so its low byte 91 comes first. The doubles follow the single byte F3 directly,
  // and 1.0 and -1.0 differ only in their last byte, which holds the sign.
  EXPECT_EQ(stream.Bytes(), Hex("91 01 00 00  FF FF FF FF  F3"
                                "00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 F0 BF"));
}

TEST(StreamAtoms, ReadBackWhatWasWritten) {
  platform::MemoryStream stream(Hex("91 01 00 00  F3  00 00 00 00 00 00 F0 BF"));
  std::int32_t number = 0;
  std::uint8_t byte = 0;
  double real = 0;
  platform::ReadInt32(stream, number);
  platform::ReadByte(stream, byte);
  platform::ReadDouble(stream, real);
  EXPECT_EQ(number, 401);
  EXPECT_EQ(byte, 0xF3);
  EXPECT_EQ(real, -1.0);
  // The three reads take 4 + 1 + 8 bytes, all there are; reaching the end is not yet reading past
  // it.
  EXPECT_FALSE(stream.ReadPastEnd());
}

TEST(StreamAtoms, PlainReadsAtTheEndKeepTheFieldAndAreNoted) {
  platform::MemoryStream stream(Hex("01 02"));
  std::int32_t number = 77;
  platform::ReadInt32(stream, number);
  // Two bytes are there for a field of four, and they must not end up in half of it: the value
  // stays 77 as a whole.
  EXPECT_EQ(number, 77);
  EXPECT_TRUE(stream.ReadPastEnd());

  double real = 2.5;
  std::uint8_t byte = 9;
  platform::ReadDouble(stream, real);
  platform::ReadByte(stream, byte);
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(byte, 9);
}

TEST(StreamAtoms, CheckedReadsFailAtTheEnd) {
  platform::MemoryStream stream(Hex("01 02 03"));
  try {
    platform::ReadInt32Checked(stream);
    FAIL() << "no error";
  } catch (const platform::StreamReadError& e) {
    EXPECT_STREQ(e.what(), "Stream read error");
  }
}

TEST(MemoryStream, WritesGrowAndOverwrite) {
  platform::MemoryStream stream;
  stream.WriteBuffer("abcd", 4);
  stream.Seek(1);
  stream.WriteBuffer("XY", 2);
  // Writing in the middle replaces bytes without cutting off what follows, so the "d" stays and is
  // the one byte remaining.
  EXPECT_EQ(stream.Bytes(), Hex("'aXYd'"));
  EXPECT_EQ(stream.Position(), 3);
  EXPECT_EQ(stream.Remaining(), 1);
}

TEST(ByteSpanStream, ReadsTheBytesWhereTheyAreAndWritesNothing) {
  const auto bytes = Hex("91 01 00 00 F3");
  platform::ByteSpanStream stream(bytes);
  EXPECT_EQ(platform::ReadInt32Checked(stream), 401);
  EXPECT_THROW(platform::WriteInt32(stream, 1), platform::StreamWriteError);
  // The refused write must not move the position: F3 is still to be read.
  EXPECT_EQ(stream.Remaining(), 1);
  EXPECT_EQ(bytes, Hex("91 01 00 00 F3"));
}

TEST(NestingScope, RefusesDepthBeyondTheLimit) {
  platform::MemoryStream stream;
  std::vector<std::unique_ptr<platform::Stream::NestingScope>> scopes;
  for (int i = 0; i < platform::Stream::kMaxNesting; ++i) {
    scopes.push_back(std::make_unique<platform::Stream::NestingScope>(stream));
  }
  EXPECT_THROW(platform::Stream::NestingScope extra(stream), platform::NestingError);
  scopes.pop_back();
  // With one scope gone there is room for exactly one more. This also shows that the refused scope
  // above left no level counted, or this one would be refused too.
  EXPECT_NO_THROW(platform::Stream::NestingScope again(stream));
}

class FileStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zr-stream-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string PathOf(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(FileStreamTest, WritesAFileThatReadsBackWhole) {
  const std::string path = PathOf("map.zrm");
  {
    auto stream = platform::FileStream::Create(path);
    std::vector<std::uint8_t> big(200000, 0x5A);
    stream->WriteBuffer(big.data(), big.size());
    platform::WriteInt32(*stream, 401);
    stream->Close();
  }
  const auto bytes = platform::ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 200004u);
  EXPECT_EQ(bytes[199999], 0x5A);
  // The first byte of 401 comes right after the 200000 bytes of the block, so the small write
  // neither overtook the large one nor was lost on closing.
  EXPECT_EQ(bytes[200000], 0x91);
}

TEST_F(FileStreamTest, AFullDiskFailsTheWriteInsteadOfLosingItSilently) {
  auto stream = platform::FileStream::Create("/dev/full");
  platform::WriteInt32(*stream, 1);
  // The device /dev/full can be opened but fails writes for lack of space. The four bytes are
  // accepted above and the failure comes out only here, so a caller has to call Close to learn
  // whether the data was written.
  EXPECT_THROW(stream->Close(), platform::StreamWriteError);
  EXPECT_NE(stream->ErrorCode(), 0);
}

TEST_F(FileStreamTest, OnlyRegularFilesAreRead) {
  const std::string fifo = PathOf("fifo");
  // Nothing ever writes to this pipe, so an ordinary blocking open for reading would wait forever.
  // /dev/zero in the table has the opposite trouble, as it never ends.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {PathOf("missing.zrm"),
       "Cannot open file \"" + PathOf("missing.zrm") + "\". No such file or directory"},
      {dir_.string(), "Cannot open file \"" + dir_.string() + "\". Is a directory"},
      {fifo, "Cannot open file \"" + fifo + "\". Not a regular file"},
      {"/dev/zero", "Cannot open file \"/dev/zero\". Not a regular file"},
  };
  for (const auto& c : cases) {
    try {
      platform::ReadFileBytes(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const platform::FileError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST_F(FileStreamTest, AFileOverTheLimitIsRefusedBeforeItIsRead) {
  const std::string path = PathOf("huge.zrm");
  platform::FileStream::Create(path)->Close();
  // Growing an empty file gives it a size one byte over the limit without a gigabyte being
  // written.
  std::filesystem::resize_file(path, platform::kMaxReadBytes + 1);
  try {
    platform::ReadFileBytes(path);
    FAIL() << "read";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(e.what(), "Cannot read file \"" + path +
                            "\". It holds more than 1073741824 bytes, the most that is read");
  }
}

// Standard input may be a pipe that never ends.
TEST(ReadAllBytes, StopsAnEndlessStreamAtTheLimit) {
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  std::thread endless([writer = ends[1]] {
    const std::vector<std::uint8_t> chunk(4096, 0x5A);
    // When the reading end is closed, MSG_NOSIGNAL makes send return an error, which ends the
    // loop; without it, a signal would end the whole test program.
    while (::send(writer, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
    }
    ::close(writer);
  });
  try {
    platform::ReadAllBytes(ends[0], "standard input", 1 << 20);
    ADD_FAILURE() << "read to the end";
  } catch (const platform::FileError& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot read file \"standard input\". It holds more than 1048576 bytes, the most "
                 "that is read");
  }
  ::close(ends[0]);
  // The join has to come after the reading end is closed. Before that the thread may be waiting in
  // send on a full socket, and neither side would go on.
  endless.join();
}

TEST(ReadAllBytes, TakesAStreamUpToTheLimitWhole) {
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  // The sending runs on its own thread because the socket may not hold 100000 bytes at once, and
  // send would then wait for a reader that has not started.
  std::thread writer([writer = ends[1]] {
    const std::vector<std::uint8_t> bytes(100000, 0x5A);
    ::send(writer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    ::close(writer);
  });
  // The stream holds exactly as many bytes as the limit, which must still count as within it; only
  // a further byte is too many.
  EXPECT_EQ(platform::ReadAllBytes(ends[0], "standard input", 100000),
            std::vector<std::uint8_t>(100000, 0x5A));
  ::close(ends[0]);
  writer.join();
}

TEST_F(FileStreamTest, CreatingInAMissingFolderFails) {
  // Create makes the file but not the folders above it.
  EXPECT_THROW(platform::FileStream::Create(PathOf("no/such/dir.zrm")), platform::FileError);
}

}  // namespace

/*
 * Reads files through a buffered stream and holds the result against the bytes written to them.
 * The fixture gives each test a folder of its own, and FileOf fills a file there while keeping the
 * same bytes in memory to compare with. Errors on opening are compared with those of
 * ReadFileBytes, so both ways of reading have to refuse the same paths in the same words.
 */
#include "zorvan-map/platform/file_read_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_stream.h"

namespace {

class FileReadStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zr-read-stream-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string PathOf(const char* name) const { return (dir_ / name).string(); }

  // A file of `size` bytes, each the low byte of a number that grows with
  // its offset.
  std::string FileOf(std::size_t size) {
    bytes_.resize(size);
    // The second term shifts the pattern every 251 bytes, since i * 7 alone repeats every 256:
    // offset 0 holds 0 and offset 256 holds 1. Bytes 1 MiB apart differ too, so a block given
    // twice or skipped shows in the compare.
    for (std::size_t i = 0; i < size; ++i) bytes_[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    const std::string path = PathOf("data.bin");
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(size));
    return path;
  }

  std::filesystem::path dir_;
  std::vector<std::uint8_t> bytes_;
};

// Reads of every length, one longer than the buffer among them, cross the
// points where the buffer is filled again.
TEST_F(FileReadStreamTest, ReadsTheFileAsItIsWhereverTheBufferEnds) {
  const std::string path = FileOf((std::size_t{3} << 20) + 12345);
  platform::FileReadStream stream(path);
  std::vector<std::int64_t> told;
  stream.OnProgress([&](std::int64_t done, std::int64_t total) {
    EXPECT_EQ(total, static_cast<std::int64_t>(bytes_.size()));
    told.push_back(done);
  });
  EXPECT_EQ(stream.Size(), static_cast<std::int64_t>(bytes_.size()));
  const std::size_t lengths[] = {1, 3, 7, 0, 4096, (std::size_t{1} << 20) + 5, 64};
  std::vector<std::uint8_t> read;
  for (std::size_t i = 0; read.size() < bytes_.size(); ++i) {
    std::vector<std::uint8_t> piece(lengths[i % std::size(lengths)]);
    const std::size_t got = stream.Read(piece.data(), piece.size());
    read.insert(read.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
    ASSERT_EQ(stream.Position(), static_cast<std::int64_t>(read.size()));
    // A length of 0 does not end the loop, as 0 is not less than 0. In the third round the read of
    // 1048581 bytes finds 1048462 left; it comes back short and is the read that goes past the
    // end.
    if (got < piece.size()) break;
  }
  EXPECT_EQ(read, bytes_);
  EXPECT_TRUE(stream.ReadPastEnd());
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_EQ(told.back(), static_cast<std::int64_t>(bytes_.size()));
}

TEST_F(FileReadStreamTest, AReadOfTheLastByteDoesNotReadPastTheEnd) {
  platform::FileReadStream stream(FileOf(10));
  std::uint8_t all[10];
  stream.ReadBuffer(all, sizeof all);
  EXPECT_FALSE(stream.ReadPastEnd());
  // Taking exactly 10 of 10 bytes only reaches the end; it takes one more read, which gets
  // nothing, to mark it as passed.
  EXPECT_EQ(stream.Read(all, 1), 0u);
  EXPECT_TRUE(stream.ReadPastEnd());
}

TEST_F(FileReadStreamTest, OpensWhatReadFileBytesOpensWithTheSameErrors) {
  const std::string fifo = PathOf("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = PathOf("huge.zrm");
  platform::FileStream::Create(huge)->Close();
  std::filesystem::resize_file(huge, platform::kMaxReadBytes + 1);
  for (const std::string& path :
       {PathOf("missing.zrm"), dir_.string(), fifo, std::string("/dev/zero"), huge}) {
    std::string expected;
    try {
      platform::ReadFileBytes(path);
    } catch (const platform::FileError& e) {
      expected = e.what();
    }
    try {
      platform::FileReadStream stream(path);
      ADD_FAILURE() << path << " was opened";
    } catch (const platform::FileError& e) {
      EXPECT_EQ(e.what(), expected);
    }
  }
}

TEST_F(FileReadStreamTest, TheProgressMayStopTheReading) {
  // A type of its own shows that the exception comes out of Read unchanged, neither swallowed nor
  // wrapped on the way.
  struct Stopped {};
  platform::FileReadStream stream(FileOf(100));
  stream.OnProgress([](std::int64_t, std::int64_t) { throw Stopped(); });
  std::uint8_t byte;
  EXPECT_THROW(stream.Read(&byte, 1), Stopped);
}

}  // namespace

#include "zorvan-map/platform/descriptor_read_stream.h"

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "zorvan-map/platform/error.h"

namespace {

using platform::DescriptorReadStream;

// The low byte of a number that grows with the offset.
std::uint8_t ByteAt(std::size_t offset) {
  return static_cast<std::uint8_t>(offset * 7 + offset / 251);
}

// A socket standing in for a pipe: `size` bytes, or without end.
class Feeder {
 public:
  explicit Feeder(std::optional<std::size_t> size) {
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_), 0);
    writer_ = std::thread([writer = ends_[1], size] {
      std::vector<std::uint8_t> chunk(4096);
      for (std::size_t sent = 0; !size || sent < *size; sent += chunk.size()) {
        chunk.resize(size ? std::min<std::size_t>(4096, *size - sent) : 4096);
        for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = ByteAt(sent + i);
        if (::send(writer, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) break;
      }
      ::close(writer);
    });
  }
  ~Feeder() {
    ::close(ends_[0]);
    writer_.join();
  }
  int Reading() const { return ends_[0]; }

 private:
  int ends_[2];
  std::thread writer_;
};

// A pipe's size is known only at its end; a length that promises more than
// follows is found out by reading ahead, and what was read ahead is read
// after all.
TEST(DescriptorReadStream, APipeIsReadAsItComes) {
  Feeder feeder(200000);
  DescriptorReadStream stream(feeder.Reading(), "standard input");
  EXPECT_EQ(stream.Size(), -1);
  std::uint8_t first[10];
  stream.ReadBuffer(first, sizeof first);
  EXPECT_EQ(first[9], ByteAt(9));
  EXPECT_EQ(stream.Size(), -1) << "not read to its end";
  EXPECT_TRUE(stream.Holds(150000));
  EXPECT_FALSE(stream.Holds(200000 - 10 + 1));
  EXPECT_EQ(stream.Size(), 200000);
  EXPECT_EQ(stream.Position(), 10);
  std::vector<std::uint8_t> rest(200000 - 10);
  stream.ReadBuffer(rest.data(), rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) ASSERT_EQ(rest[i], ByteAt(i + 10)) << i;
  EXPECT_FALSE(stream.ReadPastEnd());
  std::uint8_t more;
  EXPECT_EQ(stream.Read(&more, 1), 0u);
  EXPECT_TRUE(stream.ReadPastEnd());
}

// An endless stream answers its first bytes at once and fails at the limit
// only when it is read that far.
TEST(DescriptorReadStream, AnEndlessStreamFailsAtTheLimit) {
  Feeder feeder(std::nullopt);
  DescriptorReadStream stream(feeder.Reading(), "standard input", 1 << 20);
  std::uint8_t first[4];
  stream.ReadBuffer(first, sizeof first);
  EXPECT_EQ(first[3], ByteAt(3));
  const char* message =
      "Cannot read file \"standard input\". It holds more than 1048576 bytes, the most that is "
      "read";
  try {
    stream.SkipRest();
    ADD_FAILURE() << "read to the end";
  } catch (const platform::FileError& e) {
    EXPECT_STREQ(e.what(), message);
  }
  Feeder again(std::nullopt);
  DescriptorReadStream ahead(again.Reading(), "standard input", 1 << 20);
  EXPECT_THROW(ahead.Holds(2 << 20), platform::FileError);
}

// A file given as standard input tells its size from where it stands.
TEST(DescriptorReadStream, ARegularFileTellsItsSizeAtOnce) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::vector<std::uint8_t> bytes(5000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = ByteAt(i);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::fflush(file);
  ASSERT_EQ(::lseek(::fileno(file), 1000, SEEK_SET), 1000);
  {
    DescriptorReadStream stream(::fileno(file), "standard input");
    EXPECT_EQ(stream.Size(), 4000);
    EXPECT_EQ(stream.Remaining(), 4000);
    std::uint8_t byte;
    stream.ReadBuffer(&byte, 1);
    EXPECT_EQ(byte, ByteAt(1000));
    stream.SkipRest();
  }
  ASSERT_EQ(::lseek(::fileno(file), 0, SEEK_SET), 0);
  EXPECT_THROW(DescriptorReadStream(::fileno(file), "standard input", 4999), platform::FileError);
  std::fclose(file);
}

}  // namespace

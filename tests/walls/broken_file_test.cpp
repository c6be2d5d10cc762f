// Damaged map files of every kind are refused with the model's message and
// where reading stopped; nothing crashes, hangs or eats memory.
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "tests/support/bytes.h"
#include "tests/tools/map_files.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_stream.h"
#include "zorvan-map/walls/registration.h"

namespace {

using testing_support::Bytes;
using testing_support::Hex;

// Cuts the example to each prefix, from 0 bytes up to one byte short of the whole, so the empty
// file is covered and each field is broken off at least once.
TEST(BrokenFiles, ACutAtAnyByteOfAWorkedExampleIsRefused) {
  RegisterZorvanClasses();
  const Bytes whole = testing_support::OneWallMapFile();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(length));
    try {
      ReadMapBytes(cut);
      ADD_FAILURE() << "a file cut at " << length << " was read";
    } catch (const MapFileError& e) {
      // The reported offset may equal the length, when reading stops right at the end of the data,
      // but may not lie past it.
      EXPECT_LE(e.Offset(), static_cast<std::int64_t>(length));
      // The message must give the size of the cut file: a cut at 40 needs " of 40)" in the text,
      // and the closing bracket keeps 40 from matching 400.
      EXPECT_NE(std::string(e.what()).find(" of " + std::to_string(length) + ")"),
                std::string::npos)
          << e.what();
    }
  }
}

TEST(BrokenFiles, EachKindOfDamageGivesItsOwnMessage) {
  RegisterZorvanClasses();
  // Eighteen bytes: a little-endian name length of 6, the name, then two 4-byte values. What a row
  // appends therefore starts at offset 18, with the child count.
  const std::string map_head = "06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00";
  // A child is introduced by its class name and repeats that name at the head of its own record,
  // which is why TZRWall and TZRUnit appear twice. The TZRPlatform and TZRDrawMapObject rows end
  // after the first name, so the refusal has to come from the name alone, before any of the
  // child's record is read.
  const struct {
    const char* what;
    Bytes bytes;
    std::string message;
  } cases[] = {
      {"wrong class name", Hex("06 00 00 00 'TZRMAP' 04 00 00 00"),
       "TZRBaseClass.Unserialize: Неправильный формат файла (потока)"},
      {"huge name length", Hex("FF FF FF 7F 'TZRMap'"), "Stream read error"},
      {"huge child count", Hex(map_head + "FF FF FF 7F 00 00 00 00"), "Stream read error"},
      {"map inside a map",
       Hex(map_head + "00 00 00 00 00 00 00 00 06 00 00 00 'TZRMap'" + map_head),
       "TZRBaseClass.Unserialize: Неправильный формат файла (потока)"},
      {"platform inside a wall",
       Hex(map_head +
           "00 00 00 00 00 00 00 00 07 00 00 00 'TZRWall' 07 00 00 00 'TZRWall' 04 00 00 00"
           "00 00 00 00 00 00 00 00 00 00 00 00"
           "15 00 00 00 'TZRWallPartsContainer' 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
           "0B 00 00 00 'TZRPlatform'"),
       "TZRBaseClass.Unserialize: Неправильный формат файла (потока)"},
      {"abstract class as a child",
       Hex(map_head + "00 00 00 00 00 00 00 00 10 00 00 00 'TZRDrawMapObject'"),
       "Class TZRDrawMapObject not found"},
      {"unit without its doubles",
       Hex(map_head + "00 00 00 00 00 00 00 00 07 00 00 00 'TZRUnit' 07 00 00 00 'TZRUnit'"
                      "04 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00"),
       "Stream read error"},
  };
  for (const auto& c : cases) {
    try {
      // FF FF FF 7F is 2147483647, far more than the few bytes that follow it, so both rows with a
      // huge number must end in a read error.
      ReadMapBytes(c.bytes);
      ADD_FAILURE() << c.what << ": read";
    } catch (const MapFileError& e) {
      EXPECT_EQ(e.ModelMessage(), c.message) << c.what;
    }
  }
}

TEST(BrokenFiles, NegativeCountsMeanNoChildren) {
  RegisterZorvanClasses();
  Bytes negative = testing_support::StartUpMapFile();
  // Offset 18 holds the lowest byte of the little-endian child count. The sign sits in the highest
  // byte, which stays as the start-up file has it, so the test depends on that count being
  // negative already.
  negative[18] = 0x85;
  EXPECT_EQ(ReadMapBytes(negative)->Count(), 0);
}

TEST(BrokenFiles, RecordsNestedBeyondTheLimitAreRefusedClearly) {
  RegisterZorvanClasses();
  Bytes nested;
  const int depth = 5000;
  for (int i = 0; i < depth; ++i) {
    // Each level is 48 bytes: a container's own record followed by the class name of its child.
    // The next level supplies that child's record, so the levels chain without any closing bytes.
    const Bytes level =
        Hex("0C 00 00 00 'TZRContainer' 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
            "0C 00 00 00 'TZRContainer'");
    nested.insert(nested.end(), level.begin(), level.end());
  }
  platform::MemoryStream stream(nested);
  TZRContainer container;
  try {
    // Reads straight from the stream into a container, because the data begins with a container
    // record and not with a map.
    container.Unserialize(stream);
    FAIL() << "read";
  } catch (const platform::NestingError& e) {
    EXPECT_STREQ(e.what(), "Records are nested deeper than 64 levels");
  }
}

// Writing is refused at whichever byte the disk fills up; the file that was
// there stays as it was.
TEST(SavingFaults, ADiskFullAtAnyByteKeepsThePreviousFile) {
  RegisterZorvanClasses();
  const auto map = ReadMapBytes(testing_support::OneWallMapFile());
  // The process id keeps test runs going on at the same time out of each other's directory, which
  // the entry count below relies on.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zr-disk-full-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "map.zrm").string();
  const Bytes previous = testing_support::StartUpMapFile();

  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error, which stands in for a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Samples every seventh limit: 0, 7, 14 and so on, below the size of the example.
  for (rlim_t limit = 0; limit < testing_support::OneWallMapFile().size(); limit += 7) {
    {
      rlimit unlimited = saved;
      setrlimit(RLIMIT_FSIZE, &unlimited);
      platform::FileStream::Create(path)->WriteBuffer(previous.data(), previous.size());
    }
    // Copying the saved limits keeps the hard limit unchanged. Only the soft one is lowered, since
    // an unprivileged process could not raise a lowered hard limit again.
    rlimit full = saved;
    full.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &full);
    try {
      WriteMapFile(*map, path);
      ADD_FAILURE() << "saved with a disk full at " << limit;
    } catch (const platform::FileError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // The limit applies to the whole process, so it is lifted before the next round has to write
    // the previous file again.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(platform::ReadFileBytes(path), previous) << "limit " << limit;
    // The one entry allowed is the target itself; a temporary file left by the failed save would
    // make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "litter";
  }
  std::filesystem::remove_all(dir);
}

// A stream that refuses every byte from a given one on.
class FailingStream : public platform::Stream {
 public:
  // The argument is the number of bytes accepted before writes start to fall short.
  explicit FailingStream(std::int64_t fail_at) : fail_at_(fail_at) {}
  std::int64_t Size() const override { return written_; }
  std::int64_t Position() const override { return written_; }

 protected:
  std::size_t DoRead(void*, std::size_t) override { return 0; }
  std::size_t DoWrite(const void*, std::size_t count) override {
    // A write that crosses the boundary is accepted in part: with fail_at_ 10 and 8 bytes written,
    // a request for 4 takes 2, and the next one takes 0. The stream throws nothing itself, so the
    // short count is the only sign of failure.
    const std::int64_t room = fail_at_ - written_;
    const std::size_t done =
        room <= 0 ? 0 : std::min<std::size_t>(count, static_cast<std::size_t>(room));
    written_ += static_cast<std::int64_t>(done);
    return done;
  }

 private:
  std::int64_t fail_at_;
  std::int64_t written_ = 0;
};

TEST(SavingFaults, NoFailedWriteGoesUnnoticed) {
  RegisterZorvanClasses();
  const auto map = ReadMapBytes(testing_support::OneWallMapFile());
  // The map serializes to 167 bytes, so the loop puts the failure at each of them in turn, from 0
  // to 166.
  for (std::int64_t fail_at = 0; fail_at < 167; ++fail_at) {
    FailingStream stream(fail_at);
    EXPECT_THROW(map->Serialize(stream), platform::StreamWriteError) << fail_at;
  }
  // Room for exactly 167 bytes is enough, which pins the size used as the loop's bound: a change
  // of format that adds bytes fails here.
  FailingStream roomy(167);
  EXPECT_NO_THROW(map->Serialize(roomy));
}

}  // namespace

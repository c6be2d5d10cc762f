/*
 * Saves files into a real folder under the system's temporary directory and checks that the target
 * ends up either wholly new or untouched, with no stray file beside it. AtomicFileTest covers a
 * plain target. SaveCaseTest runs one test body over a table of rows: a row first arranges its
 * target, then the folder is listed and the expected message completed, then the save runs under
 * an optional size limit, and last the result, the names and the row's own check are compared.
 * Undo steps registered on the way run in TearDown, before the folder is deleted.
 */
#include "zorvan-map/platform/atomic_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "tests/support/bytes.h"
#include "zorvan-map/platform/error.h"

namespace {

// A test starts with a folder that holds exactly one file, map.zrm with the text "previous", so a
// count of 1 afterwards shows that no temporary file stayed.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep apart tests that run at the same time.
    dir_ = std::filesystem::temp_directory_path() /
           ("zr-atomic-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    target_ = (dir_ / "map.zrm").string();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the test body reads or replaces it.
    std::ofstream(target_) << "previous";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A missing file reads as empty text, so a lost target shows up as a failed comparison and not
  // as an exception.
  std::string Content() const {
    std::ifstream in(target_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts by walking from the first entry to the default-constructed end iterator. Names that
  // begin with a dot count too, so a hidden temporary file would be noticed.
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }

  std::filesystem::path dir_;
  std::string target_;
};

TEST_F(AtomicFileTest, ReplacesTheTargetWholeOnSuccess) {
  platform::WriteFileAtomically(target_, [](platform::Stream& s) { s.WriteBuffer("new map", 7); });
  EXPECT_EQ(Content(), "new map");
  EXPECT_EQ(FilesInFolder(), 1u);
}

// The writer fails after it has handed over four bytes. The stream error it throws must reach the
// caller as a FileError whose message names the target.
TEST_F(AtomicFileTest, AFailedWriteLeavesThePreviousFileAndNoLitter) {
  try {
    platform::WriteFileAtomically(target_, [](platform::Stream& s) {
      s.WriteBuffer("half", 4);
      throw platform::StreamWriteError();
    });
    // FAIL returns from the test, so the checks below run only after an exception was caught.
    FAIL() << "no error";
  } catch (const platform::FileError& e) {
    EXPECT_NE(std::string(e.what()).find(target_), std::string::npos) << e.what();
  }
  EXPECT_EQ(Content(), "previous");
  EXPECT_EQ(FilesInFolder(), 1u);
}

// An error that has nothing to do with the stream must also reach the caller. The check accepts
// classes derived from Error, so it does not pin down the exact type.
TEST_F(AtomicFileTest, AnyOtherFailureOfTheWriterAlsoKeepsThePreviousFile) {
  EXPECT_THROW(platform::WriteFileAtomically(target_,
                                             [](platform::Stream& s) {
                                               s.WriteBuffer("half", 4);
                                               throw platform::Error("model refused");
                                             }),
               platform::Error);
  EXPECT_EQ(Content(), "previous");
  EXPECT_EQ(FilesInFolder(), 1u);
}

// The mode is 0640, which differs from the 0644 that a plain create gives under the common mask
// 022, so a replacement made with default permissions would be noticed.
TEST_F(AtomicFileTest, KeepsTheModeOfTheFileItReplaces) {
  std::filesystem::permissions(target_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::owner_write |
                                            std::filesystem::perms::group_read);
  platform::WriteFileAtomically(target_, [](platform::Stream& s) { s.WriteBuffer("x", 1); });
  EXPECT_EQ(std::filesystem::status(target_).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

// The constructor itself must throw: no stream is asked for and nothing is written first.
TEST_F(AtomicFileTest, AFolderThatDoesNotExistIsReported) {
  EXPECT_THROW(platform::AtomicFile((dir_ / "none" / "x.zrm").string()), platform::FileError);
}

using testing_support::Bytes;

// What every save writes: more than the file stream holds in its buffer.
const Bytes& NewBytes() {
  static const Bytes bytes = [] {
    Bytes pattern(100000);
    // The period 251 is no divisor of usual block sizes, so a block that is repeated or misplaced
    // changes the content: byte 4096 is 4096 % 251 = 80, not 0 as at the start.
    for (std::size_t i = 0; i < pattern.size(); ++i)
      pattern[i] = static_cast<std::uint8_t>(i % 251);
    return pattern;
  }();
  return bytes;
}

// Eight bytes, which differ from the new content in both length and value, so a mix of old and new
// cannot pass for either.
const Bytes kPrevious = {'p', 'r', 'e', 'v', 'i', 'o', 'u', 's'};

void WriteNewBytes(platform::Stream& stream) {
  stream.WriteBuffer(NewBytes().data(), NewBytes().size());
}

// Files grow no larger than the limit while it stands; the system refuses
// the write as a full disk would.
class FileSizeLimit {
 public:
  // Without a value the object does nothing, so rows with and without a limit can share the same
  // test body.
  explicit FileSizeLimit(std::optional<rlim_t> bytes) : active_(bytes.has_value()) {
    if (!active_) return;
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error code instead. This must come before the limit is lowered.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without special rights.
    limit.rlim_cur = *bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A copy would restore the limit and the signal handler a second time, possibly while another
  // limit stands.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    if (!active_) return;
    // The limit goes before the handler comes back, so no write in between can meet the default,
    // deadly action of the signal.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  bool active_;
  rlimit saved_{};
  void (*signal_)(int) = SIG_DFL;
};

// How a save must end: written (whole or in place), or refused with a message
// in which {path} is the name saved, {folder} the test's folder and
// {plain write} what the system says to a plain open for writing.
struct Outcome {
  // Decides which other field counts: in_place is compared only for a save that succeeds, refusal
  // only for one that is refused.
  bool saved;
  platform::InPlaceReason in_place;
  std::string refusal;
};

Outcome Saved(platform::InPlaceReason in_place) {
  return {true, in_place, ""};
}

Outcome Refused(std::string message) {
  return {false, platform::InPlaceReason::kNone, std::move(message)};
}

// The fixture takes SaveCase as its parameter and the functions in SaveCase take the fixture, so
// one of the two has to be declared ahead.
class SaveCaseTest;

// One row of the table. Its file names are relative to the test's folder.
struct SaveCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores only.
  const char* name;
  // Prepares the folder; answers why the case cannot be made here, if so.
  std::function<std::optional<std::string>(SaveCaseTest&)> arrange;
  std::string saved;    // the name given to the writer
  // Differs from the saved name when that is a link: saving link.zrm puts the bytes into real.zrm.
  // It is empty, and not read, for a refused save.
  std::string written;  // the name whose file holds the new bytes when saved
  Outcome outcome;
  // Holds during the save alone, neither while the row is arranged nor while it is checked.
  std::optional<rlim_t> size_limit;
  // What else must hold afterwards.
  std::function<void(SaveCaseTest&)> check;
};

// GoogleTest finds this overload through the argument's namespace. Without it a failure would show
// the row as raw bytes.
void PrintTo(const SaveCase& row, std::ostream* out) {
  *out << row.name;
}

// Offers the rows what they need to build and inspect their targets. The members are public
// because the lambdas in the table are not part of the class.
class SaveCaseTest : public ::testing::TestWithParam<SaveCase> {
 public:
  void SetUp() override {
    // For a row of the table the test's name contains a slash, as in ".../SymbolicLink", so the
    // path gains a level and needs create_directories, which makes missing parents too.
    dir_ = std::filesystem::temp_directory_path() /
           ("zr-save-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left; its names would otherwise mix
    // with this test's.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // Newest first, so that a later step is taken back before the one it builds on. It must
    // precede the removal: an immutable file, a locked folder or a mount would make remove_all
    // fail.
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) (*undo)();
    std::filesystem::remove_all(dir_);
  }

  static bool Root() { return ::geteuid() == 0; }

  std::string Folder() const { return dir_.string(); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Opening the stream empties an existing file, so the bytes given become the whole content.
  void Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  Bytes Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // The target is stored as given and need not exist, which lets rows build dangling links and
  // loops. A relative target counts from the folder that holds the link.
  void Link(const std::string& to, const std::string& name) const {
    std::filesystem::create_symlink(to, Path(name));
  }
  // The type is asked first because read_symlink throws for anything that is not a link, such as a
  // link that a save replaced by a file.
  bool IsLinkTo(const std::string& name, const std::string& to) const {
    return std::filesystem::is_symlink(Path(name)) &&
           std::filesystem::read_symlink(Path(name)) == to;
  }
  void MakeFolder(const std::string& name) const { std::filesystem::create_directory(Path(name)); }
  // Every name in the folder and below it.
  std::set<std::string> Names() const {
    // Names are kept relative, such as "maps/real.zrm", and in a set, because the order of
    // directory entries is not defined. Links to folders are listed but not entered.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
      names.insert(entry.path().lexically_relative(dir_).string());
    }
    return names;
  }
  // Whether a plain open for writing is refused, and why.
  std::string PlainWriteRefusal(const std::string& name) const {
    // Neither creates nor empties the file, so asking leaves it as it was. O_NONBLOCK makes a
    // named pipe without a reader fail at once instead of waiting for one.
    const int fd = ::open(Path(name).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      ::close(fd);
      return "";
    }
    return std::strerror(errno);
  }
  // Makes a file or folder refuse changes even to root; false when the file
  // system or the process cannot.
  bool SetImmutable(const std::string& name) {
    const bool done = ChangeImmutable(Path(name), true);
    // Registered only when the flag was really set. The path is copied into the step, which runs
    // long after this call.
    if (done) undo_.push_back([path = Path(name)] { ChangeImmutable(path, false); });
    return done;
  }
  // For a row that leaves something TearDown could not delete or would leave open.
  void Undo(std::function<void()> step) { undo_.push_back(std::move(step)); }

 private:
  static bool ChangeImmutable(const std::string& path, bool on) {
    // Opened for reading, which an immutable file still allows and which also works for a folder.
    // Opening for writing would fail just when the flag has to be cleared.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The flags are read first and only one bit is changed, so the others that the file carries
    // survive.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path dir_;
  std::vector<std::function<void()>> undo_;
};

// The search goes on behind the inserted text, so a replacement that contains the mark is not
// replaced again and the loop ends: "{path}!" with "a{path}" for "{path}" gives "a{path}!".
std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    text.replace(at, mark.size(), by);
    at += by.size();
  }
  return text;
}

TEST_P(SaveCaseTest, WritesTheRightFileOrRefusesAndLeavesNoTemporaryFile) {
  const SaveCase& row = GetParam();
  // Skipping leaves the body at once, but TearDown still runs and takes back what was arranged so
  // far.
  if (const auto why = row.arrange(*this)) GTEST_SKIP() << *why;
  // Listed after the arrangement, so that a difference later can come only from the save.
  std::set<std::string> names = Names();
  std::string refusal = row.outcome.refusal;
  // The marks are filled in before the save, while the target is still as arranged. The plain open
  // is tried for every row, even where the message has no such mark, so it must not block or alter
  // any kind of target.
  for (const auto& [mark, text] :
       {std::pair{"{path}", Path(row.saved)}, std::pair{"{folder}", Folder()},
        std::pair{"{plain write}", PlainWriteRefusal(row.saved)}}) {
    refusal = Replaced(refusal, mark, text);
  }

  // Stays empty when the save throws, which is how the two outcomes are told apart below.
  std::optional<platform::SaveResult> result;
  std::string message;
  {
    // The block ends the limit before the checks, so that neither they nor the test's own output
    // run under it.
    const FileSizeLimit limit(row.size_limit);
    try {
      // Only a FileError counts as a refusal. Another exception leaves the body and fails the
      // test.
      result = platform::WriteFileAtomically(Path(row.saved), WriteNewBytes);
    } catch (const platform::FileError& e) {
      message = e.what();
    }
  }

  if (row.outcome.saved) {
    // Has to stop the test on failure, because the lines below read the result.
    ASSERT_TRUE(result) << message;
    EXPECT_EQ(result->in_place, row.outcome.in_place) << result->Warning();
    // A warning is expected exactly when the file was written in place, never for a whole
    // replacement.
    EXPECT_EQ(result->Warning().empty(), !result->WrittenInPlace());
    // The result names the file that took the bytes, not the link it was reached through.
    EXPECT_EQ(result->path, Path(row.written));
    EXPECT_EQ(Read(row.written), NewBytes());
    // Adds the name of a file that the save created. For a name already listed the set does not
    // change.
    names.insert(row.saved);
  } else {
    EXPECT_FALSE(result) << "saved";
    EXPECT_EQ(message, refusal);
  }
  EXPECT_EQ(Names(), names) << "the save left a file behind";
  // Rows with nullptr here hold an empty function, which must not be called.
  if (row.check) row.check(*this);
}

using platform::InPlaceReason;

// The access control list "user::rw-, user:4321:rw-, group::r--, mask::rw-,
// other::---" as the kernel holds it in an extended attribute.
Bytes AccessControlList() {
  return testing_support::Hex(
      "02 00 00 00  01 00 06 00 FF FF FF FF  02 00 06 00 E1 10 00 00"
      "04 00 04 00 FF FF FF FF  10 00 06 00 FF FF FF FF  20 00 00 00 FF FF FF FF");
}

const char kAcl[] = "system.posix_acl_access";

// A missing attribute, or one longer than the 256 bytes offered, makes getxattr fail and gives an
// empty result, which matches none of the values expected here.
Bytes Attribute(const std::string& path, const char* name) {
  Bytes value(256);
  const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
  value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
  return value;
}

// No value means the row may go on; otherwise the answer is the reason to skip, such as "only root
// can mount".
std::optional<std::string> RootOnly(const char* what) {
  if (SaveCaseTest::Root()) return std::nullopt;
  return std::string("only root can ") + what;
}

// Linux file systems commonly allow 255 bytes for a name. 246 + 4 = 250 leaves five for anything a
// temporary name adds, and 251 + 4 = 255 leaves none.
const std::string kLongName = std::string(246, 'm') + ".zrm";     // 250 bytes
const std::string kLongestName = std::string(251, 'n') + ".zrm";  // 255 bytes

// A lambda that never skips returns std::nullopt alone, which converts to the optional. One that
// can also return text has to spell out its return type, because the two returns would deduce
// different types.
INSTANTIATE_TEST_SUITE_P(
    Targets, SaveCaseTest,
    testing::Values(
        SaveCase{"SymbolicLink",
                 [](SaveCaseTest& t) {
                   t.Write("real.zrm", kPrevious);
                   t.Link("real.zrm", "link.zrm");
                   return std::nullopt;
                 },
                 "link.zrm", "real.zrm", Saved(InPlaceReason::kNone), std::nullopt,
                 [](SaveCaseTest& t) { EXPECT_TRUE(t.IsLinkTo("link.zrm", "real.zrm")); }},
        SaveCase{"ChainOfRelativeLinks",
                 [](SaveCaseTest& t) {
                   t.MakeFolder("maps");
                   t.Write("maps/real.zrm", kPrevious);
                   // The target counts from maps, where this link lies: first.zrm leads to
                   // maps/second.zrm and on to maps/real.zrm. Resolved from the test's folder,
                   // "real.zrm" would not exist.
                   t.Link("real.zrm", "maps/second.zrm");
                   t.Link("maps/second.zrm", "first.zrm");
                   return std::nullopt;
                 },
                 "first.zrm", "maps/real.zrm", Saved(InPlaceReason::kNone), std::nullopt,
                 [](SaveCaseTest& t) {
                   // Both links must survive: a rename over either name would turn it into a file
                   // and leave the real one old.
                   EXPECT_TRUE(t.IsLinkTo("first.zrm", "maps/second.zrm"));
                   EXPECT_TRUE(t.IsLinkTo("maps/second.zrm", "real.zrm"));
                 }},
        // Saving would create a file wherever a planted link points.
        SaveCase{"LinkToNothing",
                 [](SaveCaseTest& t) {
                   t.Link("missing.zrm", "link.zrm");
                   return std::nullopt;
                 },
                 "link.zrm", "",
                 Refused("Cannot create file \"{path}\". It is a symbolic link to "
                         "\"{folder}/missing.zrm\", which does not exist"),
                 std::nullopt, nullptr},
        SaveCase{"LinkLoop",
                 [](SaveCaseTest& t) {
                   // Each link leads to the other, so following them never arrives and the system
                   // gives up with the error quoted in the message.
                   t.Link("b.zrm", "a.zrm");
                   t.Link("a.zrm", "b.zrm");
                   return std::nullopt;
                 },
                 "a.zrm", "",
                 Refused("Cannot create file \"{path}\". Too many levels of symbolic links"),
                 std::nullopt, nullptr},
        SaveCase{"HardLink",
                 [](SaveCaseTest& t) {
                   t.Write("map.zrm", kPrevious);
                   // Renaming a new file over map.zrm would part the two names and leave other.zrm
                   // with the old bytes, so this save has to write into the existing file.
                   std::filesystem::create_hard_link(t.Path("map.zrm"), t.Path("other.zrm"));
                   return std::nullopt;
                 },
                 "map.zrm", "map.zrm", Saved(InPlaceReason::kHardLinks), std::nullopt,
                 [](SaveCaseTest& t) {
                   // Both names must still lead to one file, and its link count must still be 2.
                   EXPECT_TRUE(std::filesystem::equivalent(t.Path("map.zrm"), t.Path("other.zrm")));
                   EXPECT_EQ(std::filesystem::hard_link_count(t.Path("map.zrm")), 2u);
                 }},
        SaveCase{"HardLinkToALongerFile",
                 [](SaveCaseTest& t) {
                   // The old content is 300000 bytes and the new 100000. Unless the file is cut to
                   // the new length, 200000 old bytes remain at its end.
                   t.Write("map.zrm", Bytes(300000, 0xAB));
                   std::filesystem::create_hard_link(t.Path("map.zrm"), t.Path("other.zrm"));
                   return std::nullopt;
                 },
                 "map.zrm", "map.zrm", Saved(InPlaceReason::kHardLinks), std::nullopt,
                 [](SaveCaseTest& t) { EXPECT_EQ(t.Read("other.zrm"), NewBytes()); }},
        SaveCase{"NamedPipe",
                 [](SaveCaseTest& t) {
                   // Nobody reads from the pipe, so a save that opened it for writing in the
                   // ordinary way would wait without end.
                   EXPECT_EQ(::mkfifo(t.Path("map.zrm").c_str(), 0600), 0);
                   return std::nullopt;
                 },
                 "map.zrm", "",
                 Refused("Cannot create file \"{path}\". Not a regular file but a named pipe"),
                 std::nullopt,
                 [](SaveCaseTest& t) {
                   EXPECT_TRUE(std::filesystem::is_fifo(t.Path("map.zrm")));
                 }},
        SaveCase{"Directory",
                 [](SaveCaseTest& t) {
                   t.MakeFolder("map.zrm");
                   return std::nullopt;
                 },
                 "map.zrm", "", Refused("Cannot create file \"{path}\". Is a directory"),
                 std::nullopt, nullptr},
        SaveCase{"Socket",
                 [](SaveCaseTest& t) -> std::optional<std::string> {
                   const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                   sockaddr_un address{};
                   address.sun_family = AF_UNIX;
                   const std::string path = t.Path("map.zrm");
                   // The path needs one more byte for its closing zero, so a path exactly as long
                   // as the field is already too long.
                   if (path.size() >= sizeof address.sun_path) return "the folder's name is too long";
                   std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
                   // Binding is what creates the socket's entry in the folder.
                   EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                   t.Undo([fd] { ::close(fd); });
                   return std::nullopt;
                 },
                 "map.zrm", "",
                 Refused("Cannot create file \"{path}\". Not a regular file but a socket"),
                 std::nullopt, nullptr},
        SaveCase{"DeviceLikeDevNull",
                 [](SaveCaseTest& t) -> std::optional<std::string> {
                   if (auto why = RootOnly("make a device")) return why;
                   // The node lies in the test's folder, so a save that replaced it would not
                   // touch the system's own device. Some file systems and containers refuse the
                   // call even to root.
                   if (::mknod(t.Path("map.zrm").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                     return "the file system refuses devices";
                   }
                   return std::nullopt;
                 },
                 "map.zrm", "",
                 Refused(
                     "Cannot create file \"{path}\". Not a regular file but a character device"),
                 std::nullopt,
                 [](SaveCaseTest& t) {
                   EXPECT_TRUE(std::filesystem::is_character_file(t.Path("map.zrm")));
                 }},
        // Root writes any file but an immutable one.
        SaveCase{"WriteProtectedFileInAWritableFolder",
                 [](SaveCaseTest& t) -> std::optional<std::string> {
                   // A rename needs rights on the folder only and would succeed here. The row
                   // demands that a protected file is refused all the same, with the reason a
                   // plain open gives.
                   t.Write("map.zrm", kPrevious);
                   if (SaveCaseTest::Root()) {
                     if (!t.SetImmutable("map.zrm")) return "the file system has no immutable files";
                   } else {
                     std::filesystem::permissions(t.Path("map.zrm"),
                                                  std::filesystem::perms::owner_read);
                   }
                   // Asks the system whether the protection really holds, since a file system may
                   // ignore the mode. Without it the expected refusal would have no reason to
                   // show.
                   if (t.PlainWriteRefusal("map.zrm").empty()) return "the file takes writes";
                   return std::nullopt;
                 },
                 "map.zrm", "", Refused("Cannot create file \"{path}\". {plain write}"),
                 std::nullopt,
                 [](SaveCaseTest& t) { EXPECT_EQ(t.Read("map.zrm"), kPrevious); }},
        SaveCase{"WritableFileInAFolderThatRefusesNewFiles",
                 [](SaveCaseTest& t) -> std::optional<std::string> {
                   // No temporary file can be made beside the target, yet the target itself takes
                   // writes, so the save is expected to fall back to writing in place.
                   t.MakeFolder("locked");
                   t.Write("locked/map.zrm", kPrevious);
                   if (SaveCaseTest::Root()) {
                     if (!t.SetImmutable("locked")) return "the file system has no immutable folders";
                   } else {
                     // The right to enter the folder stays, because without it the file inside
                     // could not be opened at all.
                     std::filesystem::permissions(t.Path("locked"),
                                                  std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
                     // Gives back the right to delete entries, which the removal of the folder
                     // needs.
                     t.Undo([path = t.Path("locked")] {
                       std::filesystem::permissions(path, std::filesystem::perms::owner_all);
                     });
                   }
                   // Tries the protection with a real new entry. If that succeeds the row is
                   // skipped, and the probe goes with the folder.
                   if (::mkdir(t.Path("locked/probe").c_str(), 0700) == 0) {
                     return "the folder takes new files";
                   }
                   return std::nullopt;
                 },
                 "locked/map.zrm", "locked/map.zrm", Saved(InPlaceReason::kNoTemporary),
                 std::nullopt, nullptr},
        SaveCase{"NameOf250Bytes",
                 [](SaveCaseTest& t) {
                   t.Write(kLongName, kPrevious);
                   return std::nullopt;
                 },
                 kLongName, kLongName, Saved(InPlaceReason::kNone), std::nullopt, nullptr},
        SaveCase{"NewFileWithANameOf255Bytes", [](SaveCaseTest&) { return std::nullopt; },
                 kLongestName, kLongestName, Saved(InPlaceReason::kNone), std::nullopt,
                 [](SaveCaseTest& t) {
                   // The mask can be read only by setting it, so the next call puts the old value
                   // back at once.
                   const mode_t mask = ::umask(0);
                   ::umask(mask);
                   struct stat info {};
                   ASSERT_EQ(::stat(t.Path(kLongestName).c_str(), &info), 0);
                   // The mask 07777 keeps the set-id and sticky bits in the comparison. Under a
                   // mask of 022 the file must have 0644, so one left with the private mode 0600
                   // would fail.
                   EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask) << "as a plain create makes it";
                 }},
        SaveCase{"ExtendedAttributes",
                 [](SaveCaseTest& t) -> std::optional<std::string> {
                   t.Write("map.zrm", kPrevious);
                   if (::setxattr(t.Path("map.zrm").c_str(), "user.origin", "mod", 3, 0) != 0) {
                     return std::string("the file system refuses user attributes: ") +
                            std::strerror(errno);
                   }
                   return std::nullopt;
                 },
                 "map.zrm", "map.zrm", Saved(InPlaceReason::kNone), std::nullopt,
                 [](SaveCaseTest& t) {
                   EXPECT_EQ(Attribute(t.Path("map.zrm"), "user.origin"), Bytes({'m', 'o', 'd'}));
                 }},
        // The group bits of a file with an access control list are its mask:
        // copied as they stand they would let the group write.
        SaveCase{"AccessControlList",
                 [](SaveCaseTest& t) -> std::optional<std::string> {
                   t.Write("map.zrm", kPrevious);
                   const Bytes acl = AccessControlList();
                   if (::setxattr(t.Path("map.zrm").c_str(), kAcl, acl.data(), acl.size(), 0) !=
                       0) {
                     return std::string("the file system refuses access control lists: ") +
                            std::strerror(errno);
                   }
                   return std::nullopt;
                 },
                 "map.zrm", "map.zrm", Saved(InPlaceReason::kNone), std::nullopt,
                 [](SaveCaseTest& t) {
                   EXPECT_EQ(Attribute(t.Path("map.zrm"), kAcl), AccessControlList());
                   // With a list present the group bits show its mask, rw-, although the group's
                   // own entry is only r--. The mode therefore reads 0660.
                   EXPECT_EQ(std::filesystem::status(t.Path("map.zrm")).permissions(),
                             std::filesystem::perms::owner_read |
                                 std::filesystem::perms::owner_write |
                                 std::filesystem::perms::group_read |
                                 std::filesystem::perms::group_write);
                 }},
        SaveCase{"OwnerGroupAndSetGroupIdOfAnotherUser",
                 [](SaveCaseTest& t) -> std::optional<std::string> {
                   if (auto why = RootOnly("give a file to another user")) return why;
                   t.Write("map.zrm", kPrevious);
                   // Changing the owner may clear the set-id bits, so the mode is set after it.
                   // The ids are plain numbers and need no account on the machine.
                   EXPECT_EQ(::chown(t.Path("map.zrm").c_str(), 4321, 8765), 0);
                   EXPECT_EQ(::chmod(t.Path("map.zrm").c_str(), 02640), 0);
                   return std::nullopt;
                 },
                 "map.zrm", "map.zrm", Saved(InPlaceReason::kNone), std::nullopt,
                 [](SaveCaseTest& t) {
                   struct stat info {};
                   ASSERT_EQ(::stat(t.Path("map.zrm").c_str(), &info), 0);
                   EXPECT_EQ(info.st_uid, 4321u);
                   EXPECT_EQ(info.st_gid, 8765u);
                   EXPECT_EQ(info.st_mode & 07777, 02640u);
                 }},
        // A file mounted over another cannot be renamed over.
        SaveCase{"BindMountedFile",
                 [](SaveCaseTest& t) -> std::optional<std::string> {
                   if (auto why = RootOnly("mount")) return why;
                   t.Write("map.zrm", kPrevious);
                   t.Write("mounted.zrm", kPrevious);
                   // From here on the name map.zrm shows mounted.zrm, and the file written first
                   // lies hidden beneath it.
                   if (::mount(t.Path("mounted.zrm").c_str(), t.Path("map.zrm").c_str(), nullptr,
                               MS_BIND, nullptr) != 0) {
                     return std::string("cannot bind-mount here: ") + std::strerror(errno);
                   }
                   // Covers a test that ends before its check, which detaches the mount too. After
                   // that check this second call fails, and its result is not used.
                   t.Undo([path = t.Path("map.zrm")] { ::umount2(path.c_str(), MNT_DETACH); });
                   return std::nullopt;
                 },
                 "map.zrm", "map.zrm", Saved(InPlaceReason::kNotRenamed), std::nullopt,
                 [](SaveCaseTest& t) {
                   ::umount2(t.Path("map.zrm").c_str(), MNT_DETACH);
                   // With the mount gone both files are visible again: the new bytes went to the
                   // mounted one, and the covered one kept its old content.
                   EXPECT_EQ(t.Read("mounted.zrm"), NewBytes());
                   EXPECT_EQ(t.Read("map.zrm"), kPrevious);
                 }},
        SaveCase{"SizeLimit",
                 [](SaveCaseTest& t) {
                   // The limit of 1000 bytes lies between the 8 old and the 100000 new ones, so
                   // the save starts and then runs out of room.
                   t.Write("map.zrm", kPrevious);
                   return std::nullopt;
                 },
                 "map.zrm", "", Refused("Cannot write file \"{path}\". File too large"), 1000,
                 [](SaveCaseTest& t) { EXPECT_EQ(t.Read("map.zrm"), kPrevious); }},
        // Room for the new bytes is made before the old ones are overwritten.
        SaveCase{"SizeLimitWhileWritingInPlace",
                 [](SaveCaseTest& t) {
                   t.Write("map.zrm", kPrevious);
                   std::filesystem::create_hard_link(t.Path("map.zrm"), t.Path("other.zrm"));
                   return std::nullopt;
                 },
                 "map.zrm", "", Refused("Cannot write file \"{path}\". File too large"), 1000,
                 [](SaveCaseTest& t) {
                   EXPECT_EQ(t.Read("map.zrm"), kPrevious);
                   // A failed attempt to make room must not leave the file longer than its eight
                   // bytes.
                   EXPECT_EQ(std::filesystem::file_size(t.Path("map.zrm")), kPrevious.size());
                 }},
        // A writer killed halfway leaves nothing that a later save trips over.
        SaveCase{"AfterAKilledWriter",
                 [](SaveCaseTest& t) {
                   t.Write("map.zrm", kPrevious);
                   // The child dies inside the writer, after handing over the bytes and before the
                   // save can finish. SIGKILL cannot be caught, so no destructor or other clean-up
                   // runs in it.
                   const pid_t child = ::fork();
                   if (child == 0) {
                     platform::WriteFileAtomically(t.Path("map.zrm"), [](platform::Stream& s) {
                       WriteNewBytes(s);
                       ::raise(SIGKILL);
                     });
                     ::_exit(0);
                   }
                   int status = 0;
                   ::waitpid(child, &status, 0);
                   // A child that got past the save would leave through _exit(0), without running
                   // the parent's test code, and fail here.
                   EXPECT_TRUE(WIFSIGNALED(status));
                   // Nothing unfinished may be left under a name of its own. The test body then
                   // saves to the same target again.
                   EXPECT_EQ(t.Names(), std::set<std::string>{"map.zrm"});
                   EXPECT_EQ(t.Read("map.zrm"), kPrevious);
                   return std::nullopt;
                 },
                 "map.zrm", "map.zrm", Saved(InPlaceReason::kNone), std::nullopt, nullptr}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// A file nobody named (the copy kept for recovery) is never written through
// a link: the link and the file it points to stay as they were, and a plain
// file is replaced as always.
TEST_F(SaveCaseTest, RefusingLinksLeavesALinkAndItsFileAlone) {
  Write("real.zrm", kPrevious);
  Link("real.zrm", "link.zrm");
  try {
    platform::WriteFileAtomically(Path("link.zrm"), WriteNewBytes, platform::Links::kRefuse);
    // Unlike FAIL this does not return, so the state of the link and its file is still checked.
    ADD_FAILURE() << "written through the link";
  } catch (const platform::FileError& e) {
    // The message stops at the link itself and, unlike the one for a dangling link, does not tell
    // where it leads.
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + Path("link.zrm") + "\". It is a symbolic link");
  }
  EXPECT_EQ(Read("real.zrm"), kPrevious);
  EXPECT_TRUE(IsLinkTo("link.zrm", "real.zrm"));
  EXPECT_EQ(Names(), (std::set<std::string>{"link.zrm", "real.zrm"}));

  // The same option must not hinder a target that is no link.
  Write("plain.zrm", kPrevious);
  platform::WriteFileAtomically(Path("plain.zrm"), WriteNewBytes, platform::Links::kRefuse);
  EXPECT_EQ(Read("plain.zrm"), NewBytes());
}

}  // namespace

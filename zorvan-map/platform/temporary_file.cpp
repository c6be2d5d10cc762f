/*
 * Creates a file that has no name where the system allows it, to be filled through its descriptor;
 * Replace then links it under a random name if needed and renames that over the target. name_
 * carries the state between these steps: Replace links only while it is empty, and the destructor
 * unlinks whatever it still holds. The rename alone does not force the folder's entry to disk, so
 * SyncFolder belongs after Replace.
 */
#include "zorvan-map/platform/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace platform {
namespace {

constexpr int kAttempts = 100;

[[noreturn]] void Fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// An unnamed file gets its name through its entry in /proc.
bool CanLinkUnnamedFiles() {
  return ::access("/proc/self/fd", X_OK) == 0;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& folder, mode_t mode) : folder_(folder) {
  if (CanLinkUnnamedFiles()) {
    file_.Reset(::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
    if (file_) return;
    // Only a file system without unnamed files calls for a named one.
    if (errno != EOPNOTSUPP && errno != EISDIR) Fail("open");
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string name = NewName();
    // O_EXCL makes a name already taken fail with EEXIST, which leads to another random name; any
    // other error ends the attempts.
    file_.Reset(::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file_) {
      name_ = name;
      return;
    }
    if (errno != EEXIST) Fail("open");
  }
  Fail("open");
}

TemporaryFile::~TemporaryFile() {
  if (!name_.empty()) ::unlink(name_.c_str());
}

std::string TemporaryFile::NewName() const {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device source;
  // Both bounds are inclusive and sizeof counts the closing zero: 63 - 2 = 61, the index of the
  // last of 62 characters.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string name = folder_ + "/.zr-";
  for (int i = 0; i < 8; ++i) name += kLetters[pick(source)];
  return name;
}

void TemporaryFile::Link() {
  const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string name = NewName();
    // linkat never overwrites an existing entry, so it cannot put the file over the target itself;
    // that takes the rename in Replace.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name_ = name;
      return;
    }
    if (errno != EEXIST) Fail("linkat");
  }
  Fail("linkat");
}

void TemporaryFile::Replace(const std::string& target) {
  if (name_.empty()) Link();
  if (::rename(name_.c_str(), target.c_str()) != 0) {
    // Kept before unlink, which may overwrite errno.
    const int error = errno;
    ::unlink(name_.c_str());
    name_.clear();
    throw std::system_error(error, std::generic_category(), "rename");
  }
  // The temporary name no longer exists, so the destructor must not unlink it.
  name_.clear();
}

void TemporaryFile::SyncFolder() const {
  const UniqueFd folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A file system that cannot sync a folder (EINVAL) has nothing to force.
  if (!folder || (::fsync(folder.Get()) != 0 && errno != EINVAL)) Fail("fsync");
}

}  // namespace platform

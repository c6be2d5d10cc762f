/*
 * Writes a file through a temporary neighbour that is renamed over the target once complete, and
 * reports failures under the target's name. WriteFileAtomically shows the order: construct, write,
 * Commit. An exception on the way leaves committed_ false, and the destructor then removes the
 * temporary file.
 */
#include "platform/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/error.h"

namespace platform {
namespace {

// The mode the file would get if it were created plainly: the old file's, or
// the default narrowed by the process's umask.
mode_t TargetMode(const std::string& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A umask of 022 gives 0644.
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {
  std::vector<char> name(target_.begin(), target_.end());
  const char suffix[] = ".tmp-XXXXXX";
  // sizeof counts the terminating zero, which mkstemp needs, as it needs a writable buffer to
  // replace the X's in.
  name.insert(name.end(), suffix, suffix + sizeof suffix);
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    // Saved at once, since later calls may change errno.
    const int code = errno;
    throw FileError::CannotCreate(target_, std::strerror(code), code);
  }
  temporary_.assign(name.data());
  ::fchmod(fd, TargetMode(target_));
  stream_ = std::make_unique<FileStream>(fd, temporary_);
}

AtomicFile::~AtomicFile() {
  if (!committed_) {
    stream_.reset();
    ::unlink(temporary_.c_str());
  }
}

FileError AtomicFile::WriteFailure() const {
  const int code = stream_->ErrorCode();
  return FileError::CannotWrite(target_, code != 0 ? std::strerror(code) : "Stream write error",
                                code);
}

void AtomicFile::Commit() {
  try {
    // Close writes out and syncs the bytes before the rename, so the target's name does not pass
    // to a file still missing data.
    stream_->Close();
  } catch (const StreamWriteError&) {
    throw WriteFailure();
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int code = errno;
    throw FileError::CannotCreate(target_, std::strerror(code), code);
  }
  committed_ = true;
}

void WriteFileAtomically(const std::string& target, const std::function<void(Stream&)>& write) {
  AtomicFile file(target);
  try {
    write(file.GetStream());
  } catch (const StreamWriteError&) {
    throw file.WriteFailure();
  }
  file.Commit();
}

}  // namespace platform

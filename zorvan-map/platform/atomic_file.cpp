#include "zorvan-map/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_metadata.h"

namespace platform {
namespace {

// A new file gets what a plain create would give it: this, narrowed by the
// umask or by the folder's default access control list.
constexpr mode_t kNewFileMode = 0666;
// A replacement is private until it has the old file's permissions.
constexpr mode_t kPrivateMode = 0600;

// Every failure names the file as the caller gave it, with the system's reason.
FileError CreateFailure(const std::string& name, int code) {
  return FileError::CannotCreate(name, std::strerror(code), code);
}

FileError WriteFailureOf(const std::string& name, int code) {
  return FileError::CannotWrite(name, std::strerror(code), code);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

AtomicFile::AtomicFile(std::string target, Links links)
    : name_(std::move(target)), target_(OpenSaveTarget(name_, links)) {
  const std::string folder = FolderOf(target_.path);
  if (!target_.file) {
    try {
      temporary_ = std::make_unique<TemporaryFile>(folder, kNewFileMode);
    } catch (const std::system_error& e) {
      throw CreateFailure(name_, e.code().value());
    }
  } else if (target_.info.st_nlink > 1) {
    in_place_ = InPlaceReason::kHardLinks;
  } else {
    try {
      temporary_ = std::make_unique<TemporaryFile>(folder, kPrivateMode);
      CopyFileMetadata(target_.file.Get(), target_.info, temporary_->Descriptor());
    } catch (const std::system_error& e) {
      in_place_ = temporary_ ? InPlaceReason::kMetadataNotKept : InPlaceReason::kNoTemporary;
      error_ = e.code().value();
      temporary_.reset();
    }
  }
  if (!temporary_) {
    memory_stream_ = std::make_unique<MemoryStream>();
    return;
  }
  // The stream closes its own descriptor; the temporary file keeps one to be
  // named by.
  const int fd = ::fcntl(temporary_->Descriptor(), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) throw CreateFailure(name_, errno);
  file_stream_ = std::make_unique<FileStream>(fd, name_);
}

Stream& AtomicFile::GetStream() {
  if (file_stream_) return *file_stream_;
  return *memory_stream_;
}

FileError AtomicFile::WriteFailure() const {
  const int code = file_stream_ ? file_stream_->ErrorCode() : 0;
  if (code != 0) return WriteFailureOf(name_, code);
  return FileError::CannotWrite(name_, "Stream write error");
}

SaveResult AtomicFile::Commit() {
  if (memory_stream_) {
    const std::vector<std::uint8_t>& bytes = memory_stream_->Bytes();
    WriteInPlace(bytes.data(), bytes.size());
    return {target_.path, in_place_, error_};
  }
  try {
    file_stream_->Close();
  } catch (const StreamWriteError&) {
    throw WriteFailure();
  }
  try {
    temporary_->Replace(target_.path);
  } catch (const std::system_error& e) {
    if (!target_.file) throw CreateFailure(name_, e.code().value());
    in_place_ = InPlaceReason::kNotRenamed;
    error_ = e.code().value();
  }
  if (in_place_ == InPlaceReason::kNone) {
    try {
      temporary_->SyncFolder();
    } catch (const std::system_error& e) {
      throw WriteFailureOf(name_, e.code().value());
    }
    return {target_.path, InPlaceReason::kNone, 0};
  }
  // Written whole but not to be renamed: the bytes go over the old file.
  if (::lseek(temporary_->Descriptor(), 0, SEEK_SET) != 0) {
    throw WriteFailureOf(name_, errno);
  }
  const std::vector<std::uint8_t> bytes = ReadAllBytes(temporary_->Descriptor(), name_);
  temporary_.reset();
  WriteInPlace(bytes.data(), bytes.size());
  return {target_.path, in_place_, error_};
}

void AtomicFile::WriteInPlace(const std::uint8_t* data, std::size_t size) {
  const auto failure = [this](int code) { return WriteFailureOf(name_, code); };
  const int fd = target_.file.Get();
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw failure(errno);
  // Room for every new byte first, so that a full disk or a size limit stops
  // the save before any old byte is overwritten.
  if (static_cast<off_t>(size) > info.st_size) {
    const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    if (error != 0 && error != EOPNOTSUPP) {
      const bool restored = ::ftruncate(fd, info.st_size) == 0;
      throw failure(restored ? error : errno);
    }
  }
  for (std::size_t done = 0; done < size;) {
    const ssize_t written = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    if (written < 0) {
      if (errno == EINTR) continue;
      throw failure(errno);
    }
    done += static_cast<std::size_t>(written);
  }
  if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0) throw failure(errno);
}

SaveResult WriteFileAtomically(const std::string& target, const std::function<void(Stream&)>& write,
                               Links links) {
  AtomicFile file(target, links);
  try {
    write(file.GetStream());
  } catch (const StreamWriteError&) {
    throw file.WriteFailure();
  }
  return file.Commit();
}

}  // namespace platform

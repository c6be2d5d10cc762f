/*
 * Reads whole files into memory and writes files through a 64 KiB buffer. Bytes pass from DoWrite
 * into buffer_ and on through WriteOut to the descriptor. The first system error stays in error_
 * and stops further writing, so a later success cannot hide it. Call Close to learn the outcome:
 * the destructor also writes out what is left but reports nothing.
 */
#include "platform/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "platform/error.h"
#include "platform/unique_fd.h"

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

std::string Reason(int error) {
  return std::strerror(error);
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait here and never reach the
  // check for a regular file.
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) throw FileError::CannotOpen(path, Reason(errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) throw FileError::CannotOpen(path, Reason(errno));
  if (!S_ISREG(info.st_mode)) {
    throw FileError::CannotOpen(path,
                                S_ISDIR(info.st_mode) ? "Is a directory" : "Not a regular file");
  }
  return ReadAllBytes(fd.Get(), path);
}

std::vector<std::uint8_t> ReadAllBytes(int fd, const std::string& name, std::int64_t limit) {
  // A regular file tells its size: one buffer that big and a byte more, to
  // see the end without growing. Anything else grows the buffer as it comes.
  std::size_t size = kBufferSize;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    if (info.st_size > limit) throw FileError::TooLarge(name, limit);
    size = static_cast<std::size_t>(info.st_size) + 1;
  }
  // One byte past the limit is enough to prove a file too large: with a limit of 10 the buffer
  // stops at 11, and filling it throws, while exactly 10 bytes pass.
  const auto most = static_cast<std::size_t>(limit) + 1;
  std::vector<std::uint8_t> bytes;
  std::size_t filled = 0;
  try {
    bytes.resize(std::min(size, most));
    for (;;) {
      // `filled` is below `most` here, as reaching it throws, so the buffer can still grow. The
      // read is thus never asked for 0 bytes, and a result of 0 means the end.
      if (filled == bytes.size()) bytes.resize(std::min(bytes.size() * 2, most));
      const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        throw FileError::CannotOpen(name, Reason(errno));
      }
      filled += static_cast<std::size_t>(got);
      if (filled == most) throw FileError::TooLarge(name, limit);
    }
  } catch (const std::bad_alloc&) {
    throw FileError("Cannot read file \"" + name + "\". Not enough memory for more than " +
                    std::to_string(filled) + " bytes");
  }
  bytes.resize(filled);
  return bytes;
}

std::unique_ptr<FileStream> FileStream::Create(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw FileError::CannotCreate(path, Reason(errno));
  return std::make_unique<FileStream>(fd, path);
}

FileStream::FileStream(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
  buffer_.reserve(kBufferSize);
}

FileStream::~FileStream() {
  if (fd_ >= 0) {
    WriteOut(buffer_.data(), buffer_.size());
    ::close(fd_);
  }
}

void FileStream::Flush() {
  if (!WriteOut(buffer_.data(), buffer_.size())) throw StreamWriteError();
  buffer_.clear();
}

void FileStream::Close() {
  if (fd_ < 0) return;
  // If this throws, fd_ stays open and the destructor closes it; error_ is set by then, so nothing
  // is written again.
  Flush();
  if (::fsync(fd_) != 0 && error_ == 0) error_ = errno;
  // The descriptor is closed even after a failed sync, and the test on error_ keeps the first
  // cause. fd_ is reset before the throw so that the destructor does not close it twice.
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  if (error_ != 0) throw StreamWriteError();
}

std::size_t FileStream::DoRead(void*, std::size_t) {
  return 0;
}

std::size_t FileStream::DoWrite(const void* buffer, std::size_t count) {
  if (fd_ < 0 || error_ != 0) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  // With 60000 bytes held and 10000 coming, the held ones go out first and the new ones are
  // buffered. A block of 65536 or more skips the buffer, but still after the held bytes, which
  // keeps the order.
  if (buffer_.size() + count > kBufferSize) {
    if (!WriteOut(buffer_.data(), buffer_.size())) return 0;
    buffer_.clear();
    if (count >= kBufferSize) {
      if (!WriteOut(bytes, count)) return 0;
      written_ += static_cast<std::int64_t>(count);
      return count;
    }
  }
  buffer_.insert(buffer_.end(), bytes, bytes + count);
  // Counts bytes accepted, including those still in the buffer.
  written_ += static_cast<std::int64_t>(count);
  return count;
}

bool FileStream::WriteOut(const std::uint8_t* data, std::size_t count) {
  if (error_ != 0) return false;
  while (count > 0) {
    const ssize_t done = ::write(fd_, data, count);
    if (done < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    // write may take only part of the data, so the loop goes on with the rest.
    data += done;
    count -= static_cast<std::size_t>(done);
  }
  return true;
}

}  // namespace platform

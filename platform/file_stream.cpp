#include "platform/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/error.h"

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

FileError OpenFailure(const std::string& path, int code) {
  return FileError::CannotOpen(path, std::strerror(code), code);
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw OpenFailure(path, errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    throw OpenFailure(path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    if (S_ISDIR(info.st_mode)) throw OpenFailure(path, EISDIR);
    throw FileError::CannotOpen(path, "Not a regular file");
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadAllBytes(fd, path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return bytes;
}

std::vector<std::uint8_t> ReadAllBytes(int fd, const std::string& name) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[kBufferSize];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw OpenFailure(name, errno);
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

std::unique_ptr<FileStream> FileStream::Create(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int code = errno;
    throw FileError::CannotCreate(path, std::strerror(code), code);
  }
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
  Flush();
  if (::fsync(fd_) != 0 && error_ == 0) error_ = errno;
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
    data += done;
    count -= static_cast<std::size_t>(done);
  }
  return true;
}

}  // namespace platform

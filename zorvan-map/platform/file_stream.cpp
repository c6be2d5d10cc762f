/*
 * Reads whole files into memory and writes files through a buffer. For reading, OpenRegularFile
 * checks what the path names, and ReadAllBytes collects blocks filled by Fill, which applies the
 * limit as bytes arrive. For writing, DoWrite gathers small pieces in buffer_ and WriteOut passes
 * them to the system. The first write error stays in error_ and makes later writes fail. Call
 * Close to learn whether the data reached the disk, since the destructor reports nothing.
 */
#include "zorvan-map/platform/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/unique_fd.h"

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::size_t kBlockSize = 1 << 20;

std::string Reason(int error) {
  return std::strerror(error);
}

FileError OpenFailure(const std::string& path, int code) {
  return FileError::CannotOpen(path, Reason(code), code);
}

// Reads into the whole of `block` unless the data ends first, adding to
// `total`; answers how much the block holds. FileError past `limit` in all.
std::size_t Fill(int fd, const std::string& name, std::int64_t limit,
                 std::vector<std::uint8_t>& block, std::size_t& total) {
  std::size_t filled = 0;
  // One read may return less than asked, as a pipe often does, so a short read is not taken for
  // the end.
  while (filled < block.size()) {
    const ssize_t got = ::read(fd, block.data() + filled, block.size() - filled);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw OpenFailure(name, errno);
    }
    filled += static_cast<std::size_t>(got);
    total += static_cast<std::size_t>(got);
    if (total > static_cast<std::size_t>(limit)) throw FileError::TooLarge(name, limit);
  }
  return filled;
}

}  // namespace

UniqueFd OpenRegularFile(const std::string& path, std::int64_t& size) {
  // O_NONBLOCK keeps the open from waiting on a pipe that has no writer, since the type is checked
  // only afterwards.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) throw OpenFailure(path, errno);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) throw OpenFailure(path, errno);
  if (!S_ISREG(info.st_mode)) {
    if (S_ISDIR(info.st_mode)) throw OpenFailure(path, EISDIR);
    throw FileError::CannotOpen(path, "Not a regular file");
  }
  if (info.st_size > kMaxReadBytes) throw FileError::TooLarge(path, kMaxReadBytes);
  size = info.st_size;
  return fd;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::int64_t size = 0;
  const UniqueFd fd = OpenRegularFile(path, size);
  return ReadAllBytes(fd.Get(), path);
}

std::vector<std::uint8_t> ReadAllBytes(int fd, const std::string& name, std::int64_t limit) {
  // Declared outside the try so that the out-of-memory message can tell how far reading got.
  std::size_t total = 0;
  try {
    // A regular file tells its size: one buffer that big and a byte more, to
    // see the end without growing. Anything else comes in blocks, joined at
    // the end, so that nothing is copied while it grows.
    std::vector<std::vector<std::uint8_t>> blocks;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      if (info.st_size > limit) throw FileError::TooLarge(name, limit);
      blocks.emplace_back(static_cast<std::size_t>(info.st_size) + 1);
    } else {
      blocks.emplace_back(kBlockSize);
    }
    for (;;) {
      std::vector<std::uint8_t>& block = blocks.back();
      const std::size_t filled = Fill(fd, name, limit, block, total);
      // Room left means the end was seen: a 10-byte file leaves 1 of its 11 bytes unused. A full
      // block calls for another.
      if (filled < block.size()) {
        block.resize(filled);
        break;
      }
      blocks.emplace_back(kBlockSize);
    }
    if (blocks.size() == 1) return std::move(blocks.front());
    std::vector<std::uint8_t> bytes(total);
    auto end = bytes.begin();
    for (std::vector<std::uint8_t>& block : blocks) {
      end = std::copy(block.begin(), block.end(), end);
      // clear() would keep the memory; the swap frees each block once it is copied.
      std::vector<std::uint8_t>().swap(block);
    }
    return bytes;
  } catch (const std::bad_alloc&) {
    throw FileError::CannotRead(
        name, "Not enough memory for more than " + std::to_string(total) + " bytes", ENOMEM);
  }
}

std::unique_ptr<FileStream> FileStream::Create(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int code = errno;
    throw FileError::CannotCreate(path, Reason(code), code);
  }
  return std::make_unique<FileStream>(fd, path);
}

FileStream::FileStream(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
  buffer_.reserve(kBufferSize);
}

FileStream::~FileStream() {
  if (fd_ >= 0) {
    // A Close that failed in Flush leaves the descriptor open for this; WriteOut then returns at
    // once because error_ is set.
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
  // The first failure is the one kept, and the descriptor is closed even when fsync fails.
  if (::fsync(fd_) != 0 && error_ == 0) error_ = errno;
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  // Set before the throw so that the destructor does not close the descriptor again.
  fd_ = -1;
  if (error_ != 0) throw StreamWriteError();
}

std::size_t FileStream::DoRead(void*, std::size_t) {
  return 0;
}

std::size_t FileStream::DoWrite(const void* buffer, std::size_t count) {
  if (fd_ < 0 || error_ != 0) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  // With 60000 bytes held, 10000 more would pass 65536, so the 60000 go out first and the 10000
  // are buffered.
  if (buffer_.size() + count > kBufferSize) {
    if (!WriteOut(buffer_.data(), buffer_.size())) return 0;
    buffer_.clear();
    // A piece this large skips the buffer; order holds because the buffer was written out just
    // before.
    if (count >= kBufferSize) {
      if (!WriteOut(bytes, count)) return 0;
      written_ += static_cast<std::int64_t>(count);
      return count;
    }
  }
  buffer_.insert(buffer_.end(), bytes, bytes + count);
  // Counts bytes accepted, even those still in the buffer, so Position() can run ahead of the
  // file.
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
    // The system may take only part of the data; the rest is offered again.
    data += done;
    count -= static_cast<std::size_t>(done);
  }
  return true;
}

}  // namespace platform

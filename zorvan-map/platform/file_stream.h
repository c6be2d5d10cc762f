#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zorvan-map/platform/stream.h"
#include "zorvan-map/platform/unique_fd.h"

namespace platform {

// The most bytes read from one file or stream: everything read is held in
// memory whole, and a pipe may never end.
constexpr std::int64_t kMaxReadBytes = std::int64_t{1} << 30;

// Opens a regular file for reading and answers its size: FileError when it
// cannot be opened, is not a regular file (a device or a pipe could block or
// never end) or holds more than kMaxReadBytes.
UniqueFd OpenRegularFile(const std::string& path, std::int64_t& size);

// The whole content of a regular file, read once into a buffer of its size;
// FileError when it cannot be opened, is not a regular file (a device or a
// pipe could block or never end) or holds more than kMaxReadBytes.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

// Everything left on an open descriptor (standard input, for instance); a
// FileError naming `name` when it holds more than `limit` bytes or when memory
// runs out.
std::vector<std::uint8_t> ReadAllBytes(int fd, const std::string& name,
                                       std::int64_t limit = kMaxReadBytes);

// A buffered stream that writes a file from its start. Writes that the system
// refuses (a full disk, an I/O error) fail with StreamWriteError.
class FileStream : public Stream {
 public:
  // Creates the file, or truncates an existing one.
  static std::unique_ptr<FileStream> Create(const std::string& path);
  // Takes over an open descriptor and closes it when done.
  FileStream(int fd, std::string path);
  ~FileStream() override;

  std::int64_t Size() const override { return written_; }
  std::int64_t Position() const override { return written_; }
  const std::string& Path() const { return path_; }

  // Hands the buffered bytes to the system; StreamWriteError on failure.
  void Flush();
  // Flushes, forces the data to the disk and closes; StreamWriteError on failure.
  void Close();
  // The system's error number of the first failed write, 0 when none failed.
  int ErrorCode() const { return error_; }

 protected:
  std::size_t DoRead(void* buffer, std::size_t count) override;
  std::size_t DoWrite(const void* buffer, std::size_t count) override;

 private:
  bool WriteOut(const std::uint8_t* data, std::size_t count);

  int fd_;
  std::string path_;
  std::vector<std::uint8_t> buffer_;
  std::int64_t written_ = 0;
  int error_ = 0;
};

}  // namespace platform

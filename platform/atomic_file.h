#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/error.h"
#include "platform/file_stream.h"

namespace platform {

// Writes a file so that it is replaced whole or not at all: the bytes go to a
// temporary file in the same folder, which Commit renames over the target.
// Until then, and whenever anything fails, the previous file stays intact.
class AtomicFile {
 public:
  // FileError when the temporary file cannot be created.
  explicit AtomicFile(std::string target);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // Removes the temporary file unless Commit succeeded.
  ~AtomicFile();

  Stream& GetStream() { return *stream_; }
  // Flushes, syncs and renames over the target; FileError naming the target
  // and the system's reason on failure.
  void Commit();
  // The FileError for a write that failed before Commit.
  FileError WriteFailure() const;

 private:
  std::string target_;
  std::string temporary_;
  std::unique_ptr<FileStream> stream_;
  bool committed_ = false;
};

// Writes the target through `write` with AtomicFile; a StreamWriteError of the
// writer becomes a FileError that names the target and the reason.
void WriteFileAtomically(const std::string& target, const std::function<void(Stream&)>& write);

}  // namespace platform

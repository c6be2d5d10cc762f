#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_stream.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/platform/save_result.h"
#include "zorvan-map/platform/save_target.h"
#include "zorvan-map/platform/temporary_file.h"

namespace platform {

// Writes a file so that it is replaced whole or not at all, as far as the
// system allows. The bytes go to a new file in the same folder, which Commit
// gives the file's owner, group, permissions and extended attributes and
// renames over it; until then, and whenever anything fails, the previous file
// stays intact. A symbolic link is followed and stays a link. Where a new file
// cannot take the old one's place (see InPlaceReason), the bytes are held in
// memory and Commit writes them over the old file, saying so in its result.
class AtomicFile {
 public:
  // FileError when the target may not be written (see OpenSaveTarget) or a
  // new file cannot be created.
  explicit AtomicFile(std::string target, Links links = Links::kFollow);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  Stream& GetStream();
  // Flushes, syncs and replaces or overwrites the target; FileError naming
  // the target and the system's reason on failure.
  SaveResult Commit();
  // The FileError for a write that failed before Commit.
  FileError WriteFailure() const;

 private:
  void WriteInPlace(const std::uint8_t* data, std::size_t size);

  std::string name_;
  SaveTarget target_;
  std::unique_ptr<TemporaryFile> temporary_;
  std::unique_ptr<FileStream> file_stream_;      // into the temporary file
  std::unique_ptr<MemoryStream> memory_stream_;  // for writing in place
  InPlaceReason in_place_ = InPlaceReason::kNone;
  int error_ = 0;
};

// Writes the target through `write` with AtomicFile; a StreamWriteError of the
// writer becomes a FileError that names the target and the reason.
SaveResult WriteFileAtomically(const std::string& target, const std::function<void(Stream&)>& write,
                               Links links = Links::kFollow);

}  // namespace platform

#pragma once

#include <sys/types.h>

#include <string>

#include "zorvan-map/platform/unique_fd.h"

namespace platform {

// A new file in a folder, meant to replace a file there once it is written.
// It has no name until then, so a process killed while writing leaves
// nothing behind; where the system cannot make such a file, it gets a short
// hidden random name, which stays within any length limit on names and which
// is removed on every failure.
class TemporaryFile {
 public:
  // std::system_error when the folder refuses a new file.
  TemporaryFile(const std::string& folder, mode_t mode);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  // Open for reading and writing.
  int Descriptor() const { return file_.Get(); }
  // Renames the file over `target` in the same folder; std::system_error
  // when that fails, the target untouched and the temporary file gone.
  void Replace(const std::string& target);
  // Forces the folder's new entry to the disk; std::system_error on failure.
  void SyncFolder() const;

 private:
  std::string NewName() const;
  void Link();

  std::string folder_;
  UniqueFd file_;
  std::string name_;  // empty while the file has none
};

}  // namespace platform

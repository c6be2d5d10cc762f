#pragma once

#include <sys/stat.h>

#include <string>

#include "zorvan-map/platform/unique_fd.h"

namespace platform {

// The file a save writes: the name given, with its symbolic links followed so
// that the links stay and the file they point to gets the new bytes.
struct SaveTarget {
  std::string path;
  // Open for writing, which proves that a plain write would be allowed; none
  // when there is no file of that name yet.
  UniqueFd file;
  struct stat info {};
};

// Whether a save follows a symbolic link at the name to the file it points
// to, or refuses it: a file the user never named (a copy kept for recovery)
// is never written through a link someone else may have put there.
enum class Links { kFollow, kRefuse };

// FileError naming `name` when a save must not go ahead: a link to nothing
// (saving would create a file wherever the link points), a link loop, any
// link when links are refused, a directory, a device, a pipe or a socket, or
// a file the user may not write.
SaveTarget OpenSaveTarget(const std::string& name, Links links = Links::kFollow);

}  // namespace platform

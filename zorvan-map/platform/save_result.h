#pragma once

#include <string>

namespace platform {

// Why a save wrote over the file's own bytes instead of replacing it whole.
enum class InPlaceReason {
  kNone,             // replaced whole: the old file or the new one, never a mix
  kHardLinks,        // the file has other names, which a new file would split off
  kNoTemporary,      // its folder refused a temporary file (read-only, full, ...)
  kMetadataNotKept,  // a new file could not get its owner, group, permissions or attributes
  kNotRenamed,       // the file cannot be replaced by renaming (a mount point, ...)
};

// What a save did. A file written in place keeps its name, links, owner and
// everything else about it, but a system failure in the middle of writing
// would have left it cut short; callers show that as a warning: zrmtool on
// standard error ("zrmtool: FILE: warning: " and Warning()), the editor in
// its own words, chosen by `in_place`.
struct SaveResult {
  std::string path;  // the file written: the name given, its symbolic links followed
  InPlaceReason in_place = InPlaceReason::kNone;
  int error = 0;  // the system's error number behind kNoTemporary, kMetadataNotKept, kNotRenamed

  bool WrittenInPlace() const { return in_place != InPlaceReason::kNone; }
  // An English sentence saying why the file was written in place; empty when
  // it was replaced whole.
  std::string Warning() const;
};

}  // namespace platform

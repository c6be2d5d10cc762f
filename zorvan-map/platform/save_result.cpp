/*
 * Words the warning for a save from the reason it was written in place, adding the system's text
 * for the error number where there is one.
 */
#include "zorvan-map/platform/save_result.h"

#include <cstring>

namespace platform {

std::string SaveResult::Warning() const {
  const std::string lead = "written in place, not replaced whole: ";
  switch (in_place) {
    case InPlaceReason::kNone:
      return "";
    case InPlaceReason::kHardLinks:
      return lead + "the file has other hard links, which a new file would split off";
    case InPlaceReason::kNoTemporary:
      return lead + "its folder refused a temporary file (" + std::strerror(error) + ")";
    case InPlaceReason::kMetadataNotKept:
      return lead +
             "a new file could not keep its owner, group, permissions or extended attributes (" +
             std::strerror(error) + ")";
    case InPlaceReason::kNotRenamed:
      return lead + "it cannot be replaced by renaming (" + std::strerror(error) + ")";
  }
  // Reached only by a value outside the enumerators; with no default above, a compiler can warn of
  // one left out.
  return "";
}

}  // namespace platform

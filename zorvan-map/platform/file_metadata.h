#pragma once

#include <sys/stat.h>

namespace platform {

// Gives the file open as `to` the owner, group, permissions and extended
// attributes of the file open as `from`, whose status is `from_info`. Access
// control lists are extended attributes, so they travel too and the group
// bits keep meaning their mask. std::system_error when the system refuses any
// of it (changing the owner takes privilege) or the result differs.
void CopyFileMetadata(int from, const struct stat& from_info, int to);

}  // namespace platform

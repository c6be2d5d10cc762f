#include "zorvan-map/platform/file_metadata.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace platform {
namespace {

[[noreturn]] void Fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Asks with a growing buffer: an attribute may grow between two calls.
template <typename Call>
std::vector<char> Answer(Call call, const char* what) {
  for (;;) {
    const ssize_t size = call(nullptr, 0);
    if (size < 0) Fail(what);
    std::vector<char> buffer(static_cast<std::size_t>(size));
    const ssize_t got = call(buffer.data(), buffer.size());
    if (got >= 0) {
      buffer.resize(static_cast<std::size_t>(got));
      return buffer;
    }
    if (errno != ERANGE) Fail(what);
  }
}

std::vector<std::string> AttributeNames(int fd) {
  std::vector<char> list;
  try {
    list = Answer([fd](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); },
                  "flistxattr");
  } catch (const std::system_error& e) {
    // A file system without extended attributes has none to keep.
    if (e.code().value() == ENOTSUP) return {};
    throw;
  }
  std::vector<std::string> names;
  for (auto it = list.begin(); it != list.end();) {
    const auto end = std::find(it, list.end(), '\0');
    names.emplace_back(it, end);
    it = end == list.end() ? end : end + 1;
  }
  return names;
}

void CopyAttributes(int from, int to) {
  const std::vector<std::string> kept = AttributeNames(from);
  for (const std::string& name : kept) {
    const std::vector<char> value = Answer(
        [from, &name](char* buffer, std::size_t size) {
          return ::fgetxattr(from, name.c_str(), buffer, size);
        },
        "fgetxattr");
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) Fail("fsetxattr");
  }
  // A new file may have got attributes of its own, such as the folder's
  // default access control list.
  for (const std::string& name : AttributeNames(to)) {
    if (std::find(kept.begin(), kept.end(), name) == kept.end() &&
        ::fremovexattr(to, name.c_str()) != 0) {
      Fail("fremovexattr");
    }
  }
}

}  // namespace

void CopyFileMetadata(int from, const struct stat& from_info, int to) {
  struct stat info {};
  if (::fstat(to, &info) != 0) Fail("fstat");
  if ((info.st_uid != from_info.st_uid || info.st_gid != from_info.st_gid) &&
      ::fchown(to, from_info.st_uid, from_info.st_gid) != 0) {
    Fail("fchown");
  }
  CopyAttributes(from, to);
  // After the owner: changing it clears the set-user-ID and set-group-ID bits.
  const mode_t mode = from_info.st_mode & 07777;
  if (::fchmod(to, mode) != 0) Fail("fchmod");
  if (::fstat(to, &info) != 0) Fail("fstat");
  if (info.st_uid != from_info.st_uid || info.st_gid != from_info.st_gid ||
      (info.st_mode & 07777) != mode) {
    throw std::system_error(EPERM, std::generic_category(), "fchmod");
  }
}

}  // namespace platform

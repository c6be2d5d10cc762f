/*
 * Resolves the name a save was given to the file it will write, and opens that file without
 * truncating it. A loop looks at the path itself, puts the link's destination in its place and
 * looks again, until it meets something other than a link or nothing at all. A regular file is
 * then opened and checked once more through its descriptor. Failures name the file as the caller
 * gave it, whatever path was reached.
 */
#include "zorvan-map/platform/save_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "zorvan-map/platform/error.h"

namespace platform {
namespace {

// As many links in a chain as the system itself follows.
constexpr int kMaxLinks = 40;

FileError Refusal(const std::string& name, int code) {
  return FileError::CannotCreate(name, std::strerror(code), code);
}

std::string LinkText(const std::string& link, const std::string& name) {
  std::vector<char> text(256);
  for (;;) {
    const ssize_t length = ::readlink(link.c_str(), text.data(), text.size());
    if (length < 0) throw Refusal(name, errno);
    // readlink cuts a long text without saying so, so a full buffer may hold only part of it: 256
    // bytes read into 256 are read again into 512.
    if (static_cast<std::size_t>(length) < text.size()) {
      return std::string(text.data(), static_cast<std::size_t>(length));
    }
    text.resize(text.size() * 2);
  }
}

// A relative link is read from the folder that holds it.
std::string Follow(const std::string& link, const std::string& name) {
  const std::string text = LinkText(link, name);
  if (text.starts_with('/')) return text;
  const std::size_t slash = link.rfind('/');
  return slash == std::string::npos ? text : link.substr(0, slash + 1) + text;
}

FileError NotRegular(const std::string& name, mode_t mode) {
  if (S_ISDIR(mode)) return Refusal(name, EISDIR);
  const char* kind = S_ISFIFO(mode)   ? "Not a regular file but a named pipe"
                     : S_ISCHR(mode)  ? "Not a regular file but a character device"
                     : S_ISBLK(mode)  ? "Not a regular file but a block device"
                     : S_ISSOCK(mode) ? "Not a regular file but a socket"
                                      : "Not a regular file";
  return FileError::CannotCreate(name, kind);
}

}  // namespace

SaveTarget OpenSaveTarget(const std::string& name, Links link_rule) {
  SaveTarget target{name, {}, {}};
  for (int links = 0;; ++links) {
    if (::lstat(target.path.c_str(), &target.info) != 0) {
      if (errno != ENOENT) throw Refusal(name, errno);
      // Only the name itself may be missing; the target then goes back with no file open.
      if (links > 0) {
        throw FileError::CannotCreate(
            name, "It is a symbolic link to \"" + target.path + "\", which does not exist");
      }
      return target;
    }
    if (!S_ISLNK(target.info.st_mode)) break;
    if (link_rule == Links::kRefuse) throw FileError::CannotCreate(name, "It is a symbolic link");
    // Counts the links already followed, so a 40th is followed and a 41st fails.
    if (links == kMaxLinks) throw Refusal(name, ELOOP);
    target.path = Follow(target.path, name);
  }
  if (!S_ISREG(target.info.st_mode)) {
    throw NotRegular(name, target.info.st_mode);
  }
  // No blocking and no following: whatever took the file's place since it
  // was looked at is refused, never waited on.
  target.file.Reset(
      ::open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  if (!target.file || ::fstat(target.file.Get(), &target.info) != 0) {
    throw Refusal(name, errno);
  }
  // The info now describes the file opened, which may not be the one lstat saw.
  if (!S_ISREG(target.info.st_mode)) {
    throw NotRegular(name, target.info.st_mode);
  }
  return target;
}

}  // namespace platform

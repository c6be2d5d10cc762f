/*
 * Makes the text of the git settings and of the attributes file, without touching any file itself.
 */
#include "tools/git_setup.h"

namespace {

// Dropping "\r" as well lets a line from a file with CRLF line ends match.
std::string_view Trimmed(std::string_view line) {
  const auto begin = line.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  return line.substr(begin, line.find_last_not_of(" \t\r") + 1 - begin);
}

}  // namespace

std::string GitConfigEntry::Key() const {
  return std::string(section) + ".zrm." + std::string(name);
}

std::string GitConfigText() {
  std::string text;
  std::string_view section;
  for (const GitConfigEntry& entry : kZrmGitConfig) {
    // A header is written whenever the section changes, so entries of one section must stay next
    // to each other in kZrmGitConfig.
    if (entry.section != section) {
      section = entry.section;
      text.append("[").append(section).append(" \"zrm\"]\n");
    }
    text.append("\t").append(entry.name).append(" = ").append(entry.value).append("\n");
  }
  return text;
}

std::optional<std::string> WithZrmAttributes(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    if (Trimmed(rest.substr(0, end)) == kZrmAttributes) return std::nullopt;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  std::string with(text);
  // Without this newline the new line would be joined to an unfinished last one.
  if (!with.empty() && with.back() != '\n') with += '\n';
  return with + std::string(kZrmAttributes) + "\n";
}

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What `git-setup` puts into a repository's configuration: a text form of map
// files for `git diff` and `git log -p`, and zrmtool's merge as the merge
// driver.
// Every entry lies in the subsection "zrm" of its section.
struct GitConfigEntry {
  std::string_view section;
  std::string_view name;
  std::string_view value;

  // "diff.zrm.textconv"
  std::string Key() const;
};
inline constexpr std::array<GitConfigEntry, 3> kZrmGitConfig = {{
    {"diff", "textconv", "zrmtool dump --text"},
    {"merge", "name", "Zorvan maps merged by location (zrmtool merge)"},
    {"merge", "driver", "zrmtool merge %O %A %B -o %A"},
}};

// The line of .gitattributes that gives map files that diff and merge.
inline constexpr std::string_view kZrmAttributes = "*.zrm diff=zrm merge=zrm";

// The entries as the text of a git configuration file, to be pasted into one.
std::string GitConfigText();

// The text of a .gitattributes file with the line added at its end, or none
// when a line of the text is that line already.
std::optional<std::string> WithZrmAttributes(std::string_view text);

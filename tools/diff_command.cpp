/*
 * Compares two map files and prints either the lines of the difference or its counts. RunDiff
 * parses the arguments, reads the old map and then the new one, and leaves the comparison to
 * DiffMaps. Its status 1 means that the maps differ, so failures answer 2 here.
 */
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/commands.h"
#include "tools/map_diff.h"
#include "tools/map_input.h"
#include "zorvan-map/platform/printable_text.h"

namespace {

const char kDiffUsage[] =
    "usage: zrmtool diff [--stat] OLD NEW\n"
    "Compares two maps by what they mean, not by ids or byte order: the limits,\n"
    "the location size and the axes, and the objects, matched by class and\n"
    "location (objects of one class on one location in their order there).\n"
    "Prints one line per difference, sorted by location:\n"
    "  maxX: 40 -> 50\n"
    "  + TZRWall 3,4 sides L,T\n"
    "  - TZRWall 5,6 sides B\n"
    "  ~ TZRWall 2,3 sides L -> L,T\n"
    "  ~ TZRWall 2,3 door L: closed -> open\n"
    "  ~ TZRUnit 4,0 velocityX 0.1 -> 0.2\n"
    "--stat prints only the counts of added, removed and changed objects.\n"
    "Exits with 0 when the maps mean the same, 1 when they differ, 2 on errors.\n";

struct DiffArguments {
  std::string old_file;
  std::string new_file;
  bool stat = false;
};

// The arguments, or the usage error's message.
std::variant<DiffArguments, std::string> ParseArguments(const std::vector<std::string>& arguments) {
  DiffArguments parsed;
  std::vector<std::string> files;
  for (const std::string& argument : arguments) {
    if (argument == "--stat") {
      parsed.stat = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      return "unknown option \"" + platform::PrintableText(argument) + "\"";
    } else {
      files.push_back(argument);
    }
  }
  if (files.size() != 2) return "diff takes two map files";
  // Standard input can be read only once, so it cannot supply both maps.
  if (files[0] == "-" && files[1] == "-") return "only one file may be - (standard input)";
  parsed.old_file = files[0];
  parsed.new_file = files[1];
  return parsed;
}

std::string Count(std::int64_t count, const char* what) {
  return std::to_string(count) + " " + what;
}

}  // namespace

int RunDiff(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kDiffUsage, 0;
  const auto parsed = ParseArguments(arguments);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    return UsageError(*message, kDiffUsage);
  }
  // The names refer into parsed, which therefore has to outlive them.
  const auto& [old_file, new_file, stat] = std::get<DiffArguments>(parsed);
  std::unique_ptr<TZRMap> maps[2];
  for (int i = 0; i < 2; ++i) {
    const std::string& file = i == 0 ? old_file : new_file;
    try {
      maps[i] = ReadRecordedMap(file);
    } catch (const std::exception& e) {
      ReportFailure(file, e.what());
      // The first map that cannot be read ends the command: if the old one fails, the new one is
      // not opened.
      return 2;
    }
  }
  const MapDiff diff = DiffMaps(*maps[0], *maps[1]);
  if (stat) {
    std::cout << Count(diff.added, "added") << ", " << Count(diff.removed, "removed") << ", "
              << Count(diff.changed, "changed");
    // Map fields are mentioned only when some changed. One added object and one changed limit give
    // "1 added, 0 removed, 0 changed, 1 map field changed".
    if (diff.fields_changed != 0) {
      std::cout << ", "
                << Count(diff.fields_changed,
                         diff.fields_changed == 1 ? "map field changed" : "map fields changed");
    }
    std::cout << "\n";
  } else {
    for (const std::string& line : diff.lines) std::cout << line << "\n";
  }
  // The status comes from the comparison and is the same with or without --stat.
  return diff.Same() ? 0 : 1;
}

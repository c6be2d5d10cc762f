/*
 * Runs the merge command: parses the arguments, reads three maps, merges them and writes the
 * result. Wrong arguments end the run before a file is opened. The inputs are read completely and
 * the merged record is built in memory before the output is written, which is what lets OUT name
 * one of the inputs.
 */
#include <algorithm>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/commands.h"
#include "tools/map_input.h"
#include "tools/map_json.h"
#include "tools/map_merge.h"
#include "tools/tool_io.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/platform/printable_text.h"

namespace {

const char kMergeUsage[] =
    "usage: zrmtool merge BASE OURS THEIRS -o OUT [--theirs-on-conflict]\n"
    "Merges the changes that OURS and THEIRS made to BASE, location by location:\n"
    "a location (or a map field) changed on one side takes that side's change,\n"
    "one changed alike on both sides takes it once, and one changed differently\n"
    "on both sides is a conflict, listed on standard error as\n"
    "  conflict at 3,4: TZRWall sides L,T (ours) vs L,B (theirs)\n"
    "where OUT takes OURS's version, or THEIRS's with --theirs-on-conflict.\n"
    "OUT is written as the editor saves it, and may be OURS. Its objects keep\n"
    "BASE's order, followed by those added in OURS, then in THEIRS.\n"
    "Exits with 0 when the merge is clean, 1 when there were conflicts (OUT is\n"
    "written and is a valid map), 2 on errors.\n";

struct MergeArguments {
  std::string base;
  std::string ours;
  std::string theirs;
  std::string out;
  bool theirs_on_conflict = false;
};

// The arguments, or the usage error's message.
std::variant<MergeArguments, std::string> ParseArguments(
    const std::vector<std::string>& arguments) {
  MergeArguments parsed;
  std::vector<std::string> files;
  // Kept apart from the name, so that an empty name given to -o is not taken for a missing option.
  bool has_out = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "-o") {
      if (i + 1 == arguments.size()) return "-o needs a value";
      // The next argument is taken as it stands, even when it begins with a dash, and the index
      // moves past it. If -o is repeated, the last name counts.
      parsed.out = arguments[++i];
      has_out = true;
    } else if (argument == "--theirs-on-conflict") {
      parsed.theirs_on_conflict = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      return "unknown option \"" + platform::PrintableText(argument) + "\"";
    } else {
      // A lone "-" is too short for the option test above and lands here as a file name.
      files.push_back(argument);
    }
  }
  if (files.size() != 3) return "merge takes three map files: BASE OURS THEIRS";
  if (!has_out) return "merge needs -o OUT";
  // Standard input can be read only once, so a second "-" would find nothing left.
  if (std::count(files.begin(), files.end(), "-") > 1) {
    return "only one file may be - (standard input)";
  }
  parsed.base = files[0];
  parsed.ours = files[1];
  parsed.theirs = files[2];
  return parsed;
}

}  // namespace

int RunMerge(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kMergeUsage, 0;
  const auto parsed = ParseArguments(arguments);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    return UsageError(*message, kMergeUsage);
  }
  const MergeArguments& names = std::get<MergeArguments>(parsed);
  std::unique_ptr<TZRMap> maps[3];
  const std::string* files[3] = {&names.base, &names.ours, &names.theirs};
  for (int i = 0; i < 3; ++i) {
    // Each file has its own try, so that a failure is reported under the name of the map that
    // caused it.
    try {
      maps[i] = ReadRecordedMap(*files[i]);
    } catch (const std::exception& e) {
      ReportFailure(*files[i], e.what());
      return 2;
    }
  }
  try {
    const MapMerge merge = MergeMaps(*maps[0], *maps[1], *maps[2], names.theirs_on_conflict);
    // Conflicts are listed before the output is written, so they are seen even if writing fails
    // and the status becomes 2.
    for (const std::string& conflict : merge.conflicts) std::cerr << conflict << "\n";
    platform::MemoryStream record;
    WriteMapRecord(*merge.map, record);
    WriteOutput(names.out, record.Bytes());
    return merge.conflicts.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    ReportFailure(names.out, e.what());
    return 2;
  }
}

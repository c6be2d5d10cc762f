/*
 * Runs the commands that inspect, dump, build and validate maps, and holds the reporting they
 * share. Each command looks for a request for help first, then splits its arguments, and a usage
 * error ends it with 2 before any file is opened. Failures in reading or writing arrive as
 * exceptions, caught where the file's name is still known. Output may still sit in a buffer when a
 * command returns, so FinishStandardOutput has to come after it and has the last word on the exit
 * status.
 */
#include "tools/commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>
#include <variant>

#include "tools/command_line.h"
#include "tools/map_input.h"
#include "tools/map_json.h"
#include "tools/map_text.h"
#include "tools/tool_io.h"
#include "zorvan-map/json/json_text.h"
#include "zorvan-map/json/map_from_json.h"
#include "zorvan-map/map/map_usability.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/platform/printable_text.h"

namespace {

const char kInfoUsage[] =
    "usage: zrmtool info FILE...\n"
    "Prints each map file's record version, limits, location size, axes system\n"
    "and the number of objects of each class. FILE may be - for standard input.\n";
const char kDumpUsage[] =
    "usage: zrmtool dump [--text] FILE\n"
    "Prints the map as the model holds it after reading, as JSON.\n"
    "With --text, prints it as text made for diffs: one line per object, sorted\n"
    "by location, without ids, then the map's fields.\n";
const char kBuildUsage[] =
    "usage: zrmtool build IN.json OUT.zrm\n"
    "Builds a map file from its JSON description, replacing OUT whole or not at\n"
    "all. Either name may be - for standard input or output.\n";
const char kValidateUsage[] =
    "usage: zrmtool validate FILE...\n"
    "Reads each map file completely and prints \"FILE: ok\" or \"FILE: <error>\".\n"
    "Exits with 0 only when every file is ok.\n";

void PrintInfo(const std::string& name, const TZRMap& map) {
  std::cout << platform::PrintableText(name) << ":\n"
            << "  version: " << map.Version() << "\n"
            << "  maxX: " << map.MaxX() << "\n"
            << "  maxY: " << map.MaxY() << "\n"
            << "  locationSize: " << map.LocationSize() << "\n";
  const TZRAxesSystem* axes = map.AxesSystem();
  std::cout << "  axes: origin (" << axes->OriginX() << ", " << axes->OriginY() << "), scale ("
            << json::FormatDouble(axes->ScaleX()) << ", " << json::FormatDouble(axes->ScaleY())
            << ")\n";
  // Ordered by class name, so the same map prints the same lines whatever the order of its
  // objects. A class met for the first time starts at 0.
  std::map<std::string, int> per_class;
  for (std::int32_t i = 0; i < map.Count(); ++i) ++per_class[map.GetItem(i)->ClassName()];
  std::cout << "  objects: " << map.Count() << "\n";
  for (const auto& [name, count] : per_class) {
    std::cout << "    " << platform::PrintableText(name) << ": " << count << "\n";
  }
}

// The files of a command that takes no options; nothing once the usage error
// for an option is printed.
std::optional<std::vector<std::string>> FilesOnly(const std::vector<std::string>& arguments,
                                                  const char* usage) {
  // With no options known, "-x" is an unknown option, while a lone "-" still passes as a file.
  auto line = ParseCommandLine(arguments, {});
  if (const auto* message = std::get_if<std::string>(&line)) {
    UsageError(*message, usage);
    return std::nullopt;
  }
  return std::move(std::get<CommandLine>(line).files);
}

}  // namespace

void ReportFailure(const std::string& file, const std::string& message) {
  std::cerr << "zrmtool: " << platform::PrintableText(file) << ": "
            << platform::PrintableMessage(message) << "\n";
}

int FinishStandardOutput(int status) {
  // What stdio still holds is written now, so a full disk shows here.
  bool failed = std::cout.fail() || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  // Saved before fclose, which may set errno itself.
  int reason = errno;
  // The stream is closed even after an earlier failure, but a failing close gives the reason only
  // when nothing failed before it, so the first failure is the one reported.
  if (std::fclose(stdout) != 0 && !failed) {
    failed = true;
    reason = errno;
  }
  if (!failed) return status;
  ReportFailure("-", std::string("Cannot write standard output") +
                         (reason != 0 ? std::string(". ") + std::strerror(reason) : ""));
  return 1;
}

// The message is printed as it stands, so a caller that quotes an argument makes it printable
// first, as ParseCommandLine does.
int UsageError(const std::string& message, const char* usage) {
  std::cerr << "zrmtool: " << message << "\n" << usage;
  return 2;
}

bool WantsHelp(const std::vector<std::string>& arguments) {
  // Looks at every argument before any is parsed, so help wins over usage errors: "dump --bogus
  // --help" prints the usage and answers 0.
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

int RunInfo(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kInfoUsage, 0;
  const auto names = FilesOnly(arguments, kInfoUsage);
  // FilesOnly has printed the usage error already, so only the status is left to give.
  if (!names) return 2;
  if (names->empty()) return UsageError("info needs at least one file", kInfoUsage);
  int status = 0;
  for (const std::string& name : *names) {
    // The try block lies inside the loop, so one unreadable file is reported and the files after
    // it are still printed; the status stays 1 from then on.
    try {
      PrintInfo(name, *ReadMapInput(name));
    } catch (const std::exception& e) {
      ReportFailure(name, e.what());
      status = 1;
    }
  }
  return status;
}

int RunDump(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kDumpUsage, 0;
  auto line = ParseCommandLine(arguments, {{"--text", false}});
  if (const auto* message = std::get_if<std::string>(&line)) {
    return UsageError(*message, kDumpUsage);
  }
  const CommandLine& command = std::get<CommandLine>(line);
  if (command.files.size() != 1) return UsageError("dump takes one file", kDumpUsage);
  const std::string& file = command.files[0];
  try {
    // Building must not add axes that the record did not hold.
    const auto map = ReadRecordedMap(file);
    if (command.Has("--text")) {
      WriteMapText(*map, std::cout);
    } else {
      WriteMapJson(*map, std::cout);
    }
  } catch (const std::exception& e) {
    ReportFailure(file, e.what());
    return 1;
  }
  return 0;
}

int RunBuild(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kBuildUsage, 0;
  const auto names = FilesOnly(arguments, kBuildUsage);
  if (!names) return 2;
  if (names->size() != 2) return UsageError("build takes an input and an output", kBuildUsage);
  const std::string& in = (*names)[0];
  const std::string& out = (*names)[1];
  // Has to come before anything is read or written: once the output is replaced, the description
  // would be lost.
  if (SameFile(in, out)) {
    ReportFailure(out, "the output is the input JSON file; the map would replace its description");
    return 1;
  }
  std::unique_ptr<TZRMap> map;
  // Reading and writing have a try block each, so that a failure is reported under the name of the
  // file it concerns.
  try {
    map = MapFromJson(*OpenInput(in));
  } catch (const std::exception& e) {
    ReportFailure(in, e.what());
    return 1;
  }
  try {
    // The whole record is made in memory first. If WriteMapRecord throws, WriteOutput is never
    // called and the output stays as it was.
    platform::MemoryStream record;
    WriteMapRecord(*map, record);
    WriteOutput(out, record.Bytes());
  } catch (const std::exception& e) {
    ReportFailure(out, e.what());
    return 1;
  }
  return 0;
}

int RunValidate(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kValidateUsage, 0;
  const auto names = FilesOnly(arguments, kValidateUsage);
  if (!names) return 2;
  if (names->empty()) return UsageError("validate needs at least one file", kValidateUsage);
  int status = 0;
  for (const std::string& name : *names) {
    try {
      // A map that reads without an exception can still be unusable; the optional then holds the
      // reason, which is printed in place of "ok".
      const std::optional<std::string> unusable = WhyMapIsUnusable(*ReadMapInput(name));
      std::cout << platform::PrintableText(name) << ": " << unusable.value_or("ok") << "\n";
      if (unusable) status = 1;
    } catch (const std::exception& e) {
      // A failure is a result here, so it goes to standard output among the other files' lines and
      // not through ReportFailure.
      std::cout << platform::PrintableText(name) << ": " << platform::PrintableMessage(e.what())
                << "\n";
      status = 1;
    }
  }
  return status;
}

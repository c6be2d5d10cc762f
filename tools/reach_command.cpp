/*
 * Runs the reach command: explores a map from a start location, prints how many locations can be
 * reached and, for a target, the number of steps to it. Wrong arguments end the run before the map
 * is opened. The start is checked against the map's limits before the exploration begins, and the
 * target before a path is asked for.
 */
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tools/command_line.h"
#include "tools/commands.h"
#include "tools/location_argument.h"
#include "tools/map_input.h"
#include "zorvan-map/play/reach.h"

namespace {

const char kReachUsage[] =
    "usage: zrmtool reach FILE --from X,Y [--to X,Y] [--doors open|closed|as-saved]\n"
    "Counts the locations within the map's limits that a unit starting on X,Y\n"
    "can reach, stepping to a neighbouring location through the side between\n"
    "them: a side stops it when a wall on either location has that side and\n"
    "no open door lies in it.\n"
    "With --to, says whether the target is reachable and how many steps the\n"
    "shortest path takes. --doors takes every door as open or as closed, or as\n"
    "the file saved it (the default). Exits with 0 when the target is\n"
    "reachable, or without --to when the start lies within the limits, and\n"
    "with 1 when not.\n";

// Only these exact words match; for anything else the caller gives the usage message.
std::optional<play::DoorPolicy> ParsePolicy(const std::string& text) {
  if (text == "as-saved") return play::DoorPolicy::AsSaved;
  if (text == "open") return play::DoorPolicy::Open;
  if (text == "closed") return play::DoorPolicy::Closed;
  return std::nullopt;
}

// RunReach unpacks these fields by position, so their order must match the names there.
struct ReachArguments {
  std::string file;
  play::Location from;
  std::optional<play::Location> to;
  play::DoorPolicy doors = play::DoorPolicy::AsSaved;
};

// The arguments, or the usage error's message.
std::variant<ReachArguments, std::string> ParseArguments(
    const std::vector<std::string>& arguments) {
  const auto line =
      ParseCommandLine(arguments, {{"--from", true}, {"--to", true}, {"--doors", true}});
  if (const auto* message = std::get_if<std::string>(&line)) return *message;
  const CommandLine& given = std::get<CommandLine>(line);
  ReachArguments parsed;
  // Optional until the end, so that a missing --from is noticed; the result itself holds a plain
  // location that could not show it.
  std::optional<play::Location> from;
  for (const auto& [option, value] : given.options) {
    if (option == "--doors") {
      const auto policy = ParsePolicy(value);
      if (!policy) return "--doors takes open, closed or as-saved";
      parsed.doors = *policy;
      continue;
    }
    // The options that take a location share this parse and its message; only the place where the
    // result is stored differs.
    const auto at = ParseLocation(value);
    if (!at) return option + " takes X,Y, two whole numbers";
    (option == "--from" ? from : parsed.to) = at;
  }
  if (given.files.size() != 1) return "reach takes one map file";
  if (!from) return "reach needs --from X,Y";
  parsed.file = given.files.front();
  parsed.from = *from;
  return parsed;
}

}  // namespace

int RunReach(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kReachUsage, 0;
  const auto parsed = ParseArguments(arguments);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    return UsageError(*message, kReachUsage);
  }
  // These names refer into `parsed`, which lives until the function returns.
  const auto& [file, from, to, doors] = std::get<ReachArguments>(parsed);
  try {
    const auto map = ReadMapInput(file);
    if (!play::WithinLimits(*map, from)) {
      ReportFailure(file, "the start " + LocationText(from) + " lies outside the map's limits " +
                              LimitsText(*map));
      return 1;
    }
    // One exploration answers both questions, the count here and the path to the target below.
    const play::Reach reach(*map, from, doors);
    std::cout << "reachable locations: " << reach.Count() << "\n";
    // Without a target, a start within the limits is already a success.
    if (!to) return 0;
    // Begins a line that each outcome below completes with its own ending.
    std::cout << "target " << LocationText(*to) << ": ";
    if (!play::WithinLimits(*map, *to)) {
      std::cout << "outside the map's limits " << LimitsText(*map) << "\n";
      return 1;
    }
    const auto path = reach.PathTo(*to);
    if (!path) {
      std::cout << "not reachable\n";
      return 1;
    }
    // The path includes the start, so it holds one location more than it has steps: four locations
    // make 3 steps, and a single one makes 0, printed as "0 steps". The subtraction relies on a
    // path that is not empty.
    const std::size_t steps = path->size() - 1;
    std::cout << "reachable in " << steps << (steps == 1 ? " step\n" : " steps\n");
    return 0;
  } catch (const std::exception& e) {
    // Failures while reading and while exploring both end here, with the same status as an
    // unreachable target.
    ReportFailure(file, e.what());
    return 1;
  }
}

/*
 * Plays a scripted walk through a map and prints where the unit ends and which doors changed.
 * ParseArguments turns the command line into a WalkArguments or a message for UsageError; RunWalk
 * then reads the map, checks the start, sets up a PlaySession and lets Play feed it the steps
 * frame by frame. The session holds the moving state, so its position is read only after the last
 * step. Parsers here report bad input through their return values, while failures with the map
 * arrive as exceptions.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "tools/commands.h"
#include "tools/location_argument.h"
#include "tools/map_input.h"
#include "zorvan-map/platform/printable_text.h"
#include "zorvan-map/play/play_session.h"

namespace {

const char kWalkUsage[] =
    "usage: zrmtool walk FILE --from X,Y --keys STEPS [--to X,Y] [--speed N] [--fps N]\n"
    "                    [--size S] [--rules sound|library]\n"
    "Plays the level as the editor's play mode does, without a display: a test\n"
    "unit S locations wide (0.6) starts in the middle of location X,Y and walks\n"
    "at N locations per second (4), frame by frame at N frames per second (60),\n"
    "by the sound movement, which stops it at every closed side and at the\n"
    "map's limits, or by the library's own wall rules (default: sound).\n"
    "STEPS are separated by blanks: DIR:SECONDS holds a direction, one of L R U\n"
    "D LU LD RU RD, for that many seconds (at most 3600); space opens or closes\n"
    "the doors around the unit as Space does in play mode.\n"
    "Prints \"end: X.XX,Y.YY location X,Y\", the unit's lower left corner and the\n"
    "location under its centre, then \"door X,Y SIDES: open\" or \": closed\" for\n"
    "each door a step changed, with the location of its wall. With --to, exits\n"
    "with 0 when the unit ends on that location and with 1 when not.\n";

constexpr double kLongestStepSeconds = 3600;

// One step of the script: a direction held for a time, or the doors toggled.
struct Step {
  // Each of dx and dy is -1, 0 or 1, and a positive dy goes up, so "LU" is -1 and 1. When doors is
  // true, Play ignores the other fields.
  int dx = 0;
  int dy = 0;
  double seconds = 0;
  bool doors = false;
};

// The initial values stand for options left out. The file, the start and the steps have no useful
// default, so ParseArguments refuses a command line without them.
struct WalkArguments {
  std::string file;
  play::Location from;
  std::vector<Step> steps;
  std::optional<play::Location> to;
  double speed = play::PlaySession::kDefaultSpeed;
  double frames_per_second = 60;
  double size = TZRPlayUnit::kSize;
  play::MovementRules rules = play::MovementRules::Sound;
};

// A plain decimal number such as 4, 0.25 or 60, within [low, high].
std::optional<double> ParseNumber(const std::string& text, double low, double high) {
  double value = 0;
  const char* end = text.data() + text.size();
  // The fixed format leaves an exponent unread: "1e3" stops after the 1, and the comparison of
  // after with end refuses it.
  const auto [after, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  // The range test is negated on purpose: from_chars accepts "nan", which fails both comparisons
  // and so is refused, where a test for too low or too high would let it through.
  if (error != std::errc() || after != end || !(value >= low && value <= high)) return std::nullopt;
  return value;
}

// Splits the word at its first colon: "RU:1.5" gives dx 1, dy 1 and 1.5 seconds. Direction names
// are matched in upper case only, and 0 seconds is allowed.
std::optional<Step> ParseStep(const std::string& word) {
  if (word == "space") return Step{0, 0, 0, true};
  static const std::map<std::string, std::pair<int, int>> kDirections = {
      {"L", {-1, 0}},  {"R", {1, 0}},    {"U", {0, 1}},  {"D", {0, -1}},
      {"LU", {-1, 1}}, {"LD", {-1, -1}}, {"RU", {1, 1}}, {"RD", {1, -1}},
  };
  const std::size_t colon = word.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const auto direction = kDirections.find(word.substr(0, colon));
  const auto seconds = ParseNumber(word.substr(colon + 1), 0, kLongestStepSeconds);
  if (direction == kDirections.end() || !seconds) return std::nullopt;
  return Step{direction->second.first, direction->second.second, *seconds, false};
}

// The steps, or the usage error's message.
std::variant<std::vector<Step>, std::string> ParseSteps(const std::string& keys) {
  std::vector<Step> steps;
  std::istringstream words(keys);
  // Extraction skips runs of blanks, so a script of blanks alone gives no steps and no error, and
  // the unit is never moved.
  for (std::string word; words >> word;) {
    const auto step = ParseStep(word);
    if (!step) {
      return "--keys takes DIR:SECONDS (DIR one of L R U D LU LD RU RD, SECONDS from 0 to 3600) "
             "or space, not \"" +
             platform::PrintableText(word) + "\"";
    }
    steps.push_back(*step);
  }
  return steps;
}

// The arguments, or the usage error's message.
std::variant<WalkArguments, std::string> ParseArguments(const std::vector<std::string>& arguments) {
  static const char* const kOptions[] = {"--from", "--keys", "--to",   "--speed",
                                         "--fps",  "--size", "--rules"};
  WalkArguments parsed;
  std::map<std::string, std::string> given;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (std::find(std::begin(kOptions), std::end(kOptions), option) == std::end(kOptions)) {
      // A lone "-" counts as a file name; a longer word that starts with a dash must be a known
      // option.
      if (option.size() > 1 && option[0] == '-') {
        return "unknown option \"" + platform::PrintableText(option) + "\"";
      }
      files.push_back(option);
      continue;
    }
    if (given.contains(option)) return option + " given twice";
    if (i + 1 == arguments.size()) return option + " needs a value";
    // The next word is taken as the value whatever it looks like, so a value may begin with a
    // dash, as in -3,4. Advancing i here keeps it from being read again as an option or a file.
    given[option] = arguments[++i];
  }
  if (given.contains("--from")) {
    const auto from = ParseLocation(given["--from"]);
    if (!from) return "--from takes X,Y, two whole numbers";
    parsed.from = *from;
  }
  if (given.contains("--to")) {
    parsed.to = ParseLocation(given["--to"]);
    if (!parsed.to) return "--to takes X,Y, two whole numbers";
  }
  // The member value is a reference into parsed, so the loop can store through it although the
  // table is const. The order of the rows decides which of several bad numbers is reported.
  const struct {
    const char* option;
    double low, high;
    double& value;
    const char* message;
  } numbers[] = {
      {"--speed", play::PlaySession::kSlowest, play::PlaySession::kFastest, parsed.speed,
       "--speed takes locations per second from 0.1 to 100"},
      {"--fps", 1, 1000, parsed.frames_per_second, "--fps takes frames per second from 1 to 1000"},
      {"--size", play::PlaySession::kSmallestUnit, play::PlaySession::kLargestUnit, parsed.size,
       "--size takes the unit's size from 0.1 to 1 location"},
  };
  for (const auto& number : numbers) {
    if (!given.contains(number.option)) continue;
    const auto value = ParseNumber(given[number.option], number.low, number.high);
    if (!value) return number.message;
    number.value = *value;
  }
  if (given.contains("--rules")) {
    const std::string& rules = given["--rules"];
    if (rules != "sound" && rules != "library") return "--rules takes sound or library";
    parsed.rules = rules == "sound" ? play::MovementRules::Sound : play::MovementRules::Library;
  }
  if (given.contains("--keys")) {
    auto steps = ParseSteps(given["--keys"]);
    if (const auto* message = std::get_if<std::string>(&steps)) return *message;
    parsed.steps = std::move(std::get<std::vector<Step>>(steps));
  }
  // Presence is checked after the values, so a malformed --speed is reported even when --from is
  // missing as well.
  if (files.size() != 1) return "walk takes one map file";
  if (!given.contains("--from")) return "walk needs --from X,Y";
  if (!given.contains("--keys")) return "walk needs --keys STEPS";
  parsed.file = files.front();
  return parsed;
}

// Two decimals; a position a hair below zero shows as 0.00, not -0.00.
std::string TwoDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  // The test is made on the rounded text: -0.004 becomes "-0.00" and loses its sign, while -0.006
  // stays "-0.01".
  return std::string(text) == "-0.00" ? "0.00" : text;
}

std::string SidesNames(TZRSides sides) {
  static const char* const kNames[] = {"left", "right", "top", "bottom"};
  std::string names;
  for (TZRSide side : kAllSides) {
    if (!sides.Contains(side)) continue;
    if (!names.empty()) names += "+";
    // The side's own value is the index, so kNames must keep the order of TZRSide. Several sides
    // are joined as in "left+top".
    names += kNames[side];
  }
  return names;
}

// Each step as play mode takes the keys: the direction is held for whole
// frames of 1 / fps seconds, as many as make its time up most nearly.
std::vector<play::ToggledDoor> Play(play::PlaySession& session, const WalkArguments& walk) {
  std::vector<play::ToggledDoor> toggled;
  for (const Step& step : walk.steps) {
    if (step.doors) {
      // Toggling advances no frame. The changes are appended in script order, so a door toggled
      // twice is listed twice, each time with the state it got then.
      const std::vector<play::ToggledDoor> changed = session.ToggleDoorsListed();
      toggled.insert(toggled.end(), changed.begin(), changed.end());
      continue;
    }
    session.SetDirection(step.dx, step.dy);
    // 0.5 seconds at 60 frames per second make 30 frames. Halves go to the even number in the
    // default rounding mode, so 0.25 seconds at 10 make 2.5 and thus 2 frames. The longest step at
    // the highest rate is 3600 times 1000, or 3,600,000 frames, which fits a long.
    const auto frames = static_cast<long>(std::nearbyint(step.seconds * walk.frames_per_second));
    for (long frame = 0; frame < frames; ++frame) {
      session.Advance(1.0 / walk.frames_per_second);
    }
    // Releases the direction, so that it is not still held when the next step toggles doors or the
    // script ends.
    session.SetDirection(0, 0);
  }
  return toggled;
}

}  // namespace

int RunWalk(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kWalkUsage, 0;
  const auto parsed = ParseArguments(arguments);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    return UsageError(*message, kWalkUsage);
  }
  const WalkArguments& walk = std::get<WalkArguments>(parsed);
  try {
    const auto map = ReadMapInput(walk.file);
    // This check needs the map and so cannot be part of ParseArguments; it ends with 1 and without
    // the usage text.
    if (!play::WithinLimits(*map, walk.from)) {
      ReportFailure(walk.file, "the start " + LocationText(walk.from) +
                                   " lies outside the map's limits " + LimitsText(*map));
      return 1;
    }
    play::PlaySession session(*map, walk.from, walk.size);
    session.SetSpeed(walk.speed);
    session.SetRules(walk.rules);
    const std::vector<play::ToggledDoor> toggled = Play(session, walk);
    const play::Location end = session.UnitLocation();
    std::cout << "end: " << TwoDecimals(session.PositionX()) << ","
              << TwoDecimals(session.PositionY()) << " location " << LocationText(end) << "\n";
    for (const play::ToggledDoor& door : toggled) {
      std::cout << "door " << LocationText(door.wall) << " " << SidesNames(door.sides) << ": "
                << (door.closed ? "closed" : "open") << "\n";
    }
    // The whole condition comes before the question mark: 1 when --to was given and missed,
    // otherwise 0. A failed read also ends with 1, so the status alone does not tell the two
    // apart.
    return walk.to && !(*walk.to == end) ? 1 : 0;
  } catch (const std::exception& e) {
    ReportFailure(walk.file, e.what());
    return 1;
  }
}

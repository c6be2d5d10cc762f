// zrmtool walk as a build pipeline runs it: scripts walked over small levels,
// with the exact output and exit status of each.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace {

using testing_support::ProcessResult;

// Limits 0 to 9 and a closed room of walls from (1, 1) to (3, 3), each with
// its outer sides; the wall at (3, 2) holds `right_door` in its right side,
// as JSON ("" for none).
std::string RoomJson(const std::string& right_door) {
  // The wall objects are gathered here first and joined with ", ", so the array stays valid JSON
  // however many walls are skipped.
  std::string objects;
  for (int y = 1; y <= 3; ++y) {
    for (int x = 1; x <= 3; ++x) {
      // Each side is one bit: 1 left, 2 right, 4 top, 8 bottom, with y growing upwards. The corner
      // (1, 3) gets 1 | 4 = 5, the wall at (3, 2) gets 2, and the middle (2, 2) gets 0.
      const int sides = (x == 1 ? 1 : 0) | (x == 3 ? 2 : 0) | (y == 3 ? 4 : 0) | (y == 1 ? 8 : 0);
      // Only the middle location has no outer side; it stays open floor, where most of the scripts
      // start.
      if (sides == 0) continue;
      const std::string parts = x == 3 && y == 2 ? right_door : "";
      // The separator goes in front of each wall but the first, because a trailing comma would
      // make the JSON invalid.
      if (!objects.empty()) objects += ", ";
      objects += R"({"class": "TZRWall", "x": )" + std::to_string(x) + R"(, "y": )" +
                 std::to_string(y) + R"(, "sides": )" + std::to_string(sides) + R"(, "parts": [)" +
                 parts + "]}";
    }
  }
  // Columns and rows run from 0 to 9 inclusive, so the room leaves open ground on every side of it
  // for scripts that start or end outside.
  return R"({"maxX": 9, "maxY": 9, "locationSize": 30,
      "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0}, "objects": [)" +
         objects + "]}";
}

// Bit 2 puts the door in the right side, the one side that the wall at (3, 2) has, so it blocks
// the way out until a script opens it.
const char kClosedDoor[] = R"({"class": "TZRDoor", "sides": 2, "closed": 1})";

// Builds two maps for each test with the tool's own `build` command, one with a solid room and one
// with a closed door in its right side. The tests then only run `walk` on them, so a broken
// `build` shows up here as failures of the set-up.
class WalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name make the folder unique, so tests running at the same time
    // in separate processes do not delete each other's maps.
    dir_ = std::filesystem::temp_directory_path() /
           ("zrmtool-walk-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    room_ = Build("room.zrm", RoomJson(""));
    door_room_ = Build("door-room.zrm", RoomJson(kClosedDoor));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Feeds the JSON to `build` through standard input, which "-" stands for, and returns the path
  // of the written map so that it can go straight into a `walk` command line.
  std::string Build(const std::string& name, const std::string& json) const {
    const std::string path = (dir_ / name).string();
    // This is EXPECT and not ASSERT because a fatal assertion needs a function returning void.
    // After a failure the path is still returned, and the tests that use it fail in turn.
    EXPECT_EQ(Tool({"build", "-", path}, json).status, 0) << name;
    return path;
  }
  static ProcessResult Tool(const std::vector<std::string>& arguments,
                            const std::string& input = "") {
    return testing_support::RunProcess(ZRMTOOL, arguments, input);
  }

  std::filesystem::path dir_;
  // Paths of the two built maps: `room_` has no way out by the sound rules, `door_room_` has one
  // once its door is open.
  std::string room_;
  std::string door_room_;
};

TEST_F(WalkTest, WalksTheScriptAndSaysWhereTheUnitEnds) {
  // By default a unit covers 4 locations a second and is 0.6 of a location wide. It starts
  // centred, at 2 + (1 - 0.6) / 2 = 2.20, and stops at 4 - 0.6 = 3.40 against the room's right or
  // top side. The printed location is that of its centre: at 2.91 the centre is at 3.21, hence row
  // 3. A slanted step splits the speed: 0.25 seconds of RU give 4 * 0.25 / 1.414 = 0.71 on each
  // axis.
  const struct {
    // Printed with a failed check, as all the cases run inside one test.
    const char* what;
    // Picks `door_room_` when true and `room_` when false.
    bool door;
    std::vector<std::string> options;
    // The whole of standard output: the end position, then one line for each change of a door, in
    // the order of the script.
    std::string out;
    // 0 when there is no `--to` or the unit ends in that location, 1 when it ends elsewhere. Only
    // the end counts: the unit held by the door starts in its target 2,2 and still gives 1.
    int status;
  } cases[] = {
      {"stopped by the room's top wall",
       false,
       {"--from", "2,2", "--keys", "U:3", "--to", "2,3"},
       "end: 2.20,3.40 location 2,3\n",
       0},
      {"not beyond it",
       false,
       {"--from", "2,2", "--keys", "U:3", "--to", "2,4"},
       "end: 2.20,3.40 location 2,3\n",
       1},
      {"without a target",
       false,
       {"--from", "2,2", "--keys", "U:3"},
       "end: 2.20,3.40 location 2,3\n",
       0},
      {"the library's rules let a centred unit through a top side",
       false,
       {"--from", "2,2", "--keys", "U:3", "--to", "2,3", "--rules", "library"},
       "end: 2.20,9.40 location 2,9\n",
       1},
      {"sound rules, said so",
       false,
       {"--from", "2,2", "--keys", "U:3", "--rules", "sound"},
       "end: 2.20,3.40 location 2,3\n",
       0},
      {"into a corner at a slant",
       false,
       {"--from", "2,2", "--keys", "RU:3"},
       "end: 3.40,3.40 location 3,3\n",
       0},
      {"sliding along a wall",
       false,
       {"--from", "2,2", "--keys", "R:1 RU:0.25"},
       "end: 3.40,2.91 location 3,3\n",
       0},
      {"steps one after another, blanks and tabs between them",
       false,
       {"--from", "5,5", "--keys", " R:0.5\tU:0.25  L:1 D:0 "},
       "end: 3.20,6.20 location 3,6\n",
       0},
      {"the limits stop the unit",
       false,
       {"--from", "0,0", "--keys", "L:1 D:1", "--to", "0,0"},
       "end: 0.00,0.00 location 0,0\n",
       0},
      {"the limits stop the unit by the library's rules too",
       false,
       {"--from", "0,0", "--keys", "L:1 D:1", "--rules", "library", "--to", "0,0"},
       "end: 0.00,0.00 location 0,0\n",
       0},
      {"slower",
       false,
       {"--from", "5,5", "--keys", "R:1", "--speed", "1"},
       "end: 6.20,5.20 location 6,5\n",
       0},
      {"a unit a whole location wide",
       false,
       {"--from", "1,1", "--keys", "R:0.5 U:1", "--size", "1"},
       "end: 3.00,3.00 location 3,3\n",
       0},
      {"one frame a second: 0.4 seconds are no frame",
       false,
       {"--from", "5,5", "--keys", "R:0.4", "--fps", "1"},
       "end: 5.20,5.20 location 5,5\n",
       0},
      {"one frame a second: 0.6 seconds are one",
       false,
       {"--from", "5,5", "--keys", "R:0.6", "--fps", "1"},
       "end: 9.20,5.20 location 9,5\n",
       0},
      {"held by a closed door",
       true,
       {"--from", "2,2", "--keys", "R:1", "--to", "2,2"},
       "end: 3.40,2.20 location 3,2\n",
       1},
      {"through the door it opened",
       true,
       {"--from", "2,2", "--keys", "R:1 space R:2", "--to", "9,2"},
       "end: 9.40,2.20 location 9,2\ndoor 3,2 right: open\n",
       0},
      {"the door opened and closed again",
       true,
       {"--from", "2,2", "--keys", "R:1 space space R:2"},
       "end: 3.40,2.20 location 3,2\ndoor 3,2 right: open\ndoor 3,2 right: closed\n",
       0},
      {"space far from any door",
       true,
       {"--from", "5,5", "--keys", "space"},
       "end: 5.20,5.20 location 5,5\n",
       0},
      {"no steps", false, {"--from", "2,2", "--keys", ""}, "end: 2.20,2.20 location 2,2\n", 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"walk", c.door ? door_room_ : room_};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProcessResult result = Tool(arguments);
    EXPECT_EQ(result.out, c.out) << c.what;
    // Missing the target is an answer, not an error, so standard error stays empty even with
    // status 1.
    EXPECT_EQ(result.err, "") << c.what;
    EXPECT_EQ(result.status, c.status) << c.what;
  }
}

TEST_F(WalkTest, ReadsTheMapFromStandardInput) {
  // Binary mode keeps the map's bytes unchanged on their way into the pipe.
  std::ifstream file(room_, std::ios::binary);
  const std::string room((std::istreambuf_iterator<char>(file)), {});
  const ProcessResult piped = Tool({"walk", "-", "--from", "2,2", "--keys", "D:1"}, room);
  // One second down would cover 4 locations, but the bottom side of row 1 stops the unit at 1.00.
  // The wall therefore came through the pipe along with the limits.
  EXPECT_EQ(piped.out, "end: 2.20,1.00 location 2,1\n");
  EXPECT_EQ(piped.status, 0);
}

TEST_F(WalkTest, RefusesAStartBeyondTheLimitsAndAFileItCannotRead) {
  // The limits are inclusive, so 9 is the last valid column and 10 the first one refused. The map
  // itself is readable, which makes this status 1 and not a usage error.
  const ProcessResult beyond = Tool({"walk", room_, "--from", "10,3", "--keys", "U:1"});
  EXPECT_EQ(beyond.status, 1);
  EXPECT_EQ(beyond.out, "");
  EXPECT_EQ(beyond.err,
            "zrmtool: " + room_ + ": the start 10,3 lies outside the map's limits 0..9, 0..9\n");
  const std::string missing = (dir_ / "missing.zrm").string();
  const ProcessResult unread = Tool({"walk", missing, "--from", "1,1", "--keys", "U:1"});
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.err, "zrmtool: " + missing + ": Cannot open file \"" + missing +
                            "\". No such file or directory\n");
}

TEST_F(WalkTest, UsageErrorsExitWithTwoAndHelpWithZero) {
  // The start shared by the messages about a bad step; each case adds the offending step in
  // quotes, with control characters escaped.
  const std::string keys_error =
      "--keys takes DIR:SECONDS (DIR one of L R U D LU LD RU RD, SECONDS from 0 to 3600) or "
      "space, not ";
  // No test creates a.zrm or b.zrm, so status 2 instead of 1 shows that the arguments are judged
  // before a file is opened. "U:1e2" would be 100 seconds, well inside the range, and is refused
  // for its form; "U:3600.5" is refused for its size. "u:1" and "Space" fix that letter case
  // matters.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{}, "walk takes one map file"},
      {{"--from", "1,1", "--keys", "U:1"}, "walk takes one map file"},
      {{"a.zrm", "b.zrm", "--from", "1,1", "--keys", "U:1"}, "walk takes one map file"},
      {{"a.zrm", "--keys", "U:1"}, "walk needs --from X,Y"},
      {{"a.zrm", "--from", "1,1"}, "walk needs --keys STEPS"},
      {{"a.zrm", "--from", "1,1", "--keys"}, "--keys needs a value"},
      {{"a.zrm", "--from", "1,1", "--from", "2,2", "--keys", "U:1"}, "--from given twice"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--keys", "D:1"}, "--keys given twice"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--to", "1,1", "--to", "1,1"},
       "--to given twice"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--speed", "2", "--speed", "2"},
       "--speed given twice"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--rules", "sound", "--rules", "sound"},
       "--rules given twice"},
      {{"a.zrm", "--from", "1", "--keys", "U:1"}, "--from takes X,Y, two whole numbers"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--to", "x,y"},
       "--to takes X,Y, two whole numbers"},
      {{"a.zrm", "--from", "1,1", "--keys", "X:1"}, keys_error + "\"X:1\""},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1 R"}, keys_error + "\"R\""},
      {{"a.zrm", "--from", "1,1", "--keys", "u:1"}, keys_error + "\"u:1\""},
      {{"a.zrm", "--from", "1,1", "--keys", "U:-1"}, keys_error + "\"U:-1\""},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1e2"}, keys_error + "\"U:1e2\""},
      {{"a.zrm", "--from", "1,1", "--keys", "U:3600.5"}, keys_error + "\"U:3600.5\""},
      {{"a.zrm", "--from", "1,1", "--keys", "U:nan"}, keys_error + "\"U:nan\""},
      {{"a.zrm", "--from", "1,1", "--keys", "U:"}, keys_error + "\"U:\""},
      {{"a.zrm", "--from", "1,1", "--keys", "Space"}, keys_error + "\"Space\""},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1\x1b[2J"}, keys_error + "\"U:1\\x1b[2J\""},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--speed", "0.09"},
       "--speed takes locations per second from 0.1 to 100"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--speed", "fast"},
       "--speed takes locations per second from 0.1 to 100"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--fps", "0.5"},
       "--fps takes frames per second from 1 to 1000"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--fps", "1001"},
       "--fps takes frames per second from 1 to 1000"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--size", "1.5"},
       "--size takes the unit's size from 0.1 to 1 location"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--rules", "game"},
       "--rules takes sound or library"},
      {{"a.zrm", "--from", "1,1", "--keys", "U:1", "--doors", "open"},
       "unknown option \"--doors\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"walk"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult result = Tool(arguments);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.out, "") << c.message;
    // Only the first line is compared, because the usage text follows it; the next check looks for
    // that text.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "zrmtool: " + c.message);
    EXPECT_NE(result.err.find("usage: zrmtool walk FILE --from X,Y --keys STEPS"),
              std::string::npos)
        << c.message;
  }
  const ProcessResult help = Tool({"walk", "--help"});
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can only match at the very start, so this means "begins
  // with" and would fail if anything were printed before the usage line.
  EXPECT_EQ(help.out.rfind("usage: zrmtool walk FILE", 0), 0u);
  EXPECT_NE(Tool({"--help"}).out.find("  walk FILE --from X,Y --keys STEPS"), std::string::npos);
}

}  // namespace

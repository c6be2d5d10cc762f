// zrmtool diff compares maps by what they mean, as a reviewer reads a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/small_maps.h"
#include "tests/tools/tool_fixture.h"

namespace {

using testing_support::DoorPlan;
using testing_support::LevelPlan;
using testing_support::ProcessResult;
using testing_support::UnitPlan;
using testing_support::WallPlan;

// Runs the real `zrmtool diff` on two levels described as plans and compares what it prints, what
// it reports as errors and how it exits.
class DiffTest : public testing_support::ToolFixture {
 protected:
  // Writes both levels to files and passes them after the options, old first, which decides what
  // counts as added and what as removed. The file names are the same in each call, so a test that
  // needs two pairs on disk at once must write its own.
  ProcessResult Diff(const LevelPlan& old_level, const LevelPlan& new_level,
                     const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments{"diff"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(Write("old.zrm", testing_support::FileOf(old_level)));
    arguments.push_back(Write("new.zrm", testing_support::FileOf(new_level)));
    return Tool(arguments);
  }
};

const WallPlan kRoomCorner{1, 1, "L,B"};
const WallPlan kDoorWall{2, 3, "L,T", {{"L", true}}};
// The plan holds no position, yet printed units show one: column 4, row 0 comes out as positionX
// 4.0 positionY 0.0.
const UnitPlan kUnit{4, 0, 0.1, 0.0};

// Objects are matched by class and location, never by id or place in the list. Where several of
// one class share a location they pair up in list order: old walls L and T against a single new T
// print as L -> T plus a removed T, not as a removed L.
TEST_F(DiffTest, PrintsOneLinePerDifferenceByLocation) {
  // The outer braces of a level make the LevelPlan and the inner ones its object list, so {{}} is
  // a level without objects. The out text is the whole of standard output: a line too many fails a
  // case as surely as a missing one.
  const struct {
    const char* what;
    LevelPlan old_level;
    LevelPlan new_level;
    std::string out;
  } cases[] = {
      {"the same objects in another order, so with other ids",
       {{kRoomCorner, kDoorWall, kUnit}},
       {{kUnit, kDoorWall, kRoomCorner}},
       ""},
      {"added",
       {{kRoomCorner}},
       {{kRoomCorner, WallPlan{3, 4, "L,T"}}},
       "+ TZRWall 3,4 sides L,T\n"},
      {"removed", {{WallPlan{5, 6, "B"}, kRoomCorner}}, {{kRoomCorner}}, "- TZRWall 5,6 sides B\n"},
      {"added with its door", {{}}, {{kDoorWall}}, "+ TZRWall 2,3 sides L,T door L closed\n"},
      {"sides changed",
       {{WallPlan{2, 3, "L"}}},
       {{WallPlan{2, 3, "L,T"}}},
       "~ TZRWall 2,3 sides L -> L,T\n"},
      {"every side taken away",
       {{WallPlan{2, 3, "R"}}},
       {{WallPlan{2, 3, ""}}},
       "~ TZRWall 2,3 sides R -> -\n"},
      {"a door opened",
       {{WallPlan{2, 3, "L", {{"L", true}}}}},
       {{WallPlan{2, 3, "L", {{"L", false}}}}},
       "~ TZRWall 2,3 door L: closed -> open\n"},
      {"a door added and one removed",
       {{WallPlan{2, 3, "L,T,B", {{"L", true}, {"B", false}}}}},
       {{WallPlan{2, 3, "L,T,B", {{"T", true}, {"L", true}}}}},
       "- TZRWall 2,3 door B open\n"
       "+ TZRWall 2,3 door T closed\n"},
      {"a door moved to another side, with the wall's sides",
       {{WallPlan{2, 3, "L", {{"L", false}}}}},
       {{WallPlan{2, 3, "R", {{"R", false}}}}},
       "~ TZRWall 2,3 sides L -> R\n"
       "- TZRWall 2,3 door L open\n"
       "+ TZRWall 2,3 door R open\n"},
      {"a door on two sides",
       {{WallPlan{2, 3, "L,T"}}},
       {{WallPlan{2, 3, "L,T", {{"L,T", true}}}}},
       "+ TZRWall 2,3 door L,T closed\n"},
      {"map fields",
       {{kRoomCorner}},
       LevelPlan({kRoomCorner}).MaxX(50).MaxY(60).LocationSize(20).OriginX(30),
       "maxX: 40 -> 50\nmaxY: 40 -> 60\nlocationSize: 30 -> 20\naxes: originX 0 -> 30\n"},
      {"map fields before the objects",
       {{kRoomCorner}},
       LevelPlan({}).MaxX(41),
       "maxX: 40 -> 41\n- TZRWall 1,1 sides L,B\n"},
      {"sorted by row, then column",
       {{WallPlan{5, 1, "L"}, WallPlan{1, 2, "L"}, WallPlan{0, 1, "L"}}},
       {{WallPlan{1, 2, "R"}, WallPlan{5, 1, "R"}, WallPlan{0, 1, "R"}}},
       "~ TZRWall 0,1 sides L -> R\n"
       "~ TZRWall 5,1 sides L -> R\n"
       "~ TZRWall 1,2 sides L -> R\n"},
      {"two walls on one location, the second changed",
       {{WallPlan{2, 3, "L"}, kRoomCorner, WallPlan{2, 3, "T"}}},
       {{WallPlan{2, 3, "L"}, WallPlan{2, 3, "B"}, kRoomCorner}},
       "~ TZRWall 2,3 sides T -> B\n"},
      {"two walls on one location, the first removed: matched in their order there",
       {{WallPlan{2, 3, "L"}, WallPlan{2, 3, "T"}}},
       {{WallPlan{2, 3, "T"}}},
       "~ TZRWall 2,3 sides L -> T\n"
       "- TZRWall 2,3 sides T\n"},
      {"a unit's field by its JSON name",
       {{kUnit}},
       {{UnitPlan{4, 0, 0.2, 0.0}}},
       "~ TZRUnit 4,0 velocityX 0.1 -> 0.2\n"},
      {"a unit added where a wall stands, classes apart",
       {{WallPlan{4, 0, "L"}}},
       {{WallPlan{4, 0, "L"}, UnitPlan{4, 0, -2.5, 1e300}}},
       "+ TZRUnit 4,0 velocityX -2.5 velocityY 1e+300 positionX 4.0 positionY 0.0\n"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = Diff(c.old_level, c.new_level);
    EXPECT_EQ(result.out, c.out) << c.what;
    EXPECT_EQ(result.err, "") << c.what;
    // The expected status follows from the expected text: 0 when the maps mean the same, 1 when
    // something was printed. Status 2 is kept for errors.
    EXPECT_EQ(result.status, c.out.empty() ? 0 : 1) << c.what;
  }
}

// Counts objects, not lines. The wall at 3,4 is added and the one at 5,6 removed; the wall at 2,3
// counts as one change although one door opened and another appeared, and the unit's velocityY
// makes the second change. The room corner moved in the list and counts for nothing.
TEST_F(DiffTest, StatCountsAddedRemovedAndChangedObjects) {
  const LevelPlan old_level{{kRoomCorner, WallPlan{5, 6, "B"}, kDoorWall, kUnit}};
  const LevelPlan new_level{{WallPlan{3, 4, "L,T"}, kRoomCorner,
                             WallPlan{2, 3, "L,T", {{"L", false}, {"T", true}}},
                             UnitPlan{4, 0, 0.1, 0.5}}};
  const ProcessResult stat = Diff(old_level, new_level, {"--stat"});
  EXPECT_EQ(stat.out, "1 added, 1 removed, 2 changed\n");
  EXPECT_EQ(stat.status, 1);

  // The setters change the plan in place and return it, so a copy is widened and new_level stays
  // as it was for the comparison. Changed map fields get a count of their own, which is left out
  // when it is zero, as the next check shows.
  LevelPlan wider = new_level;
  EXPECT_EQ(Diff(new_level, wider.MaxX(50).MaxY(50), {"--stat"}).out,
            "0 added, 0 removed, 0 changed, 2 map fields changed\n");
  const ProcessResult same = Diff(new_level, new_level, {"--stat"});
  EXPECT_EQ(same.out, "0 added, 0 removed, 0 changed\n");
  EXPECT_EQ(same.status, 0);
}

TEST_F(DiffTest, ErrorsExitWithTwo) {
  const std::string map = Write("map.zrm", testing_support::FileOf({{kRoomCorner}}));
  // Three bytes are fewer than the four-byte length a map record begins with, so reading must fail
  // at once.
  const std::string broken = Write("broken.zrm", testing_support::Bytes{1, 2, 3});
  const ProcessResult missing = Tool({"diff", map, Path("missing.zrm")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "zrmtool: " + Path("missing.zrm") + ": Cannot open file \"" +
                             Path("missing.zrm") + "\". No such file or directory\n");
  const ProcessResult unreadable = Tool({"diff", broken, map});
  EXPECT_EQ(unreadable.status, 2);
  // rfind with position 0 matches only at the very start, so this checks the prefix naming the
  // file and leaves the reader's own wording open.
  EXPECT_EQ(unreadable.err.rfind("zrmtool: " + broken + ": ", 0), 0u) << unreadable.err;

  // The bytes are held in a variable because begin and end must come from the same container; two
  // calls of FileOf would give iterators into different ones. Building the string from a range
  // also keeps the zero bytes that a map file is full of.
  const std::string file = [] {
    const testing_support::Bytes bytes = testing_support::FileOf({{kRoomCorner}});
    return std::string(bytes.begin(), bytes.end());
  }();
  // Status 0 shows that the map read from standard input equals the one on disk.
  const ProcessResult piped = Tool({"diff", "-", map}, file);
  EXPECT_EQ(piped.status, 0) << piped.err;

  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{map}, "diff takes two map files"},
      {{map, map, map}, "diff takes two map files"},
      {{map, map, "--fast"}, "unknown option \"--fast\""},
      {{"-", "-"}, "only one file may be - (standard input)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"diff"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult result = Tool(arguments);
    EXPECT_EQ(result.status, 2) << c.message;
    // Only the first line is compared with the message; the usage text is looked for separately.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "zrmtool: " + c.message);
    EXPECT_NE(result.err.find("usage: zrmtool diff"), std::string::npos);
  }
}

}  // namespace

// zrmtool dump --text: the text form git shows map files by.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/map_files.h"
#include "tests/tools/small_maps.h"
#include "tests/tools/tool_fixture.h"
#include "zorvan-map/map/map_file.h"

namespace {

using testing_support::LevelPlan;
using testing_support::ProcessResult;
using testing_support::UnitPlan;
using testing_support::WallPlan;

class MapTextTest : public testing_support::ToolFixture {};

// Sorting is by row, then column, so 4,0 comes before 2,3. The two walls on 2,3 keep their list
// order, while doors are sorted by side: the plan names T first and the text prints L first.
TEST_F(MapTextTest, PrintsObjectsByLocationThenTheMapFields) {
  const LevelPlan level{{UnitPlan{4, 0, 0.1, 0.0},
                         WallPlan{2, 3, "L,T", {{"T", false}, {"L", true}}}, WallPlan{0, 0, ""},
                         WallPlan{2, 3, "B"}}};
  const std::string expected =
      "TZRWall 0,0 sides -\n"
      "TZRUnit 4,0 velocityX 0.1 velocityY 0.0 positionX 4.0 positionY 0.0\n"
      "TZRWall 2,3 sides L,T door L closed door T open\n"
      "TZRWall 2,3 sides B\n"
      "maxX: 40\n"
      "maxY: 40\n"
      "locationSize: 30\n"
      "axes: originX 0, originY 401, scaleX 1.0, scaleY -1.0\n";
  const std::string file = Write("level.zrm", testing_support::FileOf(level));
  // The option is accepted on either side of the file name.
  for (const auto& arguments : {std::vector<std::string>{"dump", "--text", file},
                                std::vector<std::string>{"dump", file, "--text"}}) {
    const ProcessResult dump = Tool(arguments);
    EXPECT_EQ(dump.out, expected);
    EXPECT_EQ(dump.status, 0) << dump.err;
  }
  // A version 1 record holds neither location size nor axes, which the text shows as 1 and null.
  const ProcessResult old =
      Tool({"dump", "--text", Write("version1.zrm", testing_support::Version1MapFile())});
  EXPECT_EQ(old.out, "TZRWall 2,3 sides L,T\nmaxX: 40\nmaxY: 40\nlocationSize: 1\naxes: null\n");
}

// A side byte may carry bits beyond the four sides, which files keep: the text
// shows them, so a diff cannot miss them.
TEST_F(MapTextTest, ShowsSideBitsBeyondTheFourSides) {
  // 243 is 0xf3: bits 1 and 2 are L and R, and the remaining 0xf0 is printed as a number. The door
  // with sides 0 is printed as "-" and comes before the one with 16 (0x10), although it is listed
  // second.
  const std::string json = R"({"maxX": 1, "maxY": 1, "locationSize": 1, "axes": null, "objects": [
      {"class": "TZRWall", "x": 0, "y": 0, "sides": 243, "parts": [
        {"class": "TZRDoor", "sides": 16, "closed": 1}, {"class": "TZRDoor", "sides": 0, "closed": 0}]}]})";
  // The dump needs the built file, so a failed build ends the test here.
  ASSERT_EQ(Tool({"build", "-", Path("odd.zrm")}, json).status, 0);
  const ProcessResult dump = Tool({"dump", "--text", Path("odd.zrm")});
  EXPECT_EQ(dump.out,
            "TZRWall 0,0 sides L,R,0xf0 door - open door 0x10 closed\n"
            "maxX: 1\nmaxY: 1\nlocationSize: 1\naxes: null\n");
}

// Opening and saving renumbers every object; the text form shows none of it.
TEST_F(MapTextTest, IsTheSameAfterSavingReopeningAndSavingAgain) {
  // The two walls on 1,1 are apart in the list and differ in sides, so the output would change if
  // saving swapped them.
  const LevelPlan level{{WallPlan{1, 1, "L,B"}, UnitPlan{3, 1, 0.5, -0.25},
                         WallPlan{2, 1, "B", {{"B", true}}}, WallPlan{1, 1, "T"},
                         WallPlan{3, 2, "R,T", {{"R", false}, {"T", true}}}}};
  const std::string first = Path("first.zrm");
  const std::string second = Path("second.zrm");
  WriteMapFile(*testing_support::MapOf(level), first);
  WriteMapFile(*ReadMapFile(first), second);
  const ProcessResult first_text = Tool({"dump", "--text", first});
  const ProcessResult second_text = Tool({"dump", "--text", second});
  ASSERT_EQ(first_text.status, 0) << first_text.err;
  EXPECT_EQ(second_text.out, first_text.out);
  // The plain dump must differ; otherwise equal texts would prove nothing about hiding the ids.
  EXPECT_NE(Tool({"dump", second}).out, Tool({"dump", first}).out) << "the ids moved";
}

}  // namespace

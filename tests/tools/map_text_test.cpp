// zrmtool dump --text: the text form git shows map files by.
#include <gtest/gtest.h>

#include <string>

#include "map/map_file.h"
#include "tests/tools/map_files.h"
#include "tests/tools/small_maps.h"
#include "tests/tools/tool_fixture.h"

namespace {

using testing_support::LevelSpec;
using testing_support::ProcessResult;
using testing_support::UnitSpec;
using testing_support::WallSpec;

class MapTextTest : public testing_support::ToolFixture {};

TEST_F(MapTextTest, PrintsObjectsByLocationThenTheMapFields) {
  const LevelSpec level{{UnitSpec{4, 0, 0.1, 0.0},
                         WallSpec{2, 3, "L,T", {{"T", false}, {"L", true}}}, WallSpec{0, 0, ""},
                         WallSpec{2, 3, "B"}}};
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
  for (const auto& arguments : {std::vector<std::string>{"dump", "--text", file},
                                std::vector<std::string>{"dump", file, "--text"}}) {
    const ProcessResult dump = Tool(arguments);
    EXPECT_EQ(dump.out, expected);
    EXPECT_EQ(dump.status, 0) << dump.err;
  }
  const ProcessResult old =
      Tool({"dump", "--text", Write("version1.zrm", testing_support::Version1MapFile())});
  EXPECT_EQ(old.out, "TZRWall 2,3 sides L,T\nmaxX: 40\nmaxY: 40\nlocationSize: 1\naxes: null\n");
}

// Opening and saving renumbers every object; the text form shows none of it.
TEST_F(MapTextTest, IsTheSameAfterSavingReopeningAndSavingAgain) {
  const LevelSpec level{{WallSpec{1, 1, "L,B"}, UnitSpec{3, 1, 0.5, -0.25},
                         WallSpec{2, 1, "B", {{"B", true}}}, WallSpec{1, 1, "T"},
                         WallSpec{3, 2, "R,T", {{"R", false}, {"T", true}}}}};
  const std::string first = Path("first.zrm");
  const std::string second = Path("second.zrm");
  WriteMapFile(*testing_support::MapOf(level), first);
  WriteMapFile(*ReadMapFile(first), second);
  const ProcessResult first_text = Tool({"dump", "--text", first});
  const ProcessResult second_text = Tool({"dump", "--text", second});
  ASSERT_EQ(first_text.status, 0) << first_text.err;
  EXPECT_EQ(second_text.out, first_text.out);
  EXPECT_NE(Tool({"dump", second}).out, Tool({"dump", first}).out) << "the ids moved";
}

}  // namespace

// Runs zrmtool as a process, as a build pipeline would.
#include <unistd.h>

#include <gtest/gtest.h>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/support/process.h"
#include "tests/tools/map_files.h"

namespace {

using testing_support::Bytes;
using testing_support::ProcessResult;

class ZrmtoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zrmtool-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return Path(name);
  }
  std::string WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name)) << text;
    return Path(name);
  }
  Bytes Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  static ProcessResult Tool(const std::vector<std::string>& arguments,
                            const std::string& input = "") {
    return testing_support::RunProcess(ZRMTOOL, arguments, input);
  }

  std::filesystem::path dir_;
};

TEST_F(ZrmtoolTest, WorkedExamplesDumpAndRebuildByteForByte) {
  for (const auto& [name, bytes] : {std::pair{"start.zrm", testing_support::StartUpMapFile()},
                                    std::pair{"wall.zrm", testing_support::OneWallMapFile()}}) {
    const ProcessResult dump = Tool({"dump", Write(name, bytes)});
    ASSERT_EQ(dump.status, 0) << dump.err;
    const ProcessResult build = Tool({"build", "-", Path("rebuilt.zrm")}, dump.out);
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(Read("rebuilt.zrm"), bytes) << name;
  }
}

TEST_F(ZrmtoolTest, DumpShowsTheMapAsReadWithRenumberedIds) {
  const ProcessResult dump = Tool({"dump", Write("wall.zrm", testing_support::OneWallMapFile())});
  EXPECT_EQ(dump.status, 0);
  EXPECT_EQ(
      dump.out,
      "{\n"
      "  \"version\": 4, \"id\": 0, \"nextId\": 2,\n"
      "  \"maxX\": 40, \"maxY\": 40, \"locationSize\": 30,\n"
      "  \"axes\": {\"originX\": 0, \"originY\": 401, \"scaleX\": 1.0, \"scaleY\": -1.0},\n"
      "  \"objects\": [\n"
      "    {\"class\": \"TZRWall\", \"id\": 1, \"x\": 2, \"y\": 3, \"sides\": 5, \"parts\": []}\n"
      "  ]\n"
      "}\n");
}

// Ids and nextId are renumbered by every read; everything else must survive.
std::string WithoutIds(const std::string& json) {
  return std::regex_replace(json, std::regex("\"(id|nextId)\": [0-9]+"), "\"$1\": _");
}

TEST_F(ZrmtoolTest, JsonRoundTripKeepsWallsDoorsAndUnits) {
  const std::string description = R"({
    "maxX": 12, "maxY": -3, "locationSize": 25,
    "axes": {"originX": -600, "originY": 1601, "scaleX": 0.5, "scaleY": -2.0},
    "objects": [
      {"class": "TZRWall", "x": 50, "y": -7, "sides": 243, "parts": [
        {"class": "TZRDoor", "sides": 1, "closed": 1},
        {"class": "TZRDoor", "sides": 12, "closed": 0}]},
      {"class": "TZRUnit", "x": 4, "y": 0, "velocityX": 0.1, "velocityY": -2.0,
       "positionX": 4.25, "positionY": "NaN"},
      {"class": "TZRWall", "x": 0, "y": 0, "sides": 0, "parts": []}
    ]})";
  ASSERT_EQ(Tool({"build", WriteText("in.json", description), Path("a.zrm")}).status, 0);
  const ProcessResult first = Tool({"dump", Path("a.zrm")});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.out.find("\"positionX\": 4.25, \"positionY\": \"NaN\""), std::string::npos)
      << first.out;
  EXPECT_NE(first.out.find("\"sides\": 243"), std::string::npos);

  ASSERT_EQ(Tool({"build", WriteText("again.json", first.out), Path("b.zrm")}).status, 0);
  const ProcessResult second = Tool({"dump", Path("b.zrm")});
  EXPECT_EQ(WithoutIds(second.out), WithoutIds(first.out));
}

TEST_F(ZrmtoolTest, BuildRefusesBadDescriptionsNamingThePathAndKeepsTheOldFile) {
  const Bytes old = testing_support::StartUpMapFile();
  const std::string wall = R"({"class": "TZRWall", "x": 1, "y": 1, "sides": 5, "parts": []})";
  const std::string head = R"({"maxX": 40, "maxY": 40, "locationSize": 30,
      "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0}, "objects": [)";
  const struct {
    std::string json;
    std::string message;
  } cases[] = {
      {head + wall + R"(, {"class": "TZRTree", "x": 1, "y": 1}]})",
       "$.objects[1].class: unknown class \"TZRTree\""},
      {head + R"({"class": "TZRWall", "x": 1, "sides": 5, "parts": []}]})",
       "$.objects[0]: missing field \"y\""},
      {head + R"({"class": "TZRWall", "x": 1, "y": 1, "sides": 256, "parts": []}]})",
       "$.objects[0].sides: 256 is out of range 0 to 255"},
      {head + R"({"class": "TZRWall", "x": 2147483648, "y": 1, "sides": 1, "parts": []}]})",
       "$.objects[0].x: 2147483648 is out of range -2147483648 to 2147483647"},
      {head + R"({"class": "TZRWall", "x": 1.5, "y": 1, "sides": 1, "parts": []}]})",
       "$.objects[0].x: expected a whole number from -2147483648 to 2147483647"},
      {head +
           R"({"class": "TZRWall", "x": 1, "y": 1, "sides": 1, "parts": [{"class": "TZRWall"}]}]})",
       "$.objects[0].parts[0].class: unknown part class \"TZRWall\""},
      {head + R"({"class": "TZRWall", "x": 1, "y": 1, "sides": 1, "parts": [], "color": 3}]})",
       "$.objects[0].color: unknown field"},
      {R"({"maxX": 40, "maxY": 40, "locationSize": 30, "axes": null, "objects": []})",
       "$.axes: a map needs an axes system to be written"},
      {"{\"maxX\": 40,", "JSON line 1, column 13: expected a member name"},
  };
  for (const auto& c : cases) {
    Write("out.zrm", old);
    const ProcessResult result = Tool({"build", "-", Path("out.zrm")}, c.json);
    EXPECT_EQ(result.status, 1) << c.json;
    EXPECT_EQ(result.err, "zrmtool: -: " + c.message + "\n") << c.json;
    EXPECT_EQ(Read("out.zrm"), old);
  }
}

TEST_F(ZrmtoolTest, ValidateSaysOkOrWhyForEachFile) {
  Bytes cut_in_parts = testing_support::OneWallMapFile();
  cut_in_parts.resize(100);
  Bytes cut_in_axes = testing_support::OneWallMapFile();
  cut_in_axes.resize(166);
  Bytes other_class = testing_support::OneWallMapFile();
  other_class[9] = 'q';
  Bytes unknown_tag = testing_support::OneWallMapFile();
  unknown_tag[36] = 'k';
  const struct {
    std::string name;
    Bytes bytes;
    std::string verdict;
  } cases[] = {
      {"good.zrm", testing_support::OneWallMapFile(), "ok"},
      {"cut_in_parts.zrm", cut_in_parts, "Stream read error (reading stopped at byte 100 of 100)"},
      {"cut_in_axes.zrm", cut_in_axes,
       "Stream read error: the file is cut short (reading stopped at byte 166 of 166)"},
      {"other_class.zrm", other_class,
       "TZRBaseClass.Unserialize: Неправильный формат файла (потока) (reading stopped at byte 10 "
       "of "
       "167)"},
      {"unknown_tag.zrm", unknown_tag,
       "Class TZRWalk not found (reading stopped at byte 37 of 167)"},
      {"empty.zrm", Bytes{}, "Stream read error (reading stopped at byte 0 of 0)"},
  };
  std::vector<std::string> arguments{"validate"};
  std::string expected;
  for (const auto& c : cases) {
    arguments.push_back(Write(c.name, c.bytes));
    expected += Path(c.name) + ": " + c.verdict + "\n";
  }
  arguments.push_back(Path("missing.zrm"));
  expected += Path("missing.zrm") + ": Cannot open file \"" + Path("missing.zrm") +
              "\". No such file or directory\n";
  const ProcessResult result = Tool(arguments);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(Tool({"validate", Path("good.zrm")}).status, 0);
}

TEST_F(ZrmtoolTest, InfoCountsObjectsPerClass) {
  const Bytes file = testing_support::OneWallMapFile();
  const ProcessResult result = Tool({"info", "-"}, std::string(file.begin(), file.end()));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "-:\n  version: 4\n  maxX: 40\n  maxY: 40\n  locationSize: 30\n"
            "  axes: origin (0, 401), scale (1.0, -1.0)\n  objects: 1\n    TZRWall: 1\n");
}

TEST_F(ZrmtoolTest, UsageErrorsExitWithTwoAndHelpWithZero) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                    {"frobnicate"},
                                                    {"dump"},
                                                    {"build", "a"},
                                                    {"render", "a.zrm", "b.png", "--size", "0x5"},
                                                    {"render", "a", "b", "--size", "9000x10"}}) {
    EXPECT_EQ(Tool(arguments).status, 2) << (arguments.empty() ? "" : arguments[0]);
  }
  for (const char* command : {"info", "dump", "build", "validate", "render"}) {
    const ProcessResult help = Tool({command, "--help"});
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_NE(help.out.find(std::string("usage: zrmtool ") + command), std::string::npos);
  }
}

TEST_F(ZrmtoolTest, RenderPaintsAsTheEditorDoes) {
  const std::string description = R"({"maxX": 10, "maxY": 10, "locationSize": 30,
    "axes": {"originX": 0, "originY": 120, "scaleX": 1.0, "scaleY": -1.0},
    "objects": [
      {"class": "TZRWall", "x": 1, "y": 1, "sides": 15, "parts": [
        {"class": "TZRDoor", "sides": 1, "closed": 0}, {"class": "TZRDoor", "sides": 8, "closed": 1}]},
      {"class": "TZRWall", "x": 3, "y": 2, "sides": 6, "parts": [{"class": "TZRDoor", "sides": 4, "closed": 0}]}
    ]})";
  ASSERT_EQ(Tool({"build", WriteText("in.json", description), Path("map.zrm")}).status, 0);
  const ProcessResult render =
      Tool({"render", Path("map.zrm"), Path("map.png"), "--size", "160x120"});
  ASSERT_EQ(render.status, 0) << render.err;
  const QImage actual(QString::fromStdString(Path("map.png")));
  const QImage expected(QString(ZRMTOOL_DATA) + "/render_expected.png");
  ASSERT_FALSE(expected.isNull());
  ASSERT_EQ(actual.size(), expected.size());
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << ", " << y;
    }
  }
}

// Four billion steps of line in 167 bytes: painting walks only the pixels
// that show, down the image's first column above row 200.
TEST_F(ZrmtoolTest, RenderPaintsAWallAsLongAsTheIntRangeWhereItShows) {
  const ProcessResult render =
      Tool({"render", Write("huge.zrm", testing_support::HugeWallMapFile()), Path("huge.png")});
  ASSERT_EQ(render.status, 0) << render.err;
  const QImage picture(QString::fromStdString(Path("huge.png")));
  ASSERT_EQ(picture.size(), QSize(841, 401));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb expected = x == 0 && y < 200 ? 0xff000000 : 0xffffffff;
      ASSERT_EQ(picture.pixel(x, y), expected) << "pixel " << x << ", " << y;
    }
  }
}

}  // namespace

// Runs zrmtool as a process, as a build pipeline would.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QImage>

#include <bit>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <regex>

#include "tests/support/process.h"
#include "tests/tools/map_files.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/walls/registration.h"

namespace {

using namespace std::string_literals;
using testing_support::Bytes;
using testing_support::ProcessResult;

// Gives each test an empty folder of its own and small helpers to put files there, run the tool on
// them and read the results back. The tests judge the tool by what a caller sees: exit status, the
// two output streams and the files left behind.
class ZrmtoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep the folders of tests running in parallel processes
    // apart. Several tests count or compare the files in the folder, so sharing one would break
    // them.
    dir_ = std::filesystem::temp_directory_path() /
           ("zrmtool-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Only joins the names; the file need not exist, which the tests of missing files rely on.
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Returns the full path, so a call can stand directly in an argument list. An existing file is
  // replaced, and the tests use this to restore a file between steps.
  std::string Write(const std::string& name, const Bytes& bytes) const {
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before the tool is started on it.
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
    // Stream buffer iterators take every byte as it is, whitespace included. A file that cannot be
    // opened gives no bytes, which then fails the comparison with the expected content.
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  // `input` becomes the tool's standard input, for commands given "-" as their file.
  // `file_size_limit` caps the size of a file the tool may write; without a value no cap is asked
  // for.
  static ProcessResult Tool(const std::vector<std::string>& arguments,
                            const std::string& input = "",
                            std::optional<rlim_t> file_size_limit = std::nullopt) {
    return testing_support::RunProcess(ZRMTOOL, arguments, input, file_size_limit);
  }
  // Counts the folder's direct entries, links included. Tests use it to show that a refused
  // command left neither an output nor a temporary file.
  std::size_t FilesInFolder() const {
    // The empty braces make a default directory iterator, which is the end marker.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }

  std::filesystem::path dir_;
};

// Makes a double from its exact bit pattern. Arithmetic or parsing could not produce a NaN with a
// chosen sign and payload.
double FromBits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}

// Axes and units holding every kind of double a record can: NaNs negative,
// signalling and with payloads, infinities, zeros of both signs, subnormals.
Bytes OddDoublesMapFile() {
  RegisterZorvanClasses();
  TZRMap map;
  auto axes = std::make_unique<TZRAxesSystem>();
  // The first scale is a positive quiet NaN with a payload, the second a negative quiet NaN
  // without one, so both payload and sign have to survive.
  axes->SetScaleX(FromBits(0x7ff8dead0000beef));
  axes->SetScaleY(FromBits(0xfff8000000000000));
  map.AdoptAxesSystem(std::move(axes));
  // Each row fills one unit in the order velocity X, velocity Y, position X, position Y. The first
  // row holds four different NaNs; the second holds negative zero, the smallest subnormal,
  // negative infinity and the largest finite double.
  const double values[][4] = {
      {FromBits(0x7ff0000000000001), FromBits(0xfff4000000000000),
       std::numeric_limits<double>::quiet_NaN(), FromBits(0xffffffffffffffff)},
      {-0.0, std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::infinity(),
       std::numeric_limits<double>::max()},
  };
  for (const auto& unit_values : values) {
    auto unit = std::make_unique<TZRUnit>();
    unit->SetVelocityX(unit_values[0]);
    unit->SetVelocityY(unit_values[1]);
    unit->SetPositionX(unit_values[2]);
    unit->SetPositionY(unit_values[3]);
    map.Add(std::move(unit));
  }
  // The map is serialized in memory by the library and not built by the tool, so the input of the
  // round trip does not depend on the command under test.
  platform::MemoryStream record;
  map.Serialize(record);
  return record.Bytes();
}

// Ids are renumbered by reading; these files hold the numbers that reading
// and building give, so nothing else may change.
TEST_F(ZrmtoolTest, DumpAndBuildGiveBackTheFileByteForByte) {
  for (const auto& [name, bytes] : {std::pair{"start.zrm", testing_support::StartUpMapFile()},
                                    std::pair{"wall.zrm", testing_support::OneWallMapFile()},
                                    std::pair{"version1.zrm", testing_support::Version1MapFile()},
                                    std::pair{"doubles.zrm", OddDoublesMapFile()}}) {
    const ProcessResult dump = Tool({"dump", Write(name, bytes)});
    ASSERT_EQ(dump.status, 0) << dump.err;
    // The dump goes straight into `build` through standard input, so the text has to carry all
    // that the file held.
    const ProcessResult build = Tool({"build", "-", Path("rebuilt.zrm")}, dump.out);
    // Each turn writes the same rebuilt.zrm. Without this stop a failed build would leave the
    // previous case's file to be compared with this case's bytes.
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(testing_support::Dump(Read("rebuilt.zrm")), testing_support::Dump(bytes))
        << name << "\n"
        << dump.out;
  }
}

// The default quiet NaN is written as plain "NaN"; a NaN with other bits carries them after a
// colon. 0xfff8000000000000 differs from the default only in its sign and still needs its bits, or
// building the dump again would lose the sign.
TEST_F(ZrmtoolTest, DumpWritesEveryNaNByItsBits) {
  const ProcessResult dump = Tool({"dump", Write("doubles.zrm", OddDoublesMapFile())});
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(
      dump.out.find(R"("scaleX": "NaN:0x7ff8dead0000beef", "scaleY": "NaN:0xfff8000000000000")"),
      std::string::npos)
      << dump.out;
  EXPECT_NE(dump.out.find(R"("velocityX": "NaN:0x7ff0000000000001", )"
                          R"("velocityY": "NaN:0xfff4000000000000", )"
                          R"("positionX": "NaN", "positionY": "NaN:0xffffffffffffffff")"),
            std::string::npos)
      << dump.out;
}

// Fixes the layout of the text exactly, since scripts may read it. The map has id 0, its wall gets
// 1, and `nextId` is the first number still free, 2. Sides 5 is 1 + 4, the left and top sides.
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

// The missing axes appear as null instead of being left out or filled in, and the location size is
// given as 1. Building relies on both: it accepts null axes only with a location size of 1.
TEST_F(ZrmtoolTest, DumpOfARecordWithoutAxesSaysSo) {
  const ProcessResult dump = Tool({"dump", Write("v1.zrm", testing_support::Version1MapFile())});
  EXPECT_EQ(dump.status, 0);
  EXPECT_EQ(
      dump.out,
      "{\n"
      "  \"version\": 1, \"id\": 0, \"nextId\": 1,\n"
      "  \"maxX\": 40, \"maxY\": 40, \"locationSize\": 1,\n"
      "  \"axes\": null,\n"
      "  \"objects\": [\n"
      "    {\"class\": \"TZRWall\", \"id\": 0, \"x\": 2, \"y\": 3, \"sides\": 5, \"parts\": []}\n"
      "  ]\n"
      "}\n");
}

// Ids and nextId are renumbered by every read; everything else must survive.
std::string WithoutIds(const std::string& json) {
  // Replaces just the number and keeps the field, so `"nextId": 2` becomes `"nextId": _`. A dump
  // in which a field was missing would still differ from one that has it.
  return std::regex_replace(json, std::regex("\"(id|nextId)\": [0-9]+"), "\"$1\": _");
}

TEST_F(ZrmtoolTest, JsonRoundTripKeepsWallsDoorsAndUnits) {
  // The values are odd on purpose: a negative limit, a wall far outside the limits, a wall without
  // sides, and sides 243, which sets all four upper bits besides left and right (240 + 2 + 1).
  // They must come back as given, neither clamped nor masked. The description leaves out version
  // and ids, which `build` therefore has to supply.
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
  // A finite number keeps its decimals and the default NaN its short name after passing through
  // the binary file.
  EXPECT_NE(first.out.find("\"positionX\": 4.25, \"positionY\": \"NaN\""), std::string::npos)
      << first.out;
  EXPECT_NE(first.out.find("\"sides\": 243"), std::string::npos);

  // The second build starts from the tool's own dump, which has ids and a version, so this also
  // shows that `build` accepts those fields.
  ASSERT_EQ(Tool({"build", WriteText("again.json", first.out), Path("b.zrm")}).status, 0);
  const ProcessResult second = Tool({"dump", Path("b.zrm")});
  // Comparing the two dumps covers all the fields and their order at once, leaving out just the
  // renumbered ids.
  EXPECT_EQ(WithoutIds(second.out), WithoutIds(first.out));
}

TEST_F(ZrmtoolTest, BuildRefusesBadDescriptionsNamingThePathAndKeepsTheOldFile) {
  const Bytes old = testing_support::StartUpMapFile();
  // A valid wall placed before the faulty object in the first case, so that the message has to
  // name index 1 and not simply the first element.
  const std::string wall = R"({"class": "TZRWall", "x": 1, "y": 1, "sides": 5, "parts": []})";
  // Ends inside the open `objects` array; each case that uses it adds its objects and the closing
  // "]}".
  const std::string head = R"({"maxX": 40, "maxY": 40, "locationSize": 30,
      "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0}, "objects": [)";
  // Messages start with the path to the fault, from "$" for the whole document, or with line and
  // column when the text is not JSON at all. Columns count from 1: `{"maxX": 40,` has 12
  // characters, so its end is reported at column 13. Texts with a zero byte need the `s` suffix,
  // because a plain literal turned into a string would end at that byte.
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
       "$.locationSize: must be 1 for a map without axes (its record holds no location size)"},
      {"{\"maxX\": 40,",
       "JSON line 1, column 13: syntax error while parsing object key - "
       "unexpected end of input; expected string literal"},
      {R"({"maxX": 1, "maxY": 1, "locationSize": 1, "axes": null, "objects": []})"s +
           "\0 anything"s,
       "JSON line 1, column 71: syntax error while parsing value - invalid literal; last read: "
       "'\"objects\": []}<U+0000>'; expected end of input"},
      {"{\"maxX\": \0 1}"s,
       "JSON line 1, column 10: syntax error while parsing value - invalid literal; last read: "
       "'\"maxX\": <U+0000>'"},
      {"{\"ma\0xX\": 1}"s,
       "JSON line 1, column 5: syntax error while parsing object key - invalid string: control "
       "character U+0000 (NUL) must be escaped to \\u0000; last read: '\"ma<U+0000>'; expected "
       "string literal"},
  };
  for (const auto& c : cases) {
    // Put back before each case, so that a build that did overwrite the file is noticed in its own
    // case and does not affect the next one.
    Write("out.zrm", old);
    const ProcessResult result = Tool({"build", "-", Path("out.zrm")}, c.json);
    EXPECT_EQ(result.status, 1) << c.json;
    // The name is "-" because the description came from standard input. The full text is compared,
    // so nothing may follow the one line.
    EXPECT_EQ(result.err, "zrmtool: -: " + c.message + "\n") << c.json;
    // The refused description must leave the earlier output as it was, byte for byte.
    EXPECT_EQ(Read("out.zrm"), old);
  }
}

// Standard input is judged as it is read: a stream that never ends is refused
// at its first bytes, not after a gigabyte.
TEST_F(ZrmtoolTest, StandardInputIsJudgedAsItIsRead) {
  // The first four bytes of a map give the length of its class name. Zeros make that an empty
  // name, which is refused at once, hence byte 4. There is no "of N" as there is for files,
  // because a stream's total length is not known. The wording is compared exactly and has to stay
  // in its own language here.
  const std::string no_map =
      "TZRBaseClass.Unserialize: Неправильный формат файла (потока) (reading stopped at byte 4)";
  // `validate` gives its verdict on standard output, as its normal result, while the other
  // commands report the same fault as an error with the tool's name in front.
  const struct {
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
  } cases[] = {
      {{"validate", "-"}, "-: " + no_map + "\n", ""},
      {{"info", "-"}, "", "zrmtool: -: " + no_map + "\n"},
      {{"dump", "-"}, "", "zrmtool: -: " + no_map + "\n"},
      {{"reach", "-", "--from", "0,0"}, "", "zrmtool: -: " + no_map + "\n"},
      {{"render", "-", Path("out.png")}, "", "zrmtool: -: " + no_map + "\n"},
      {{"build", "-", Path("out.zrm")},
       "",
       "zrmtool: -: JSON line 1, column 1: syntax error while parsing value - invalid literal; "
       "last read: '<U+0000>'\n"},
  };
  for (const auto& c : cases) {
    // With `sh -c`, the first word after the script becomes $0 and the rest become "$@", so the
    // arguments pass through without being split or expanded. `exec` puts the tool in the shell's
    // place, and the status received is the tool's own.
    std::vector<std::string> shell{"-c", "exec \"$0\" \"$@\" < /dev/zero", ZRMTOOL};
    shell.insert(shell.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult result = testing_support::RunProcess("/bin/sh", shell);
    EXPECT_EQ(result.status, 1) << c.arguments[0];
    EXPECT_EQ(result.out, c.out) << c.arguments[0];
    EXPECT_EQ(result.err, c.err) << c.arguments[0];
  }
  // Neither `render` nor `build` may have created its output, or left a temporary file, before the
  // input was refused.
  EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(ZrmtoolTest, ValidateSaysOkOrWhyForEachFile) {
  Bytes cut_in_parts = testing_support::OneWallMapFile();
  // Cuts the record off after 100 of its 167 bytes, before the axes.
  cut_in_parts.resize(100);
  Bytes cut_in_axes = testing_support::OneWallMapFile();
  // One byte short of the full 167, so that only the last byte of the second scale is missing.
  cut_in_axes.resize(166);
  Bytes other_class = testing_support::OneWallMapFile();
  // Offset 9 is the last letter of "TZRMap", after four length bytes and five letters. The name is
  // read in full before it is compared, which is why reading stops at byte 10.
  other_class[9] = 'q';
  Bytes unknown_tag = testing_support::OneWallMapFile();
  // Offset 36 is the last letter of the wall's class name, turning "TZRWall" into "TZRWalk". The
  // length still fits, so the name is read whole and fails only when the class is looked up.
  unknown_tag[36] = 'k';
  // The axes' scales are the file's last sixteen bytes.
  Bytes zero_scale_x = testing_support::OneWallMapFile();
  // The scale 1.0 is stored as six zero bytes followed by F0 3F. Clearing these two leaves 0.0.
  zero_scale_x[157] = 0x00;
  zero_scale_x[158] = 0x00;
  Bytes infinite_scale_y = testing_support::OneWallMapFile();
  // -1.0 ends in F0 BF; with FF as its last byte the exponent is all ones and the fraction zero,
  // which is negative infinity.
  infinite_scale_y[166] = 0xFF;
  Bytes nan_scale_x = testing_support::OneWallMapFile();
  // These two bytes make the number 0x7FF8000000000000, a quiet NaN.
  nan_scale_x[157] = 0xF8;
  nan_scale_x[158] = 0x7F;
  const Bytes version_1 =
      testing_support::Hex("06 00 00 00 'TZRMap' 01 00 00 00 FF FF FF FF 28 00 00 00 28 00 00 00");
  // The last three faulty files are complete records that can be read; they fail because axes with
  // such a scale cannot map locations to pixels. The verdict therefore covers more than the file's
  // format.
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
      {"zero_scale_x.zrm", zero_scale_x, "axes scaleX is 0: the map cannot be painted or edited"},
      {"infinite_scale_y.zrm", infinite_scale_y,
       "axes scaleY is infinite: the map cannot be painted or edited"},
      {"nan_scale_x.zrm", nan_scale_x,
       "axes scaleX is not a number: the map cannot be painted or edited"},
      {"version_1.zrm", version_1, "ok"},
  };
  // All the files go into a single command. Lines must come in the order of the arguments, and a
  // bad file must not stop the check of those after it.
  std::vector<std::string> arguments{"validate"};
  std::string expected;
  for (const auto& c : cases) {
    arguments.push_back(Write(c.name, c.bytes));
    expected += Path(c.name) + ": " + c.verdict + "\n";
  }
  // A file that cannot be opened gets a verdict line like the others, here after all of them.
  arguments.push_back(Path("missing.zrm"));
  expected += Path("missing.zrm") + ": Cannot open file \"" + Path("missing.zrm") +
              "\". No such file or directory\n";
  const ProcessResult result = Tool(arguments);
  // One bad file among good ones is enough for status 1. The single runs below show that the
  // status follows the files named in that run.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(Tool({"validate", Path("good.zrm")}).status, 0);
  EXPECT_EQ(Tool({"validate", Path("version_1.zrm")}).status, 0);
  EXPECT_EQ(Tool({"validate", Path("zero_scale_x.zrm")}).status, 1);
}

// A map whose first object names the class `tag`.
Bytes MapWithTag(const std::string& tag) {
  Bytes bytes =
      testing_support::Hex("06 00 00 00 'TZRMap' 04 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00");
  const auto length = static_cast<std::uint32_t>(tag.size());
  // Writes the length as four bytes, lowest first: 17 becomes 11 00 00 00 in hexadecimal.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  bytes.insert(bytes.end(), tag.begin(), tag.end());
  return bytes;
}

// Nothing from a file or the command line reaches the terminal raw: a tag or
// a file name cannot add a line, set the title or clear the screen.
TEST_F(ZrmtoolTest, TextFromFilesAndArgumentsIsShownEscaped) {
  // Shown raw, this tag would print a line of its own saying that backup.zrm is ok, though no such
  // file was checked.
  const std::string evil = Write("evil.zrm", MapWithTag("X\nbackup.zrm: ok\n"));
  // Holds a terminal sequence that sets the window title, one that clears the screen, and the byte
  // FF, which is not valid UTF-8 on its own.
  const std::string title = Write("title.zrm", MapWithTag("\x1b]0;owned\x07\x1b[2J\xff"));
  // Here the file's name carries the newline and the escape sequence, while its content is a good
  // map. `Write` returns the raw path, so the tool receives the real name.
  const std::string named = Write("a\nb.zrm: ok\n\x1b[2J", testing_support::OneWallMapFile());
  const ProcessResult validate = Tool({"validate", evil, title, named});
  EXPECT_EQ(validate.status, 1);
  EXPECT_EQ(validate.out,
            evil + ": Class X\\nbackup.zrm: ok\\n not found (reading stopped at byte 47 of 47)\n" +
                title +
                ": Class \\x1b]0;owned\\x07\\x1b[2J\\xff not found (reading stopped at byte 45 of "
                "45)\n" +
                Path("a\\nb.zrm: ok\\n\\x1b[2J") + ": ok\n");
  // The one true "ok" line is the last. Once its ending is cut off, no remaining line may end in
  // ": ok", whatever the exact wording of the messages.
  const std::regex forged(": ok$", std::regex::multiline);
  std::string lines = validate.out;
  lines.erase(lines.rfind(": ok\n"));
  EXPECT_FALSE(std::regex_search(lines, forged)) << validate.out;

  const ProcessResult info = Tool({"info", named, evil});
  // With several files `info` puts the name above each block. The good map is still shown although
  // the second file fails.
  EXPECT_EQ(info.out.substr(0, info.out.find('\n')), Path("a\\nb.zrm: ok\\n\\x1b[2J") + ":");
  EXPECT_EQ(info.err, "zrmtool: " + evil +
                          ": Class X\\nbackup.zrm: ok\\n not found (reading stopped at byte 47 "
                          "of 47)\n");
  // The name occurs twice, once from the tool and once inside the message about opening the file,
  // and both places have to be escaped.
  const ProcessResult dump = Tool({"dump", Path("gone\n\x1b[2J.zrm")});
  EXPECT_EQ(dump.err, "zrmtool: " + Path("gone\\n\\x1b[2J.zrm") + ": Cannot open file \"" +
                          Path("gone\\n\\x1b[2J.zrm") + "\". No such file or directory\n");
  const std::string unknown = Tool({"frob\x1b[2J"}).err;
  EXPECT_EQ(unknown.substr(0, unknown.find('\n')), "zrmtool: unknown command \"frob\\x1b[2J\"");
}

// Output that could not be written is a failure, not a success with a cut file.
TEST_F(ZrmtoolTest, OutputThatCannotBeWrittenFails) {
  const std::string map = Write("wall.zrm", testing_support::OneWallMapFile());
  // The first element spells out its type so that the list's type can be deduced; the others then
  // need only braces. Help is included because its text can be lost in the same way.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"dump", map},
                                                    {"info", map},
                                                    {"validate", map},
                                                    {"build", "-", "-"},
                                                    {"dump", "--help"}}) {
    // Each write to /dev/full fails as if the disk were full. Only the output is redirected, so
    // the tool still inherits the standard input that `build` reads.
    std::vector<std::string> shell{"-c", "exec \"$0\" \"$@\" > /dev/full", ZRMTOOL};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    const ProcessResult result = testing_support::RunProcess(
        "/bin/sh", shell,
        arguments[0] == "build" ? R"({"maxX": 1, "maxY": 1, "locationSize": 1, "axes": null,
                                      "objects": []})"
                                : "");
    EXPECT_EQ(result.status, 1) << arguments[0];
    // The message goes to standard error, which is still writable, so a pipeline's log shows why
    // the step failed.
    EXPECT_NE(result.err.find("Cannot write standard output"), std::string::npos)
        << arguments[0] << ": " << result.err;
  }
}

TEST_F(ZrmtoolTest, InfoCountsObjectsPerClass) {
  const Bytes file = testing_support::OneWallMapFile();
  // The map comes through standard input, and "-" then stands where the file's name would be in
  // the output.
  const ProcessResult result = Tool({"info", "-"}, std::string(file.begin(), file.end()));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "-:\n  version: 4\n  maxX: 40\n  maxY: 40\n  locationSize: 30\n"
            "  axes: origin (0, 401), scale (1.0, -1.0)\n  objects: 1\n    TZRWall: 1\n");
}

TEST_F(ZrmtoolTest, UsageErrorsExitWithTwoAndHelpWithZero) {
  // The cases are no command, an unknown one, too few files, and picture sizes with a side of 0 or
  // above the limit of 8192.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                    {"frobnicate"},
                                                    {"dump"},
                                                    {"build", "a"},
                                                    {"render", "a.zrm", "b.png", "--size", "0x5"},
                                                    {"render", "a", "b", "--size", "9000x10"}}) {
    // The guard is needed because the first case has no argument to name in the message.
    EXPECT_EQ(Tool(arguments).status, 2) << (arguments.empty() ? "" : arguments[0]);
  }
  for (const char* command : {"info", "dump", "build", "validate", "render", "reach"}) {
    const ProcessResult help = Tool({command, "--help"});
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_NE(help.out.find(std::string("usage: zrmtool ") + command), std::string::npos);
  }
  const ProcessResult version = Tool({"--version"});
  EXPECT_EQ(version.status, 0);
  // `ZR_VERSION` is a string literal that the compiler joins with its neighbours, so the expected
  // text follows the project's version without an edit here.
  EXPECT_EQ(version.out, "zrmtool " ZR_VERSION "\n") << "the project's version";
}

// Every command names an option it does not take and refuses one given twice.
TEST_F(ZrmtoolTest, OptionsAreNamedAndTakenOnce) {
  // Options stand before, between and after the file names, as their position must not matter. A
  // repeat is refused even when both values are equal, as with `--to 1,1` twice. No map.zrm exists
  // in these cases, so the arguments must be judged before any file is opened.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"dump", "--bogus", "map.zrm"}, "unknown option \"--bogus\""},
      {{"info", "map.zrm", "-v"}, "unknown option \"-v\""},
      {{"validate", "--all", "map.zrm"}, "unknown option \"--all\""},
      {{"build", "in.json", "out.zrm", "--force"}, "unknown option \"--force\""},
      {{"render", "map.zrm", "map.png", "--scale", "2"}, "unknown option \"--scale\""},
      {{"reach", "map.zrm", "--from", "1,1", "--from", "2,2"}, "--from is given twice"},
      {{"reach", "map.zrm", "--from", "1,1", "--to", "1,1", "--to", "1,1"}, "--to is given twice"},
      {{"reach", "map.zrm", "--doors", "open", "--from", "1,1", "--doors", "closed"},
       "--doors is given twice"},
      {{"render", "map.zrm", "map.png", "--grid", "--grid"}, "--grid is given twice"},
      {{"render", "map.zrm", "--size", "10x10", "map.png", "--size", "20x20"},
       "--size is given twice"},
      {{"render", "map.zrm", "map.png", "--size"}, "--size needs a value"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = Tool(c.arguments);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.out, "") << c.message;
    // The message is the first line and the usage of the same command follows; the next check
    // looks for that command's name.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "zrmtool: " + c.message);
    EXPECT_NE(result.err.find("usage: zrmtool " + c.arguments[0]), std::string::npos) << c.message;
  }
}

TEST_F(ZrmtoolTest, RenderTakesEachSideUpToTheLimit) {
  const std::string map = Write("start.zrm", testing_support::StartUpMapFile());
  // Each side is tested at 8192 with the other at 1, since the limit holds for width and height
  // separately. The pictures stay small in memory this way.
  for (const auto& [size, expected] :
       {std::pair{"8192x1", QSize(8192, 1)}, std::pair{"1x8192", QSize(1, 8192)}}) {
    const ProcessResult render = Tool({"render", map, Path("out.png"), "--size", size});
    EXPECT_EQ(render.status, 0) << size << ": " << render.err;
    // A picture that fails to load has size 0 by 0, so this check also catches an unreadable file.
    EXPECT_EQ(QImage(QString::fromStdString(Path("out.png"))).size(), expected) << size;
  }
}

// The grid lies under the map: the map's black stays, its white shows the
// grid's lines and the shade beyond the limits.
TEST_F(ZrmtoolTest, RenderWithGridLaysTheMapOverTheEditorsGrid) {
  // Locations are 30 pixels wide and row 0 lies at the bottom, from pixel row 90 to 120. With
  // limits of 1 the map covers the 60 pixels from the left and from the bottom, so pixel (100, 20)
  // is outside and (45, 75) is the middle of location (1, 1).
  const std::string description = R"({"maxX": 1, "maxY": 1, "locationSize": 30,
    "axes": {"originX": 0, "originY": 120, "scaleX": 1.0, "scaleY": -1.0},
    "objects": [{"class": "TZRWall", "x": 0, "y": 0, "sides": 1, "parts": []}]})";
  ASSERT_EQ(Tool({"build", WriteText("in.json", description), Path("map.zrm")}).status, 0);
  // The plain picture is the control: it shows that the colours checked below come from the grid
  // and not from the map.
  ASSERT_EQ(Tool({"render", Path("map.zrm"), Path("plain.png"), "--size", "160x120"}).status, 0);
  const ProcessResult render =
      Tool({"render", Path("map.zrm"), Path("grid.png"), "--size", "160x120", "--grid"});
  ASSERT_EQ(render.status, 0) << render.err;
  const QImage plain(QString::fromStdString(Path("plain.png")));
  const QImage grid(QString::fromStdString(Path("grid.png")));
  EXPECT_EQ(plain.pixel(0, 100), qRgb(0, 0, 0));
  EXPECT_EQ(grid.pixel(0, 100), qRgb(0, 0, 0)) << "the wall's left side";
  EXPECT_EQ(plain.pixel(30, 100), qRgb(255, 255, 255));
  EXPECT_EQ(grid.pixel(30, 100), qRgb(214, 220, 228)) << "the border between columns 0 and 1";
  EXPECT_EQ(grid.pixel(45, 75), qRgb(255, 255, 255)) << "inside location (1, 1)";
  EXPECT_EQ(grid.pixel(100, 20), qRgb(236, 236, 236)) << "beyond the limits";
}

// A plain unit cannot draw itself: the rest of the map is painted, the unit
// gets a crossed box at its location, and a warning names its class.
TEST_F(ZrmtoolTest, RenderMarksWhatCannotDrawItselfAndWarns) {
  // The unit comes before the wall in the list, so a black pixel of the wall shows that painting
  // went on past the object that could not be drawn.
  const std::string description = R"({"maxX": 10, "maxY": 10, "locationSize": 30,
    "axes": {"originX": 0, "originY": 120, "scaleX": 1.0, "scaleY": -1.0},
    "objects": [
      {"class": "TZRUnit", "x": 2, "y": 1, "velocityX": 0.0, "velocityY": 0.0,
       "positionX": 2.0, "positionY": 1.0},
      {"class": "TZRWall", "x": 1, "y": 1, "sides": 15, "parts": []}]})";
  ASSERT_EQ(Tool({"build", WriteText("in.json", description), Path("map.zrm")}).status, 0);
  const QRgb mark = qRgb(200, 0, 160);
  // The mark, the warning and status 0 must be the same with and without the grid.
  for (const bool grid : {false, true}) {
    std::vector<std::string> arguments{"render", Path("map.zrm"), Path("map.png"), "--size",
                                       "160x120"};
    if (grid) arguments.push_back("--grid");
    const ProcessResult render = Tool(arguments);
    EXPECT_EQ(render.status, 0);
    EXPECT_EQ(render.err,
              "zrmtool: " + Path("map.zrm") + ": warning: 1 object cannot be drawn: TZRUnit\n");
    // The unit's location (2, 1) covers pixels 60 to 90 in both directions, so its middle is (75,
    // 75). The pixel (75, 72) lies inside the box above the point where the cross's lines meet, so
    // it stays white.
    const QImage picture(QString::fromStdString(Path("map.png")));
    EXPECT_EQ(picture.pixel(30, 75), qRgb(0, 0, 0)) << "the wall after the unit";
    EXPECT_EQ(picture.pixel(75, 75), mark) << "the middle of the unit's location";
    EXPECT_EQ(picture.pixel(71, 71), mark) << "a corner of the box";
    EXPECT_EQ(picture.pixel(75, 72), qRgb(255, 255, 255)) << "inside the box, off the cross";
  }
  // The second unit stands at column 50, beyond the limit of 10, and is counted all the same. The
  // class is named once for both, and the noun changes to the plural.
  const std::string units = R"({"maxX": 10, "maxY": 10, "locationSize": 30,
    "axes": {"originX": 0, "originY": 120, "scaleX": 1.0, "scaleY": -1.0}, "objects": [
      {"class": "TZRUnit", "x": 0, "y": 0, "velocityX": 0.0, "velocityY": 0.0,
       "positionX": 0.0, "positionY": 0.0},
      {"class": "TZRUnit", "x": 50, "y": 0, "velocityX": 0.0, "velocityY": 0.0,
       "positionX": 0.0, "positionY": 0.0}]})";
  ASSERT_EQ(Tool({"build", WriteText("units.json", units), Path("units.zrm")}).status, 0);
  const Bytes two_units = Read("units.zrm");
  const ProcessResult piped =
      Tool({"render", "-", Path("units.png")}, std::string(two_units.begin(), two_units.end()));
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.err, "zrmtool: -: warning: 2 objects cannot be drawn: TZRUnit\n");
}

// A first-version record keeps no axes; its map is drawn through the
// editor's start-up axes, as the same map stored with them is.
TEST_F(ZrmtoolTest, RenderDrawsAFirstVersionMapThroughTheStartUpAxes) {
  // The part that both descriptions share has no opening or closing brace; each of them adds its
  // own beginning. The location size is 1 because a record without axes cannot hold another.
  const std::string objects = R"("maxX": 10, "maxY": 7, "locationSize": 1,
    "objects": [{"class": "TZRWall", "x": 4, "y": 5, "sides": 15, "parts": []}])";
  ASSERT_EQ(
      Tool({"build", WriteText("one.json", R"({"version": 1, "axes": null, )" + objects + "}"),
            Path("one.zrm")})
          .status,
      0);
  // The origin 120 equals the height of the picture, which puts row 0 at its lower edge. An origin
  // of 401, as in the other maps here, would place the wall below the picture.
  const std::string start_up =
      R"({"axes": {"originX": 0, "originY": 120, "scaleX": 1.0, "scaleY": -1.0}, )";
  ASSERT_EQ(
      Tool({"build", WriteText("two.json", start_up + objects + "}"), Path("two.zrm")}).status, 0);
  for (const bool grid : {false, true}) {
    std::vector<std::string> first{"render", Path("one.zrm"), Path("one.png"), "--size", "160x120"};
    std::vector<std::string> second{"render", Path("two.zrm"), Path("two.png"), "--size",
                                    "160x120"};
    if (grid) first.push_back("--grid"), second.push_back("--grid");
    const ProcessResult render = Tool(first);
    ASSERT_EQ(render.status, 0) << render.err;
    // Standing in for the missing axes is normal for such a map, so no warning is expected.
    EXPECT_EQ(render.err, "");
    ASSERT_EQ(Tool(second).status, 0);
    const QImage one(QString::fromStdString(Path("one.png")));
    EXPECT_EQ(one, QImage(QString::fromStdString(Path("two.png")))) << grid;
    // With locations of one pixel, row 5 reaches from 120 - 5 = 115 up to 114, and column 4 begins
    // at pixel 4. This makes sure the two pictures are not equal merely because both are blank.
    EXPECT_EQ(one.pixel(4, 114), qRgb(0, 0, 0)) << "the wall's corner at (4, 5)";
  }
}

TEST_F(ZrmtoolTest, RenderPaintsAsTheEditorDoes) {
  // Covers open and closed doors and different sides: an open door on the left and a closed one at
  // the bottom of the first wall, and an open door at the top of the second, which has just its
  // right and top sides.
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
  // Has to come before the loop, because the loop's bounds are those of the expected picture and
  // reading a pixel outside the actual one is invalid.
  ASSERT_EQ(actual.size(), expected.size());
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      // Stops at the first difference and names its place; otherwise a shifted picture could
      // report thousands of the 19200 pixels.
      ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << ", " << y;
    }
  }
}

// Describes an empty map whose built file equals `StartUpMapFile()` byte for byte. The tests that
// write through links depend on that equality.
std::string StartUpMapJson() {
  return R"({"maxX": 40, "maxY": 40, "locationSize": 30,
    "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0}, "objects": []})";
}

// The output goes where a plain write would put it; when it could not be
// replaced whole, the tool says so and still succeeds.
TEST_F(ZrmtoolTest, BuildWritesThroughLinksAndWarnsWhenItWritesInPlace) {
  const Bytes old = testing_support::OneWallMapFile();
  const Bytes built = testing_support::StartUpMapFile();
  Write("real.zrm", old);
  // The link's target is a bare name, which is resolved relative to the folder that holds the
  // link.
  std::filesystem::create_symlink("real.zrm", Path("link.zrm"));
  const ProcessResult through_link = Tool({"build", "-", Path("link.zrm")}, StartUpMapJson());
  EXPECT_EQ(through_link.status, 0);
  EXPECT_EQ(through_link.err, "");
  // Replacing a file by renaming a new one over the given path would turn the link into a regular
  // file. The link has to stay and its target has to change.
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link.zrm")));
  EXPECT_EQ(Read("real.zrm"), built);

  // Puts the old content back, so that the next check cannot pass on what the first build wrote.
  Write("real.zrm", old);
  std::filesystem::create_hard_link(Path("real.zrm"), Path("second.zrm"));
  const ProcessResult in_place = Tool({"build", "-", Path("real.zrm")}, StartUpMapJson());
  EXPECT_EQ(in_place.status, 0);
  EXPECT_EQ(in_place.err, "zrmtool: " + Path("real.zrm") +
                              ": warning: written in place, not replaced whole: the file has "
                              "other hard links, which a new file would split off\n");
  // Both names refer to one file, so the second shows the new map only if the file was written in
  // place. A renamed new file would have left the old map under this name.
  EXPECT_EQ(Read("second.zrm"), built);

  // Nothing reads from this pipe, and simply opening it for writing would wait forever. The tool
  // has to recognise what it is and refuse it first.
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  const ProcessResult pipe = Tool({"build", "-", Path("pipe")}, StartUpMapJson());
  EXPECT_EQ(pipe.status, 1);
  EXPECT_EQ(pipe.err, "zrmtool: " + Path("pipe") + ": Cannot create file \"" + Path("pipe") +
                          "\". Not a regular file but a named pipe\n");
}

// Without a word and with status 153 the limit would leave a cut file or a
// temporary one behind.
TEST_F(ZrmtoolTest, AFileSizeLimitIsAWriteErrorWithAMessage) {
  const Bytes old = testing_support::OneWallMapFile();
  Write("out.zrm", old);
  // 16 bytes are fewer than even a map's header needs, so the write must fail partway. Going over
  // the limit normally kills a process with the signal SIGXFSZ, and a shell shows that as 128 + 25
  // = 153. A normal error is possible only if the tool does not die from that signal.
  const ProcessResult result = Tool({"build", "-", Path("out.zrm")}, StartUpMapJson(), 16);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "zrmtool: " + Path("out.zrm") + ": Cannot write file \"" + Path("out.zrm") +
                            "\". File too large\n");
  EXPECT_EQ(Read("out.zrm"), old);
  // Just out.zrm remains, so the temporary file was removed after the failed write.
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ZrmtoolTest, RenderRefusesToPaintOverItsOwnMap) {
  const Bytes map = testing_support::OneWallMapFile();
  const std::string path = Write("map.zrm", map);
  // A different name for the same file: comparing the two paths as text would not notice that the
  // output is the input.
  std::filesystem::create_symlink("map.zrm", Path("map.png"));
  for (const std::string& out : {path, Path("map.png")}) {
    const ProcessResult result = Tool({"render", path, out});
    EXPECT_EQ(result.status, 1) << out;
    EXPECT_EQ(result.err, "zrmtool: " + out +
                              ": the output is the input map file; the picture would replace "
                              "the map\n");
    // Checked on the real file in both turns, as writing through the link would damage it too.
    EXPECT_EQ(Read("map.zrm"), map) << out;
  }
}

TEST_F(ZrmtoolTest, BuildRefusesToReplaceItsOwnDescription) {
  const std::string path = WriteText("level.json", StartUpMapJson());
  std::filesystem::create_symlink("level.json", Path("level.zrm"));
  // The output is given once by the description's own path and once through a link with a map's
  // usual extension, so the name alone does not reveal the clash.
  for (const std::string& out : {path, Path("level.zrm")}) {
    const ProcessResult result = Tool({"build", path, out});
    EXPECT_EQ(result.status, 1) << out;
    EXPECT_EQ(result.err, "zrmtool: " + out +
                              ": the output is the input JSON file; the map would replace its "
                              "description\n");
    const Bytes kept = Read("level.json");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), StartUpMapJson()) << out;
  }
}

// Four billion steps of line in 167 bytes: painting walks only the pixels
// that show, down the image's first column above row 200.
TEST_F(ZrmtoolTest, RenderPaintsAWallAsLongAsTheIntRangeWhereItShows) {
  const ProcessResult render =
      Tool({"render", Write("huge.zrm", testing_support::HugeWallMapFile()), Path("huge.png")});
  ASSERT_EQ(render.status, 0) << render.err;
  const QImage picture(QString::fromStdString(Path("huge.png")));
  // No `--size` is given, so this also fixes the size of the picture when none is asked for.
  ASSERT_EQ(picture.size(), QSize(841, 401));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // The values are opaque black and opaque white, with the alpha in the top byte. Testing each
      // pixel shows both that the visible part of the wall is complete and that nothing else was
      // painted.
      const QRgb expected = x == 0 && y < 200 ? 0xff000000 : 0xffffffff;
      ASSERT_EQ(picture.pixel(x, y), expected) << "pixel " << x << ", " << y;
    }
  }
}

// A room of nine locations from (2, 2) to (4, 4) on a map with limits 0 to 9,
// drawn as walls on its border with their outer sides; the wall on its right
// edge at (4, 3) is `door_spot`, as JSON, or nothing when that is empty.
std::string RoomJson(const std::string& door_spot) {
  std::string objects;
  for (int y = 2; y <= 4; ++y) {
    for (int x = 2; x <= 4; ++x) {
      const int sides = (x == 2 ? 1 : 0) | (x == 4 ? 2 : 0) | (y == 4 ? 4 : 0) | (y == 2 ? 8 : 0);
      // The middle (3, 3) has no outer side and stays open floor, where the searches start. The
      // place at (4, 3) is left out because `door_spot` fills it.
      if (sides == 0 || (x == 4 && y == 3)) continue;
      objects += R"({"class": "TZRWall", "x": )" + std::to_string(x) + R"(, "y": )" +
                 std::to_string(y) + R"(, "sides": )" + std::to_string(sides) +
                 R"(, "parts": []}, )";
    }
  }
  // Each wall above ends with a comma, so one more object has to follow. When there is no door
  // spot, a wall without sides at (0, 0) takes that place: it keeps the JSON valid and blocks
  // nothing, and the room has a gap at (4, 3).
  objects += door_spot.empty() ? R"({"class": "TZRWall", "x": 0, "y": 0, "sides": 0, "parts": []})"
                               : door_spot;
  return R"({"maxX": 9, "maxY": 9, "locationSize": 30,
      "axes": {"originX": 0, "originY": 401, "scaleX": 1.0, "scaleY": -1.0}, "objects": [)" +
         objects + "]}";
}

// `sides` says which sides the wall really has, apart from the doors in `parts`. The two are
// separate so that a case can put a door in a side the wall lacks.
std::string DoorSpot(int sides, const std::string& parts) {
  return R"({"class": "TZRWall", "x": 4, "y": 3, "sides": )" + std::to_string(sides) +
         R"(, "parts": [)" + parts + "]}";
}

// `DoorSpot(2, Door(2, 1))` is the usual closed door: the wall has its right side, and the door
// sits in that same side.
std::string Door(int sides, int closed) {
  return R"({"class": "TZRDoor", "sides": )" + std::to_string(sides) + R"(, "closed": )" +
         std::to_string(closed) + "}";
}

TEST_F(ZrmtoolTest, ReachCountsTheLocationsAUnitCanReachAndMeasuresThePath) {
  // Limits of 0 to 9 give 10 * 10 = 100 locations, and the closed room holds 3 * 3 = 9. From 3,3
  // the target 6,3 is three columns to the right, straight through (4, 3).
  const std::string reached_all = "reachable locations: 100\n";
  const std::string reached_room = "reachable locations: 9\n";
  const std::string out_in_3 = "target 6,3: reachable in 3 steps\n";
  const std::string not_out = "target 6,3: not reachable\n";
  // A door matters only in a side that its wall has. A closed door blocks nothing where the wall
  // has no side, and an open door in the top side does not open the solid right side next to it.
  const struct {
    const char* what;
    std::string door_spot;
    std::vector<std::string> options;
    std::string out;
    // 1 when the target cannot be reached or lies beyond the limits, 0 when it can be reached or
    // none is given.
    int status;
  } cases[] = {
      {"closed room", DoorSpot(2, ""), {"--to", "6,3"}, reached_room + not_out, 1},
      {"closed room, no target", DoorSpot(2, ""), {}, reached_room, 0},
      {"closed door", DoorSpot(2, Door(2, 1)), {"--to", "6,3"}, reached_room + not_out, 1},
      {"closed door, all doors open",
       DoorSpot(2, Door(2, 1)),
       {"--to", "6,3", "--doors", "open"},
       reached_all + out_in_3,
       0},
      {"open door", DoorSpot(2, Door(2, 0)), {"--to", "6,3"}, reached_all + out_in_3, 0},
      {"open door, as saved",
       DoorSpot(2, Door(2, 0)),
       {"--doors", "as-saved", "--to", "6,3"},
       reached_all + out_in_3,
       0},
      {"open door, all doors closed",
       DoorSpot(2, Door(2, 0)),
       {"--to", "6,3", "--doors", "closed"},
       reached_room + not_out,
       1},
      {"closed door in a side the wall does not have",
       DoorSpot(0, Door(2, 1)),
       {"--to", "6,3", "--doors", "closed"},
       reached_all + out_in_3,
       0},
      {"open door in a side the wall does not have, beside one it has",
       DoorSpot(2, Door(4, 0)),
       {"--to", "6,3", "--doors", "open"},
       reached_room + not_out,
       1},
      {"the start itself",
       DoorSpot(2, ""),
       {"--to", "3,3"},
       reached_room + "target 3,3: reachable in 0 steps\n",
       0},
      {"one step",
       DoorSpot(2, ""),
       {"--to", "4,3"},
       reached_room + "target 4,3: reachable in 1 step\n",
       0},
      {"a target beyond the limits",
       "",
       {"--to", "10,3"},
       reached_all + "target 10,3: outside the map's limits 0..9, 0..9\n",
       1},
  };
  // Maps each door spot to the file built for it, so cases that differ only in their options share
  // one map.
  std::map<std::string, std::string> files;
  for (const auto& c : cases) {
    if (!files.contains(c.door_spot)) {
      // The number of files built so far serves as the next file's number, which keeps the names
      // distinct.
      const std::string file = Path("room" + std::to_string(files.size()) + ".zrm");
      ASSERT_EQ(Tool({"build", "-", file}, RoomJson(c.door_spot)).status, 0) << c.what;
      files[c.door_spot] = file;
    }
    std::vector<std::string> arguments{"reach", files[c.door_spot], "--from", "3,3"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProcessResult result = Tool(arguments);
    EXPECT_EQ(result.out, c.out) << c.what;
    EXPECT_EQ(result.err, "") << c.what;
    EXPECT_EQ(result.status, c.status) << c.what;
  }

  // The file for the empty door spot exists because the last case has built it. Without such a
  // case the lookup would add an empty path, and no map would be read.
  std::ifstream gap_file(files[""], std::ios::binary);
  const std::string room((std::istreambuf_iterator<char>(gap_file)), {});
  const ProcessResult piped = Tool({"reach", "-", "--from", "0,0", "--to", "9,9"}, room);
  // From corner to corner takes 9 steps across and 9 up, 18 in all. That is the least possible, so
  // the path goes around the room without a detour.
  EXPECT_EQ(piped.out, reached_all + "target 9,9: reachable in 18 steps\n");
  EXPECT_EQ(piped.status, 0);
}

TEST_F(ZrmtoolTest, ReachRefusesAStartBeyondTheLimitsAndBadArguments) {
  ASSERT_EQ(Tool({"build", "-", Path("room.zrm")}, RoomJson(DoorSpot(2, ""))).status, 0);
  const std::string room = Path("room.zrm");
  // The target is inside the room and valid, so the refusal can come only from the start.
  const ProcessResult beyond = Tool({"reach", room, "--from", "10,3", "--to", "3,3"});
  EXPECT_EQ(beyond.status, 1);
  EXPECT_EQ(beyond.out, "");
  EXPECT_EQ(beyond.err,
            "zrmtool: " + room + ": the start 10,3 lies outside the map's limits 0..9, 0..9\n");
  const ProcessResult missing = Tool({"reach", Path("missing.zrm"), "--from", "1,1"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "zrmtool: " + Path("missing.zrm") + ": Cannot open file \"" +
                             Path("missing.zrm") + "\". No such file or directory\n");

  // The file named here exists and is good, so the arguments alone are at fault. Coordinates are
  // taken strictly: a leading blank, a third number or a missing second one is refused, and so is
  // 2147483648, one more than a 32-bit int can hold.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{}, "reach takes one map file"},
      {{room}, "reach needs --from X,Y"},
      {{room, room, "--from", "1,1"}, "reach takes one map file"},
      {{room, "--from"}, "--from needs a value"},
      {{room, "--from", "3"}, "--from takes X,Y, two whole numbers"},
      {{room, "--from", "3,"}, "--from takes X,Y, two whole numbers"},
      {{room, "--from", "3,3,3"}, "--from takes X,Y, two whole numbers"},
      {{room, "--from", " 3,3"}, "--from takes X,Y, two whole numbers"},
      {{room, "--from", "2147483648,0"}, "--from takes X,Y, two whole numbers"},
      {{room, "--from", "1,1", "--to", "x,y"}, "--to takes X,Y, two whole numbers"},
      {{room, "--from", "1,1", "--doors", "ajar"}, "--doors takes open, closed or as-saved"},
      {{room, "--from", "1,1", "--fast\x1b[2J"}, "unknown option \"--fast\\x1b[2J\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"reach"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult result = Tool(arguments);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.out, "") << c.message;
    // The first line is the message, with the control character in the last case escaped; the
    // usage text comes after it.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "zrmtool: " + c.message);
    EXPECT_NE(result.err.find("usage: zrmtool reach FILE --from X,Y"), std::string::npos);
  }
}

}  // namespace

/*
 * Saves and opens map files through the menu of a live editor window, then compares the map,
 * labels, picture and recorded dialogs with what is expected. A test queues its dialog answers in
 * script before choosing the menu item, since the command takes them while it runs. Failed
 * openings compare an OpenState taken before and after. Successful ones check the new map against
 * a table row, or against the map that was saved.
 */
#include <sys/resource.h>

#include <QDir>
#include <QScrollBar>
#include <QStringList>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "editor/view/image_control.h"
#include "tests/editor/editor_fixture.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/platform/file_stream.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

const std::string kFilter = "Файлы карт (*.zrm);;Все файлы (*)";

// Everything a failed opening must leave as it was.
struct OpenState {
  // Compared by address, so replacing the map with an equal one counts as a change.
  const TZRMap* map;
  Bytes record;
  std::string origin_label;
  // QImage compares by content, so a repaint that gives the same pixels passes.
  QImage picture;
  bool operator==(const OpenState&) const = default;
};

// Works on its own copy of the bytes. The count must not exceed their size, as resize would then
// pad with zeros instead of cutting.
Bytes FirstBytes(Bytes bytes, std::size_t count) {
  bytes.resize(count);
  return bytes;
}

struct OpenFailure {
  const char* name;
  std::optional<Bytes> content;  // none: there is no such file
  std::string message;           // after "файл \"<path>\". "
};

void PrintTo(const OpenFailure& row, std::ostream* out) {
  *out << row.name;
}

// A map with a wall, its own limits and size, scrolled: a failed opening
// must leave all of it, the picture and the labels as they are.
class FailedOpenTest : public EditorTest {
 protected:
  // The limits 45 and 46 and the size 25 differ from the 40, 40 and 30 in the records these tests
  // try to open, so a value taken over from a half-read file would show.
  FailedOpenTest() {
    window->Map().Add(WallAt(2, 3));
    window->Map().SetMaxX(45);
    window->Map().SetMaxY(46);
    window->Map().SetLocationSize(25);
    Scroll("ScrollBarHor", 50);
  }
  OpenState State() const {
    return {&window->Map(), Written(window->Map()), Text("lbCoord"), Picture()};
  }
  // Opens the file and answers the message shown, checking that nothing
  // else was shown and nothing changed.
  std::string OpenAndFail(const QString& path) {
    // Taken before the command runs; its picture and record are values of their own, so they still
    // show the old state afterwards.
    const OpenState before = State();
    script.ChooseFile(path);
    Choose("mnOpen");
    EXPECT_EQ(State(), before);
    // Two entries are the open dialog and the error box. The count covers the whole script, so
    // call this once per test. EXPECT is used because ASSERT macros cannot stand in a function
    // that returns a value.
    EXPECT_EQ(script.Record().size(), 2u);
    // If the last dialog was no error, the empty answer matches none of the expected messages.
    return script.Record().back().kind == Shown::Error ? script.Record().back().text : "";
  }
};

// EditorTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class OpenFailureTest : public FailedOpenTest, public testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFailureTest, LeavesTheOpenMapUntouchedAndNamesTheFile) {
  const OpenFailure& row = GetParam();
  const QString path = PathOf("broken.zrm");
  if (row.content) WriteBytes(path, *row.content);
  // A missing file already fails to open, so its message says "открыть" (open). The rows with
  // content get as far as reading and say "прочитать" (read).
  const std::string verb = row.content ? "прочитать" : "открыть";
  EXPECT_EQ(OpenAndFail(path),
            "Не удалось " + verb + " файл \"" + path.toStdString() + "\". " + row.message);
}

// A file larger than the editor reads is refused in the editor's words.
TEST_F(FailedOpenTest, ATooLargeFileIsRefusedWithoutReadingIt) {
  const QString path = PathOf("huge.zrm");
  // A well-formed record stands at the front, so the refusal has to come from the size and not
  // from the content.
  WriteBytes(path, EmptyMapRecord(40, 40, 30, 0, 401));
  // Growing the file pads it with zeros, to one byte past the limit.
  std::filesystem::resize_file(path.toStdString(), platform::kMaxReadBytes + 1);
  EXPECT_EQ(OpenAndFail(path),
            "Не удалось прочитать файл \"" + path.toStdString() + "\". Файл слишком велик");
}

// Reasons the system gives no number for are said in Russian too.
TEST_F(FailedOpenTest, AFileThatIsNoPlainFileIsRefusedInRussian) {
  // /dev/zero can be opened but never comes to an end, so it has to be refused for its kind before
  // it is read through.
  EXPECT_EQ(OpenAndFail("/dev/zero"), "Не удалось открыть файл \"/dev/zero\". Это не обычный файл");
}

// The offsets show where reading stopped. A field cut short reads up to the end: the last one
// starts at byte 79 of 87, so a cut at 84 reports 84. A name that does not fit stops right after
// its length: in the record cut to 45 bytes the axes' name starts at 42 and needs 13. A wrong or
// unknown class is reported after its name, as in 4 + 13 = 17 for TZRAxesSystem and 26 + 4 + 8 =
// 38 for TZRGhost.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailureTest,
    testing::Values(
        OpenFailure{"Missing", std::nullopt, "Нет такого файла или каталога"},
        OpenFailure{"Empty", Bytes{}, "Stream read error (чтение остановлено на байте 0 из 0)"},
        OpenFailure{"AnotherClass",
                    Hex("0D 00 00 00 'TZRAxesSystem' 04 00 00 00  00 00 00 00  00 00 00 00"
                        "91 01 00 00  00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 F0 BF"),
                    "TZRBaseClass.Unserialize: Неправильный формат файла (потока) "
                    "(чтение остановлено на байте 17 из 49)"},
        OpenFailure{"CutInsideTheLastField", FirstBytes(EmptyMapRecord(40, 40, 30, 0, 401), 84),
                    "Stream read error: файл обрезан (чтение остановлено на байте 84 из 84)"},
        OpenFailure{"CutInsideAClassName", FirstBytes(EmptyMapRecord(40, 40, 30, 0, 401), 45),
                    "Stream read error (чтение остановлено на байте 42 из 45)"},
        OpenFailure{"UnknownClass",
                    Hex("06 00 00 00 'TZRMap' 04 00 00 00  00 00 00 00  00 00 00 00  01 00 00 00"
                        "08 00 00 00 'TZRGhost'  08 00 00 00 'TZRGhost' 04 00 00 00 00 00 00 00"),
                    "Class TZRGhost not found (чтение остановлено на байте 38 из 58)"},
        OpenFailure{"HugeNameLength", Hex("FF FF FF 7F 'TZRMap'"),
                    "Stream read error (чтение остановлено на байте 4 из 10)"},
        OpenFailure{"HugeChildCount",
                    Hex("06 00 00 00 'TZRMap' 04 00 00 00  00 00 00 00  FF FF FF 7F  00 00 00 00"),
                    "Stream read error (чтение остановлено на байте 26 из 26)"},
        OpenFailure{"MapInsideAMap",
                    Hex("06 00 00 00 'TZRMap' 04 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
                        "06 00 00 00 'TZRMap'"),
                    "TZRBaseClass.Unserialize: Неправильный формат файла (потока) "
                    "(чтение остановлено на байте 36 из 36)"},
        OpenFailure{"PlatformInsideAWall",
                    Hex("06 00 00 00 'TZRMap' 04 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
                        "07 00 00 00 'TZRWall' 07 00 00 00 'TZRWall' 04 00 00 00  00 00 00 00"
                        "02 00 00 00 03 00 00 00"
                        "15 00 00 00 'TZRWallPartsContainer' 04 00 00 00  00 00 00 00"
                        "00 00 00 00  00 00 00 00  0B 00 00 00 'TZRPlatform'"),
                    "TZRBaseClass.Unserialize: Неправильный формат файла (потока) "
                    "(чтение остановлено на байте 120 из 120)"}),
    [](const testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

struct OpenCase {
  const char* name;
  Bytes content;
  // The bar's position before opening decides whether the stored horizontal origin survives.
  int horizontal_before;
  std::int32_t max_x;
  std::int32_t max_y;
  std::int32_t location_size;
  std::int32_t origin_x;
  std::int32_t origin_y;
  // Held apart from the origin because the label can lag behind it: one row expects origin (123,
  // 456) under the label "0, 401".
  std::string origin_label;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const OpenCase& row, std::ostream* out) {
  *out << row.name;
}

class OpenTest : public EditorTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTest, ReplacesTheMapAndAppliesTheEditorsRules) {
  const OpenCase& row = GetParam();
  // The records in the table hold no objects, so a count of 0 afterwards proves that this wall's
  // map was replaced.
  window->Map().Add(WallAt(2, 3));
  Scroll("ScrollBarHor", row.horizontal_before);
  const QString path = PathOf("level.zrm");
  WriteBytes(path, row.content);

  script.ChooseFile(path);
  Choose("mnOpen");

  const TZRMap& map = window->Map();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.MaxX(), row.max_x);
  EXPECT_EQ(map.MaxY(), row.max_y);
  EXPECT_EQ(map.LocationSize(), row.location_size);
  // Checked by address: the opened map must use the view's own axes object, or scrolling would
  // move axes the map does not draw with.
  EXPECT_EQ(map.AxesSystem(), &window->View().Navigation().AxesSystem());
  EXPECT_EQ(map.Image(), &Find<editor::ImageControl>("imMap"));
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginX(), row.origin_x);
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginY(), row.origin_y);
  EXPECT_EQ(Text("lbCoord"), row.origin_label);
  EXPECT_EQ(script.Record(), (std::vector<Shown>{{Shown::OpenFile, kFilter}}));
}

// The editor saves maps without limits and with walls beyond 20; they open
// again with the smallest limit that holds them.
TEST_F(EditorTest, MapWithoutLimitsAndWallsBeyondTwentyOpensAgain) {
  window->Map().SetMaxX(0);
  window->Map().SetMaxY(0);
  window->Map().Add(WallAt(25, 3));
  const QString path = PathOf("level.zrm");
  // Two answers with the same path: the first goes to saving, the second to opening.
  script.ChooseFile(path).ChooseFile(path);
  Choose("mnSave");
  // Moved after saving, so that the value of 0 below proves opening brought the bar back.
  Scroll("ScrollBarHor", 50);
  Choose("mnOpen");

  EXPECT_EQ(script.Record(),
            (std::vector<Shown>{{Shown::SaveFile, kFilter, "zrm"}, {Shown::OpenFile, kFilter}}));
  // Each limit is the larger of 20 and the farthest wall: x 25 raises MaxX to 25, while y 3 leaves
  // MaxY at 20.
  EXPECT_EQ(window->Map().MaxX(), 25);
  EXPECT_EQ(window->Map().MaxY(), 20);
  EXPECT_EQ(PlacedOn(window->Map()), (std::vector<Placed>{PlacedWall(25, 3, {sideLeft, sideTop})}));
  EXPECT_EQ(Find<QScrollBar>("ScrollBarHor").value(), 0);
  EXPECT_EQ(Text("lbCoord"), "0, 401");
}

// A plain TZRUnit cannot draw itself: the map opens all the same, the view
// marks the unit, the status bar names it, play starts, and saving writes
// the map as it came.
TEST_F(EditorTest, MapWithAnObjectThatCannotDrawItselfOpensWithItMarked) {
  TZRMap level;
  level.SetMaxX(40);
  level.SetMaxY(40);
  level.SetLocationSize(30);
  TZRAxesSystem axes;
  axes.SetOriginY(401);
  axes.SetScaleX(1.0);
  axes.SetScaleY(-1.0);
  level.SetAxesSystem(&axes);
  level.Add(WallAt(1, 1));
  // UnitAt would not do here, as its unit overrides Draw; the test needs the plain class.
  auto unit = std::make_unique<TZRUnit>();
  unit->SetX(3);
  unit->SetY(2);
  level.Add(std::move(unit));
  const QString path = PathOf("units.zrm");
  // The level goes through a file because the window has to meet the unit while opening, not
  // through a direct Add.
  WriteBytes(path, Written(level));

  script.ChooseFile(path);
  Choose("mnOpen");
  EXPECT_EQ(script.Record(), (std::vector<Shown>{{Shown::OpenFile, kFilter}}));
  // Stops the test here on a wrong count, since GetItem(1) below needs the second object.
  ASSERT_EQ(window->Map().Count(), 2);
  const auto& image = Find<editor::ImageControl>("imMap");
  // The list points at the map's own objects. The unit was added after the wall, so it has index
  // 1.
  EXPECT_EQ(*image.Layers().undrawable,
            (std::vector<const TZRLocationObject*>{window->Map().GetItem(1)}));
  EXPECT_EQ(Text("lbStatusCount"),
            "Объектов на карте: 2; 1 объект не может быть нарисован: TZRUnit");

  Choose("itPlay");
  EXPECT_TRUE(window->Play().Active());
  Choose("itPlay");

  const QString copy = PathOf("copy.zrm");
  script.ChooseFile(copy);
  Choose("mnSaveAs");
  // Compared byte for byte, so an undrawable object must be neither dropped nor changed by saving.
  EXPECT_EQ(ReadBytes(copy), Written(window->Map()));
  EXPECT_EQ(PlacedOn(window->Map()),
            (std::vector<Placed>{PlacedWall(1, 1, {sideLeft, sideTop}), PlacedUnit(3, 2)}));
  // The two entries are the open and save dialogs; an error from painting, playing or saving would
  // add a third.
  EXPECT_EQ(script.Record().size(), 2u) << "no error box";
}

// Map x divided by a scale of 0 cannot be painted.
TEST_F(FailedOpenTest, MapThatCannotBePaintedLeavesTheOpenMap) {
  // ScaleX is not set, so it keeps the default of 0 that the division below fails on.
  TZRAxesSystem axes;
  axes.SetOriginX(0);
  axes.SetOriginY(401);
  axes.SetScaleY(-1.0);
  TZRMap unpaintable;
  unpaintable.SetAxesSystem(&axes);
  unpaintable.SetMaxX(0);
  unpaintable.SetLocationSize(30);
  // Gives the painting a map x to convert.
  unpaintable.Add(WallAt(1, 1));
  const QString path = PathOf("flat.zrm");
  WriteBytes(path, Written(unpaintable));

  // The file itself reads well, so the message says that the map cannot be shown, not that the
  // file cannot be read.
  EXPECT_EQ(OpenAndFail(path), "Карту из файла \"" + path.toStdString() +
                                   "\" нельзя показать. Floating point division by zero");
}

// Two rows open the same record with origin (123, 456). With the bar at 0 nothing scrolls, so the
// origin stays as stored and the label is not refreshed. With the bar at 50 its return to 0 sets x
// to 0, keeps y at 456 and updates the label. The last row's record ends after its two limits, so
// the size is expected to be 1 and the origin the editor's own (0, 401).
INSTANTIATE_TEST_SUITE_P(
    Files, OpenTest,
    testing::Values(OpenCase{"MaxX0BecomesTwenty", EmptyMapRecord(0, 7, 30, 0, 401), 0, 20, 7, 30,
                             0, 401, "0, 401"},
                    OpenCase{"BothZeroBecomeTwenty", EmptyMapRecord(0, 0, 30, 0, 401), 0, 20, 20,
                             30, 0, 401, "0, 401"},
                    OpenCase{"BarsAtStartKeepTheStoredOriginAndTheLabel",
                             EmptyMapRecord(50, 60, 25, 123, 456), 0, 50, 60, 25, 123, 456,
                             "0, 401"},
                    OpenCase{"MovedBarReturnsAndMovesTheOrigin",
                             EmptyMapRecord(50, 60, 25, 123, 456), 50, 50, 60, 25, 0, 456,
                             "0, 456"},
                    OpenCase{"OldRecordKeepsTheEditorsAxes",
                             Concat({Hex("06 00 00 00 'TZRMap' 01 00 00 00  FF FF FF FF"),
                                     Int32Bytes(12), Int32Bytes(13)}),
                             0, 12, 13, 1, 0, 401, "0, 401"}),
    [](const testing::TestParamInfo<OpenCase>& info) { return info.param.name; });

// What a map holds; the numbers of its objects are left out, as reading
// numbers them anew.
std::string Contents(const TZRMap& map) {
  // The sides of walls are not part of the text, so two maps that differ in them alone give the
  // same string.
  std::ostringstream text;
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    text << map.GetItem(i)->ClassName() << " (" << map.GetItem(i)->X() << ", "
         << map.GetItem(i)->Y() << "); ";
  }
  // The map must have axes set, as the pointer is used unchecked.
  const TZRAxesSystem& axes = *map.AxesSystem();
  text << "MaxX " << map.MaxX() << " MaxY " << map.MaxY() << " LocationSize " << map.LocationSize()
       << " origin (" << axes.OriginX() << ", " << axes.OriginY() << ") scales (" << axes.ScaleX()
       << ", " << axes.ScaleY() << ")";
  return text.str();
}

TEST_F(EditorTest, SavingThenOpeningGivesTheSameMap) {
  window->Map().Add(WallAt(1, 2));
  window->Map().Add(WallAt(3, 4));
  window->Map().SetMaxX(50);
  window->Map().SetLocationSize(20);
  Scroll("ScrollBarHor", 10);
  // Typed without an extension; the file is expected under the name with .zrm added.
  const QString typed = PathOf("level");
  const QString saved = PathOf("level.zrm");

  script.ChooseFile(typed);
  Choose("mnSave");
  // Stops the test if nothing was saved, before ReadBytes would throw.
  ASSERT_TRUE(QFile::exists(saved));
  EXPECT_EQ(Dump(ReadBytes(saved)), Dump(Written(window->Map())));

  // A second window starts with a map of its own, so what it shows afterwards must come from the
  // file. Its dialogs are answered by the same script.
  TfrmZorvanMapEditor other(QuietClock());
  script.ChooseFile(saved);
  // Choose would act on the fixture's window, so the action is looked up in the other one.
  other.findChild<QAction*>(QStringLiteral("mnOpen"))->trigger();
  EXPECT_EQ(Contents(other.Map()), Contents(window->Map()));
  // Spelling out the values catches a mistake that both maps share. The x origin of -100 comes
  // from scrolling the first window, and it survives because the second window's bar has not
  // moved.
  EXPECT_EQ(Contents(other.Map()),
            "TZRWall (1, 2); TZRWall (3, 4); MaxX 50 MaxY 40 LocationSize 20 "
            "origin (-100, 401) scales (1, -1)");
  EXPECT_EQ(script.Record(),
            (std::vector<Shown>{{Shown::SaveFile, kFilter, "zrm"}, {Shown::OpenFile, kFilter}}));
}

TEST_F(EditorTest, CancelledFileDialogsChangeNothing) {
  window->Map().Add(WallAt(1, 2));
  const Bytes before = Written(window->Map());
  // One cancellation for opening and one for saving, used in that order.
  script.CancelFile().CancelFile();
  Choose("mnOpen");
  Choose("mnSave");
  EXPECT_EQ(Written(window->Map()), before);
  // An empty folder also rules out a temporary file left behind by the cancelled save.
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_EQ(script.Record(),
            (std::vector<Shown>{{Shown::OpenFile, kFilter}, {Shown::SaveFile, kFilter, "zrm"}}));
}

// Files grow no larger than the limit while it stands: the system refuses
// the write as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process. Once ignored, the write returns an error instead, so
    // this has to come before the limit is lowered.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Lowering the soft limit alone lets the destructor raise it again without privileges. The
    // limit holds for the whole process, so keep the object's life short.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the signal handling returns, so that no write can meet the limit
    // with the default action in force.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit saved_{};
  void (*signal_)(int);
};

TEST_F(EditorTest, FailedSaveKeepsThePreviousFileAndSaysWhy) {
  const QString path = PathOf("level.zrm");
  // At 87 bytes this record is already longer than the limit of 16, so it could not be written
  // again if saving had truncated it first.
  const Bytes previous = EmptyMapRecord(7, 8, 9, 10, 11);
  WriteBytes(path, previous);
  window->Map().Add(WallAt(1, 2));

  script.ChooseFile(path);
  {
    // The braces end the limit right after the command, so the checks and the test's own output
    // are written without it.
    const FileSizeLimit limit(16);
    Choose("mnSave");
  }

  EXPECT_EQ(ReadBytes(path), previous);
  // One name in the listing means that the failed save left no partial or temporary file beside
  // the old one.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("level.zrm")});
  EXPECT_EQ(script.Record(),
            (std::vector<Shown>{{Shown::SaveFile, kFilter, "zrm"},
                                {Shown::Error, "Не удалось записать файл \"" + path.toStdString() +
                                                   "\". Файл слишком велик"}}));
}

}  // namespace
}  // namespace testing_support

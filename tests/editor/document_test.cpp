#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>
#include <QUndoStack>

#include <string>
#include <vector>

#include "editor/document/long_task.h"
#include "editor/document/recent_files.h"
#include "editor/document/recovery.h"
#include "editor/program_identity.h"
#include "editor/view/image_control.h"
#include "tests/editor/dialog_controls.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/process.h"
#include "zorvan-map/map/map_file.h"

namespace testing_support {
namespace {

using editor::Reply;
using Shown = ScriptedDialogs::Shown;

const TZRSides kLeftTop{sideLeft, sideTop};
const std::string kCaption = "Редактор карты для Zorvan Library";
const Shown kAddDialog{Shown::Window, "TfrmWallParametersAdd"};

class DocumentTest : public EditorTest {
 protected:
  // Adds a wall at (2, 3) as a user does; one step.
  void AddWall() {
    script.Press("btnOk");
    Choose("mnAddWall");
    ClickLocation(2, 3);
  }
  std::string Title() const { return window->windowTitle().toStdString(); }
  // A map file of `count` walls, forty to a row, that the editor can paint.
  QString WriteWalls(const char* name, int count) {
    TZRAxesSystem axes;
    axes.SetScaleX(1.0);
    axes.SetScaleY(-1.0);
    TZRMap map;
    map.SetAxesSystem(&axes);
    for (int i = 0; i < count; ++i) map.Add(WallAt(i % 40, i / 40));
    const QString path = PathOf(name);
    WriteMapFile(map, path.toStdString());
    return path;
  }
};

TEST_F(DocumentTest, TitleNamesTheFileAndMarksChanges) {
  EXPECT_EQ(Title(), kCaption);
  EXPECT_FALSE(window->isWindowModified());
  AddWall();
  EXPECT_EQ(Title(), "Без имени[*] — " + kCaption);
  EXPECT_TRUE(window->isWindowModified());
  window->Files().SaveMap(PathOf("level.zrm"));
  EXPECT_EQ(Title(), "level.zrm[*] — " + kCaption);
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(window->windowFilePath(), PathOf("level.zrm"));
  window->Document().UndoStack().undo();
  EXPECT_TRUE(window->isWindowModified());
}

// Once the map has a file, Save writes there without asking; Save As always
// asks.
TEST_F(DocumentTest, SaveWritesToTheMapsFileWithoutAQuestion) {
  const QString level = PathOf("level.zrm");
  WriteBytes(level, EmptyMapRecord(40, 40, 30, 0, 401));
  script.ChooseFile(level);
  Choose("mnOpen");
  AddWall();
  Choose("mnSave");
  EXPECT_EQ(ReadBytes(level), Written(window->Map()));
  EXPECT_FALSE(window->Document().IsModified());
  script.ChooseFile(PathOf("copy"));
  Choose("mnSaveAs");
  EXPECT_EQ(ReadBytes(PathOf("copy.zrm")), Written(window->Map()));
  EXPECT_EQ(window->Document().FilePath(), PathOf("copy.zrm"));
  EXPECT_EQ(script.Record(),
            (std::vector<Shown>{{Shown::OpenFile, "Файлы карт (*.zrm);;Все файлы (*)"},
                                kAddDialog,
                                {Shown::SaveFile, "Файлы карт (*.zrm);;Все файлы (*)", "zrm"}}));
}

TEST_F(DocumentTest, NewGivesTheStartUpMapWithoutHistory) {
  AddWall();
  Scroll("ScrollBarHor", 40);
  window->Map().SetLocationSize(20);
  script.AnswerSave(editor::SaveReply::Discard);
  Choose("mnNew");
  TfrmZorvanMapEditor fresh(QuietClock());
  EXPECT_EQ(Written(window->Map()), Written(fresh.Map()));
  EXPECT_EQ(Text("lbCoord"), "0, 401");
  EXPECT_FALSE(window->Document().UndoStack().canUndo());
  EXPECT_EQ(Title(), kCaption);
}

// The list keeps the last ten, newest first; a missing file leaves it with a
// word.
TEST_F(DocumentTest, RecentFilesKeepTheLastTenAndDropMissingOnes) {
  for (int i = 1; i <= 12; ++i) {
    const QString file = PathOf(("map" + std::to_string(i) + ".zrm").c_str());
    WriteBytes(file, EmptyMapRecord(i, 40, 30, 0, 401));
    window->Files().LoadMap(file);
  }
  QStringList files = editor::RecentFiles().Files();
  ASSERT_EQ(files.size(), 10);
  EXPECT_EQ(files.front(), PathOf("map12.zrm"));
  EXPECT_EQ(files.back(), PathOf("map3.zrm"));

  QFile::remove(PathOf("map5.zrm"));
  QMenu& recent = Find<QMenu>("mnRecent");
  emit recent.aboutToShow();
  Find<QAction>("mnRecent8").trigger();
  EXPECT_EQ(script.Record(),
            (std::vector<Shown>{
                {Shown::Warning, "Файл «" + PathOf("map5.zrm").toStdString() +
                                     "» не найден. Он убран из списка недавних файлов."}}));
  files = editor::RecentFiles().Files();
  EXPECT_EQ(files.size(), 9);
  EXPECT_FALSE(files.contains(PathOf("map5.zrm")));
  Find<QAction>("mnRecent2").trigger();
  EXPECT_EQ(window->Map().MaxX(), 11);
  EXPECT_EQ(editor::RecentFiles().Files().front(), PathOf("map11.zrm"));
}

// Names from the file system are shown as every text from a file is: no
// control character, no mark that turns the text around, "&" no mnemonic.
struct ShownNameCase {
  const char* name;
  QString file;   // in the test's folder
  QString shown;  // after the folder and "/"
};

void PrintTo(const ShownNameCase& row, std::ostream* out) {
  *out << row.name;
}

class ShownNameTest : public DocumentTest, public testing::WithParamInterface<ShownNameCase> {};

TEST_P(ShownNameTest, RecentFilesWarningsAndTitleShowNamesEscaped) {
  const ShownNameCase& row = GetParam();
  const QString path = PathOf(row.file.toUtf8().constData());
  WriteBytes(path, EmptyMapRecord(40, 40, 30, 0, 401));
  window->Files().LoadMap(path);
  const QString shown = folder.path() + u'/' + row.shown;
  emit Find<QMenu>("mnRecent").aboutToShow();
  QString menu_shown = shown;
  EXPECT_EQ(Find<QAction>("mnRecent1").text(),
            QStringLiteral("&1 ") + menu_shown.replace(u'&', QStringLiteral("&&")));
  EXPECT_EQ(window->windowTitle().toStdString(),
            (row.shown + QStringLiteral("[*] — ")).toStdString() + kCaption);
  QFile::remove(path);
  Find<QAction>("mnRecent1").trigger();
  EXPECT_EQ(script.Record().back().text,
            "Файл «" + shown.toStdString() + "» не найден. Он убран из списка недавних файлов.");
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShownNameTest,
    testing::Values(ShownNameCase{"RightToLeftOverride", QStringLiteral("rtl\u202Eevil.zrm"),
                                  QStringLiteral("rtl\\xe2\\x80\\xaeevil.zrm")},
                    ShownNameCase{"ControlCharacters", QStringLiteral("a\nb\x1b.zrm"),
                                  QStringLiteral("a\\nb\\x1b.zrm")},
                    ShownNameCase{"Ampersand", QStringLiteral("R&D.zrm"),
                                  QStringLiteral("R&D.zrm")}),
    [](const testing::TestParamInfo<ShownNameCase>& info) { return info.param.name; });

// The command line's file opens once the window is on the screen.
TEST_F(DocumentTest, CommandLineFileOpensAtStartUp) {
  const QString level = PathOf("level.zrm");
  WriteBytes(level, EmptyMapRecord(12, 13, 30, 0, 401));
  window->Files().StartWith({level});
  EXPECT_EQ(window->Map().MaxX(), 12);
  EXPECT_EQ(window->Document().FilePath(), level);
  EXPECT_TRUE(script.Record().empty());
}

TEST(EditorProgram, AnswersHelpAndVersionAsCommandLineProgramsDo) {
  const ProcessResult version = RunProcess(EDITOR_PROGRAM, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zorvan-map-editor 1.0.2\n");
  const ProcessResult help = RunProcess(EDITOR_PROGRAM, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("[FILE]"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
}

// With no display at all, as on a build machine's terminal.
TEST(EditorProgram, AnswersHelpAndVersionWithoutADisplay) {
  for (const char* option : {"--version", "--help"}) {
    const ProcessResult answer =
        RunProcess("/usr/bin/env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                    "QT_QPA_PLATFORM", EDITOR_PROGRAM, option});
    EXPECT_EQ(answer.status, 0) << option << ": " << answer.err;
    EXPECT_NE(answer.out.find("zorvan-map-editor"), std::string::npos) << answer.out;
  }
}

// Qt follows every window's caption with the program's display name when
// one is set: the dialogs' captions stand alone.
TEST(EditorProgram, NamesItselfWithoutADisplayNameForTheCaptions) {
  const QString organization = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  editor::NameTheProgram();
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "zorvan-map-editor");
  EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.2");
  QCoreApplication::setOrganizationName(organization);
  QCoreApplication::setApplicationName(application);
}

// A crash between two saves: the copy written for recovery is offered at the
// next start and comes back as the changed map of its file, which is only
// offered when the map is first saved.
TEST_F(DocumentTest, MapLeftByACrashIsOfferedAtTheNextStart) {
  const QString level = PathOf("level.zrm");
  window->Files().SaveMap(level);
  AddWall();
  Scroll("ScrollBarHor", 10);
  const Bytes changed = Written(window->Map());
  window->Files().WriteRecovery();
  ASSERT_EQ(editor::Recovery::Copies().size(), 1);
  window.reset();  // the program dies without closing its window

  window = std::make_unique<TfrmZorvanMapEditor>(QuietClock());
  script.Answer(Reply::Yes);
  window->Files().StartWith({});
  // As a file does, the copy numbers the objects anew when it is read.
  const Bytes recovered = Written(window->Map());
  EXPECT_EQ(recovered, Written(*ReadMapBytes(changed)));
  EXPECT_TRUE(window->Document().IsModified());
  EXPECT_EQ(window->Document().FilePath(), "");
  EXPECT_EQ(Title(), "level.zrm[*] — " + kCaption);
  EXPECT_EQ(Text("lbCoord"), "-120, 401");
  EXPECT_EQ(script.Record().back(),
            (Shown{Shown::Confirm,
                   "Редактор был закрыт, не сохранив изменения в карте. Восстановить несохранённую "
                   "карту?"}));

  script.AnswerSave(editor::SaveReply::Save).ChooseFile(level);
  EXPECT_TRUE(window->close());
  EXPECT_EQ(script.Record().back(), (Shown{Shown::SaveFile, "Файлы карт (*.zrm);;Все файлы (*)",
                                           "zrm", level.toStdString()}));
  EXPECT_EQ(ReadBytes(level), recovered);
  EXPECT_TRUE(editor::Recovery::Copies().isEmpty());
}

TEST_F(DocumentTest, DeclinedRecoveryIsRemovedAndAnUnchangedMapLeavesNone) {
  window->Files().WriteRecovery();
  EXPECT_TRUE(editor::Recovery::Copies().isEmpty());
  AddWall();
  window->Files().WriteRecovery();
  window.reset();
  window = std::make_unique<TfrmZorvanMapEditor>(QuietClock());
  script.Answer(Reply::No);
  window->Files().StartWith({});
  EXPECT_TRUE(editor::Recovery::Copies().isEmpty());
  EXPECT_EQ(window->Map().Count(), 0);
}

// Each running editor keeps its own copy: a second one offers nothing and,
// closed, leaves the first one's copy alone; once the first dies, a third
// offers it.
TEST_F(DocumentTest, ASecondEditorNeverTakesTheFirstOnesLiveCopy) {
  AddWall();
  window->Files().WriteRecovery();
  const QStringList copies = editor::Recovery::Copies();
  ASSERT_EQ(copies.size(), 1);

  const std::size_t shown = script.Record().size();
  auto second = std::make_unique<TfrmZorvanMapEditor>(QuietClock());
  second->Files().StartWith({});
  EXPECT_EQ(script.Record().size(), shown) << script.Record().back();
  EXPECT_TRUE(second->close());
  second.reset();
  EXPECT_EQ(editor::Recovery::Copies(), copies);

  window.reset();
  window = std::make_unique<TfrmZorvanMapEditor>(QuietClock());
  script.Answer(Reply::Yes);
  window->Files().StartWith({});
  EXPECT_EQ(window->Map().Count(), 1);
}

// An editor that died left its lock behind: the lock is stale and the copy is
// offered.
TEST_F(DocumentTest, CopyOfAnEditorThatDiedIsOfferedThoughItsLockRemains) {
  AddWall();
  window->Files().WriteRecovery();
  const QString copy = editor::Recovery::Copies().front();
  window.reset();
  const ProcessResult gone = RunProcess("/bin/sh", {"-c", "echo $$"});
  QFile lock(copy + ".lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::fromStdString(gone.out) + QCoreApplication::applicationName().toUtf8() +
             '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
  lock.close();

  window = std::make_unique<TfrmZorvanMapEditor>(QuietClock());
  script.Answer(Reply::Yes);
  window->Files().StartWith({});
  EXPECT_EQ(window->Map().Count(), 1);
}

// The copy is the one file the editor writes without the user naming it: a
// link, pipe or device among the copies is neither offered nor followed, and
// the editor's own copy is never written through a link.
TEST_F(DocumentTest, RecoveryNeverFollowsALinkOrOpensAPipe) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(folder);
  const QString notes = PathOf("notes.txt");
  WriteBytes(notes, {'n', 'o', 't', 'e', 's'});
  ASSERT_TRUE(QFile::link(notes, folder + "/recovery-link.zrm"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/recovery-fifo.zrm").constData(), 0600), 0);
  window->Files().StartWith({});
  EXPECT_TRUE(script.Record().empty()) << script.Record().front();

  AddWall();
  window->Files().WriteRecovery();
  const QStringList copies = editor::Recovery::Copies();
  ASSERT_EQ(copies.size(), 1);
  QFile::remove(copies.front());
  ASSERT_TRUE(QFile::link(notes, copies.front()));
  try {
    window->Files().WriteRecovery();
    ADD_FAILURE() << "written through the link";
  } catch (const platform::Error& error) {
    EXPECT_EQ(
        std::string(error.what()),
        "Не удалось создать файл \"" + copies.front().toStdString() + "\". Это символьная ссылка");
  }
  EXPECT_EQ(ReadBytes(notes), (Bytes{'n', 'o', 't', 'e', 's'}));
  QFile::remove(folder + "/recovery-link.zrm");
  QFile::remove(folder + "/recovery-fifo.zrm");
  QFile::remove(copies.front());
}

// The status bar counts the objects of the map shown, not of the one before.
TEST_F(DocumentTest, StatusBarCountsTheMapJustOpenedOrCreated) {
  window->Files().LoadMap(WriteWalls("three.zrm", 3));
  EXPECT_EQ(Text("lbStatusCount"), "Объектов на карте: 3");
  Choose("mnNew");
  EXPECT_EQ(Text("lbStatusCount"), "Объектов на карте: 0");
}

// Cancelling the progress window of a long opening keeps the open map.
TEST_F(DocumentTest, CancelledOpeningKeepsTheOpenMap) {
  const QString path = WriteWalls("big.zrm", 3000);
  AddWall();
  const Bytes before = Written(window->Map());

  editor::LongTask::SetDelay(0);
  script.CancelProgress();
  window->Files().LoadMap(path);
  editor::LongTask::SetDelay(500);

  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_EQ(script.Record().back(), (Shown{Shown::Progress, "Открытие карты…"}));
}

void Press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
}

TEST_F(DocumentTest, EscapeLeavesAnyMode) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  for (const char* command : {"mnAddWall", "mnDeleteObject", "mnEdit"}) {
    Choose(command);
    Press(*window, Qt::Key_Escape);
    EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect) << command;
    EXPECT_EQ(Text("lbMode"), "Выбор действия") << command;
  }
}

// Shift+click repeats the command at another location and stays in its mode.
TEST_F(DocumentTest, ShiftClickKeepsTheMode) {
  Place(window->Map(),
        {PlacedWall(1, 1, kLeftTop), PlacedWall(2, 2, kLeftTop), PlacedWall(3, 3, kLeftTop)});
  Choose("mnDeleteObject");
  const TZRMap& map = window->Map();
  for (const int at : {1, 3}) {
    const double middle = (at + 0.5) * map.LocationSize();
    const QPointF pixel(map.AxesSystem()->MapToScreenX(middle),
                        map.AxesSystem()->MapToScreenY(middle));
    QWidget& image = Find<QWidget>("imMap");
    QTest::mouseClick(&image, Qt::LeftButton, Qt::ShiftModifier, pixel.toPoint());
    EXPECT_EQ(window->Tools().Mode(), TEditorMode::emDelete);
  }
  EXPECT_EQ(PlacedOn(map), (std::vector<Placed>{PlacedWall(2, 2, kLeftTop)}));
  EXPECT_EQ(window->Document().UndoStack().count(), 2);
  ClickLocation(2, 2);
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
}

// The arrows move a location cursor, Up one row up the map; Enter acts on
// its location as a click would.
TEST_F(DocumentTest, KeyboardCursorActsLikeAClick) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto& image = Find<editor::ImageControl>("imMap");
  image.setFocus();
  for (int key :
       {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left}) {
    Press(image, key);
  }
  EXPECT_EQ(window->View().Pointer().KeyboardCursor(), (editor::Location{2, 2}));
  ASSERT_TRUE(image.Layers().cursor.has_value());
  EXPECT_EQ(image.OutlineOf(*image.Layers().cursor), QRect(QPoint(60, 311), QPoint(90, 341)));

  editor::Location shown{-1, -1};
  script.Close([&](QDialog& dialog) {
    shown = {FindIn<QSpinBox>(dialog, "spX").value(), FindIn<QSpinBox>(dialog, "spY").value()};
  });
  Choose("mnAddWall");
  Press(image, Qt::Key_Return);
  EXPECT_EQ(shown, (editor::Location{2, 2}));
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
}

// The cursor stays on the locations whose middle the picture shows (of
// location size 30 from the map's corner: columns up to (width - 15) / 30,
// rows up to (height - 15) / 30); one the view has left starts again in the
// view's middle.
TEST_F(DocumentTest, KeyboardCursorStaysOnTheLocationsTheViewShows) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto& image = Find<editor::ImageControl>("imMap");
  image.setFocus();
  const std::int32_t right = (image.Width() - 15) / 30;
  const std::int32_t top = (image.Height() - 15) / 30;
  ASSERT_GT(right, 2);
  ASSERT_GT(top, 2);
  const struct {
    int key;
    int times;
    editor::Location cursor;
  } steps[] = {
      {Qt::Key_Down, 1, {0, 0}},           {Qt::Key_Left, 3, {0, 0}},
      {Qt::Key_Right, 100, {right, 0}},    {Qt::Key_Up, 100, {right, top}},
      {Qt::Key_Down, 2, {right, top - 2}},
  };
  for (const auto& step : steps) {
    for (int i = 0; i < step.times; ++i) Press(image, step.key);
    EXPECT_EQ(window->View().Pointer().KeyboardCursor(), step.cursor)
        << step.key << " x" << step.times;
  }
  Find<QScrollBar>("ScrollBarHor").setValue(100);
  Press(image, Qt::Key_Up);
  const std::optional<editor::Location> middle =
      window->View().Pointer().LocationAt(image.Width() / 2, image.Height() / 2);
  ASSERT_TRUE(middle.has_value());
  EXPECT_EQ(window->View().Pointer().KeyboardCursor(), *middle);
  EXPECT_GE(middle->x, 40) << "the scrolled view's middle, not the cursor's old column";
}

TEST_F(DocumentTest, MenusOfferTheStandardKeys) {
  const std::vector<std::pair<const char*, QKeySequence>> keys{
      {"mnNew", QKeySequence::New},
      {"mnOpen", QKeySequence::Open},
      {"mnSave", QKeySequence::Save},
      {"mnSaveAs", QKeySequence("Ctrl+Shift+S")},
      {"mnExit", QKeySequence("Ctrl+Q")},
      {"mnUndo", QKeySequence::Undo},
      {"mnRedo", QKeySequence("Ctrl+Shift+Z")},
      {"mnAddWall", QKeySequence("W")},
      {"mnDeleteObject", QKeySequence::Delete},
      {"mnEdit", QKeySequence("E")}};
  for (const auto& [item, key] : keys) {
    EXPECT_TRUE(Find<QAction>(item).shortcuts().contains(key)) << item;
  }
  EXPECT_TRUE(Find<QAction>("mnRedo").shortcuts().contains(QKeySequence("Ctrl+Y")));
}

}  // namespace
}  // namespace testing_support

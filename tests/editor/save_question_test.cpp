/*
 * Checks what becomes of a changed map when the user is about to leave it, for five ways of
 * leaving and three replies to the question. The fixture keeps the map's bytes before and after
 * the change, Trigger starts the leaving, and the test compares the dialogs shown, the file on
 * disk and the map in the window. Answers are queued in the script before the trigger, because the
 * dialogs take them while it runs. Two more tests cover a map that has no file yet and a map whose
 * only change was undone.
 */
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <functional>
#include <ostream>
#include <string>

#include "editor/document/recent_files.h"
#include "tests/editor/editor_fixture.h"

namespace testing_support {
namespace {

using editor::SaveReply;
using Shown = ScriptedDialogs::Shown;

// A map saved as level.zrm, then changed: a wall added by a command. Another
// map waits in other.zrm.
class SaveQuestionTest : public EditorTest {
 protected:
  SaveQuestionTest() {
    // Saving first gives the map a file, so the question can name level.zrm and the reply Save
    // needs no file dialog.
    window->Files().SaveMap(Level());
    // The width of 7 differs from the start-up map's 40, so MaxX tells which map is open.
    WriteBytes(Other(), EmptyMapRecord(7, 8, 9, 0, 401));
    saved = ReadBytes(Level());
    // Queued before the wall window opens; without a step that window would be closed with no
    // button clicked.
    script.Press("btnOk");
    Choose("mnAddWall");
    ClickLocation(2, 3);
    changed = Written(window->Map());
  }

  QString Level() const { return PathOf("level.zrm"); }
  QString Other() const { return PathOf("other.zrm"); }

  // The window's ways to another map, or none.
  void Trigger(const std::string& trigger) {
    if (trigger == "new") {
      Choose("mnNew");
    } else if (trigger == "open") {
      Choose("mnOpen");
    } else if (trigger == "recent") {
      // No menu really opens here, so aboutToShow is emitted by hand before the first entry is
      // triggered.
      editor::RecentFiles().Add(Other());
      QMenu& recent = Find<QMenu>("mnRecent");
      emit recent.aboutToShow();
      Find<QAction>("mnRecent1").trigger();
    } else if (trigger == "drop") {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(Other())});
      // A drop arrives as two events, the entry first. Both only point to the local data, which
      // has to live until they are handled.
      QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(window.get(), &enter);
      QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(window.get(), &drop);
    } else {
      // close() returns false when the window refuses to close, as it must after Cancel.
      closed = window->close();
    }
  }

  Bytes saved;
  Bytes changed;
  bool closed = false;
};

struct QuestionCase {
  // Not owned: it points into the static strings made by AllCases.
  const char* name;
  const char* trigger;  // new, open, recent, drop, close
  SaveReply reply;
};

void PrintTo(const QuestionCase& row, std::ostream* out) {
  *out << row.name;
}

class SaveQuestionAnswerTest : public SaveQuestionTest,
                               public testing::WithParamInterface<QuestionCase> {};

// Save writes the changes and goes on, Discard goes on without them, Cancel
// keeps everything as it was.
TEST_P(SaveQuestionAnswerTest, ChangedMapAsksBeforeItIsLeft) {
  const QuestionCase& row = GetParam();
  script.AnswerSave(row.reply);
  const bool opens = std::string(row.trigger) == "open";
  const bool goes_on = row.reply != SaveReply::Cancel;
  // A file answer is queued only where the file dialog will open. After Cancel it would stay
  // unused, and the script would fail the test for it.
  if (opens && goes_on) script.ChooseFile(Other());

  // The fixture has already recorded the wall window, so the comparison starts behind it.
  const std::size_t shown_before = script.Record().size();
  Trigger(row.trigger);

  std::vector<Shown> shown{{Shown::AskSave, "Сохранить изменения в карте «level.zrm»?"}};
  if (opens && goes_on) shown.push_back({Shown::OpenFile, "Файлы карт (*.zrm);;Все файлы (*)"});
  EXPECT_EQ(std::vector<Shown>(script.Record().begin() + static_cast<long>(shown_before),
                               script.Record().end()),
            shown);
  // Discard must leave the file as untouched as Cancel does; they differ only in what the window
  // holds afterwards.
  EXPECT_EQ(ReadBytes(Level()), row.reply == SaveReply::Save ? changed : saved);
  if (!goes_on) {
    EXPECT_EQ(Written(window->Map()), changed);
    EXPECT_TRUE(window->Document().IsModified());
    EXPECT_FALSE(closed);
    return;
  }
  if (std::string(row.trigger) == "close") {
    EXPECT_TRUE(closed);
    return;
  }
  if (std::string(row.trigger) == "new") {
    EXPECT_EQ(window->Map().Count(), 0);
    EXPECT_TRUE(window->Document().FilePath().isEmpty());
  } else {
    EXPECT_EQ(window->Map().MaxX(), 7);
    EXPECT_EQ(window->Document().FilePath(), Other());
  }
  EXPECT_FALSE(window->Document().IsModified());
}

std::vector<QuestionCase> AllCases() {
  std::vector<QuestionCase> rows;
  static const std::vector<std::pair<std::string, const char*>> kTriggers{
      {"New", "new"}, {"Open", "open"}, {"Recent", "recent"}, {"Drop", "drop"}, {"Close", "close"}};
  static const std::vector<std::pair<std::string, SaveReply>> kReplies{
      {"Save", SaveReply::Save}, {"Discard", SaveReply::Discard}, {"Cancel", SaveReply::Cancel}};
  // The rows keep pointers into these strings, so the vector is static and gets its full room of 5
  // * 3 = 15 first. Growing later would move the strings and leave earlier rows with dangling
  // names.
  static std::vector<std::string> names;
  names.reserve(kTriggers.size() * kReplies.size());
  for (const auto& [trigger_name, trigger] : kTriggers) {
    for (const auto& [reply_name, reply] : kReplies) {
      names.push_back(trigger_name + reply_name);
      rows.push_back({names.back().c_str(), trigger, reply});
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Triggers, SaveQuestionAnswerTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<QuestionCase>& info) {
                           return info.param.name;
                         });

// A new map has no file: Save asks for one, and a cancelled name keeps the
// map and the window as they were.
TEST_F(EditorTest, SaveThatDoesNotHappenKeepsTheChangedMap) {
  script.Press("btnOk");
  Choose("mnAddWall");
  ClickLocation(2, 3);
  const Bytes changed = Written(window->Map());
  script.AnswerSave(SaveReply::Save).CancelFile();
  EXPECT_FALSE(window->close());
  EXPECT_EQ(Written(window->Map()), changed);
  // The record holds the wall window at 0, the question at 1 and the file dialog last.
  EXPECT_EQ(script.Record().back(),
            (Shown{Shown::SaveFile, "Файлы карт (*.zrm);;Все файлы (*)", "zrm"}));
  EXPECT_EQ(script.Record()[1],
            (Shown{Shown::AskSave, "Сохранить изменения в карте «Без имени»?"}));
}

TEST_F(EditorTest, UnchangedMapIsLeftWithoutAQuestion) {
  script.Press("btnOk");
  Choose("mnAddWall");
  ClickLocation(2, 3);
  // Undoing the only command makes the map unmodified again, so neither New nor closing asks; the
  // record below holds just the wall window.
  window->Document().UndoStack().undo();
  Choose("mnNew");
  EXPECT_TRUE(window->close());
  EXPECT_EQ(script.Record(), (std::vector<Shown>{{Shown::Window, "TfrmWallParametersAdd"}}));
}

}  // namespace
}  // namespace testing_support

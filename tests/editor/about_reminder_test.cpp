/*
 * Checks the about window, the reminder's rule and the reminder at start-up. The window tests
 * script a button press before the window opens, and the callback given with it copies the label
 * texts while the dialog still exists; the texts and the script's record are compared afterwards.
 * The rule is tested without a window, over a table of dates and draws fed in through a fake
 * clock.
 */
#include <QLabel>
#include <ostream>

#include "editor/dialogs/reminder.h"
#include "tests/editor/editor_fixture.h"

namespace testing_support {
namespace {

using Shown = ScriptedDialogs::Shown;

// The window's caption comes first, then the labels in the order of the names, so expected lists
// must start with the caption.
std::vector<std::string> LabelTexts(const QDialog& dialog,
                                    std::initializer_list<const char*> names) {
  std::vector<std::string> texts{dialog.windowTitle().toStdString()};
  for (const char* name : names) {
    texts.push_back(dialog.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString());
  }
  return texts;
}

TEST_F(EditorTest, AboutWindowShowsTheVersion) {
  std::vector<std::string> texts;
  script.Press("btnOk", [&](QDialog& dialog) {
    texts = LabelTexts(dialog, {"Label2", "lbVersion"});
  });
  Choose("itAbout");
  EXPECT_EQ(window->GetVersionText().toStdString(), "1.0.2");
  EXPECT_EQ(texts, (std::vector<std::string>{"О программе",
                                             "Редактор карт для Zorvan Library версия", "1.0.2"}));
  EXPECT_EQ(script.Record(), (std::vector<Shown>{{Shown::Window, "TfrmAbout"}}));
}

// One day and one draw, with the answer expected of the rule. The last field tells whether the
// rule should ask for a draw at all, which it should not before the first day.
struct ReminderCase {
  const char* name;
  QDate today;
  int draw;
  bool due;
  bool drawn;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const ReminderCase& row, std::ostream* out) {
  *out << row.name;
}

class ReminderRuleTest : public testing::TestWithParam<ReminderCase> {};

TEST_P(ReminderRuleTest, ShowsTheReminderExactlyWhenTheDrawIs15FromAugust2010) {
  const ReminderCase& row = GetParam();
  bool drawn = false;
  // The fake draw leaves a trace in the flag, so the test can tell a refusal by date from a
  // refusal by number.
  const editor::ReminderClock clock{[&] { return row.today; },
                                    [&] {
                                      drawn = true;
                                      return row.draw;
                                    }};
  EXPECT_EQ(editor::ReminderDue(clock), row.due);
  EXPECT_EQ(drawn, row.drawn);
}

// DayBefore carries a draw of 15, so only its date can make the answer false. The later rows try
// the neighbour 16 and both ends of the range, 0 and 29.
INSTANTIATE_TEST_SUITE_P(
    Dates, ReminderRuleTest,
    testing::Values(ReminderCase{"DayBefore", QDate(2010, 7, 31), 15, false, false},
                    ReminderCase{"FirstDay", QDate(2010, 8, 1), 15, true, true},
                    ReminderCase{"FirstDayOtherDraw", QDate(2010, 8, 1), 14, false, true},
                    ReminderCase{"LaterDraw15", QDate(2031, 2, 17), 15, true, true},
                    ReminderCase{"LaterDraw0", QDate(2031, 2, 17), 0, false, true},
                    ReminderCase{"LaterDraw16", QDate(2031, 2, 17), 16, false, true},
                    ReminderCase{"LaterDraw29", QDate(2031, 2, 17), 29, false, true}),
    [](const testing::TestParamInfo<ReminderCase>& info) { return info.param.name; });

TEST(SystemReminderClock, GivesTodayAndDrawsFrom0To29) {
  const editor::ReminderClock clock = editor::SystemReminderClock();
  EXPECT_EQ(clock.today(), QDate::currentDate());
  // The draws vary, so many are taken and only their range is checked; the first one outside it
  // ends the test.
  for (int i = 0; i < 300; ++i) {
    const int draw = clock.draw();
    ASSERT_GE(draw, 0);
    ASSERT_LE(draw, 29);
  }
}

TEST_F(EditorTest, StartUpShowsTheReminderWhenDue) {
  std::vector<std::string> texts;
  script.Press("BitBtn1", [&](QDialog& dialog) { texts = LabelTexts(dialog, {"Label1"}); });
  // The constructor itself shows the reminder, so the press has to be scripted before this line.
  // The fixed clock makes the reminder due whatever the real day.
  const TfrmZorvanMapEditor started({[] { return QDate(2010, 8, 1); }, [] { return 15; }});
  EXPECT_EQ(script.Record(), (std::vector<Shown>{{Shown::Window, "TfrmAdv"}}));
  EXPECT_EQ(texts, (std::vector<std::string>{"Посетите сайт zorvan.example.org",
                                             "Посетите сайт zorvan.example.org"}));
  EXPECT_EQ(started.Map().MaxX(), 40);
}

}  // namespace
}  // namespace testing_support

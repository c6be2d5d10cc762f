/*
 * Runs the about window through the dialog runner that ScriptedDialogs replaces, and checks the
 * result for each way of ending it. The script's step is queued before Exec, because Exec returns
 * only once the dialog has ended. Afterwards the window must be hidden too, not just have
 * answered.
 */
#include "editor/dialogs/modal_form.h"

#include <gtest/gtest.h>
#include <ostream>

#include <QApplication>
#include <QKeyEvent>
#include <functional>

#include "editor/dialogs/about.h"
#include "tests/editor/scripted_dialogs.h"

namespace testing_support {
namespace {

struct EndCase {
  const char* name;
  std::function<void(ScriptedDialogs&)> script;
  int result;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const EndCase& row, std::ostream* out) {
  *out << row.name;
}

class ModalResultTest : public testing::TestWithParam<EndCase> {};

TEST_P(ModalResultTest, OkGivesOneAndEveryOtherEndGivesTwo) {
  ScriptedDialogs script;
  GetParam().script(script);
  TfrmAbout about;
  EXPECT_EQ(editor::CurrentDialogs().Exec(about), GetParam().result);
  EXPECT_FALSE(about.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ModalResultTest,
    testing::Values(EndCase{"OkButton", [](ScriptedDialogs& s) { s.Press("btnOk"); }, editor::mrOk},
                    EndCase{"CloseBox", [](ScriptedDialogs& s) { s.Close(); }, editor::mrCancel},
                    EndCase{"Escape",
                            [](ScriptedDialogs& s) {
                              s.Close([](QDialog& dialog) {
                                // QDialog takes Escape as a rejection. sendEvent delivers at once
                                // and does not take ownership, so the event can live on the stack;
                                // a posted one could not.
                                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                                QApplication::sendEvent(&dialog, &escape);
                              });
                            },
                            editor::mrCancel}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support

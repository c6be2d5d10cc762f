/*
 * Checks how the number field treats typed text and values set by code. Each typing row starts
 * from 7, replaces it key by key, leaves the field by loss of focus or by Enter, and then compares
 * the value, the text and HoldsNumber.
 */
#include "editor/dialogs/spin_edit.h"

#include <gtest/gtest.h>
#include <ostream>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

namespace {

struct TypedCase {
  const char* name;
  QString typed;
  Qt::Key leave;       // Qt::Key_Tab: the focus leaves; Qt::Key_Return: Enter
  int value;           // 7, the value before, when the text is no number
  QString shown = {};  // empty: the value's digits
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const TypedCase& row, std::ostream* out) {
  *out << row.name;
}

class SpinEditTypingTest : public testing::TestWithParam<TypedCase> {};

TEST_P(SpinEditTypingTest, ClampsWhatWasTypedWhenTheUserMovesOn) {
  const TypedCase& row = GetParam();
  editor::SpinEdit spin(0, 1000);
  spin.setValue(7);
  // The old 7 is deleted as a user would do it, so the row with nothing typed really leaves an
  // empty field.
  spin.selectAll();
  QTest::keyClick(&spin, Qt::Key_Delete);
  QTest::keyClicks(&spin, row.typed);
  if (row.leave == Qt::Key_Tab) {
    // The event is sent straight to the field, so the test does not depend on which window is
    // active.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&spin, &leave);
  } else {
    QTest::keyClick(&spin, row.leave);
  }
  EXPECT_EQ(spin.value(), row.value);
  EXPECT_EQ(spin.text(), row.shown.isEmpty() ? QString::number(row.value) : row.shown);
  // A row that names its own text expects that text to stay and not to count as a number.
  EXPECT_EQ(spin.HoldsNumber(), row.shown.isEmpty());
}

// Whole numbers are clamped, 2000 to 1000 and -5 to 0, and an empty field becomes 0. Other texts
// stay as typed while the value takes the leading digits: "1x2y3" gives 1 and "2,5" gives 2. The
// twenty nines exceed a 64-bit integer and must still end at the maximum.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpinEditTypingTest,
    testing::Values(TypedCase{"InRange", "50", Qt::Key_Tab, 50},
                    TypedCase{"AboveMaximum", "2000", Qt::Key_Tab, 1000},
                    TypedCase{"AboveMaximumThenEnter", "2000", Qt::Key_Return, 1000},
                    TypedCase{"BelowMinimum", "-5", Qt::Key_Tab, 0},
                    TypedCase{"Nothing", "", Qt::Key_Tab, 0},
                    TypedCase{"LettersStayAsTyped", "1x2y3", Qt::Key_Tab, 1, "1x2y3"},
                    TypedCase{"FractionStaysAsTyped", "1.5", Qt::Key_Tab, 1, "1.5"},
                    TypedCase{"FractionThenEnter", "1.5", Qt::Key_Return, 1, "1.5"},
                    TypedCase{"CommaFraction", "2,5", Qt::Key_Tab, 2, "2,5"},
                    TypedCase{"TooManyDigits", "99999999999999999999", Qt::Key_Tab, 1000}),
    [](const testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

// A value set by code is clamped at once, without the field being left.
TEST(SpinEdit, ClampsAValuePutIn) {
  editor::SpinEdit spin(0, 100);
  EXPECT_EQ(spin.value(), 0);
  spin.setValue(150);
  EXPECT_EQ(spin.value(), 100);
  spin.setValue(-1);
  EXPECT_EQ(spin.value(), 0);
}

}  // namespace

/*
 * Works a dialog's controls as a user would and reads them back, finding each by object name.
 * TickSides and TickedSides share BoxOf, so both mean the same check box by a side.
 */
#include "tests/editor/dialog_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <cstdint>

namespace testing_support {
namespace {

// Indexed by the side's ordinal, so the names must keep the order of the enumerators.
const char* BoxOf(TZRSide side) {
  static const char* const names[] = {"chbLeft", "chbRight", "chbTop", "chbBottom"};
  return names[side];
}

}  // namespace

std::vector<std::string> Lines(const QWidget& window, const char* list_box) {
  const auto& list = FindIn<QListWidget>(window, list_box);
  std::vector<std::string> lines;
  for (int row = 0; row < list.count(); ++row)
    lines.push_back(list.item(row)->text().toStdString());
  return lines;
}

void SelectLine(const QWidget& window, const char* list_box, int line) {
  auto& list = FindIn<QListWidget>(window, list_box);
  const QRect place = list.visualItemRect(list.item(line));
  // The item's rectangle is in viewport coordinates, so the click goes to the viewport, not the
  // list.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
}

void Click(const QWidget& window, const char* button) {
  FindIn<QAbstractButton>(window, button).click();
}

void TickSides(const QWidget& window, TZRSides sides) {
  for (TZRSide side : kAllSides) {
    auto& box = FindIn<QCheckBox>(window, BoxOf(side));
    // A click toggles, so boxes already right are left alone.
    if (box.isChecked() != sides.Contains(side)) box.click();
  }
}

TZRSides TickedSides(const QWidget& window) {
  std::uint8_t byte = 0;
  for (TZRSide side : kAllSides) {
    if (FindIn<QCheckBox>(window, BoxOf(side)).isChecked()) {
      // Bit n stands for the side with ordinal n: chbLeft and chbTop give 1 + 4 = 5.
      byte = static_cast<std::uint8_t>(byte | (1u << side));
    }
  }
  return TZRSides::FromByte(byte);
}

}  // namespace testing_support

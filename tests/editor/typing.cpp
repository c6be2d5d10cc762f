/*
 * Replaces a spin edit's text by key events, as typing would, and ends with a focus-out event; a
 * name the dialog lacks raises an exception.
 */
#include "tests/editor/typing.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSpinBox>
#include <QTest>
#include <stdexcept>
#include <string>

namespace testing_support {

void TypeInto(QDialog& dialog, const char* spin_edit, const QString& text) {
  auto* spin = dialog.findChild<QSpinBox*>(QString::fromLatin1(spin_edit));
  if (spin == nullptr) throw std::runtime_error(std::string("no spin edit ") + spin_edit);
  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_Delete);
  QTest::keyClicks(spin, text);
  // Losing focus makes a spin box interpret text still pending.
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(spin, &leave);
}

}  // namespace testing_support

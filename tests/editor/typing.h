#pragma once

#include <QDialog>
#include <QString>

namespace testing_support {

// The user types the text over the spin edit's content and moves on to the
// next control.
void TypeInto(QDialog& dialog, const char* spin_edit, const QString& text);

}  // namespace testing_support

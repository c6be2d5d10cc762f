#include "editor/exception_guard.h"

#include <QApplication>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <string>

#include "editor/dialogs/dialogs.h"
#include "zorvan-map/platform/printable_text.h"

namespace editor {

// A box without a parent opens in the middle of the screen, away from the
// window the user works in.
void HandleException(QWidget* context) noexcept {
  std::string message;
  try {
    throw;
  } catch (const std::exception& error) {
    message = error.what();
  } catch (...) {
    message = "Unknown exception";
  }
  try {
    QWidget* parent = context != nullptr ? context->window() : QApplication::activeWindow();
    // Messages quote names and paths from files; a box shows them escaped
    // and of a sane length.
    CurrentDialogs().Error(parent, QString::fromStdString(platform::PrintableMessage(message)));
  } catch (...) {
    // Nothing is left to show the message with.
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

}  // namespace editor

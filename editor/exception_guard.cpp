#include "editor/exception_guard.h"

#include <QApplication>
#include <QString>
#include <cstdio>
#include <exception>
#include <string>

#include "editor/dialogs.h"

namespace editor {

void HandleException() noexcept {
  std::string message;
  try {
    throw;
  } catch (const std::exception& error) {
    message = error.what();
  } catch (...) {
    message = "Unknown exception";
  }
  try {
    CurrentDialogs().Error(QApplication::activeWindow(), QString::fromStdString(message));
  } catch (...) {
    // Nothing is left to show the message with.
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

}  // namespace editor

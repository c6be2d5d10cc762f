#pragma once

#include <utility>

class QWidget;

namespace editor {

// The application's default exception handler: shows the message of the
// exception being handled in an error box over the window of `context` (none:
// the window the user works in), and the program goes on with the state the
// exception left. Call it only from inside a catch block.
void HandleException(QWidget* context = nullptr) noexcept;

// Runs the body of an event handler of `context`. Qt forbids exceptions
// through its event loop, so every handler the editor connects runs inside
// this one guard.
template <class Body>
void Guarded(QWidget* context, Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    HandleException(context);
  }
}

}  // namespace editor

#pragma once

#include <utility>

namespace editor {

// The application's default exception handler: shows the message of the
// exception being handled in an error box, and the program goes on with the
// state the exception left. Call it only from inside a catch block.
void HandleException() noexcept;

// Runs the body of an event handler. Qt forbids exceptions through its event
// loop, so every handler the editor connects runs inside this one guard.
template <class Body>
void Guarded(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    HandleException();
  }
}

}  // namespace editor

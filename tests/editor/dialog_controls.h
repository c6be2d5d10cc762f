#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "zorvan-map/walls/side.h"

namespace testing_support {

// The control with that objectName inside the window; throws, failing the
// test, when there is none.
template <class Control>
Control& FindIn(const QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return *control;
}

// The lines of the list box, top to bottom.
std::vector<std::string> Lines(const QWidget& window, const char* list_box);
// The user clicks the line of the list box.
void SelectLine(const QWidget& window, const char* list_box, int line);
// The user clicks the button.
void Click(const QWidget& window, const char* button);
// The user checks the side boxes of the sides in the set and unchecks the others.
void TickSides(const QWidget& window, TZRSides sides);
// The sides whose boxes are checked.
TZRSides TickedSides(const QWidget& window);

}  // namespace testing_support

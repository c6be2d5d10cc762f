#pragma once

#include <QLatin1String>

namespace editor {

// Gives a control its name as objectName, so tests find it with findChild.
template <class Widget>
Widget* Named(const char* name, Widget* widget) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace editor

#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QAction;
class QWidget;

namespace editor {

// How the menus' actions run their handlers: inside the exception guard of
// the window, and, for a command that may change the map, after what must
// end first (play mode); the view's own commands leave it running.
struct MenuBinding {
  QWidget* window;
  std::function<void()> before_change;

  // Names the action, gives it its keys and runs the handler, after
  // `before_change`.
  QAction* Change(QAction* action, const char* name, std::function<void()> handler,
                  const QList<QKeySequence>& keys = {}) const;
  // The same without `before_change`.
  QAction* Look(QAction* action, const char* name, std::function<void()> handler,
                const QList<QKeySequence>& keys = {}) const;
};

}  // namespace editor

/*
 * Wraps menu handlers for BindAction, with or without `before_change` ahead of them.
 */
#include "editor/menus/menu_binding.h"

#include <utility>

#include "editor/guarded_action.h"

namespace editor {

QAction* MenuBinding::Change(QAction* action, const char* name, std::function<void()> handler,
                             const QList<QKeySequence>& keys) const {
  // The lambda holds its own copy of `before_change`, so the action does not need this binding to
  // stay alive.
  return BindAction(
      action, name, window,
      [before = before_change, handler = std::move(handler)] {
        // If this throws, the handler does not run.
        before();
        handler();
      },
      keys);
}

QAction* MenuBinding::Look(QAction* action, const char* name, std::function<void()> handler,
                           const QList<QKeySequence>& keys) const {
  return BindAction(action, name, window, std::move(handler), keys);
}

}  // namespace editor

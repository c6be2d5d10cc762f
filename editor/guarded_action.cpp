/*
 * Wires an action to its handler in one call. The connection has `context` as its receiver, so Qt
 * drops it with that widget and the captured pointer never dangles.
 */
#include "editor/guarded_action.h"

#include <QAction>
#include <QWidget>

#include "editor/exception_guard.h"
#include "editor/named.h"

namespace editor {

QAction* BindAction(QAction* action, const char* name, QWidget* context,
                    std::function<void()> handler, const QList<QKeySequence>& keys) {
  Named(name, action);
  action->setShortcuts(keys);
  QObject::connect(action, &QAction::triggered, context,
                   [context, handler = std::move(handler)] { Guarded(context, handler); });
  return action;
}

}  // namespace editor

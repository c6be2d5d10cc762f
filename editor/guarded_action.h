#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QAction;
class QWidget;

namespace editor {

// Names the action (its objectName), gives it its keys and runs `handler`
// inside the exception guard of `context` when it is triggered.
QAction* BindAction(QAction* action, const char* name, QWidget* context,
                    std::function<void()> handler, const QList<QKeySequence>& keys = {});

}  // namespace editor

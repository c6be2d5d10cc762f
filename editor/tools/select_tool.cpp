/*
 * Names the mode in which a click leaves the map alone.
 */
#include "editor/tools/select_tool.h"

namespace editor {

QString SelectTool::ModeText() const {
  return QStringLiteral("Выбор действия");
}

}  // namespace editor

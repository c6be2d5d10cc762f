#pragma once

#include "editor/tools/tool.h"

namespace editor {

// "Выбор действия": a click on the map leaves it alone.
class SelectTool : public Tool {
  Q_OBJECT

 public:
  using Tool::Tool;

  TEditorMode Mode() const override { return TEditorMode::emSelect; }
  QString ModeText() const override;
  Qt::CursorShape Pointer() const override { return Qt::ArrowCursor; }
};

}  // namespace editor

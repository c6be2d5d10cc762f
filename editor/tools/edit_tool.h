#pragma once

#include <cstdint>

#include "editor/tools/tool.h"
#include "editor/tools/tool_context.h"

namespace editor {

// Edit mode: a click lists the objects of the location for editing.
class EditTool : public Tool {
  Q_OBJECT

 public:
  explicit EditTool(ToolContext& context);

  TEditorMode Mode() const override { return TEditorMode::emEdit; }
  QString ModeText() const override;
  void Clicked(Location at, Qt::KeyboardModifiers modifiers) override;
  void Describe(StatusTexts& status) const override;

  // Ends in select mode unless `keep_mode`.
  void EditAt(std::int32_t x, std::int32_t y, bool keep_mode = false);

 private:
  ToolContext& context_;
};

}  // namespace editor

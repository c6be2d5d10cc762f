#pragma once

#include <cstdint>

#include "editor/tools/drag_tool.h"
#include "editor/tools/tool_context.h"

namespace editor {

// Delete mode: a click deletes the objects of the location, asking first
// when there is more than one; a drag over more than one location deletes
// every object of the rectangle after one question. One step either way.
class DeleteTool : public DragTool {
  Q_OBJECT

 public:
  explicit DeleteTool(ToolContext& context);

  TEditorMode Mode() const override { return TEditorMode::emDelete; }
  QString ModeText() const override;
  void Overlay(ViewLayers& layers) const override;
  void Describe(StatusTexts& status) const override;

  // Ends in select mode unless `keep_mode`.
  void DeleteAt(std::int32_t x, std::int32_t y, bool keep_mode = false);

 private:
  // A rectangle deletes only when it spans more than one location, else the
  // click deletes there.
  void Dragged(const LocationRect& area) override;
  void ClickedAlone(Location at, Qt::KeyboardModifiers modifiers) override;
  void DeleteInRect(const LocationRect& area);

  ToolContext& context_;
};

}  // namespace editor

#pragma once

#include <cstdint>

#include "editor/tools/rectangle_drag.h"
#include "editor/tools/tool.h"
#include "editor/tools/tool_context.h"

namespace editor {

// Delete mode: a click deletes the objects of the location, asking first
// when there is more than one; a drag over more than one location deletes
// every object of the rectangle after one question. One step either way.
class DeleteTool : public Tool {
  Q_OBJECT

 public:
  explicit DeleteTool(ToolContext& context);

  TEditorMode Mode() const override { return TEditorMode::emDelete; }
  QString ModeText() const override;
  void Deactivate() override;
  void Pressed(std::optional<Location> at, Qt::KeyboardModifiers modifiers) override;
  void Moved(std::optional<Location> at) override;
  void Released(std::optional<Location> at) override;
  void Clicked(Location at, Qt::KeyboardModifiers modifiers) override;
  bool Cancel() override;
  void Overlay(ViewLayers& layers) const override;
  void Describe(StatusTexts& status) const override;

  // Ends in select mode unless `keep_mode`.
  void DeleteAt(std::int32_t x, std::int32_t y, bool keep_mode = false);

 private:
  void DeleteInRect(const LocationRect& area);

  ToolContext& context_;
  RectangleDrag drag_;
};

}  // namespace editor

#pragma once

#include <cstdint>

#include "editor/tools/tool.h"
#include "editor/tools/tool_context.h"
#include "zorvan-map/walls/side.h"

namespace editor {

// Add mode: a click adds an object of the entry's class on the location,
// through the entry's add dialog; a wall comes with the copies the dialog
// asks for. Shift+click keeps the mode for the next location.
class AddTool : public Tool {
  Q_OBJECT

 public:
  AddTool(ToolContext& context, TZRMRegisterStruct& entry);

  TEditorMode Mode() const override { return TEditorMode::emAdd; }
  QString ModeText() const override;
  TZRMRegisterStruct* Entry() const override { return &entry_; }
  void Clicked(Location at, Qt::KeyboardModifiers modifiers) override;
  void Overlay(ViewLayers& layers) const override;
  void Describe(StatusTexts& status) const override;

  // Objects of the class already there are offered in the list first. The
  // object and its copies are one step and one repaint. Ends in select mode
  // unless `keep_mode`.
  void AddAt(std::int32_t x, std::int32_t y, bool keep_mode = false);

 protected:
  ToolContext& context_;

 private:
  TZRMRegisterStruct& entry_;
  // The sides last confirmed in the add dialog, shown where a click would add.
  TZRSides last_add_sides_;
};

}  // namespace editor

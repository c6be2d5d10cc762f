#pragma once

#include <utility>
#include <vector>

#include "editor/tools/add_tool.h"
#include "editor/tools/drag_tool.h"

namespace editor {

// "Комната": one drag draws a room. Every border location gets its outer
// sides, joined to the first wall standing there or as a new wall; one step.
// A click that is no drag adds a wall as add mode does.
class RoomTool : public DragTool {
  Q_OBJECT

 public:
  RoomTool(ToolContext& context, AddTool& add);

  TEditorMode Mode() const override { return TEditorMode::emAdd; }
  QString ModeText() const override;
  TZRMRegisterStruct* Entry() const override { return add_.Entry(); }
  void Overlay(ViewLayers& layers) const override;
  void Describe(StatusTexts& status) const override;

  // A room's border walls, each with its outer sides.
  static std::vector<std::pair<Location, TZRSides>> RoomWalls(const LocationRect& room);

 private:
  // Any drag draws a room, a single location too.
  void Dragged(const LocationRect& room) override;
  void ClickedAlone(Location at, Qt::KeyboardModifiers modifiers) override;
  void AddRoom(const LocationRect& room);

  ToolContext& context_;
  AddTool& add_;
};

}  // namespace editor

#pragma once

#include <optional>

#include "editor/tools/drag_tool.h"
#include "editor/tools/location_edge.h"
#include "editor/tools/tool_context.h"

namespace editor {

// "Стороны": a click near an edge of a location toggles that side of the
// location's first wall: a wall with just that side comes where none
// stands, and a wall left with no side and no part goes. A drag along a row
// or a column toggles the same edge of every location on the way. One step;
// the neighbouring location's side on the same line stays as it is, since
// the file keeps sides per location. Shift keeps the mode afterwards.
class SidesTool : public DragTool {
  Q_OBJECT

 public:
  // `entry`: the wall's, whose class the tool adds.
  SidesTool(ToolContext& context, TZRMRegisterStruct& entry);

  TEditorMode Mode() const override { return TEditorMode::emAdd; }
  QString ModeText() const override;
  TZRMRegisterStruct* Entry() const override { return &entry_; }
  bool Activate() override;
  void Deactivate() override;
  void PointedAt(std::optional<LocationPoint> point) override;
  void Pressed(std::optional<Location> at, Qt::KeyboardModifiers modifiers) override;
  void Overlay(ViewLayers& layers) const override;
  void Describe(StatusTexts& status) const override;

 private:
  void Dragged(const LocationRect& drag) override;
  void Toggle(const LocationRect& run, TZRSide side);

  ToolContext& context_;
  TZRMRegisterStruct& entry_;
  // The edge under the pointer, and the one a drag going on toggles.
  std::optional<LocationEdge> edge_;
  TZRSide side_ = sideLeft;
};

}  // namespace editor

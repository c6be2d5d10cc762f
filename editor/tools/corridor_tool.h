#pragma once

#include <utility>
#include <vector>

#include "editor/tools/drag_tool.h"
#include "editor/tools/tool_context.h"

namespace editor {

// "Коридор": a drag along a row or a column draws a corridor one location
// wide. Every location on the way gets its two long sides, joined to the
// first wall standing there or as a new wall; the two ends stay open, and
// where an end meets a wall side that faces it across the edge (a room's
// wall), that side goes, so the corridor opens into the room. One step. A
// drag that stays on one location goes nowhere and draws nothing; Shift
// keeps the mode afterwards.
class CorridorTool : public DragTool {
  Q_OBJECT

 public:
  // `entry`: the wall's, whose class the tool adds.
  CorridorTool(ToolContext& context, TZRMRegisterStruct& entry);

  TEditorMode Mode() const override { return TEditorMode::emAdd; }
  QString ModeText() const override;
  TZRMRegisterStruct* Entry() const override { return &entry_; }
  void Overlay(ViewLayers& layers) const override;
  void Describe(StatusTexts& status) const override;

  // The corridor's walls along a run of more than one location, each with
  // its two long sides.
  static std::vector<std::pair<Location, TZRSides>> CorridorWalls(const LocationRect& run);

 private:
  // A drag within one location draws nothing.
  void Dragged(const LocationRect& drag) override;
  void AddCorridor(const LocationRect& run);

  ToolContext& context_;
  TZRMRegisterStruct& entry_;
};

}  // namespace editor

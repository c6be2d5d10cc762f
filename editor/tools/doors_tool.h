#pragma once

#include <optional>
#include <utility>

#include "editor/tools/location_edge.h"
#include "editor/tools/tool.h"
#include "editor/tools/tool_context.h"

class TZRWall;

namespace editor {

class WallStep;

// "Двери": a click near an edge that a wall side holds cycles the door in
// that side: none, closed, open, none again. The side is the location's own,
// or else the neighbouring location's on the same line. On an edge without a
// side nothing changes and the status bar says so. One step; Shift keeps the
// mode afterwards.
class DoorsTool : public Tool {
  Q_OBJECT

 public:
  // `entry`: the wall's, whose walls hold the doors.
  DoorsTool(ToolContext& context, TZRMRegisterStruct& entry);

  TEditorMode Mode() const override { return TEditorMode::emAdd; }
  QString ModeText() const override;
  Qt::CursorShape Pointer() const override { return Qt::PointingHandCursor; }
  TZRMRegisterStruct* Entry() const override { return &entry_; }
  bool Activate() override;
  void Deactivate() override;
  void PointedAt(std::optional<LocationPoint> point) override;
  void Clicked(Location at, Qt::KeyboardModifiers modifiers) override;
  void Overlay(ViewLayers& layers) const override;
  void Describe(StatusTexts& status) const override;

 private:
  // The first wall holding the edge's side, and which side of it that is.
  std::optional<std::pair<TZRWall*, TZRSide>> WallOn(const WallStep& step,
                                                     const LocationEdge& edge) const;

  ToolContext& context_;
  TZRMRegisterStruct& entry_;
  std::optional<LocationEdge> edge_;
  // The last click found no side on the edge under the pointer.
  bool no_wall_ = false;
};

}  // namespace editor

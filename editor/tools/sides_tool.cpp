/*
 * Toggles one side of the walls along a row or column, for the edge nearest the pointer. PointedAt
 * keeps edge_ up to date, Pressed copies its side into side_ and starts the drag, and Dragged
 * toggles that side along the run. Overlay uses the same run and limit, so the preview matches the
 * locations the release will touch.
 */
#include "editor/tools/sides_tool.h"

#include "editor/dialogs/register_struct.h"
#include "editor/document/map_document.h"
#include "editor/document/side_sets.h"
#include "editor/document/wall_step.h"
#include "editor/tools/drag_limit.h"
#include "editor/tools/location_run.h"
#include "editor/tools/tool_manager.h"

namespace editor {

SidesTool::SidesTool(ToolContext& context, TZRMRegisterStruct& entry)
    : DragTool(&context.tools), context_(context), entry_(entry) {}

QString SidesTool::ModeText() const {
  return QStringLiteral("Добавление объекта \"Стороны\"");
}

bool SidesTool::Activate() {
  // The pointer may already be near an edge when the tool is chosen, so the edge is known before
  // any move.
  edge_ = EdgeUnderPointer(context_.view);
  return true;
}

void SidesTool::Deactivate() {
  DragTool::Deactivate();
  edge_.reset();
}

void SidesTool::PointedAt(std::optional<LocationPoint> point) {
  const std::optional<LocationEdge> edge = EdgeNear(point);
  // Moves along the same edge announce nothing.
  if (edge == edge_) return;
  edge_ = edge;
  emit Changed();
}

// A press in the middle of a location starts nothing.
void SidesTool::Pressed(std::optional<Location>, Qt::KeyboardModifiers modifiers) {
  if (!edge_) return;
  // The side is fixed for the whole drag, because edge_ goes on following the pointer.
  side_ = edge_->side;
  Drag().Press(edge_->location, modifiers);
  emit Changed();
}

void SidesTool::Dragged(const LocationRect& drag) {
  Drag().Served();
  const LocationRect run = RunOf(drag);
  if (LocationsIn(run) > kMostDrawnLocations) {
    emit Said(TooManyLocations(LocationsIn(run)));
    return;
  }
  Toggle(run, side_);
}

void SidesTool::Overlay(ViewLayers& layers) const {
  if (Drag().Rect()) {
    const LocationRect run = RunOf(*Drag().Rect());
    layers.drag = run;
    if (LocationsIn(run) <= kMostDrawnLocations) {
      for (const Location& at : LocationsOf(run)) layers.preview.push_back({at, TZRSides{side_}});
    }
  } else if (edge_ && layers.hover == edge_->location) {
    layers.hover_sides = TZRSides{edge_->side};
  }
}

void SidesTool::Describe(StatusTexts& status) const {
  status.hint = QStringLiteral("Щёлкните или протяните у края, чтобы сменить стороны; Esc — выход");
}

void SidesTool::Toggle(const LocationRect& run, TZRSide side) {
  WallStep step(context_.document.Map(), *entry_.ObjectClass());
  for (const Location& at : LocationsOf(run)) {
    TZRWall* wall = step.FirstWallAt(at);
    // Each location is judged by itself: along one run, walls that have the side lose it and the
    // others gain it.
    if (wall == nullptr) {
      step.Add(at, TZRSides{side});
      continue;
    }
    step.Change(*wall);
    if (wall->Sides().Contains(side)) {
      wall->SetSides(WithoutSide(wall->Sides(), side));
      // Asked only after the side is taken off, since only then can the wall have become empty.
      step.DeleteIfEmpty(*wall);
    } else {
      wall->SetSides(WithSide(wall->Sides(), side));
    }
  }
  step.Push(context_.document.UndoStack(), QStringLiteral("изменение сторон"));
  context_.tools.EndAction(Drag().KeepsMode());
}

}  // namespace editor

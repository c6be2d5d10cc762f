/*
 * A drag that spans more than one location is straightened to a run, counted, and turned into wall
 * sides that one WallStep edits and pushes to the undo stack. The overlay goes through the same
 * RunOf and CorridorWalls, so the preview shows the walls the release will draw. The ends are
 * opened in the neighbouring walls only after the corridor's own sides are joined.
 */
#include "editor/tools/corridor_tool.h"

#include <array>

#include "editor/dialogs/register_struct.h"
#include "editor/document/map_document.h"
#include "editor/document/side_sets.h"
#include "editor/document/wall_step.h"
#include "editor/tools/drag_limit.h"
#include "editor/tools/location_edge.h"
#include "editor/tools/location_run.h"
#include "editor/tools/tool_manager.h"

namespace editor {
namespace {

bool AlongRow(const LocationRect& run) {
  return run.from.y == run.to.y;
}

}  // namespace

CorridorTool::CorridorTool(ToolContext& context, TZRMRegisterStruct& entry)
    : DragTool(&context.tools), context_(context), entry_(entry) {}

QString CorridorTool::ModeText() const {
  return QStringLiteral("Добавление объекта \"Коридор\"");
}

void CorridorTool::Dragged(const LocationRect& drag) {
  if (drag.from == drag.to) return;
  // Marked before the limit is checked, so the click of a refused drag is swallowed too.
  Drag().Served();
  const LocationRect run = RunOf(drag);
  if (LocationsIn(run) > kMostDrawnLocations) {
    emit Said(TooManyLocations(LocationsIn(run)));
    return;
  }
  AddCorridor(run);
}

void CorridorTool::Overlay(ViewLayers& layers) const {
  if (!Drag().Rect()) return;
  const LocationRect run = RunOf(*Drag().Rect());
  layers.drag = run;
  if (LocationsIn(run) <= kMostDrawnLocations) layers.preview = CorridorWalls(run);
}

void CorridorTool::Describe(StatusTexts& status) const {
  status.hint =
      QStringLiteral("Протяните вдоль ряда или столбца, чтобы добавить коридор; Esc — выход");
}

std::vector<std::pair<Location, TZRSides>> CorridorTool::CorridorWalls(const LocationRect& run) {
  std::vector<std::pair<Location, TZRSides>> walls;
  if (run.from == run.to) return walls;
  const TZRSides sides =
      AlongRow(run) ? TZRSides{sideTop, sideBottom} : TZRSides{sideLeft, sideRight};
  for (const Location& at : LocationsOf(run)) walls.push_back({at, sides});
  return walls;
}

void CorridorTool::AddCorridor(const LocationRect& run) {
  WallStep step(context_.document.Map(), *entry_.ObjectClass());
  const std::vector<std::pair<Location, TZRSides>> corridor = CorridorWalls(run);
  for (const auto& [at, sides] : corridor) step.Join(at, sides);
  // The ends are taken by coordinate, not by drag direction. A drag from (7, 2) to (3, 2) gives
  // low (3, 2) and high (7, 2), whose outer edges face the right side of (2, 2) and the left side
  // of (8, 2).
  const Location low{run.Left(), run.Bottom()};
  const Location high{run.Right(), run.Top()};
  const std::array<LocationEdge, 2> ends =
      AlongRow(run) ? std::array{LocationEdge{low, sideLeft}, LocationEdge{high, sideRight}}
                    : std::array{LocationEdge{low, sideBottom}, LocationEdge{high, sideTop}};
  for (const LocationEdge& end : ends) {
    const std::optional<LocationEdge> facing = FacingEdge(end);
    // At the end of the 32-bit range there is no neighbour to open into.
    if (!facing) continue;
    for (TZRWall* wall : step.WallsAt(facing->location)) {
      if (!wall->Sides().Contains(facing->side)) continue;
      step.Change(*wall).SetSides(WithoutSide(wall->Sides(), facing->side));
      // The side taken may have been the wall's only one.
      step.DeleteIfEmpty(*wall);
    }
  }
  step.Push(context_.document.UndoStack(), QStringLiteral("добавление коридора"));
  context_.tools.EndAction(Drag().KeepsMode());
}

}  // namespace editor

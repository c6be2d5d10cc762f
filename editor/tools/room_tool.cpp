/*
 * A dragged rectangle becomes a room: its border locations get walls on their outer sides.
 * RoomWalls works out those walls for both the preview and the finished room, so what is drawn
 * during the drag is what gets added. Both callers check the border against the same limit before
 * asking for the walls.
 */
#include "editor/tools/room_tool.h"

#include "editor/dialogs/register_struct.h"
#include "editor/document/map_document.h"
#include "editor/document/wall_step.h"
#include "editor/tools/drag_limit.h"
#include "editor/tools/tool_manager.h"
#include "zorvan-map/walls/wall.h"

namespace editor {

RoomTool::RoomTool(ToolContext& context, AddTool& add)
    : DragTool(&context.tools), context_(context), add_(add) {}

QString RoomTool::ModeText() const {
  return QStringLiteral("Добавление объекта \"Комната\"");
}

void RoomTool::Dragged(const LocationRect& room) {
  // Marked before the size check, so the click that follows a refused room adds no wall either.
  Drag().Served();
  if (BorderLocationsOf(room) > kMostDrawnLocations) {
    emit Said(TooManyLocations(BorderLocationsOf(room)));
    return;
  }
  AddRoom(room);
}

void RoomTool::ClickedAlone(Location at, Qt::KeyboardModifiers modifiers) {
  add_.AddAt(at.x, at.y, modifiers.testFlag(Qt::ShiftModifier));
}

void RoomTool::Overlay(ViewLayers& layers) const {
  layers.drag = Drag().Rect();
  if (Drag().Rect() && BorderLocationsOf(*Drag().Rect()) <= kMostDrawnLocations) {
    layers.preview = RoomWalls(*Drag().Rect());
  }
}

void RoomTool::Describe(StatusTexts& status) const {
  status.hint = QStringLiteral("Протяните прямоугольник, чтобы добавить комнату; Esc — выход");
}

std::vector<std::pair<Location, TZRSides>> RoomTool::RoomWalls(const LocationRect& room) {
  std::vector<std::pair<Location, TZRSides>> walls;
  const std::int64_t left = room.Left();
  const std::int64_t right = room.Right();
  const std::int64_t bottom = room.Bottom();
  const std::int64_t top = room.Top();
  for (std::int64_t y = bottom; y <= top; ++y) {
    for (std::int64_t x = left; x <= right; ++x) {
      // Sides add up: a corner gets two, a room one location wide gets left and right together,
      // and a single location gets all four.
      std::uint8_t sides = 0;
      if (x == left) sides |= TZRSides{sideLeft}.Byte();
      if (x == right) sides |= TZRSides{sideRight}.Byte();
      if (y == bottom) sides |= TZRSides{sideBottom}.Byte();
      if (y == top) sides |= TZRSides{sideTop}.Byte();
      if (sides == 0) {
        // With left 2 and right 6, x goes from 3 to 5 here and the loop's increment makes it 6. An
        // inside location exists only when x is below right, so this never steps back.
        x = right - 1;  // the inside of the row: on to its right end
        continue;
      }
      walls.push_back({{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)},
                       TZRSides::FromByte(sides)});
    }
  }
  return walls;
}

// The map repaints once, at the end: a repaint at each wall would make a
// room cost the square of its size.
void RoomTool::AddRoom(const LocationRect& room) {
  WallStep step(context_.document.Map(), *add_.Entry()->ObjectClass());
  for (const auto& [at, sides] : RoomWalls(room)) step.Join(at, sides);
  step.Push(context_.document.UndoStack(), QStringLiteral("добавление комнаты"));
  context_.tools.EndAction(Drag().KeepsMode());
}

}  // namespace editor

/*
 * Passes mouse events to a RectangleDrag and turns its results into calls on the derived tool.
 */
#include "editor/tools/drag_tool.h"

namespace editor {

void DragTool::Deactivate() {
  drag_ = RectangleDrag();
}

void DragTool::Pressed(std::optional<Location> at, Qt::KeyboardModifiers modifiers) {
  drag_.Press(at, modifiers);
  if (drag_.Rect()) emit Changed();
}

void DragTool::Moved(std::optional<Location> at) {
  drag_.Move(at);
}

void DragTool::Released(std::optional<Location> at) {
  const std::optional<LocationRect> rect = drag_.Release(at);
  if (!rect) return;
  // Sent before Dragged, so the view drops the rectangle before the tool acts, asks a question or
  // ends the mode.
  emit Changed();
  Dragged(*rect);
}

void DragTool::Clicked(Location at, Qt::KeyboardModifiers modifiers) {
  if (drag_.TakeClick()) return;
  ClickedAlone(at, modifiers);
}

bool DragTool::Cancel() {
  if (!drag_.Cancel()) return false;
  emit Changed();
  return true;
}

void DragTool::ClickedAlone(Location, Qt::KeyboardModifiers) {}

}  // namespace editor

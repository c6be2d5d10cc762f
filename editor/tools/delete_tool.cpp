/*
 * A drag over several locations gathers their objects and deletes them together, while a click
 * deletes at its own location. Both paths hand the question and the undo step to the asked
 * deletes, then end the action.
 */
#include "editor/tools/delete_tool.h"

#include <memory>

#include "editor/document/map_document.h"
#include "editor/document/objects_in_area.h"
#include "editor/tools/asked_deletes.h"
#include "editor/tools/tool_manager.h"

namespace editor {

DeleteTool::DeleteTool(ToolContext& context) : DragTool(&context.tools), context_(context) {}

QString DeleteTool::ModeText() const {
  return QStringLiteral("Удаление объекта ");
}

void DeleteTool::Dragged(const LocationRect& area) {
  // Left unserved, so the click that follows reaches ClickedAlone and deletes there.
  if (area.from == area.to) return;
  Drag().Served();
  DeleteInRect(area);
}

void DeleteTool::ClickedAlone(Location at, Qt::KeyboardModifiers modifiers) {
  DeleteAt(at.x, at.y, modifiers.testFlag(Qt::ShiftModifier));
}

void DeleteTool::Overlay(ViewLayers& layers) const {
  layers.drag = Drag().Rect();
}

void DeleteTool::Describe(StatusTexts& status) const {
  status.hint = QStringLiteral(
      "Щёлкните локацию или протяните прямоугольник, чтобы удалить объекты; Esc — выход");
}

// Deleting all objects of the location, or the only one, is one step.
void DeleteTool::DeleteAt(std::int32_t x, std::int32_t y, bool keep_mode) {
  DeleteOnLocation(context_, {x, y}, context_.document.Map().GetObjectsAt(x, y));
  // Runs whatever the answer to the question was, as DeleteOnLocation returns none.
  context_.tools.EndAction(keep_mode);
}

void DeleteTool::DeleteInRect(const LocationRect& area) {
  TZRLocationObjectsCollection found;
  for (TZRLocationObject* object : ObjectsIn(context_.document.Map(), area)) found.Add(object);
  // Called for an empty collection as well, which asks nothing.
  DeleteInArea(context_, found);
  context_.tools.EndAction(Drag().KeepsMode());
}

}  // namespace editor

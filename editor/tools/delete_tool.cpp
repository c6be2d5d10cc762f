#include "editor/tools/delete_tool.h"

#include <memory>

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/object_registers.h"
#include "editor/dialogs/objects_list.h"
#include "editor/document/map_document.h"
#include "editor/document/map_edits.h"
#include "editor/russian_plural.h"
#include "editor/tools/tool_manager.h"

namespace editor {

DeleteTool::DeleteTool(ToolContext& context) : DragTool(&context.tools), context_(context) {}

QString DeleteTool::ModeText() const {
  return QStringLiteral("Удаление объекта ");
}

void DeleteTool::Dragged(const LocationRect& area) {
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
  TZRMap& map = context_.document.Map();
  std::unique_ptr<TZRLocationObjectsCollection> found = map.GetObjectsAt(x, y);
  if (found->Count() > 1) {
    const Reply reply = CurrentDialogs().Confirm(
        context_.window,
        QStringLiteral("В этой локации более одного объекта. Хотите удалить их все?"));
    if (reply == Reply::Yes) {
      DeleteObjects(context_.document.UndoStack(), map, *found);
    } else if (reply == Reply::No) {
      TfrmObjectsList list(context_.window);
      list.SetDeleteOnly(true);
      list.SetLocationX(x);
      list.SetLocationY(y);
      list.ShowObjects(std::move(found), context_.registers.AddRegister(),
                       context_.registers.EditRegister(), context_.document);
    }
  } else if (found->Count() == 1) {
    DeleteObjects(context_.document.UndoStack(), map, *found);
  }
  context_.tools.EndAction(keep_mode);
}

void DeleteTool::DeleteInRect(const LocationRect& area) {
  TZRMap& map = context_.document.Map();
  TZRLocationObjectsCollection found;
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    TZRLocationObject* object = map.GetItem(i);
    if (object->X() >= area.Left() && object->X() <= area.Right() && object->Y() >= area.Bottom() &&
        object->Y() <= area.Top()) {
      found.Add(object);
    }
  }
  if (found.Count() > 0) {
    const Reply reply = CurrentDialogs().Confirm(
        context_.window, QStringLiteral("В выделенной области ") +
                             CountOf(found.Count(), "объект", "объекта", "объектов") +
                             QStringLiteral(". Хотите удалить их все?"));
    if (reply == Reply::Yes) DeleteObjects(context_.document.UndoStack(), map, found);
  }
  context_.tools.EndAction(Drag().KeepsMode());
}

}  // namespace editor

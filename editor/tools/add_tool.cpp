/*
 * Turns a click into a new object of the entry's class. AddAt looks for objects of that class
 * already on the location and lets the user open their list instead, then runs the add dialog on
 * an object that is still outside the map. Once confirmed, the object goes into the map, a wall
 * gets its copies, and all of it is pushed as one undo step.
 */
#include "editor/tools/add_tool.h"

#include <memory>

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/modal_form.h"
#include "editor/dialogs/object_registers.h"
#include "editor/dialogs/objects_list.h"
#include "editor/dialogs/register_struct.h"
#include "editor/document/commands/add_objects_command.h"
#include "editor/document/map_document.h"
#include "editor/document/map_edits.h"
#include "editor/document/wall_copies.h"
#include "editor/tools/tool_manager.h"
#include "zorvan-map/walls/wall.h"

namespace editor {

AddTool::AddTool(ToolContext& context, TZRMRegisterStruct& entry)
    : Tool(&context.tools), context_(context), entry_(entry) {}

QString AddTool::ModeText() const {
  const QString caption = QString::fromStdString(entry_.ObjectClass()->Caption());
  return QStringLiteral("Добавление объекта \"") + caption + u'"';
}

void AddTool::Clicked(Location at, Qt::KeyboardModifiers modifiers) {
  AddAt(at.x, at.y, modifiers.testFlag(Qt::ShiftModifier));
}

void AddTool::Overlay(ViewLayers& layers) const {
  // Holds default sides until a first wall has been confirmed.
  layers.hover_sides = last_add_sides_;
}

void AddTool::Describe(StatusTexts& status) const {
  status.hint = QStringLiteral("Щёлкните локацию, чтобы добавить стену; Esc — выход");
}

// The new object has no map until the dialog is confirmed, so it may go
// anywhere, and a cancelled one is freed here.
void AddTool::AddAt(std::int32_t x, std::int32_t y, bool keep_mode) {
  TZRMap& map = context_.document.Map();
  const QString name = QString::fromLatin1(entry_.ObjectClass()->name);
  std::unique_ptr<TZRLocationObjectsCollection> found =
      map.GetObjectsOfClassAt(x, y, entry_.ObjectClass()->name);
  if (found->Count() > 0) {
    const QString caption = QString::fromStdString(found->GetItem(0)->GetClassCaption());
    const Reply reply = CurrentDialogs().Confirm(
        context_.window, QStringLiteral("В этой локации уже есть объект(ы) \"") + caption +
                             QStringLiteral("\". Хотите открыть список?"));
    if (reply == Reply::Yes) {
      TfrmObjectsList list(context_.window);
      list.SetLocationX(x);
      list.SetLocationY(y);
      // `found` is given away here, so it must not be used below; the caption was copied from it
      // earlier.
      list.ShowObjects(std::move(found), context_.registers.AddRegister(),
                       context_.registers.EditRegister(), context_.document);
    }
    // Only No goes on to the add dialog. Yes has shown the list instead, and any other reply gives
    // up the click.
    if (reply != Reply::No) {
      context_.tools.EndAction(keep_mode);
      return;
    }
  }
  std::unique_ptr<TZRLocationObject> object =
      CreateInstanceOf<TZRLocationObject>(*entry_.ObjectClass());
  // The location is set before the dialog opens, so the form edits an object that already has its
  // place.
  object->SetX(x);
  object->SetY(y);
  if (entry_.EditForm()->EditObject(*object) != mrOk) {
    context_.tools.EndAction(keep_mode);
    return;
  }
  const TZRMap::RepaintScope repaint(map);
  // Both values must be read before Add changes them. The count gives the size of the step: with
  // 10 objects before and a wall with 3 copies added, 14 - 10 = 4.
  const std::int32_t count_before = map.Count();
  const std::int32_t next_id_before = map.NextId();
  const TZRLocationObject& added = map.Add(std::move(object));
  if (name.toUpper() == QLatin1String("TZRWALL")) {
    last_add_sides_ = ObjectAs<TZRWall>(added).Sides();
    AddWallCopies(map, entry_, added, x, y);
  }
  // QUndoStack takes ownership of the command and calls its redo() at once, when the objects are
  // already in the map.
  context_.document.UndoStack().push(new AddObjectsCommand(
      map, map.Count() - count_before, next_id_before, AddingText(map, count_before)));
  context_.tools.EndAction(keep_mode);
}

}  // namespace editor

/*
 * Deletes objects after asking where more than one could be lost unnoticed. Both functions pass
 * the confirmed objects to DeleteObjects with the document's undo stack and map; on a single
 * location the user may also pick from a list.
 */
#include "editor/tools/asked_deletes.h"

#include <utility>

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/object_registers.h"
#include "editor/dialogs/objects_list.h"
#include "editor/document/map_document.h"
#include "editor/document/map_edits.h"
#include "editor/russian_plural.h"
#include "editor/tools/tool_context.h"

namespace editor {

void DeleteOnLocation(const ToolContext& context, Location at,
                      std::unique_ptr<TZRLocationObjectsCollection> objects) {
  MapDocument& document = context.document;
  // A single object goes without a question, as the click already points at it.
  if (objects->Count() == 1) {
    DeleteObjects(document.UndoStack(), document.Map(), *objects);
    return;
  }
  if (objects->Count() == 0) return;
  const Reply reply = CurrentDialogs().Confirm(
      context.window,
      QStringLiteral("В этой локации более одного объекта. Хотите удалить их все?"));
  if (reply == Reply::Yes) {
    DeleteObjects(document.UndoStack(), document.Map(), *objects);
  } else if (reply == Reply::No) {
    // No means not all of them, so the list opens for deleting one by one; any other reply leaves
    // the map as it is.
    TfrmObjectsList list(context.window);
    list.SetDeleteOnly(true);
    list.SetLocationX(at.x);
    list.SetLocationY(at.y);
    list.ShowObjects(std::move(objects), context.registers.AddRegister(),
                     context.registers.EditRegister(), document);
  }
}

void DeleteInArea(const ToolContext& context, const TZRLocationObjectsCollection& objects) {
  if (objects.Count() == 0) return;
  // An area asks even for one object, and the question gives the number, as in "3 объекта".
  // Anything but Yes deletes nothing.
  const Reply reply = CurrentDialogs().Confirm(
      context.window, QStringLiteral("В выделенной области ") +
                          CountOf(objects.Count(), "объект", "объекта", "объектов") +
                          QStringLiteral(". Хотите удалить их все?"));
  if (reply == Reply::Yes) {
    DeleteObjects(context.document.UndoStack(), context.document.Map(), objects);
  }
}

}  // namespace editor

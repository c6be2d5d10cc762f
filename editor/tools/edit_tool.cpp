/*
 * Opens the list of objects on a clicked location, or warns when it has none. Clicked turns Shift
 * into keep_mode, and EditAt ends the action once the dialog or warning returns.
 */
#include "editor/tools/edit_tool.h"

#include <memory>

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/object_registers.h"
#include "editor/dialogs/objects_list.h"
#include "editor/document/map_document.h"
#include "editor/tools/tool_manager.h"

namespace editor {

EditTool::EditTool(ToolContext& context) : Tool(&context.tools), context_(context) {}

QString EditTool::ModeText() const {
  return QStringLiteral("Редактирование объекта ");
}

void EditTool::Clicked(Location at, Qt::KeyboardModifiers modifiers) {
  EditAt(at.x, at.y, modifiers.testFlag(Qt::ShiftModifier));
}

void EditTool::Describe(StatusTexts& status) const {
  status.hint = QStringLiteral("Щёлкните локацию, чтобы изменить её объекты; Esc — выход");
}

void EditTool::EditAt(std::int32_t x, std::int32_t y, bool keep_mode) {
  std::unique_ptr<TZRLocationObjectsCollection> found = context_.document.Map().GetObjectsAt(x, y);
  // An empty location still reaches EndAction below, so without keep_mode the warning also leaves
  // edit mode.
  if (found->Count() == 0) {
    CurrentDialogs().Warning(context_.window, QStringLiteral("В этой локации нет объектов"));
  } else {
    TfrmObjectsList list(context_.window);
    list.SetDeleteOnly(false);
    list.SetLocationX(x);
    list.SetLocationY(y);
    // The list takes `found` over and gets the document to work on; this tool pushes no undo step
    // itself.
    list.ShowObjects(std::move(found), context_.registers.AddRegister(),
                     context_.registers.EditRegister(), context_.document);
  }
  context_.tools.EndAction(keep_mode);
}

}  // namespace editor

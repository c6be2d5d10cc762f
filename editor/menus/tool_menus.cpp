/*
 * Creates the tools and hands each one to the tool manager together with the action that chooses
 * it. The wall tool comes first because others build on it: the room tool is given the tool
 * itself, while sides, doors and corridor share its register entry.
 */
#include "editor/menus/tool_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "editor/dialogs/object_registers.h"
#include "editor/named.h"
#include "editor/tools/add_tool.h"
#include "editor/tools/corridor_tool.h"
#include "editor/tools/delete_tool.h"
#include "editor/tools/doors_tool.h"
#include "editor/tools/edit_tool.h"
#include "editor/tools/room_tool.h"
#include "editor/tools/sides_tool.h"
#include "editor/tools/tool_context.h"
#include "editor/tools/tool_manager.h"

namespace editor {

void AddToolMenus(QMenuBar& bar, ToolContext& context, ObjectRegisters& registers) {
  ToolManager& tools = context.tools;
  auto choose = [&tools](QAction* action, const char* name, Tool& tool,
                         const QList<QKeySequence>& keys) {
    Named(name, action);
    action->setShortcuts(keys);
    tools.AddTool(tool, action);
  };
  // Uses the first entry of the add register, so the register must be filled before the menus are
  // built. The tool manager is the tool's parent and frees it.
  auto* add = new AddTool(context, registers.AddRegister().GetStruct(0));
  QMenu* mnAddObject = Named("mnAddObject", bar.addMenu(QStringLiteral("&Добавить объект")));
  choose(mnAddObject->addAction(QStringLiteral("&Стена")), "mnAddWall", *add,
         {QKeySequence(Qt::Key_W)});
  choose(mnAddObject->addAction(QStringLiteral("&Комната")), "mnAddRoom",
         *new RoomTool(context, *add), {QKeySequence(Qt::Key_R)});
  // Entry() returns the address of a reference the tool holds, so it is not null here.
  TZRMRegisterStruct& wall_entry = *add->Entry();
  choose(mnAddObject->addAction(QStringLiteral("С&тороны")), "mnAddSides",
         *new SidesTool(context, wall_entry), {QKeySequence(Qt::Key_S)});
  choose(mnAddObject->addAction(QStringLiteral("&Двери")), "mnAddDoors",
         *new DoorsTool(context, wall_entry), {QKeySequence(Qt::Key_D)});
  choose(mnAddObject->addAction(QStringLiteral("К&оридор")), "mnAddCorridor",
         *new CorridorTool(context, wall_entry), {QKeySequence(Qt::Key_C)});
  // Some desktops give Delete Ctrl+D as well, which duplicates here.
  QList<QKeySequence> delete_keys = QKeySequence::keyBindings(QKeySequence::Delete);
  // With the same key on two enabled actions Qt finds the shortcut ambiguous and triggers neither.
  delete_keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_D));
  // This action and the next sit on the bar itself, so one click chooses the tool.
  choose(bar.addAction(QStringLiteral("&Удалить объект")), "mnDeleteObject",
         *new DeleteTool(context), delete_keys);
  choose(bar.addAction(QStringLiteral("&Редактировать объект")), "mnEdit", *new EditTool(context),
         {QKeySequence(Qt::Key_E)});
}

}  // namespace editor

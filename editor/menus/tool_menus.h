#pragma once

class QMenuBar;

namespace editor {

class ObjectRegisters;
struct ToolContext;

// The tools a click on the map works with, each chosen by its action:
// "Добавить объект" (wall, room, sides, doors, corridor), "Удалить объект"
// and "Редактировать объект". The tool manager owns the tools; adding one
// is its class, its action and its menu here.
void AddToolMenus(QMenuBar& bar, ToolContext& context, ObjectRegisters& registers);

}  // namespace editor

#pragma once

class QMenuBar;

namespace editor {

class MapDocument;
class Selection;
class SelectionCommands;
struct MenuBinding;

// "Правка": undo and redo, the clipboard, selecting everything and turning
// the selection; the commands that need a selection are offered with one.
void AddEditMenu(QMenuBar& bar, const MenuBinding& bind, MapDocument& document,
                 Selection& selection, SelectionCommands& commands);

}  // namespace editor

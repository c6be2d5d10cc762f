#pragma once

class QMenuBar;

namespace editor {

class MapFiles;
struct MenuBinding;

// "Файл": new, open, the recent files, save, save as and exit.
void AddFileMenu(QMenuBar& bar, const MenuBinding& bind, MapFiles& files);

}  // namespace editor

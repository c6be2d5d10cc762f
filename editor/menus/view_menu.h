#pragma once

class QMenuBar;

namespace editor {

class MapView;
class PlayTool;
class PropertiesDock;
class ReachTool;
class Tool;
class ToolManager;
struct MenuBinding;

// "Вид": the grid and the properties dock (both remembered), zoom and the
// whole map, play mode and its rules (remembered), and the reach overlay,
// which stands in for select mode while it shows.
void AddViewMenu(QMenuBar& bar, const MenuBinding& bind, MapView& view, PropertiesDock& properties,
                 ToolManager& tools, Tool& select, PlayTool& play, ReachTool& reach);

}  // namespace editor

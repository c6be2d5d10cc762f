#include "editor/document/wall_changes.h"

#include <QUndoStack>
#include <functional>

#include "editor/document/commands/change_object_command.h"
#include "editor/document/map_document.h"

namespace editor {
namespace {

// A door repaints nothing by itself: the map paints once the wall changed.
void ChangeWall(MapDocument& document, TZRWall& wall, const std::function<void()>& change) {
  TZRMap& map = document.Map();
  const ObjectState before = StateOf(wall);
  change();
  ObjectState after = StateOf(wall);
  if (after == before) return;
  map.Redraw();
  document.UndoStack().push(new ChangeObjectCommand(
      map, map.IndexOf(&wall), before, std::move(after), QStringLiteral("изменение стены")));
}

}  // namespace

void SetWallSides(MapDocument& document, TZRWall& wall, TZRSides sides) {
  ChangeWall(document, wall, [&] { wall.SetSides(sides); });
}

void SetDoorClosed(MapDocument& document, TZRWall& wall, TZRAbstractDoor& door, bool closed) {
  ChangeWall(document, wall, [&] { door.SetClosed(closed); });
}

}  // namespace editor

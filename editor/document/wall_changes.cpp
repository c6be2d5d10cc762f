/*
 * Wraps an edit of one wall in a WallStep, so that the edit can be undone.
 */
#include "editor/document/wall_changes.h"

#include <functional>

#include "editor/document/map_document.h"
#include "editor/document/wall_step.h"

namespace editor {
namespace {

// The wall's state is recorded before the callback runs, because Push compares it with the state
// afterwards and pushes nothing when they are equal.
void ChangeWall(MapDocument& document, TZRWall& wall, const std::function<void()>& change) {
  WallStep step(document.Map(), wall.ClassType());
  step.Change(wall);
  change();
  step.Push(document.UndoStack(), QStringLiteral("изменение стены"));
}

}  // namespace

void SetWallSides(MapDocument& document, TZRWall& wall, TZRSides sides) {
  ChangeWall(document, wall, [&] { wall.SetSides(sides); });
}

void SetDoorClosed(MapDocument& document, TZRWall& wall, TZRAbstractDoor& door, bool closed) {
  ChangeWall(document, wall, [&] { door.SetClosed(closed); });
}

}  // namespace editor

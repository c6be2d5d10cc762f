#pragma once

#include "zorvan-map/walls/side.h"
#include "zorvan-map/walls/wall.h"

namespace editor {

class MapDocument;

// Changes a wall of the document's map makes in place, each one step named
// as the wall dialog's are; a change to what the wall holds already is none.
void SetWallSides(MapDocument& document, TZRWall& wall, TZRSides sides);
// `door` is one of the wall's parts.
void SetDoorClosed(MapDocument& document, TZRWall& wall, TZRAbstractDoor& door, bool closed);

}  // namespace editor

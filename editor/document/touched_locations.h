#pragma once

#include <QUndoCommand>
#include <vector>

#include "editor/view/screen_to_location.h"

namespace editor {

// Appends the locations a step of the history touches, its children's
// included; false when a part of it names none and may have changed the map
// anywhere, as the map options do.
bool AddLocationsTouched(const QUndoCommand& step, std::vector<Location>& touched);

}  // namespace editor

#pragma once

#include <QUndoCommand>
#include <vector>

#include "editor/view/screen_to_location.h"

namespace editor {

// A step of the history that changes only what stands on some locations of
// the map: objects added, removed or changed in place. Undone or redone, it
// touches the same locations, so those who follow the map can look there
// alone.
class LocatedCommand : public QUndoCommand {
 public:
  using QUndoCommand::QUndoCommand;

  // Appends the locations the step's objects stand on before it and after.
  virtual void AddTouched(std::vector<Location>& touched) const = 0;
};

}  // namespace editor

#pragma once

#include <cstdint>
#include <vector>

#include "editor/document/commands/change_object_command.h"
#include "zorvan-map/map/map.h"

namespace editor {

// Objects of the map changed in place together (moved, mirrored, turned), as
// one step with one repaint: each one's state before and after, put back
// into the very same object, so their places in the map and every pointer to
// them stay.
class ChangeObjectsCommand : public LocatedCommand {
 public:
  struct Change {
    std::int32_t index;
    ObjectState before;
    ObjectState after;
  };

  // The changes are made already when the command is pushed.
  ChangeObjectsCommand(TZRMap& map, std::vector<Change> changes, const QString& text);

  void undo() override;
  void redo() override;
  void AddTouched(std::vector<Location>& touched) const override;

 private:
  TZRMap& map_;
  std::vector<Change> changes_;
  bool done_ = true;
};

}  // namespace editor

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "editor/document/commands/located_command.h"
#include "zorvan-map/map/map.h"

namespace editor {

// Deletes objects of the map as one step. The command keeps the objects it
// took, so undo puts the very same objects back where they stood.
class RemoveObjectsCommand : public LocatedCommand {
 public:
  // The objects at the indices (ascending, distinct) go when the command is
  // pushed.
  RemoveObjectsCommand(TZRMap& map, std::vector<std::int32_t> indices, const QString& text,
                       QUndoCommand* parent = nullptr);

  void undo() override;
  void redo() override;
  void AddTouched(std::vector<Location>& touched) const override;

 private:
  TZRMap& map_;
  std::vector<std::int32_t> indices_;
  // Where the objects stand, while on the map and off it.
  std::vector<Location> locations_;
  std::vector<std::unique_ptr<TZRNoun>> taken_;
};

}  // namespace editor

#pragma once

#include <QUndoCommand>
#include <cstdint>
#include <memory>
#include <vector>

#include "zorvan-map/map/map.h"

namespace editor {

// Deletes objects of the map as one step. The command keeps the objects it
// took, so undo puts the very same objects back where they stood.
class RemoveObjectsCommand : public QUndoCommand {
 public:
  // The objects at the indices (ascending, distinct) go when the command is
  // pushed.
  RemoveObjectsCommand(TZRMap& map, std::vector<std::int32_t> indices, const QString& text,
                       QUndoCommand* parent = nullptr);

  void undo() override;
  void redo() override;

 private:
  TZRMap& map_;
  std::vector<std::int32_t> indices_;
  std::vector<std::unique_ptr<TZRNoun>> taken_;
};

}  // namespace editor

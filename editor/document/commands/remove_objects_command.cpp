#include "editor/document/commands/remove_objects_command.h"

namespace editor {

RemoveObjectsCommand::RemoveObjectsCommand(TZRMap& map, std::vector<std::int32_t> indices,
                                           const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent), map_(map), indices_(std::move(indices)) {}

void RemoveObjectsCommand::undo() {
  const TZRMap::RepaintScope repaint(map_);
  std::vector<TZRContainer::Placed> back;
  back.reserve(taken_.size());
  for (std::size_t i = 0; i < taken_.size(); ++i) {
    back.emplace_back(indices_[i], std::move(taken_[i]));
  }
  taken_.clear();
  map_.Insert(std::move(back));
}

void RemoveObjectsCommand::redo() {
  const TZRMap::RepaintScope repaint(map_);
  taken_ = map_.Take(indices_);
}

}  // namespace editor

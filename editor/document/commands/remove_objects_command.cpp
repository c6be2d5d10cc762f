/*
 * Removes objects through the redo that the push makes, so unlike the commands for changes already
 * made it needs no flag to skip that call. indices_ and taken_ run side by side: with indices 2
 * and 5, taken_[0] goes back to 2 and taken_[1] to 5.
 */
#include "editor/document/commands/remove_objects_command.h"

namespace editor {

RemoveObjectsCommand::RemoveObjectsCommand(TZRMap& map, std::vector<std::int32_t> indices,
                                           const QString& text, QUndoCommand* parent)
    : LocatedCommand(text, parent), map_(map), indices_(std::move(indices)) {
  locations_.reserve(indices_.size());
  // The locations must be read now, as after redo the indices name other objects or none.
  for (const std::int32_t index : indices_) {
    locations_.push_back({map.GetItem(index)->X(), map.GetItem(index)->Y()});
  }
}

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

void RemoveObjectsCommand::AddTouched(std::vector<Location>& touched) const {
  touched.insert(touched.end(), locations_.begin(), locations_.end());
}

}  // namespace editor

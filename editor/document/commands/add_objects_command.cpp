/*
 * Undoes and redoes an addition by moving the objects between the end of the map and taken_, which
 * owns them while they are off it. undo takes everything from first_index_ on, so later additions
 * must have been undone before it. done_ tells the redo made by the push from a real one.
 */
#include "editor/document/commands/add_objects_command.h"

#include <numeric>

namespace editor {

AddObjectsCommand::AddObjectsCommand(TZRMap& map, std::int32_t count, std::int32_t next_id_before,
                                     const QString& text, QUndoCommand* parent)
    : LocatedCommand(text, parent),
      map_(map),
      first_index_(map.Count() - count),
      next_id_before_(next_id_before),
      next_id_after_(map.NextId()) {
  // With 10 objects on the map and a count of 3, first_index_ is 7 and objects 7, 8 and 9 are
  // read.
  for (std::int32_t i = first_index_; i < map.Count(); ++i) {
    locations_.push_back({map.GetItem(i)->X(), map.GetItem(i)->Y()});
  }
}

void AddObjectsCommand::undo() {
  const TZRMap::RepaintScope repaint(map_);
  std::vector<std::int32_t> indices(static_cast<std::size_t>(map_.Count() - first_index_));
  std::iota(indices.begin(), indices.end(), first_index_);
  taken_ = map_.Take(indices);
  map_.SetNextId(next_id_before_);
  done_ = false;
}

// Pushing the command finds the objects added already.
void AddObjectsCommand::redo() {
  const TZRMap::RepaintScope repaint(map_);
  if (done_) return;
  std::vector<TZRContainer::Placed> back;
  back.reserve(taken_.size());
  std::int32_t index = first_index_;
  for (auto& object : taken_) back.emplace_back(index++, std::move(object));
  taken_.clear();
  map_.Insert(std::move(back));
  map_.SetNextId(next_id_after_);
  done_ = true;
}

void AddObjectsCommand::AddTouched(std::vector<Location>& touched) const {
  touched.insert(touched.end(), locations_.begin(), locations_.end());
}

}  // namespace editor

/*
 * Makes the adding of objects at the end of a map undoable: undo moves them from the map into
 * taken_, and redo puts them back at their old indices.
 */
#include "editor/document/commands/add_objects_command.h"

#include <numeric>

namespace editor {

// Must be made after the adding, since the map's count and next id are read here. With 12 objects
// on the map and a count of 3, first_index_ is 9 and undo takes 9, 10 and 11.
AddObjectsCommand::AddObjectsCommand(TZRMap& map, std::int32_t count, std::int32_t next_id_before,
                                     const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent),
      map_(map),
      first_index_(map.Count() - count),
      next_id_before_(next_id_before),
      next_id_after_(map.NextId()) {}

void AddObjectsCommand::undo() {
  const TZRMap::RepaintScope repaint(map_);
  std::vector<std::int32_t> indices(static_cast<std::size_t>(map_.Count() - first_index_));
  std::iota(indices.begin(), indices.end(), first_index_);
  taken_ = map_.Take(indices);
  // The id counter goes back too, so the next add starts from the same id as this one did.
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

}  // namespace editor

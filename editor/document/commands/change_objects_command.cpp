/*
 * Applies saved states to several objects in one step, each found by its index and rewritten
 * through RestoreState. The order of the changes does not matter as long as each index occurs
 * once, since no object changes its place in the map.
 */
#include "editor/document/commands/change_objects_command.h"

namespace editor {

ChangeObjectsCommand::ChangeObjectsCommand(TZRMap& map, std::vector<Change> changes,
                                           const QString& text)
    : LocatedCommand(text), map_(map), changes_(std::move(changes)) {}

void ChangeObjectsCommand::undo() {
  // Held over the whole loop because each RestoreState asks for a redraw.
  const TZRMap::RepaintScope repaint(map_);
  for (const Change& change : changes_) {
    RestoreState(map_, *map_.GetItem(change.index), change.before);
  }
  done_ = false;
}

void ChangeObjectsCommand::redo() {
  const TZRMap::RepaintScope repaint(map_);
  if (done_) return;
  for (const Change& change : changes_) {
    RestoreState(map_, *map_.GetItem(change.index), change.after);
  }
  done_ = true;
}

void ChangeObjectsCommand::AddTouched(std::vector<Location>& touched) const {
  for (const Change& change : changes_) AddLocations(change.before, change.after, touched);
}

}  // namespace editor

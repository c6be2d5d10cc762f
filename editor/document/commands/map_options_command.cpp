/*
 * Undoes and redoes a change of the map's location size and limits by applying whole snapshots.
 * The caller takes one with OptionsOf before the change and one after it.
 */
#include "editor/document/commands/map_options_command.h"

namespace editor {

MapOptions OptionsOf(const TZRMap& map) {
  return {map.LocationSize(), map.MaxX(), map.MaxY()};
}

MapOptionsCommand::MapOptionsCommand(TZRMap& map, MapOptions before, MapOptions after)
    : QUndoCommand(QStringLiteral("изменение параметров карты")),
      map_(map),
      before_(before),
      after_(after) {}

void MapOptionsCommand::undo() {
  Apply(before_);
  done_ = false;
}

void MapOptionsCommand::redo() {
  // The redo that QUndoStack::push makes finds done_ still true and leaves the map alone.
  if (done_) return;
  Apply(after_);
  done_ = true;
}

// The limits go back as they were, also where objects stood beyond them.
void MapOptionsCommand::Apply(const MapOptions& options) {
  const TZRMap::RepaintScope repaint(map_);
  map_.RestoreLimits(options.max_x, options.max_y);
  map_.SetLocationSize(options.location_size);
}

}  // namespace editor

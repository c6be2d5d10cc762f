#include "editor/commands/map_options_command.h"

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
  if (done_) return;
  Apply(after_);
  done_ = true;
}

// The history runs in order, so the limits held when the step was made and
// the setters accept them again.
void MapOptionsCommand::Apply(const MapOptions& options) {
  const TZRMap::RepaintScope repaint(map_);
  map_.SetLocationSize(options.location_size);
  map_.SetMaxX(options.max_x);
  map_.SetMaxY(options.max_y);
}

}  // namespace editor

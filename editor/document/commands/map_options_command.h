#pragma once

#include <QUndoCommand>
#include <cstdint>

#include "zorvan-map/map/map.h"

namespace editor {

// The map's location size and limits together.
struct MapOptions {
  std::int32_t location_size;
  std::int32_t max_x;
  std::int32_t max_y;
  bool operator==(const MapOptions&) const = default;
};

MapOptions OptionsOf(const TZRMap& map);

// The map options changed, as one step; the change is made already when the
// command is pushed.
class MapOptionsCommand : public QUndoCommand {
 public:
  MapOptionsCommand(TZRMap& map, MapOptions before, MapOptions after);

  void undo() override;
  void redo() override;

 private:
  void Apply(const MapOptions& options);

  TZRMap& map_;
  MapOptions before_;
  MapOptions after_;
  bool done_ = true;
};

}  // namespace editor

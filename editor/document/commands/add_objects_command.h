#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "editor/document/commands/located_command.h"
#include "zorvan-map/map/map.h"

namespace editor {

// Objects just added at the end of the map, as one step: undo takes them out
// (the command keeps them) and gives NextId back, redo puts them back with
// their numbers.
class AddObjectsCommand : public LocatedCommand {
 public:
  // `count` objects stand at the end of the map; NextId was `next_id_before`
  // before they came.
  AddObjectsCommand(TZRMap& map, std::int32_t count, std::int32_t next_id_before,
                    const QString& text, QUndoCommand* parent = nullptr);

  void undo() override;
  void redo() override;
  void AddTouched(std::vector<Location>& touched) const override;

 private:
  TZRMap& map_;
  std::int32_t first_index_;
  std::int32_t next_id_before_;
  std::int32_t next_id_after_;
  // Where the objects stand, while on the map and off it.
  std::vector<Location> locations_;
  std::vector<std::unique_ptr<TZRNoun>> taken_;
  bool done_ = true;
};

}  // namespace editor

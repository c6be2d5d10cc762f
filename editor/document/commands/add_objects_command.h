#pragma once

#include <QUndoCommand>
#include <cstdint>
#include <memory>
#include <vector>

#include "zorvan-map/map/map.h"

namespace editor {

// Objects just added at the end of the map, as one step: undo takes them out
// (the command keeps them) and gives NextId back, redo puts them back with
// their numbers.
class AddObjectsCommand : public QUndoCommand {
 public:
  // `count` objects stand at the end of the map; NextId was `next_id_before`
  // before they came.
  AddObjectsCommand(TZRMap& map, std::int32_t count, std::int32_t next_id_before,
                    const QString& text, QUndoCommand* parent = nullptr);

  void undo() override;
  void redo() override;

 private:
  TZRMap& map_;
  std::int32_t first_index_;
  std::int32_t next_id_before_;
  std::int32_t next_id_after_;
  std::vector<std::unique_ptr<TZRNoun>> taken_;
  bool done_ = true;
};

}  // namespace editor

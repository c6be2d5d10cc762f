#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "editor/view/view_layers.h"
#include "zorvan-map/map/map.h"

namespace editor {

class MapDocument;

// The objects the user selected on the document's map. It is the editor's
// state, never part of a file or of the history: objects that leave the map
// (a step undone, another map opened) leave the selection, and after every
// step it tells that its objects may stand elsewhere.
class Selection : public QObject {
  Q_OBJECT

 public:
  // How chosen objects join the selection: in their place, besides it, or
  // out of it when it holds them all already and into it otherwise.
  enum class Mode { kReplace, kAdd, kToggle };

  explicit Selection(MapDocument& document, QObject* parent = nullptr);

  bool Empty() const { return objects_.empty(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(objects_.size()); }
  bool Contains(const TZRLocationObject* object) const;
  // In map order.
  std::vector<TZRLocationObject*> Objects() const;
  // The smallest rectangle that holds their locations; nothing when empty.
  std::optional<LocationRect> Bounds() const;
  // Where they stand, each location once, sorted by row and then column.
  std::shared_ptr<const std::vector<Location>> Locations() const;

  void Choose(const std::vector<TZRLocationObject*>& objects, Mode mode);
  void Clear();

 signals:
  void Changed();

 private:
  // Keeps only the objects that stand on the document's map.
  void Prune();
  void Touched();

  MapDocument& document_;
  const TZRMap* map_;
  std::unordered_set<TZRLocationObject*> objects_;
  mutable std::shared_ptr<const std::vector<Location>> locations_;
};

}  // namespace editor

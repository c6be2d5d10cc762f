/*
 * Holds the selection as an unordered set of pointers to objects the map owns, and follows the
 * document so that none outlives its object's place there. A move in the history prunes the set,
 * and a change of map empties it. Changes end in Touched, which drops the cached locations before
 * it emits Changed, so listeners that ask again get fresh ones.
 */
#include "editor/document/selection.h"

#include <QUndoStack>
#include <algorithm>

#include "editor/document/map_document.h"

namespace editor {

Selection::Selection(MapDocument& document, QObject* parent)
    : QObject(parent), document_(document), map_(&document.Map()) {
  connect(&document.UndoStack(), &QUndoStack::indexChanged, this, [this] {
    // Pruning comes before the signal, so listeners are not handed objects that the step took off
    // the map.
    Prune();
    Touched();
  });
  connect(&document, &MapDocument::StateChanged, this, [this] {
    // StateChanged also comes while the same map stays open; only another map's address empties
    // the selection.
    if (map_ == &document_.Map()) return;
    map_ = &document_.Map();
    if (objects_.empty()) return;
    objects_.clear();
    Touched();
  });
}

bool Selection::Contains(const TZRLocationObject* object) const {
  return objects_.contains(const_cast<TZRLocationObject*>(object));
}

// The set has no order of its own, so each object is paired with its map index and the pairs are
// sorted.
std::vector<TZRLocationObject*> Selection::Objects() const {
  const TZRMap& map = document_.Map();
  std::vector<std::pair<std::int32_t, TZRLocationObject*>> placed;
  placed.reserve(objects_.size());
  for (TZRLocationObject* object : objects_) placed.emplace_back(map.IndexOf(object), object);
  std::sort(placed.begin(), placed.end());
  std::vector<TZRLocationObject*> objects;
  objects.reserve(placed.size());
  for (const auto& [index, object] : placed) objects.push_back(object);
  return objects;
}

// Both corners belong to the rectangle: objects at (2, 5) and (4, 1) give from (2, 1) to (4, 5).
std::optional<LocationRect> Selection::Bounds() const {
  if (objects_.empty()) return std::nullopt;
  const TZRLocationObject& first = **objects_.begin();
  LocationRect bounds{{first.X(), first.Y()}, {first.X(), first.Y()}};
  for (const TZRLocationObject* object : objects_) {
    bounds.from = {std::min(bounds.from.x, object->X()), std::min(bounds.from.y, object->Y())};
    bounds.to = {std::max(bounds.to.x, object->X()), std::max(bounds.to.y, object->Y())};
  }
  return bounds;
}

// Built on first use after a change. A caller that keeps an older list can go on reading it, since
// Touched only lets go of this reference.
std::shared_ptr<const std::vector<Location>> Selection::Locations() const {
  if (locations_) return locations_;
  std::vector<Location> locations;
  locations.reserve(objects_.size());
  for (const TZRLocationObject* object : objects_) locations.push_back({object->X(), object->Y()});
  auto by_row = [](const Location& a, const Location& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  };
  std::sort(locations.begin(), locations.end(), by_row);
  locations.erase(std::unique(locations.begin(), locations.end()), locations.end());
  locations_ = std::make_shared<const std::vector<Location>>(std::move(locations));
  return locations_;
}

void Selection::Choose(const std::vector<TZRLocationObject*>& objects, Mode mode) {
  if (mode == Mode::kReplace) objects_.clear();
  // Decided for the whole group before the loop alters the set: with A held, toggling A and B adds
  // B, and toggling them again removes both.
  const bool all_held = std::all_of(objects.begin(), objects.end(),
                                    [this](TZRLocationObject* object) { return Contains(object); });
  for (TZRLocationObject* object : objects) {
    if (mode == Mode::kToggle && all_held) {
      objects_.erase(object);
    } else {
      objects_.insert(object);
    }
  }
  Touched();
}

void Selection::Clear() {
  if (objects_.empty()) return;
  objects_.clear();
  Touched();
}

// Only addresses are compared: an object that left the map may be gone.
void Selection::Prune() {
  const TZRMap& map = document_.Map();
  std::erase_if(objects_, [&map](TZRLocationObject* object) { return map.IndexOf(object) < 0; });
}

void Selection::Touched() {
  locations_.reset();
  emit Changed();
}

}  // namespace editor

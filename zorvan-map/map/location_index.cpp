/*
 * Keeps a map's objects in a table of square cells, each a list sorted by slot, beside a sorted
 * list of those that give no draw reach. Add, Remove and Move keep both lists in step, and finding
 * an object's cell depends on the location it was indexed under. The reach and the span only grow,
 * so after removals they may be larger than needed but still cover what remains.
 */
#include "zorvan-map/map/location_index.h"

#include <algorithm>

namespace {

// Cells of 4 by 4 locations.
constexpr int kCellShift = 2;

// A cell's column and row, each cut to its low 32 bits, in one key.
std::uint64_t KeyOfCell(std::int64_t column, std::int64_t row) {
  // The row is made unsigned first; a negative one would otherwise extend its sign over the
  // column's half.
  return std::uint64_t{static_cast<std::uint32_t>(column)} << 32 | static_cast<std::uint32_t>(row);
}

}  // namespace

std::uint64_t LocationIndex::CellKey(std::int32_t x, std::int32_t y) {
  // The shift rounds down for negative locations too: 0 to 3 fall in cell 0 and -4 to -1 in cell
  // -1, where a division by 4 would put -3 to 3 together.
  return KeyOfCell(x >> kCellShift, y >> kCellShift);
}

// Most come in map order, at the end. A cell holds up to 16 locations: it
// grows by four times up to that, so that a full one is made in three steps
// and one with a single object stays small.
void LocationIndex::Place(std::vector<Entry>& entries, const Entry& entry) {
  if (entries.size() == entries.capacity()) {
    const std::size_t room = entries.capacity();
    entries.reserve(room == 0 ? 1 : room < 16 ? room * 4 : room * 2);
  }
  // Appending keeps the slot order and saves the search.
  if (entries.empty() || entries.back().slot < entry.slot) {
    entries.push_back(entry);
    return;
  }
  const auto place =
      std::upper_bound(entries.begin(), entries.end(), entry.slot,
                       [](std::int32_t slot, const Entry& other) { return slot < other.slot; });
  entries.insert(place, entry);
}

std::vector<LocationIndex::Entry>& LocationIndex::CellAt(std::uint64_t key) {
  // Making a cell may move the others, but the remembered pointer is replaced by the new cell at
  // once.
  if (last_cell_ == nullptr || key != last_key_) {
    last_cell_ = &cells_[key];
    last_key_ = key;
  }
  return *last_cell_;
}

std::vector<LocationIndex::Entry>::iterator LocationIndex::Find(std::vector<Entry>& entries,
                                                                const TZRLocationObject& object) {
  return std::find_if(entries.begin(), entries.end(),
                      [&](const Entry& entry) { return entry.object == &object; });
}

void LocationIndex::Add(TZRLocationObject& object, std::int32_t slot) {
  const Entry entry{&object, slot, object.X(), object.Y()};
  Place(CellAt(CellKey(object.X(), object.Y())), entry);
  // Each measure is widened separately, so the result may combine several objects: locations 2
  // from one and pixels 5 from another. The reach is asked for only here; Move does not ask again.
  if (const std::optional<TZRDrawReach> reach = object.DrawReach()) {
    reach_.locations = std::max(reach_.locations, reach->locations);
    reach_.map_units = std::max(reach_.map_units, reach->map_units);
    reach_.pixels = std::max(reach_.pixels, reach->pixels);
  } else {
    Place(unbounded_, entry);
  }
  Widen(object);
}

// The unbounded list is in slot order, so an object is found by its slot.
std::vector<LocationIndex::Entry>::iterator LocationIndex::UnboundedAt(std::int32_t slot) {
  const auto found =
      std::lower_bound(unbounded_.begin(), unbounded_.end(), slot,
                       [](const Entry& entry, std::int32_t wanted) { return entry.slot < wanted; });
  return found != unbounded_.end() && found->slot == slot ? found : unbounded_.end();
}

// Must be called while the object still stands where it was indexed, since its current location
// picks the cell.
void LocationIndex::Remove(const TZRLocationObject& object) {
  const std::uint64_t key = CellKey(object.X(), object.Y());
  std::vector<Entry>* cell = cells_.Find(key);
  if (cell == nullptr) return;
  const auto found = Find(*cell, object);
  if (found == cell->end()) return;
  // The slot is read from the cell's entry, so this lookup comes before that entry is erased.
  const auto unbounded = UnboundedAt(found->slot);
  if (unbounded != unbounded_.end()) unbounded_.erase(unbounded);
  cell->erase(found);
  if (cell->empty()) {
    cells_.Erase(key);
    // The remembered pointer may refer to the erased cell or to one the erasure shifted.
    CellsMoved();
  }
}

void LocationIndex::Move(TZRLocationObject& object, std::int32_t from_x, std::int32_t from_y) {
  const std::uint64_t from = CellKey(from_x, from_y);
  const std::uint64_t to = CellKey(object.X(), object.Y());
  Widen(object);
  std::vector<Entry>* cell = cells_.Find(from);
  if (cell == nullptr) return;
  const auto found = Find(*cell, object);
  if (found == cell->end()) return;
  // Copied before the erase below, which invalidates the iterator that holds the slot.
  const Entry entry{&object, found->slot, object.X(), object.Y()};
  const auto unbounded = UnboundedAt(entry.slot);
  // The slot is unchanged, so overwriting in place keeps the list sorted.
  if (unbounded != unbounded_.end()) *unbounded = entry;
  // Order within a cell depends on the slot alone, so a move from x 1 to 3 just overwrites the
  // entry, while 3 to 4 changes cells.
  if (from == to) {
    *found = entry;
    return;
  }
  cell->erase(found);
  if (cell->empty()) {
    cells_.Erase(from);
    CellsMoved();
  }
  Place(CellAt(to), entry);
}

void LocationIndex::CollectWithin(const Rect& rect, std::vector<Entry>& found) const {
  const std::int64_t left = rect.left >> kCellShift;
  const std::int64_t right = rect.right >> kCellShift;
  const std::int64_t bottom = rect.bottom >> kCellShift;
  const std::int64_t top = rect.top >> kCellShift;
  const auto collect = [&](const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
      // Cells on the edge also hold locations outside the rectangle, so each entry is tested.
      if (rect.left <= entry.x && entry.x <= rect.right && rect.bottom <= entry.y &&
          entry.y <= rect.top) {
        found.push_back(entry);
      }
    }
  };
  // A rectangle of more cells than there are is walked through the cells.
  if ((right - left + 1) * (top - bottom + 1) > static_cast<std::int64_t>(cells_.Size())) {
    // For x 1 to 9 and y 0 to 3 there are 3 cells to look up; with only 2 in the table, walking
    // those is cheaper.
    cells_.ForEach(collect);
    return;
  }
  for (std::int64_t column = left; column <= right; ++column) {
    for (std::int64_t row = bottom; row <= top; ++row) {
      if (const std::vector<Entry>* cell = cells_.Find(KeyOfCell(column, row))) collect(*cell);
    }
  }
}

void LocationIndex::Widen(const TZRLocationObject& object) {
  const std::int64_t x = object.X();
  const std::int64_t y = object.Y();
  if (!span_) {
    span_ = Rect{x, x, y, y};
    return;
  }
  span_->left = std::min(span_->left, x);
  span_->right = std::max(span_->right, x);
  span_->bottom = std::min(span_->bottom, y);
  span_->top = std::max(span_->top, y);
}

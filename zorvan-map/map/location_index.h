#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "zorvan-map/map/location_object.h"
#include "zorvan-map/model/probing_table.h"

// The objects of a map by location, each with its slot in the map's list, so
// that asking for the objects at a location or within a rectangle of
// locations costs what the answer holds rather than what the map holds.
// Locations are grouped in square cells; a cell keeps its objects in map
// order. It also keeps what a repaint needs to know to skip objects: how far
// the indexed objects may draw beyond their locations, the rectangle their
// locations span, and the objects that may draw anywhere.
class LocationIndex {
 public:
  // The location is kept beside the object, so that a walk over a cell
  // reads the cell alone and not every object in it.
  struct Entry {
    TZRLocationObject* object;
    std::int32_t slot;
    std::int32_t x;
    std::int32_t y;
  };
  // Locations from `left` to `right` and from `bottom` to `top`, inclusive.
  struct Rect {
    std::int64_t left;
    std::int64_t right;
    std::int64_t bottom;
    std::int64_t top;
  };

  // The object at its location, with its slot.
  void Add(TZRLocationObject& object, std::int32_t slot);
  // The object, at the location it stands on; nothing when it is not there.
  void Remove(const TZRLocationObject& object);
  // The object moved from (from_x, from_y) to where it stands now.
  void Move(TZRLocationObject& object, std::int32_t from_x, std::int32_t from_y);

  // The objects at the location, in map order.
  template <class Visit>
  void ForEachAt(std::int32_t x, std::int32_t y, Visit visit) const {
    const std::vector<Entry>* cell = cells_.Find(CellKey(x, y));
    if (cell == nullptr) return;
    for (const Entry& entry : *cell) {
      if (entry.x == x && entry.y == y) visit(entry.object);
    }
  }
  // Adds the objects within the rectangle, in no order.
  void CollectWithin(const Rect& rect, std::vector<Entry>& found) const;

  // How far the objects that answer a reach may draw beyond their
  // locations: the largest of their answers, along each measure.
  const TZRDrawReach& Reach() const { return reach_; }
  // The locations of every object indexed since the index was made, or
  // nothing when there was none.
  const std::optional<Rect>& Span() const { return span_; }
  // The objects that may draw anywhere, in map order.
  const std::vector<Entry>& Unbounded() const { return unbounded_; }

 private:
  static std::uint64_t CellKey(std::int32_t x, std::int32_t y);
  // Into the cell and, for an object without reach, the unbounded list, at
  // its place in map order.
  static void Place(std::vector<Entry>& entries, const Entry& entry);
  // The cell of the key, made when it has none. Objects come mostly in map
  // order, and neighbours in the map share a cell: the last cell found is
  // kept until the cells change places.
  std::vector<Entry>& CellAt(std::uint64_t key);
  void CellsMoved() { last_cell_ = nullptr; }
  static std::vector<Entry>::iterator Find(std::vector<Entry>& entries,
                                           const TZRLocationObject& object);
  std::vector<Entry>::iterator UnboundedAt(std::int32_t slot);
  void Widen(const TZRLocationObject& object);

  ProbingTable<std::vector<Entry>> cells_;
  std::uint64_t last_key_ = 0;
  std::vector<Entry>* last_cell_ = nullptr;
  std::vector<Entry> unbounded_;
  TZRDrawReach reach_{0.0, 0, 0};
  std::optional<Rect> span_;
};

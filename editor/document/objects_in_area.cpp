/*
 * Collects plain pointers to a map's objects, for an area or for the whole map; the caller does
 * not come to own them.
 */
#include "editor/document/objects_in_area.h"

#include <cstdint>
#include <memory>

namespace editor {

std::vector<TZRLocationObject*> ObjectsIn(const TZRMap& map, const LocationRect& area) {
  // Both edges belong to the area, so Left 2 and Right 4 make 3 columns. 64 bits keep the
  // difference of far-apart edges from overflowing.
  const std::int64_t columns = std::int64_t{area.Right()} - area.Left() + 1;
  const std::int64_t rows = std::int64_t{area.Top()} - area.Bottom() + 1;
  std::vector<TZRLocationObject*> objects;
  // With 60 objects, a 10 by 10 area would take 100 lookups, so one walk over the map is shorter.
  if (columns * rows > map.Count()) {
    for (std::int32_t i = 0; i < map.Count(); ++i) {
      TZRLocationObject* object = map.GetItem(i);
      if (object->X() >= area.Left() && object->X() <= area.Right() &&
          object->Y() >= area.Bottom() && object->Y() <= area.Top()) {
        objects.push_back(object);
      }
    }
    return objects;
  }
  // The wide counters can step past an edge at the largest 32-bit value, which lets the loops end.
  for (std::int64_t y = area.Bottom(); y <= area.Top(); ++y) {
    for (std::int64_t x = area.Left(); x <= area.Right(); ++x) {
      const std::unique_ptr<TZRLocationObjectsCollection> found =
          map.GetObjectsAt(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
      for (std::int32_t i = 0; i < found->Count(); ++i) {
        objects.push_back(static_cast<TZRLocationObject*>(found->GetItem(i)));
      }
    }
  }
  return objects;
}

std::vector<TZRLocationObject*> AllObjects(const TZRMap& map) {
  std::vector<TZRLocationObject*> objects;
  objects.reserve(static_cast<std::size_t>(map.Count()));
  for (std::int32_t i = 0; i < map.Count(); ++i) objects.push_back(map.GetItem(i));
  return objects;
}

}  // namespace editor

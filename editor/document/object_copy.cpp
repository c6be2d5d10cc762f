/*
 * Copies map objects by writing each to a record in memory and reading that into a new instance of
 * the same class. A group is copied this way and the copies are then shifted, so the originals
 * stay where they are. Taking all objects off a map copies nothing: ownership passes to the
 * caller.
 */
#include "editor/document/object_copy.h"

#include <algorithm>
#include <numeric>

#include "editor/document/location_transform.h"
#include "zorvan-map/platform/memory_stream.h"
#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/walls/wall.h"

namespace editor {

std::unique_ptr<TZRLocationObject> CopyOf(const TZRLocationObject& object) {
  platform::MemoryStream record;
  object.Serialize(record);
  platform::MemoryStream read(record.Bytes());
  std::unique_ptr<TZRLocationObject> copy = CreateInstanceOf<TZRLocationObject>(object.ClassType());
  copy->Unserialize(read);
  // Reading numbers a wall's parts anew: the copy keeps their numbers.
  if (object.ClassType().InheritsFrom(TZRWall::Class())) {
    const TZRWallPartsContainer& parts = static_cast<const TZRWall&>(object).Parts();
    if (parts.Count() > 0) {
      TZRWallPartsContainer& copied = static_cast<TZRWall&>(*copy).Parts();
      // Parts are paired by position. The next number is carried over as well, so the copy goes on
      // numbering where the original would.
      for (std::int32_t i = 0; i < parts.Count(); ++i) {
        copied.GetItem(i)->SetId(parts.GetItem(i)->Id());
      }
      copied.SetNextId(parts.NextId());
    }
  }
  return copy;
}

std::vector<std::unique_ptr<TZRLocationObject>> CopiesFromCorner(
    const std::vector<TZRLocationObject*>& objects) {
  std::vector<std::unique_ptr<TZRLocationObject>> copies;
  if (objects.empty()) return copies;
  std::int32_t left = objects.front()->X();
  std::int32_t bottom = objects.front()->Y();
  // The two minima are independent, so the corner itself may hold no object: (2, 9) and (5, 4)
  // give (2, 4), and their copies land on (0, 5) and (3, 0).
  for (const TZRLocationObject* object : objects) {
    left = std::min(left, object->X());
    bottom = std::min(bottom, object->Y());
  }
  copies.reserve(objects.size());
  for (const TZRLocationObject* object : objects) {
    copies.push_back(CopyOf(*object));
    ShiftObject(*copies.back(), platform::WrapSub(0, left), platform::WrapSub(0, bottom));
  }
  return copies;
}

std::vector<std::unique_ptr<TZRLocationObject>> TakeAllObjects(TZRMap& map) {
  std::vector<std::int32_t> all(static_cast<std::size_t>(map.Count()));
  std::iota(all.begin(), all.end(), 0);
  std::vector<std::unique_ptr<TZRLocationObject>> objects;
  objects.reserve(all.size());
  for (auto& object : map.Take(all)) {
    // The cast relies on the map holding location objects only.
    objects.emplace_back(static_cast<TZRLocationObject*>(object.release()));
  }
  return objects;
}

}  // namespace editor

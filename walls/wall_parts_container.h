#pragma once

#include <cstdint>
#include <memory>

#include "map/parts_container.h"
#include "model/pointer_collection.h"
#include "walls/side.h"
#include "walls/wall_parts.h"

// The parts of one wall, in insertion order. It holds wall parts only:
// reading refuses any other class, since the wall asks each part for sides.
class TZRWallPartsContainer : public TZRPartsContainer {
  ZR_DECLARE_CLASS()

 public:
  // Appends the part through Add: the container owns and numbers it.
  TZRPartOfWall& AddPart(std::unique_ptr<TZRPartOfWall> part);
  TZRPartOfWall* GetItem(std::int32_t index) const override;

  // A new collection, owned by the caller, holding the first part that lies
  // on the side, or nothing.
  std::unique_ptr<TZRObjectsCollection> PartsOnSide(TZRSide side) const;

 protected:
  bool AcceptsChild(const platform::ClassDescriptor& child_class) const override;
};

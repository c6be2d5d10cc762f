#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "zorvan-map/map/parts_container.h"
#include "zorvan-map/model/pointer_collection.h"
#include "zorvan-map/walls/side.h"
#include "zorvan-map/walls/wall_parts.h"

// The parts of one wall, in insertion order. It holds wall parts only:
// reading refuses any other class, since the wall asks each part for sides.
class TZRWallPartsContainer : public TZRPartsContainer {
  ZR_DECLARE_CLASS()

 public:
  TZRWallPartsContainer() = default;
  // Empty, as one read from an empty record of the version is.
  explicit TZRWallPartsContainer(std::int32_t version) { SetVersion(version); }

  // Whether it is as empty as a new container or one read from an empty
  // record this program writes: no parts, Id and NextId 0.
  bool Untouched() const;
  // A container, shared by every wall without one of its own, that is empty
  // as Untouched says and answers the version (0 or CurrentVersion()).
  static const TZRWallPartsContainer& Shared(std::int32_t version);
  // The record this program writes for an empty container: reading it
  // gives one that Untouched says is empty, of CurrentVersion().
  static std::span<const std::uint8_t> EmptyRecord();
  // A new container holding what this one holds, parts and numbers and
  // version; this one is left empty.
  std::unique_ptr<TZRWallPartsContainer> Moved();

  // Appends the part through Add: the container owns and numbers it.
  TZRPartOfWall& AddPart(std::unique_ptr<TZRPartOfWall> part);
  TZRPartOfWall* GetItem(std::int32_t index) const override;

  // The first part that lies on the side, or nullptr.
  TZRPartOfWall* FirstPartOnSide(TZRSide side) const;
  // A new collection, owned by the caller, holding the first part that lies
  // on the side, or nothing.
  std::unique_ptr<TZRObjectsCollection> PartsOnSide(TZRSide side) const;

 protected:
  bool AcceptsChild(const platform::ClassDescriptor& child_class) const override;
};

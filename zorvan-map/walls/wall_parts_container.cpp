#include "zorvan-map/walls/wall_parts_container.h"

#include <vector>

#include "zorvan-map/platform/memory_stream.h"

ZR_DEFINE_CLASS(TZRWallPartsContainer, &TZRPartsContainer::Class(),
                platform::MakeInstance<TZRWallPartsContainer>, "Список частей стены")

bool TZRWallPartsContainer::Untouched() const {
  return Count() == 0 && Id() == 0 && NextId() == 0 &&
         (Version() == 0 || Version() == CurrentVersion());
}

// Any non-zero version gets the CurrentVersion() instance, so asking for 2 does not give a
// container of version 2. Both are const because callers share them.
const TZRWallPartsContainer& TZRWallPartsContainer::Shared(std::int32_t version) {
  static const TZRWallPartsContainer made;
  static const TZRWallPartsContainer read(CurrentVersion());
  return version == 0 ? made : read;
}

std::span<const std::uint8_t> TZRWallPartsContainer::EmptyRecord() {
  // Serialized once, on the first call; the static vector keeps the returned span valid
  // afterwards.
  static const std::vector<std::uint8_t> record = [] {
    platform::MemoryStream stream;
    TZRWallPartsContainer().Serialize(stream);
    return stream.Bytes();
  }();
  return record;
}

std::unique_ptr<TZRWallPartsContainer> TZRWallPartsContainer::Moved() {
  auto moved = std::make_unique<TZRWallPartsContainer>(Version());
  moved->SetId(Id());
  MoveChildrenTo(*moved);
  return moved;
}

TZRPartOfWall& TZRWallPartsContainer::AddPart(std::unique_ptr<TZRPartOfWall> part) {
  return static_cast<TZRPartOfWall&>(Add(std::move(part)));
}

TZRPartOfWall* TZRWallPartsContainer::GetItem(std::int32_t index) const {
  // The unchecked downcast relies on AcceptsChild and AddPart admitting wall parts only.
  return static_cast<TZRPartOfWall*>(TZRPartsContainer::GetItem(index));
}

TZRPartOfWall* TZRWallPartsContainer::FirstPartOnSide(TZRSide side) const {
  const std::int32_t count = Count();
  for (std::int32_t i = 0; i < count; ++i) {
    TZRPartOfWall* part = GetItem(i);
    if (part->Sides().Contains(side)) return part;
  }
  return nullptr;
}

std::unique_ptr<TZRObjectsCollection> TZRWallPartsContainer::PartsOnSide(TZRSide side) const {
  auto found = std::make_unique<TZRObjectsCollection>();
  // With two parts on the same side, only the one with the lower index is returned.
  if (TZRPartOfWall* part = FirstPartOnSide(side)) found->Add(part);
  return found;
}

bool TZRWallPartsContainer::AcceptsChild(const platform::ClassDescriptor& child_class) const {
  return child_class.InheritsFrom(TZRPartOfWall::Class());
}

/*
 * Narrows the general parts container to wall parts, with typed access, a search by side and a
 * filter on the classes it accepts.
 */
#include "walls/wall_parts_container.h"

ZR_DEFINE_CLASS(TZRWallPartsContainer, &TZRPartsContainer::Class(),
                platform::MakeInstance<TZRWallPartsContainer>, "Список частей стены")

TZRPartOfWall& TZRWallPartsContainer::AddPart(std::unique_ptr<TZRPartOfWall> part) {
  return static_cast<TZRPartOfWall&>(Add(std::move(part)));
}

TZRPartOfWall* TZRWallPartsContainer::GetItem(std::int32_t index) const {
  // The cast is unchecked and relies on the container holding nothing but wall parts, the rule
  // AcceptsChild states.
  return static_cast<TZRPartOfWall*>(TZRPartsContainer::GetItem(index));
}

std::unique_ptr<TZRObjectsCollection> TZRWallPartsContainer::PartsOnSide(TZRSide side) const {
  auto found = std::make_unique<TZRObjectsCollection>();
  const std::int32_t count = Count();
  for (std::int32_t i = 0; i < count; ++i) {
    TZRPartOfWall* part = GetItem(i);
    if (part->Sides().Contains(side)) {
      found->Add(part);
      // Of two parts on one side the lower index wins, the same choice TZRWall::DoorState makes.
      break;
    }
  }
  return found;
}

bool TZRWallPartsContainer::AcceptsChild(const platform::ClassDescriptor& child_class) const {
  return child_class.InheritsFrom(TZRPartOfWall::Class());
}

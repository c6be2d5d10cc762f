/*
 * Goes from the container to its owner and on to the map that the owner lies on, stopping silently
 * where a link is missing.
 */
#include "zorvan-map/map/parts_container.h"

#include "zorvan-map/map/location_object.h"
#include "zorvan-map/map/map.h"

ZR_DEFINE_CLASS(TZRPartsContainer, &TZRContainer::Class(),
                platform::MakeInstance<TZRPartsContainer>, nullptr)

void TZRPartsContainer::RedrawOwner() const {
  TZRNoun* owner = Owner();
  if (owner == nullptr || !InheritsFromName(*owner, "TZRLocationObject")) return;
  const auto& object = static_cast<const TZRLocationObject&>(*owner);
  if (TZRMap* map = object.OwnerMap()) map->DrawOver(object);
}

#include "zorvan-map/walls/ZorvanParts.h"

#include "zorvan-map/map/parts_container.h"

ZR_DEFINE_CLASS(TZRDoor, &TZRAbstractDoor::Class(), platform::MakeInstance<TZRDoor>, "Дверь")

std::string TZRDoor::GetDetails() const {
  return GetClassCaption() + ": " + SidesText(Sides()) + (Closed() ? " (Закрыта)" : " (Открыта)");
}

void TZRDoor::SetSides(TZRSides value) {
  if (value == Sides()) return;
  StoreSides(value);
  RedrawOwner();
}

void TZRDoor::SetClosed(bool value) {
  if (value == Closed()) return;
  StoreClosed(value);
  RedrawOwner();
}

bool TZRDoor::CanPass(TZRSide side) const {
  return Sides().Contains(side) && !Closed();
}

// A wall does not make itself the owner of its parts container, so for a door
// in a wall this repaints nothing; the change shows at the map's next repaint.
void TZRDoor::RedrawOwner() const {
  TZRNoun* owner = Owner();
  if (owner != nullptr && owner->ClassType().InheritsFrom(TZRPartsContainer::Class())) {
    static_cast<const TZRPartsContainer*>(owner)->RedrawOwner();
  }
}

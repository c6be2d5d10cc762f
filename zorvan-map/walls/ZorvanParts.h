#pragma once

#include <string>

#include "zorvan-map/walls/wall_parts.h"

// The door the editor puts into a wall. An open door lets units through the
// sides it lies on.
class TZRDoor : public TZRAbstractDoor {
  ZR_DECLARE_CLASS()

 public:
  // The caption, ": ", the side texts, then " (Закрыта)" or " (Открыта)".
  std::string GetDetails() const override;
  // These store a new value and have the container the door is in repaint
  // its owner.
  void SetSides(TZRSides value) override;
  void SetClosed(bool value) override;
  // True when the door lies on the side and is open.
  bool CanPass(TZRSide side) const override;

 private:
  void RedrawOwner() const;
};

#pragma once

#include "zorvan-map/model/container.h"

// The container of the parts of one game object.
class TZRPartsContainer : public TZRContainer {
  ZR_DECLARE_CLASS()

 public:
  // Paints the located object that owns this container onto its map, over
  // what the image shows; nothing when there is no such object or map.
  void RedrawOwner() const;
};

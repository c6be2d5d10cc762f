#pragma once

#include "zorvan-map/model/base_class.h"

// Common base of collections and game objects: belongs to a container and
// takes part in game time.
class TZRNoun : public TZRBaseClass {
  ZR_DECLARE_CLASS()

 public:
  // The container holding this object, set by its Add and never cleared; or,
  // for a parts container, the object the parts belong to, where that object
  // makes itself the owner.
  TZRNoun* Owner() const { return owner_; }
  void SetOwner(TZRNoun* owner) { owner_ = owner; }

  // One step of game time; abstract here.
  virtual void Tick();

 private:
  TZRNoun* owner_ = nullptr;
};

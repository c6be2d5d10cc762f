#pragma once

#include "model/base_class.h"

class TZRContainer;

// Common base of collections and game objects: belongs to a container and
// takes part in game time.
class TZRNoun : public TZRBaseClass {
  ZR_DECLARE_CLASS()

 public:
  // The container holding this object; set by its Add, never cleared.
  TZRContainer* Owner() const { return owner_; }
  void SetOwner(TZRContainer* owner) { owner_ = owner; }

  // One step of game time; abstract here.
  virtual void Tick();

 private:
  TZRContainer* owner_ = nullptr;
};

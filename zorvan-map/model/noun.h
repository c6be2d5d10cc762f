#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "zorvan-map/model/base_class.h"

// Common base of collections and game objects: belongs to a container and
// takes part in game time.
class TZRNoun : public TZRBaseClass {
  ZR_DECLARE_CLASS()

 public:
  TZRNoun();

  // The container holding this object, set by its Add and never cleared; or,
  // for a parts container, the object the parts belong to, where that object
  // makes itself the owner.
  TZRNoun* Owner() const { return reinterpret_cast<TZRNoun*>(owner_ & ~kInBlocks); }
  void SetOwner(TZRNoun* owner) {
    owner_ = reinterpret_cast<std::uintptr_t>(owner) | (owner_ & kInBlocks);
  }

  // One step of game time; abstract here.
  virtual void Tick();

  // Made while an ObjectBlocks is in force on the thread, an object is
  // placed in its blocks (platform/object_blocks.h); freed, it goes back
  // where it came from. Objects whose alignment exceeds the allocator's own
  // are not made on the heap.
  static void* operator new(std::size_t size);
  static void operator delete(TZRNoun* object, std::destroying_delete_t, std::size_t size);
  // Where a constructor fails.
  static void operator delete(void* memory, std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment) = delete;

 private:
  // Kept in the owner's lowest bit, which its alignment leaves free, so
  // that the many small objects grow no larger.
  static constexpr std::uintptr_t kInBlocks = 1;

  std::uintptr_t owner_;
};

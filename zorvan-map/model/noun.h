#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "zorvan-map/model/base_class.h"
#include "zorvan-map/platform/object_blocks.h"

// Common base of collections and game objects: belongs to a container and
// takes part in game time.
class TZRNoun : public TZRBaseClass {
  ZR_DECLARE_CLASS()

 public:
  // While it is made, an object placed in blocks stands in the block being
  // filled; one made elsewhere never does. One inside an object placed
  // there is marked as well, and is never freed on its own.
  TZRNoun() : owner_(PlacedInBlocks(this) ? kInBlocks : 0) {}
  ~TZRNoun() override { delete Apart(); }

  // The container holding this object, set by its Add and never cleared; or,
  // for a parts container, the object the parts belong to, where that object
  // makes itself the owner.
  TZRNoun* Owner() const {
    return (owner_ & kApart) != 0 ? Apart()->owner : reinterpret_cast<TZRNoun*>(owner_ & kAddress);
  }
  void SetOwner(TZRNoun* owner) {
    if ((owner_ & kApart) != 0) {
      Apart()->owner = owner;
    } else {
      owner_ = reinterpret_cast<std::uintptr_t>(owner) | (owner_ & kInBlocks);
    }
  }

  // One step of game time; abstract here.
  virtual void Tick();

  // Made while an ObjectBlocks is in force on the thread, an object is
  // placed in its blocks (platform/object_blocks.h); freed, it goes back
  // where it came from. Objects whose alignment exceeds the allocator's own
  // are not made on the heap.
  static void* operator new(std::size_t size) {
    if (platform::ObjectBlocks* blocks = platform::ObjectBlocks::InForce();
        blocks != nullptr && size <= platform::ObjectBlocks::kLargestObject) {
      return blocks->Allocate(size);
    }
    return ::operator new(size);
  }
  static void operator delete(TZRNoun* object, std::destroying_delete_t, std::size_t size);
  // Where a constructor fails.
  static void operator delete(void* memory, std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment) = delete;

 protected:
  // What an object keeps apart from itself, made when first needed (see
  // TZRObject's extras), holding the owner in the object's place.
  struct KeptApart {
    virtual ~KeptApart() = default;
    TZRNoun* owner = nullptr;
  };
  // Takes `kept`, which then holds the owner; the object had none apart.
  void KeepApart(std::unique_ptr<KeptApart> kept);
  // nullptr until kept.
  KeptApart* Apart() const {
    return (owner_ & kApart) != 0 ? reinterpret_cast<KeptApart*>(owner_ & kAddress) : nullptr;
  }

 private:
  // Kept in the word's lowest bits, which alignment leaves free, so that
  // the many small objects grow no larger: whether the object stands in
  // blocks, and whether the word points to what is kept apart rather than
  // to the owner.
  static constexpr std::uintptr_t kInBlocks = 1;
  static constexpr std::uintptr_t kApart = 2;
  static constexpr std::uintptr_t kAddress = ~(kInBlocks | kApart);

  static bool PlacedInBlocks(const TZRNoun* object) {
    const platform::ObjectBlocks* blocks = platform::ObjectBlocks::InForce();
    return blocks != nullptr && blocks->Filling(object);
  }

  std::uintptr_t owner_;
};

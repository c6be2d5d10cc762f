#pragma once

#include <cstddef>
#include <cstdint>

#include "zorvan-map/platform/address_sanitizer.h"

namespace platform {

// Memory for the many small objects a large record holds, taken from the
// system in large blocks instead of one allocation each, so that reading
// a million of them costs neither a million calls into the allocator nor
// the bookkeeping it keeps beside each one. While an ObjectBlocks is in
// force on a thread, the objects that ask it (the model's TZRNoun and its
// descendants) are placed in its blocks, one after another. Ownership stays
// as it is: each object is freed on its own, as ever; a block goes back to
// the system once every object in it has been freed and the ObjectBlocks
// that filled it is gone, on whatever thread that happens. Memory an object
// leaves is not used again while its block lives.
class ObjectBlocks {
  struct Block;

 public:
  // Records smaller than this fill too little of a block to pay for one.
  static constexpr std::int64_t kWorthwhileBytes = std::int64_t{1} << 20;
  // Larger objects are not placed in blocks.
  static constexpr std::size_t kLargestObject = 4096;

  // In force from here until it is destroyed; the one in force before is
  // in force again then.
  ObjectBlocks();
  ObjectBlocks(const ObjectBlocks&) = delete;
  ObjectBlocks& operator=(const ObjectBlocks&) = delete;
  ~ObjectBlocks();

  // The one in force on this thread, or nullptr.
  static ObjectBlocks* InForce() { return in_force_; }
  // Room for an object of at most kLargestObject bytes, aligned as any
  // object of that size must be; std::bad_alloc when the system has no
  // block to give.
  void* Allocate(std::size_t size) {
    std::uint8_t* object = Aligned(next_, size);
    // Nothing fits while no block is being filled.
    if (size > static_cast<std::size_t>(handed_out_ - object)) return AllocateFurther(size);
    next_ = object + size;
    ++placed_;
    UnpoisonMemory(object, size);
    return object;
  }
  // Whether the object at `address` stands in the block being filled, as
  // an object just made there does.
  bool Filling(const void* address) const {
    return filling_ != nullptr &&
           (reinterpret_cast<std::uintptr_t>(address) & ~(kBlockBytes - 1)) ==
               reinterpret_cast<std::uintptr_t>(filling_) &&
           static_cast<const std::uint8_t*>(address) < next_;
  }
  // The memory of an object freed, which stood in some ObjectBlocks' block.
  static void Release(void* memory, std::size_t size) {
    PoisonMemory(memory, size);
    if (releasing_ != nullptr && releasing_->block_ == BlockOf(memory)) {
      ++releasing_->objects_;
    } else {
      ReleaseFurther(memory);
    }
  }

  // While one is in force on a thread, the objects freed on it are counted
  // off their blocks a run at a time rather than each with an atomic
  // operation of its own, as the children of a container freed together
  // stand one after another. What it has counted is taken off by its end,
  // and a block all of whose objects are gone goes back then at the latest.
  // One made while another is in force leaves the counting to that one.
  class Releasing {
   public:
    Releasing();
    Releasing(const Releasing&) = delete;
    Releasing& operator=(const Releasing&) = delete;
    ~Releasing();

   private:
    friend class ObjectBlocks;

    void Count(Block* block);
    void TakeOff();

    bool counting_ = false;
    Block* block_ = nullptr;
    std::int64_t objects_ = 0;
  };

 private:
  // Blocks are aligned to their size, so that an object's address leads to
  // its block's header.
  static constexpr std::uintptr_t kBlockBytes = std::uintptr_t{2} << 20;

  // Where an object of the size goes at `next` or after: an object's size
  // is a multiple of its alignment.
  static std::uint8_t* Aligned(std::uint8_t* next, std::size_t size) {
    const std::uintptr_t alignment = size % 16 == 0 ? 16 : 8;
    return reinterpret_cast<std::uint8_t*>(
        (reinterpret_cast<std::uintptr_t>(next) + alignment - 1) & ~(alignment - 1));
  }
  // Room beyond the pages handed out so far: further pages of the block
  // being filled, or a new block.
  void* AllocateFurther(std::size_t size);
  // Release of an object outside the run being counted.
  static void ReleaseFurther(void* memory);
  static Block* BlockOf(const void* address) {
    return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(address) & ~(kBlockBytes - 1));
  }
  void Retire();

  static inline thread_local ObjectBlocks* in_force_ = nullptr;
  static inline thread_local Releasing* releasing_ = nullptr;

  ObjectBlocks* previous_;
  Block* filling_ = nullptr;
  std::uint8_t* next_ = nullptr;
  // The pages of the block up to here are handed out.
  std::uint8_t* handed_out_ = nullptr;
  std::uint8_t* end_ = nullptr;
  // Objects placed in the block being filled.
  std::int64_t placed_ = 0;
};

}  // namespace platform

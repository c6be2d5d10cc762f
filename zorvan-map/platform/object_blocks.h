#pragma once

#include <cstddef>
#include <cstdint>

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
  static ObjectBlocks* InForce();
  // Room for an object of at most kLargestObject bytes, aligned as any
  // object of that size must be; std::bad_alloc when the system has no
  // block to give.
  void* Allocate(std::size_t size);
  // Whether the object at `address` stands in the block being filled, as
  // an object just made there does.
  bool Filling(const void* address) const;
  // The memory of an object freed, which stood in some ObjectBlocks' block.
  static void Release(void* memory, std::size_t size);

 private:
  struct Block;

  void Retire();

  ObjectBlocks* previous_;
  Block* filling_ = nullptr;
  std::uint8_t* next_ = nullptr;
  std::uint8_t* end_ = nullptr;
  // Objects placed in the block being filled.
  std::int64_t placed_ = 0;
};

}  // namespace platform

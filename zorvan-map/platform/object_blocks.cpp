#include "zorvan-map/platform/object_blocks.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZR_ADDRESS_SANITIZER 1
#endif
#ifdef ZR_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace platform {
namespace {

// Blocks are aligned to their size, so that an object's address leads to
// its block's header; the size is that of a huge page on x86-64.
constexpr std::size_t kBlockBytes = std::size_t{2} << 20;
constexpr std::size_t kHeaderBytes = 64;

// The objects a block holds count down from this while its ObjectBlocks
// fills it, so that placing an object needs no atomic operation; retiring
// the block takes away what was not placed.
constexpr std::int64_t kUnplaced = std::int64_t{1} << 62;

thread_local ObjectBlocks* in_force = nullptr;

// Under AddressSanitizer memory no object holds is marked, so that a use
// of a freed object is caught as it is in memory of its own.
void Poison(const void* memory, std::size_t size) {
#ifdef ZR_ADDRESS_SANITIZER
  ASAN_POISON_MEMORY_REGION(memory, size);
#else
  static_cast<void>(memory);
  static_cast<void>(size);
#endif
}

void Unpoison(const void* memory, std::size_t size) {
#ifdef ZR_ADDRESS_SANITIZER
  ASAN_UNPOISON_MEMORY_REGION(memory, size);
#else
  static_cast<void>(memory);
  static_cast<void>(size);
#endif
}

}  // namespace

struct ObjectBlocks::Block {
  // kUnplaced less the objects freed while the block is filled, then the
  // objects still alive in it.
  std::atomic<std::int64_t> count{kUnplaced};

  static Block* Of(const void* address) {
    return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(address) &
                                    ~(std::uintptr_t{kBlockBytes} - 1));
  }

  // Whoever takes the count to zero gives the block back.
  void Drop(std::int64_t objects) {
    if (count.fetch_sub(objects, std::memory_order_acq_rel) != objects) return;
    Unpoison(this, kBlockBytes);
    this->~Block();
    std::free(this);
  }
};

ObjectBlocks::ObjectBlocks() : previous_(in_force) {
  in_force = this;
}

ObjectBlocks::~ObjectBlocks() {
  Retire();
  in_force = previous_;
}

ObjectBlocks* ObjectBlocks::InForce() {
  return in_force;
}

void* ObjectBlocks::Allocate(std::size_t size) {
  // An object's size is a multiple of its alignment.
  const std::uintptr_t alignment = size % 16 == 0 ? 16 : 8;
  const auto aligned = [alignment](std::uint8_t* next) {
    return reinterpret_cast<std::uint8_t*>(
        (reinterpret_cast<std::uintptr_t>(next) + alignment - 1) & ~(alignment - 1));
  };
  std::uint8_t* object = aligned(next_);
  if (filling_ == nullptr || size > static_cast<std::size_t>(end_ - object)) {
    void* memory = std::aligned_alloc(kBlockBytes, kBlockBytes);
    if (memory == nullptr) throw std::bad_alloc();
    // A block is as large and as aligned as a huge page: where the system
    // has one to give, the block is one page, made and later given back at
    // once, and reaching its objects takes one entry of the address cache.
    ::madvise(memory, kBlockBytes, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    // Filled from start to end: its pages are handed out at once rather
    // than one fault each. Where the system cannot, they come as they are
    // touched.
    ::madvise(memory, kBlockBytes, MADV_POPULATE_WRITE);
#endif
    Retire();
    filling_ = new (memory) Block;
    next_ = static_cast<std::uint8_t*>(memory) + kHeaderBytes;
    end_ = static_cast<std::uint8_t*>(memory) + kBlockBytes;
    Poison(next_, kBlockBytes - kHeaderBytes);
    object = aligned(next_);
  }
  next_ = object + size;
  ++placed_;
  Unpoison(object, size);
  return object;
}

bool ObjectBlocks::Filling(const void* address) const {
  return filling_ != nullptr && Block::Of(address) == filling_ &&
         static_cast<const std::uint8_t*>(address) < next_;
}

void ObjectBlocks::Release(void* memory, std::size_t size) {
  Poison(memory, size);
  Block::Of(memory)->Drop(1);
}

void ObjectBlocks::Retire() {
  if (filling_ == nullptr) return;
  Block* block = filling_;
  filling_ = nullptr;
  next_ = nullptr;
  end_ = nullptr;
  const std::int64_t placed = placed_;
  placed_ = 0;
  block->Drop(kUnplaced - placed);
}

}  // namespace platform

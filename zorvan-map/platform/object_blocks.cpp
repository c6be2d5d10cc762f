#include "zorvan-map/platform/object_blocks.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "zorvan-map/platform/address_sanitizer.h"

namespace platform {
namespace {

constexpr std::size_t kHeaderBytes = 64;
// Pages are asked for this many bytes at a time.
constexpr std::size_t kPagesAhead = std::size_t{256} << 10;

// The objects a block holds count down from this while its ObjectBlocks
// fills it, so that placing an object needs no atomic operation; retiring
// the block takes away what was not placed.
constexpr std::int64_t kUnplaced = std::int64_t{1} << 62;

}  // namespace

struct ObjectBlocks::Block {
  // kUnplaced less the objects freed while the block is filled, then the
  // objects still alive in it.
  std::atomic<std::int64_t> count{kUnplaced};

  // Whoever takes the count to zero gives the block back.
  void Drop(std::int64_t objects) {
    if (count.fetch_sub(objects, std::memory_order_acq_rel) != objects) return;
    UnpoisonMemory(this, kBlockBytes);
    this->~Block();
    std::free(this);
  }
};

ObjectBlocks::ObjectBlocks() : previous_(in_force_) {
  in_force_ = this;
}

ObjectBlocks::~ObjectBlocks() {
  Retire();
  in_force_ = previous_;
}

// A block is filled from start to end, so its pages are asked for a run
// at a time, ahead of the objects placed there, rather than one fault
// each; the run not reached yet is not asked for. Where the system cannot
// hand out pages ahead, they come as they are touched.
void* ObjectBlocks::AllocateFurther(std::size_t size) {
  if (filling_ == nullptr || size > static_cast<std::size_t>(end_ - Aligned(next_, size))) {
    void* memory = std::aligned_alloc(kBlockBytes, kBlockBytes);
    if (memory == nullptr) throw std::bad_alloc();
    Retire();
    filling_ = new (memory) Block;
    next_ = static_cast<std::uint8_t*>(memory) + kHeaderBytes;
    handed_out_ = static_cast<std::uint8_t*>(memory);
    end_ = static_cast<std::uint8_t*>(memory) + kBlockBytes;
    PoisonMemory(next_, kBlockBytes - kHeaderBytes);
  }
  // Runs up to the end of the object at least.
  std::uint8_t* const wanted = Aligned(next_, size) + size;
  std::uint8_t* run_end = handed_out_;
  while (run_end < wanted && run_end < end_) run_end += kPagesAhead;
#ifdef MADV_POPULATE_WRITE
  ::madvise(handed_out_, static_cast<std::size_t>(run_end - handed_out_), MADV_POPULATE_WRITE);
#endif
  handed_out_ = run_end;
  return Allocate(size);
}

void ObjectBlocks::ReleaseFurther(void* memory) {
  if (releasing_ != nullptr) {
    releasing_->Count(BlockOf(memory));
  } else {
    BlockOf(memory)->Drop(1);
  }
}

ObjectBlocks::Releasing::Releasing() {
  if (releasing_ != nullptr) return;
  releasing_ = this;
  counting_ = true;
}

ObjectBlocks::Releasing::~Releasing() {
  if (!counting_) return;
  releasing_ = nullptr;
  TakeOff();
}

void ObjectBlocks::Releasing::Count(Block* block) {
  if (block != block_) {
    TakeOff();
    block_ = block;
  }
  ++objects_;
}

void ObjectBlocks::Releasing::TakeOff() {
  if (block_ == nullptr) return;
  Block* block = block_;
  block_ = nullptr;
  const std::int64_t objects = objects_;
  objects_ = 0;
  block->Drop(objects);
}

void ObjectBlocks::Retire() {
  if (filling_ == nullptr) return;
  Block* block = filling_;
  filling_ = nullptr;
  next_ = nullptr;
  handed_out_ = nullptr;
  end_ = nullptr;
  const std::int64_t placed = placed_;
  placed_ = 0;
  block->Drop(kUnplaced - placed);
}

}  // namespace platform

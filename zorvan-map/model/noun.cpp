#include "zorvan-map/model/noun.h"

#include "zorvan-map/model/object_blocks.h"
#include "zorvan-map/platform/error.h"

ZR_DEFINE_CLASS(TZRNoun, &TZRBaseClass::Class(), nullptr, nullptr)

namespace {

bool PlacedInBlocks(const TZRNoun* object) {
  const ObjectBlocks* blocks = ObjectBlocks::InForce();
  return blocks != nullptr && blocks->Filling(object);
}

}  // namespace

// An object made on the heap is the last one placed in the block being
// filled, when it was placed in one; an object on the stack or inside
// another never stands there.
TZRNoun::TZRNoun() : owner_(PlacedInBlocks(this) ? kInBlocks : 0) {}

void TZRNoun::Tick() {
  throw platform::AbstractError();
}

void* TZRNoun::operator new(std::size_t size) {
  if (ObjectBlocks* blocks = ObjectBlocks::InForce();
      blocks != nullptr && size <= ObjectBlocks::kLargestObject) {
    return blocks->Allocate(size);
  }
  return ::operator new(size);
}

void TZRNoun::operator delete(TZRNoun* object, std::destroying_delete_t, std::size_t size) {
  const bool in_blocks = (object->owner_ & kInBlocks) != 0;
  object->~TZRNoun();
  if (in_blocks) {
    ObjectBlocks::Release(object, size);
  } else {
    ::operator delete(object);
  }
}

// The blocks in force when the object was made are in force still.
void TZRNoun::operator delete(void* memory, std::size_t size) {
  if (ObjectBlocks::InForce() != nullptr && size <= ObjectBlocks::kLargestObject) {
    ObjectBlocks::Release(memory, size);
  } else {
    ::operator delete(memory);
  }
}

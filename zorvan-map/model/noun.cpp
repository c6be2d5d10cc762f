/*
 * Looks after the word that holds a noun's owner and placement marks, and returns the object's
 * memory to where it came from.
 */
#include "zorvan-map/model/noun.h"

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/object_blocks.h"

ZR_DEFINE_CLASS(TZRNoun, &TZRBaseClass::Class(), nullptr, nullptr)

void TZRNoun::KeepApart(std::unique_ptr<KeptApart> kept) {
  // Read before owner_ is overwritten to point to `kept`. The block mark is carried over, because
  // deletion depends on it.
  kept->owner = Owner();
  owner_ = reinterpret_cast<std::uintptr_t>(kept.release()) | kApart | (owner_ & kInBlocks);
}

void TZRNoun::Tick() {
  throw platform::AbstractError();
}

void TZRNoun::operator delete(TZRNoun* object, std::destroying_delete_t, std::size_t size) {
  // Read first, because the object's fields are gone once the destructor has run.
  const bool in_blocks = (object->owner_ & kInBlocks) != 0;
  object->~TZRNoun();
  if (in_blocks) {
    platform::ObjectBlocks::Release(object, size);
  } else {
    ::operator delete(object);
  }
}

// The blocks in force when the object was made are in force still.
void TZRNoun::operator delete(void* memory, std::size_t size) {
  if (platform::ObjectBlocks::InForce() != nullptr &&
      size <= platform::ObjectBlocks::kLargestObject) {
    platform::ObjectBlocks::Release(memory, size);
  } else {
    ::operator delete(memory);
  }
}

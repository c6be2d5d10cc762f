#pragma once

#include <cstddef>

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

// Under AddressSanitizer, memory of the program's own that no object holds
// is marked, so that a use of it is caught as a use of freed memory is;
// elsewhere these do nothing.
inline void PoisonMemory(const void* memory, std::size_t size) {
#ifdef ZR_ADDRESS_SANITIZER
  ASAN_POISON_MEMORY_REGION(memory, size);
#else
  static_cast<void>(memory);
  static_cast<void>(size);
#endif
}

inline void UnpoisonMemory(const void* memory, std::size_t size) {
#ifdef ZR_ADDRESS_SANITIZER
  ASAN_UNPOISON_MEMORY_REGION(memory, size);
#else
  static_cast<void>(memory);
  static_cast<void>(size);
#endif
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <vector>

#include "zorvan-map/platform/error.h"

namespace platform {

// Fails with ListIndexError unless 0 <= index < count.
inline void CheckListIndex(std::int64_t index, std::int64_t count) {
  if (index < 0 || index >= count) throw ListIndexError(index);
}

// An ordered list of references it does not own.
template <class T>
class RefList {
 public:
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

  std::int32_t Add(T* item) {
    items_.push_back(item);
    return Count() - 1;
  }

  T* Get(std::int32_t index) const {
    CheckListIndex(index, Count());
    return items_[static_cast<std::size_t>(index)];
  }

  void Delete(std::int32_t index) {
    CheckListIndex(index, Count());
    items_.erase(items_.begin() + index);
  }

  void Clear() { items_.clear(); }

  // The index of the first entry that is the very same object, or -1.
  std::int32_t IndexOf(const T* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == item) return static_cast<std::int32_t>(i);
    }
    return -1;
  }

 private:
  std::vector<T*> items_;
};

}  // namespace platform

#pragma once

#include <cstdint>

#include "zorvan-map/model/probing_table.h"

// A number for each of many objects, found by the object's address alone:
// the address is never followed, so an object freed since is simply not
// found.
class AddressTable {
 public:
  bool Empty() const { return table_.Size() == 0; }
  void Clear() { table_ = {}; }
  void Reserve(std::size_t count) { table_.Reserve(count); }
  // Inserts the address or gives it a new number.
  void Put(const void* address, std::int32_t number) { table_[Key(address)] = number; }
  void Erase(const void* address) { table_.Erase(Key(address)); }
  // The address's number, or -1 when it has none.
  std::int32_t Find(const void* address) const {
    const std::int32_t* number = table_.Find(Key(address));
    return number != nullptr ? *number : -1;
  }

 private:
  static std::uint64_t Key(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address);
  }

  ProbingTable<std::int32_t> table_;
};

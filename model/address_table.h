#pragma once

#include <cstdint>
#include <vector>

// A number for each of many objects, found by the object's address alone:
// the address is never followed, so an object freed since is simply not
// found. Open addressing with linear probing.
class AddressTable {
 public:
  bool Empty() const { return size_ == 0; }
  void Clear();
  // Room for `count` addresses without growing on the way.
  void Reserve(std::size_t count);
  // Inserts the address or gives it a new number.
  void Put(const void* address, std::int32_t number);
  void Erase(const void* address);
  // The address's number, or -1 when it has none.
  std::int32_t Find(const void* address) const;

 private:
  std::size_t Home(const void* address) const;
  std::size_t Next(std::size_t bucket) const { return (bucket + 1) & (keys_.size() - 1); }
  void Grow();
  void Rehash(std::size_t buckets);

  std::vector<const void*> keys_;  // nullptr: an empty bucket
  std::vector<std::int32_t> numbers_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

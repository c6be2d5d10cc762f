/*
 * Maps addresses to numbers by open addressing in two parallel arrays, where a null key marks a
 * free bucket. A search starts at the key's home bucket and steps on until it meets the key or a
 * free bucket. Growth keeps at least a quarter of the buckets free, which is what ends those
 * searches.
 */
#include "model/address_table.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t kFirstBuckets = 16;

}  // namespace

void AddressTable::Clear() {
  keys_.clear();
  keys_.shrink_to_fit();
  numbers_.clear();
  numbers_.shrink_to_fit();
  size_ = 0;
  // With no buckets the shift is 64, which is undefined for a 64-bit value, so Home must not be
  // called until Rehash has run; the size checks in Find and Erase see to that.
  shift_ = 64;
}

// Fibonacci hashing: the high bits of the product spread aligned addresses.
std::size_t AddressTable::Home(const void* address) const {
  const auto bits = reinterpret_cast<std::uintptr_t>(address);
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_);
}

void AddressTable::Put(const void* address, std::int32_t number) {
  // At most three quarters full: with 16 buckets the 13th entry gives 52 > 48 and doubles them. An
  // empty table gives 4 > 0 and gets its first buckets here.
  if ((size_ + 1) * 4 > keys_.size() * 3) Grow();
  std::size_t bucket = Home(address);
  while (keys_[bucket] != nullptr && keys_[bucket] != address) bucket = Next(bucket);
  if (keys_[bucket] == nullptr) ++size_;
  keys_[bucket] = address;
  numbers_[bucket] = number;
}

// Later entries of the run move back, so that no search stops early.
void AddressTable::Erase(const void* address) {
  if (size_ == 0) return;
  std::size_t hole = Home(address);
  while (keys_[hole] != address) {
    if (keys_[hole] == nullptr) return;
    hole = Next(hole);
  }
  --size_;
  for (std::size_t bucket = Next(hole); keys_[bucket] != nullptr; bucket = Next(bucket)) {
    // With the hole at 3, an entry in bucket 5 whose home is 4 stays, while one whose home is 2
    // moves, since its search would stop at the hole. Across the end, with the hole at 14 and the
    // entry in bucket 1, home 15 stays and home 13 moves.
    const std::size_t home = Home(keys_[bucket]);
    // The entry stays when its home lies cyclically after the hole, up to it.
    const bool stays =
        hole < bucket ? (hole < home && home <= bucket) : (hole < home || home <= bucket);
    if (stays) continue;
    keys_[hole] = keys_[bucket];
    numbers_[hole] = numbers_[bucket];
    hole = bucket;
  }
  keys_[hole] = nullptr;
}

std::int32_t AddressTable::Find(const void* address) const {
  if (size_ == 0 || address == nullptr) return -1;
  for (std::size_t bucket = Home(address); keys_[bucket] != nullptr; bucket = Next(bucket)) {
    if (keys_[bucket] == address) return numbers_[bucket];
  }
  return -1;
}

void AddressTable::Reserve(std::size_t count) {
  std::size_t buckets = std::max(kFirstBuckets, keys_.size());
  while (count * 4 > buckets * 3) buckets *= 2;
  if (buckets > keys_.size()) Rehash(buckets);
}

void AddressTable::Grow() {
  Rehash(keys_.empty() ? kFirstBuckets : keys_.size() * 2);
}

void AddressTable::Rehash(std::size_t buckets) {
  std::vector<const void*> keys = std::move(keys_);
  std::vector<std::int32_t> numbers = std::move(numbers_);
  keys_.assign(buckets, nullptr);
  numbers_.assign(buckets, 0);
  // The bucket count must be a power of two: 16 gives a shift of 60, leaving four bits, 0 to 15.
  shift_ = 64 - std::countr_zero(buckets);
  // Put counts the entries again, and cannot grow the table here because the new one is larger
  // than the one they fitted in.
  size_ = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != nullptr) Put(keys[i], numbers[i]);
  }
}

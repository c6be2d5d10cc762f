#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

// Values by 64-bit key (the cells of a location index, the places of a long
// list's children by address): open addressing with linear probing, each key
// kept beside its value, so that a look-up touches one place in memory
// rather than walking buckets and nodes.
template <class Value>
class ProbingTable {
 public:
  std::size_t Size() const { return size_; }

  // Room for `count` keys without growing on the way.
  void Reserve(std::size_t count) {
    std::size_t buckets = slots_.empty() ? 16 : slots_.size();
    while (count * 4 > buckets * 3) buckets *= 2;
    if (buckets > slots_.size()) Rehash(buckets);
  }

  const Value* Find(std::uint64_t key) const {
    if (size_ == 0) return nullptr;
    for (std::size_t slot = Home(key); slots_[slot].used; slot = Next(slot)) {
      if (slots_[slot].key == key) return &slots_[slot].value;
    }
    return nullptr;
  }
  Value* Find(std::uint64_t key) {
    return const_cast<Value*>(static_cast<const ProbingTable&>(*this).Find(key));
  }

  // The key's value; an empty one when the key had none.
  Value& operator[](std::uint64_t key) {
    if ((size_ + 1) * 4 > slots_.size() * 3) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    std::size_t slot = Home(key);
    for (; slots_[slot].used; slot = Next(slot)) {
      if (slots_[slot].key == key) return slots_[slot].value;
    }
    slots_[slot].key = key;
    slots_[slot].used = true;
    ++size_;
    return slots_[slot].value;
  }

  // Later slots of the run move back, so that no search stops early.
  void Erase(std::uint64_t key) {
    if (size_ == 0) return;
    std::size_t hole = Home(key);
    while (slots_[hole].key != key) {
      if (!slots_[hole].used) return;
      hole = Next(hole);
    }
    if (!slots_[hole].used) return;
    --size_;
    for (std::size_t slot = Next(hole); slots_[slot].used; slot = Next(slot)) {
      const std::size_t home = Home(slots_[slot].key);
      // The slot stays when its home lies cyclically after the hole, up to it.
      const bool stays =
          hole < slot ? (hole < home && home <= slot) : (hole < home || home <= slot);
      if (stays) continue;
      slots_[hole].key = slots_[slot].key;
      slots_[hole].value = std::move(slots_[slot].value);
      hole = slot;
    }
    slots_[hole].used = false;
    slots_[hole].value = Value();
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Slot& slot : slots_) {
      if (slot.used) visit(slot.value);
    }
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    bool used = false;
    Value value;
  };

  // Fibonacci hashing: the high bits of the product mix every bit of the key.
  std::size_t Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  std::size_t Next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

  void Rehash(std::size_t count) {
    std::vector<Slot> old = std::move(slots_);
    slots_ = std::vector<Slot>(count);
    shift_ = 64 - std::countr_zero(count);
    size_ = 0;
    for (Slot& slot : old) {
      if (slot.used) (*this)[slot.key] = std::move(slot.value);
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

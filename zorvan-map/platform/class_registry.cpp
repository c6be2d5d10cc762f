/*
 * Finds class descriptors by name without regard to ASCII case, and answers questions about
 * ancestry by walking parent pointers. Register fills the name map, the order list and the longest
 * name length together; Lookup relies on that length and on a remembered last hit to avoid
 * hashing, and Find turns its null answer into an exception.
 */
#include "zorvan-map/platform/class_registry.h"

#include <algorithm>
#include <cstdint>

#include "zorvan-map/platform/error.h"

namespace platform {
namespace {

// Folds A to Z only; other bytes, such as those of Cyrillic text, pass unchanged.
char Folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool ClassDescriptor::InheritsFrom(const ClassDescriptor& ancestor) const {
  for (const ClassDescriptor* d = this; d != nullptr; d = d->parent) {
    if (d == &ancestor) return true;
  }
  return false;
}

// Compares names exactly, case included, unlike a registry look-up.
bool ClassDescriptor::InheritsFromName(std::string_view ancestor_name) const {
  for (const ClassDescriptor* d = this; d != nullptr; d = d->parent) {
    if (ancestor_name == d->name) return true;
  }
  return false;
}

// The nearest caption up the chain wins, so a class without one shows its ancestor's.
std::string ClassDescriptor::Caption() const {
  for (const ClassDescriptor* d = this; d != nullptr; d = d->parent) {
    if (d->caption != nullptr) return d->caption;
  }
  throw AbstractError();
}

std::unique_ptr<Persistent> ClassDescriptor::CreateInstance() const {
  if (factory == nullptr) throw AbstractError();
  return factory();
}

// FNV-1a over the folded bytes.
std::size_t ClassRegistry::FoldedHash::operator()(std::string_view name) const {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const char c : name)
    hash = (hash ^ static_cast<unsigned char>(Folded(c))) * 0x100000001B3ull;
  return static_cast<std::size_t>(hash);
}

// Must fold just as FoldedHash does, since equal names have to hash alike.
bool ClassRegistry::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Folded(a[i]) != Folded(b[i])) return false;
  }
  return true;
}

void ClassRegistry::Register(const ClassDescriptor& descriptor) {
  // Ancestors are entered along with the class, up to the first one already registered;
  // registering the same descriptor twice therefore does nothing.
  for (const ClassDescriptor* d = &descriptor; d != nullptr && !IsRegistered(*d); d = d->parent) {
    // Reached only when another descriptor holds the name, perhaps in different case: "TItem"
    // clashes with "titem".
    if (by_name_.find(d->Name()) != by_name_.end()) {
      throw Error(std::string("Class ") + d->name + " is already registered");
    }
    longest_name_ = std::max(longest_name_, d->name_size);
    by_name_.emplace(std::string(d->Name()), d);
    order_.push_back(d);
  }
}

bool ClassRegistry::IsRegistered(const ClassDescriptor& descriptor) const {
  // Compares addresses, so a namesake does not count as registered.
  return Lookup(descriptor.name) == &descriptor;
}

const ClassDescriptor* ClassRegistry::Lookup(std::string_view name) const {
  // A name from a file may be huge: one longer than every class name is
  // not even hashed.
  if (name.size() > longest_name_) return nullptr;
  // Only a hint: the name is compared again before use, so a stale pointer costs no more than a
  // map search.
  const ClassDescriptor* last = found_last_.load(std::memory_order_relaxed);
  if (last != nullptr && FoldedEqual()(last->Name(), name)) return last;
  auto it = by_name_.find(name);
  if (it == by_name_.end()) return nullptr;
  found_last_.store(it->second, std::memory_order_relaxed);
  return it->second;
}

const ClassDescriptor& ClassRegistry::Find(std::string_view name) const {
  const ClassDescriptor* found = Lookup(name);
  if (found == nullptr) throw ClassNotFoundError(name);
  return *found;
}

ClassRegistry& Classes() {
  // Built on the first call, so classes registering during static initialisation find it ready
  // whatever the order of the source files.
  static ClassRegistry registry;
  return registry;
}

}  // namespace platform

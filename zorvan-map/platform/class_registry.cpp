#include "zorvan-map/platform/class_registry.h"

#include <algorithm>

#include "zorvan-map/platform/error.h"

namespace platform {
namespace {

std::string FoldCase(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

}  // namespace

bool ClassDescriptor::InheritsFrom(const ClassDescriptor& ancestor) const {
  for (const ClassDescriptor* d = this; d != nullptr; d = d->parent) {
    if (d == &ancestor) return true;
  }
  return false;
}

bool ClassDescriptor::InheritsFromName(std::string_view ancestor_name) const {
  for (const ClassDescriptor* d = this; d != nullptr; d = d->parent) {
    if (ancestor_name == d->name) return true;
  }
  return false;
}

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

void ClassRegistry::Register(const ClassDescriptor& descriptor) {
  for (const ClassDescriptor* d = &descriptor; d != nullptr && !IsRegistered(*d); d = d->parent) {
    std::string key = FoldCase(d->name);
    if (by_name_.count(key) != 0) {
      throw Error(std::string("Class ") + d->name + " is already registered");
    }
    longest_name_ = std::max(longest_name_, key.size());
    by_name_.emplace(std::move(key), d);
    order_.push_back(d);
  }
}

bool ClassRegistry::IsRegistered(const ClassDescriptor& descriptor) const {
  return Lookup(descriptor.name) == &descriptor;
}

const ClassDescriptor* ClassRegistry::Lookup(std::string_view name) const {
  // A name from a file may be huge: no copy of one that names no class.
  if (name.size() > longest_name_) return nullptr;
  auto it = by_name_.find(FoldCase(name));
  return it == by_name_.end() ? nullptr : it->second;
}

const ClassDescriptor& ClassRegistry::Find(std::string_view name) const {
  const ClassDescriptor* found = Lookup(name);
  if (found == nullptr) throw ClassNotFoundError(name);
  return *found;
}

ClassRegistry& Classes() {
  static ClassRegistry registry;
  return registry;
}

}  // namespace platform

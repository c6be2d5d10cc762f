#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Persistent;

// What the runtime knows of a class: its name, its parent, how to make an
// instance (none for an abstract class) and its caption (none when the class
// has no caption of its own; the parent's is then used).
struct ClassDescriptor {
  using Factory = std::unique_ptr<Persistent> (*)();

  constexpr ClassDescriptor(const char* name, const ClassDescriptor* parent, Factory factory,
                            const char* caption)
      : name(name),
        parent(parent),
        factory(factory),
        caption(caption),
        name_size(std::char_traits<char>::length(name)) {}

  const char* name;
  const ClassDescriptor* parent;
  Factory factory;
  const char* caption;
  // The name's length, so that the many records that give it are checked
  // without measuring it each time.
  std::size_t name_size;

  std::string_view Name() const { return {name, name_size}; }

  bool InheritsFrom(const ClassDescriptor& ancestor) const;
  // Exact, case-sensitive comparison along the ancestry, the class itself included.
  bool InheritsFromName(std::string_view ancestor_name) const;
  bool IsAbstract() const { return factory == nullptr; }
  // The caption of this class or of its nearest ancestor that has one;
  // AbstractError when none has.
  std::string Caption() const;
  std::unique_ptr<Persistent> CreateInstance() const;
};

// Root of every class the registry can recreate by name.
class Persistent {
 public:
  virtual ~Persistent() = default;
  virtual const ClassDescriptor& ClassType() const = 0;
};

template <class T>
std::unique_ptr<Persistent> MakeInstance() {
  return std::make_unique<T>();
}

// Classes by name. Lookup ignores ASCII letter case.
class ClassRegistry {
 public:
  // Registers the class and every ancestor not registered yet. Registering a
  // class again is a no-op.
  void Register(const ClassDescriptor& descriptor);
  bool IsRegistered(const ClassDescriptor& descriptor) const;
  const ClassDescriptor* Lookup(std::string_view name) const;
  // ClassNotFoundError when no class is registered under the name.
  const ClassDescriptor& Find(std::string_view name) const;
  // Registered classes in the order they were registered.
  const std::vector<const ClassDescriptor*>& Registered() const { return order_; }

 private:
  // Names compared and hashed ignoring ASCII letter case, so that a name
  // read from a record is looked up where it lies.
  struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  std::unordered_map<std::string, const ClassDescriptor*, FoldedHash, FoldedEqual> by_name_;
  std::vector<const ClassDescriptor*> order_;
  std::size_t longest_name_ = 0;
  // The class found last, asked of first: the many containers of a record
  // that each read children of one class (the doors of walls) ask for it
  // again and again. Any thread may read or replace it.
  mutable std::atomic<const ClassDescriptor*> found_last_{nullptr};
};

// The process's one class registry, filled by explicit registration calls.
ClassRegistry& Classes();

}  // namespace platform

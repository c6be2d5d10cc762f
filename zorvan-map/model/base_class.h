#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "zorvan-map/platform/class_registry.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/stream.h"

// Gives a model class its descriptor, askable of the class (Class()) and of an
// object (ClassType()).
#define ZR_DECLARE_CLASS()                                      \
 public:                                                        \
  static const platform::ClassDescriptor& Class();              \
  const platform::ClassDescriptor& ClassType() const override { \
    return Class();                                             \
  }

// Defines the descriptor of a class declared with ZR_DECLARE_CLASS. `factory`
// is nullptr for an abstract class, `caption` nullptr for a class without a
// caption of its own.
#define ZR_DEFINE_CLASS(Name, ParentDescriptor, factory, caption)                                 \
  const platform::ClassDescriptor& Name::Class() {                                                \
    static const platform::ClassDescriptor descriptor{#Name, ParentDescriptor, factory, caption}; \
    return descriptor;                                                                            \
  }

// Root of every model object: the record header, the version it was read with,
// the number its container gave it.
class TZRBaseClass : public platform::Persistent {
  ZR_DECLARE_CLASS()

 public:
  TZRBaseClass() = default;
  TZRBaseClass(const TZRBaseClass&) = delete;
  TZRBaseClass& operator=(const TZRBaseClass&) = delete;
  ~TZRBaseClass() override = default;

  // The record header: class name, CurrentVersion, Id.
  virtual void Serialize(platform::Stream& stream) const;
  // Reads and checks the header: FormatError when the class name is not
  // exactly this object's; Id only for versions above 1.
  virtual void Unserialize(platform::Stream& stream);

  // The class caption; AbstractError for a class without one.
  std::string GetClassCaption() const { return ClassType().Caption(); }
  const char* ClassName() const { return ClassType().name; }
  static std::int32_t CurrentVersion() { return 4; }

  std::int32_t Version() const { return version_; }
  std::int32_t Id() const { return id_; }
  void SetId(std::int32_t id) { id_ = id; }
  // The object this one belongs to; only a picture holder has one, so it
  // alone keeps the field.
  virtual TZRBaseClass* Host() const { return nullptr; }

 protected:
  // For objects that stand for one read from a record of that version.
  void SetVersion(std::int32_t version) { version_ = version; }

 private:
  std::int32_t version_ = 0;
  std::int32_t id_ = 0;
};

// Whether the object's class or one of its ancestors is named exactly `name`.
bool InheritsFromName(const TZRBaseClass& object, std::string_view name);

// The object as a T, asked of the class descriptors as every model type test
// is; an error naming both classes when it is not one.
template <class T>
T& ObjectAs(TZRBaseClass& object) {
  if (!object.ClassType().InheritsFrom(T::Class())) {
    throw platform::Error(std::string(object.ClassName()) + " is not a " + T::Class().name);
  }
  return static_cast<T&>(object);
}

template <class T>
const T& ObjectAs(const TZRBaseClass& object) {
  return ObjectAs<T>(const_cast<TZRBaseClass&>(object));
}

// An error naming both classes unless the class `descriptor` derives from T.
template <class T>
void RequireDescendant(const platform::ClassDescriptor& descriptor) {
  if (!descriptor.InheritsFrom(T::Class())) {
    throw platform::Error(std::string(descriptor.name) + " is not a " + T::Class().name);
  }
}

// A new instance of the model class `descriptor`, which must derive from T.
template <class T>
std::unique_ptr<T> CreateInstanceOf(const platform::ClassDescriptor& descriptor) {
  RequireDescendant<T>(descriptor);
  return std::unique_ptr<T>(static_cast<T*>(descriptor.CreateInstance().release()));
}

// Finds a registered class by name (letter case ignored) and makes an instance.
// "Class %s not found" for a name the registry does not hold and for an
// abstract class, which cannot be made.
const platform::ClassDescriptor& FindCreatableClass(std::string_view name);
std::unique_ptr<TZRBaseClass> CreateFromName(std::string_view name);

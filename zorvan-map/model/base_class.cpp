/*
 * Writes and checks the header that starts a model record, and makes objects from class names.
 * Creation looks the name up, refuses abstract classes, then builds the instance.
 */
#include "zorvan-map/model/base_class.h"

#include "zorvan-map/model/model_error.h"
#include "zorvan-map/model/string_atom.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRBaseClass, nullptr, nullptr, nullptr)

void TZRBaseClass::Serialize(platform::Stream& stream) const {
  WriteString(ClassType().Name(), stream);
  platform::WriteInt32(stream, CurrentVersion());
  platform::WriteInt32(stream, id_);
}

void TZRBaseClass::Unserialize(platform::Stream& stream) {
  if (!ReadStringEquals(stream, ClassType().Name())) throw FormatError();
  // Keeps the record's version, but Serialize writes CurrentVersion: an object read as version 2
  // is written as 4.
  platform::ReadInt32(stream, version_);
  // For older records id_ keeps the value it had before reading.
  if (version_ > 1) platform::ReadInt32(stream, id_);
}

bool InheritsFromName(const TZRBaseClass& object, std::string_view name) {
  return object.ClassType().InheritsFromName(name);
}

const platform::ClassDescriptor& FindCreatableClass(std::string_view name) {
  const platform::ClassDescriptor& found = platform::Classes().Find(name);
  if (found.IsAbstract()) throw platform::ClassNotFoundError(name);
  return found;
}

std::unique_ptr<TZRBaseClass> CreateFromName(std::string_view name) {
  return CreateInstanceOf<TZRBaseClass>(FindCreatableClass(name));
}

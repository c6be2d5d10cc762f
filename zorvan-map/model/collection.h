#pragma once

#include <cstdint>

#include "zorvan-map/model/noun.h"

// An ordered list of model objects: references (TZRPointerCollection) or
// owned children (TZRContainer).
class TZRCollection : public TZRNoun {
  ZR_DECLARE_CLASS()

 public:
  virtual std::int32_t Count() const = 0;
  // ListIndexError unless 0 <= index < Count().
  virtual TZRBaseClass* GetItem(std::int32_t index) const = 0;
  virtual void Delete(std::int32_t index) = 0;
  // The index of the first entry that is the very same object, or -1.
  virtual std::int32_t IndexOf(const TZRBaseClass* item) const = 0;
  virtual bool IsMap() const { return false; }
};

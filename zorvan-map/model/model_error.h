#pragma once

#include "zorvan-map/platform/error.h"

// A refusal of the model itself; its message begins with the class and the
// operation that refused.
class ModelError : public platform::Error {
 public:
  using platform::Error::Error;
};

// A record whose class name is not the one being read, or that holds an object
// where the reader cannot take one.
class FormatError : public ModelError {
 public:
  FormatError() : ModelError("TZRBaseClass.Unserialize: Неправильный формат файла (потока)") {}
};

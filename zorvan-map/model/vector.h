#pragma once

#include <cstdint>
#include <vector>

#include "zorvan-map/model/base_class.h"

// A fixed-length vector of doubles, all 0.0 when made. Its record is the
// header alone: the components are never written.
class TZRVector : public TZRBaseClass {
  ZR_DECLARE_CLASS()

 public:
  TZRVector() = default;
  explicit TZRVector(std::int32_t count);

  std::int32_t Count() const { return static_cast<std::int32_t>(values_.size()); }
  // ListIndexError outside 0 .. Count() - 1.
  double GetValue(std::int32_t index) const;
  void SetValue(std::int32_t index, double value);

 private:
  std::vector<double> values_;
};

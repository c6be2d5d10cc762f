/*
 * Holds doubles behind an index check. Both accessors check before casting to an unsigned type,
 * where -1 would become a huge offset; a negative count makes an empty vector.
 */
#include "zorvan-map/model/vector.h"

#include "zorvan-map/platform/ref_list.h"

ZR_DEFINE_CLASS(TZRVector, &TZRBaseClass::Class(), platform::MakeInstance<TZRVector>, "Вектор")

TZRVector::TZRVector(std::int32_t count) : values_(count > 0 ? count : 0, 0.0) {}

double TZRVector::GetValue(std::int32_t index) const {
  platform::CheckListIndex(index, Count());
  return values_[static_cast<std::size_t>(index)];
}

void TZRVector::SetValue(std::int32_t index, double value) {
  platform::CheckListIndex(index, Count());
  values_[static_cast<std::size_t>(index)] = value;
}

#include "zorvan-map/model/noun.h"

#include "zorvan-map/platform/error.h"

ZR_DEFINE_CLASS(TZRNoun, &TZRBaseClass::Class(), nullptr, nullptr)

void TZRNoun::Tick() {
  throw platform::AbstractError();
}

/*
 * A noun has no factory, and Tick throws unless a subclass overrides it.
 */
#include "model/noun.h"

#include "platform/error.h"

ZR_DEFINE_CLASS(TZRNoun, &TZRBaseClass::Class(), nullptr, nullptr)

void TZRNoun::Tick() {
  throw platform::AbstractError();
}

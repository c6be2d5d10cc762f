/*
 * Registers the collection class as a descendant of TZRNoun, without a factory.
 */
#include "zorvan-map/model/collection.h"

ZR_DEFINE_CLASS(TZRCollection, &TZRNoun::Class(), nullptr, nullptr)

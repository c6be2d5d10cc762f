/*
 * Ties the play clock's runtime class to that of TZRPlatform.
 */
#include "zorvan-map/play/play_clock.h"

ZR_DEFINE_CLASS(TZRPlayClock, &TZRPlatform::Class(), nullptr, nullptr)

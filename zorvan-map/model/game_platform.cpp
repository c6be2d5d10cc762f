/*
 * Drives the game clock: a Tick runs its steps over the children, then moves the game time on
 * once.
 */
#include "zorvan-map/model/game_platform.h"

#include "zorvan-map/platform/numbers.h"
#include "zorvan-map/platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRPlatform, &TZRContainer::Class(), platform::MakeInstance<TZRPlatform>,
                "Платформа игры")

void TZRPlatform::Tick() {
  for (std::int32_t step = 0; step < steps_per_tick_; ++step) {
    BeforeStep();
    TZRContainer::Tick();
    AfterStep();
  }
  // With 24 steps of 3600 seconds this is 86400, which adds one day. Since it comes after the
  // loop, children see the time as it stood before the tick.
  const std::int32_t seconds = platform::WrapMul(steps_per_tick_, seconds_per_step_);
  game_time_ = static_cast<double>(static_cast<long double>(game_time_) +
                                   static_cast<long double>(seconds) / 86400.0L);
}

void TZRPlatform::Serialize(platform::Stream& stream) const {
  TZRContainer::Serialize(stream);
  platform::WriteDouble(stream, game_time_);
  platform::WriteInt32(stream, seconds_per_step_);
  platform::WriteInt32(stream, steps_per_tick_);
}

void TZRPlatform::Unserialize(platform::Stream& stream) {
  TZRContainer::Unserialize(stream);
  platform::ReadDouble(stream, game_time_);
  // Seconds come before steps, as Serialize writes them, not in the order of the fields.
  platform::ReadInt32(stream, seconds_per_step_);
  platform::ReadInt32(stream, steps_per_tick_);
}

#pragma once

#include <cstdint>

#include "zorvan-map/model/container.h"

// The top of a running game: one Tick performs StepsPerTick steps, each
// ticking every child, and advances the game time, kept in days.
class TZRPlatform : public TZRContainer {
  ZR_DECLARE_CLASS()

 public:
  void Tick() override;
  virtual void BeforeStep() {}
  virtual void AfterStep() {}

  double GameTime() const { return game_time_; }
  void SetGameTime(double days) { game_time_ = days; }
  std::int32_t StepsPerTick() const { return steps_per_tick_; }
  void SetStepsPerTick(std::int32_t steps) { steps_per_tick_ = steps; }
  std::int32_t SecondsPerStep() const { return seconds_per_step_; }
  void SetSecondsPerStep(std::int32_t seconds) { seconds_per_step_ = seconds; }

  // The container record, then the game time, the seconds and the steps.
  void Serialize(platform::Stream& stream) const override;
  void Unserialize(platform::Stream& stream) override;

 private:
  double game_time_ = 0.0;
  std::int32_t steps_per_tick_ = 0;
  std::int32_t seconds_per_step_ = 0;
};

#pragma once

#include <string>
#include <vector>

#include "zorvan-map/model/game_object.h"
#include "zorvan-map/platform/stream_atoms.h"

namespace testing_support {

// A registrable game object that logs its ticks and its destruction, with
// one int32 of its own in its record.
class TZRTracked : public TZRObject {
  ZR_DECLARE_CLASS()

 public:
  ~TZRTracked() override {
    if (log != nullptr) log->push_back("free " + name);
  }
  void Tick() override {
    TZRObject::Tick();
    if (log != nullptr) log->push_back("tick " + name);
  }
  void Serialize(platform::Stream& stream) const override {
    TZRObject::Serialize(stream);
    platform::WriteInt32(stream, value);
  }
  void Unserialize(platform::Stream& stream) override {
    TZRObject::Unserialize(stream);
    platform::ReadInt32(stream, value);
  }

  std::string name;
  std::vector<std::string>* log = nullptr;
  std::int32_t value = 0;
};

inline std::unique_ptr<TZRTracked> Tracked(std::string name, std::vector<std::string>* log) {
  auto object = std::make_unique<TZRTracked>();
  object->name = std::move(name);
  object->log = log;
  return object;
}

// Registers the model's container and platform and the test classes.
void RegisterTestClasses();

}  // namespace testing_support

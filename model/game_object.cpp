/*
 * Runs a game object's part of a tick, its actions first and then its enabled handlers, and
 * delivers messages to other objects, whose class must override Receive.
 */
#include "model/game_object.h"

#include "platform/error.h"

ZR_DEFINE_CLASS(TZRObject, &TZRNoun::Class(), nullptr, nullptr)

TZRObject::~TZRObject() {
  for (auto& action : tick_actions_) action.reset();
  for (auto& handler : tick_handlers_) handler.reset();
}

void TZRObject::Tick() {
  const std::size_t actions = tick_actions_.size();
  // Actions added by a running action wait for the next tick.
  for (std::size_t i = 0; i < actions && i < tick_actions_.size(); ++i) {
    TZRTickAction& action = *tick_actions_[i];
    action.Run(*this);
    // Counted after Run, so a run that throws is not counted.
    ++action.RunCount;
  }
  const std::size_t handlers = tick_handlers_.size();
  for (std::size_t i = 0; i < handlers && i < tick_handlers_.size(); ++i) {
    if (tick_handlers_[i]->Enabled != 0) tick_handlers_[i]->Run();
  }
}

std::int32_t TZRObject::SendTo(TZRObject& receiver, TZRMessage& message) {
  message.Sender = this;
  return receiver.Receive(message);
}

std::int32_t TZRObject::Receive(TZRMessage&) {
  throw platform::AbstractError();
}

std::string TZRObject::GetDetails() const {
  return "Игровой объект";
}

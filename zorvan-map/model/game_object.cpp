/*
 * Gives a game object its work on each tick and its way of passing messages. The tick lists live
 * in an Extras made on the first OwnExtras call; until then Tick returns at once. SendTo stamps
 * the sender and returns what the receiver's Receive answers, which throws unless a descendant
 * overrides it.
 */
#include "zorvan-map/model/game_object.h"

#include "zorvan-map/platform/error.h"

ZR_DEFINE_CLASS(TZRObject, &TZRNoun::Class(), nullptr, nullptr)

void TZRObject::FreeTickLists() {
  Extras& extras = *MadeExtras();
  // Reset one by one, since a vector does not promise the order in which it destroys its elements.
  for (auto& action : extras.actions) action.reset();
  for (auto& handler : extras.handlers) handler.reset();
}

void TZRObject::Tick() {
  Extras* extras = MadeExtras();
  if (extras == nullptr) return;
  const std::vector<std::unique_ptr<TZRTickAction>>& tick_actions = extras->actions;
  const std::size_t actions = tick_actions.size();
  // The second bound ends the loop early if a Run shortens the list.
  for (std::size_t i = 0; i < actions && i < tick_actions.size(); ++i) {
    TZRTickAction& action = *tick_actions[i];
    action.Run(*this);
    // Written after Run, so an action must not free itself there.
    ++action.RunCount;
  }
  const std::vector<std::unique_ptr<TZRTickHandler>>& tick_handlers = extras->handlers;
  const std::size_t handlers = tick_handlers.size();
  for (std::size_t i = 0; i < handlers && i < tick_handlers.size(); ++i) {
    if (tick_handlers[i]->Enabled != 0) tick_handlers[i]->Run();
  }
}

std::unique_ptr<TZRObject::Extras> TZRObject::MakeExtras() const {
  return std::make_unique<Extras>();
}

TZRObject::Extras& TZRObject::OwnExtras() {
  if (MadeExtras() == nullptr) KeepApart(MakeExtras());
  return *MadeExtras();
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

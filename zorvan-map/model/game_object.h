#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zorvan-map/model/noun.h"

class TZRObject;

// Work a game object runs on every tick; the object counts the runs.
class TZRTickAction {
 public:
  virtual ~TZRTickAction() = default;
  virtual void Run(TZRObject& object) = 0;
  std::int32_t RunCount = 0;
};

// A hook a game object calls on every tick while it is enabled.
class TZRTickHandler {
 public:
  virtual ~TZRTickHandler() = default;
  virtual void Run() = 0;
  std::uint8_t Enabled = 1;
};

// A message between game objects; games derive their own contents.
class TZRMessage {
 public:
  virtual ~TZRMessage() = default;
  TZRObject* Sender = nullptr;
};

// Anything that takes part in the game: owns the tick lists, passes messages
// and describes itself for lists.
class TZRObject : public TZRNoun {
  ZR_DECLARE_CLASS()

 public:
  TZRObject() = default;
  // Frees the tick actions, then the tick handlers, each in list order.
  ~TZRObject() override {
    if (MadeExtras() != nullptr) FreeTickLists();
  }

  // Runs every tick action, then every enabled tick handler; items added
  // during the pass run from the next pass on.
  void Tick() override;
  // Sets the message's sender to this object and answers the receiver's answer.
  virtual std::int32_t SendTo(TZRObject& receiver, TZRMessage& message);
  // Abstract here; no model class takes messages.
  virtual std::int32_t Receive(TZRMessage& message);
  // A short description for lists and window texts.
  virtual std::string GetDetails() const;

  std::vector<std::unique_ptr<TZRTickAction>>& TickActions() { return OwnExtras().actions; }
  std::vector<std::unique_ptr<TZRTickHandler>>& TickHandlers() { return OwnExtras().handlers; }

 protected:
  // What few objects have, kept apart and made when first needed, so that
  // the many objects that never have it stay small: the tick lists here.
  // A descendant with fields of that kind keeps them in an Extras of its
  // own, derived from its parent's, which its MakeExtras makes.
  struct Extras : KeptApart {
    std::vector<std::unique_ptr<TZRTickAction>> actions;
    std::vector<std::unique_ptr<TZRTickHandler>> handlers;
  };
  virtual std::unique_ptr<Extras> MakeExtras() const;
  Extras& OwnExtras();
  // nullptr until made.
  Extras* MadeExtras() const { return static_cast<Extras*>(Apart()); }

 private:
  void FreeTickLists();
};

#pragma once

#include <cstdint>

#include "zorvan-map/model/game_object.h"
#include "zorvan-map/walls/side.h"

// A part of a game object, kept in that object's parts container.
class TZRPartOfObject : public TZRObject {
  ZR_DECLARE_CLASS()
};

// A part that lies on one or more sides of a wall.
class TZRPartOfWall : public TZRPartOfObject {
  ZR_DECLARE_CLASS()

 public:
  TZRSides Sides() const { return sides_; }
  virtual void SetSides(TZRSides value) = 0;
  // Whether the part lets a unit through the side.
  virtual bool CanPass(TZRSide side) const = 0;

  // The header, then the sides byte; records of version 2 or lower hold no
  // sides.
  void Serialize(platform::Stream& stream) const override;
  void Unserialize(platform::Stream& stream) override;

 protected:
  void StoreSides(TZRSides value) { sides_ = value; }

 private:
  TZRSides sides_;
};

// A wall part that is open or closed.
class TZRAbstractDoor : public TZRPartOfWall {
  ZR_DECLARE_CLASS()

 public:
  // A stored byte other than 0 counts as closed, whatever its value.
  bool Closed() const { return closed_ != 0; }
  // The state byte as held: a file may carry any non-zero byte for closed.
  std::uint8_t ClosedByte() const { return closed_; }
  virtual void SetClosed(bool value) = 0;

  // The wall part's record, then the state as 0 or 1; records of version 2
  // or lower hold no state.
  void Serialize(platform::Stream& stream) const override;
  void Unserialize(platform::Stream& stream) override;

 protected:
  void StoreClosed(bool value) { closed_ = value ? 1 : 0; }

 private:
  std::uint8_t closed_ = 0;
};

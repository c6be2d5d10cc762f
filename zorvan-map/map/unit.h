#pragma once

#include <cstdint>
#include <memory>

#include "zorvan-map/map/draw_map_object.h"
#include "zorvan-map/model/vector.h"

// The moving object of the game: advances its exact position by its velocity
// on every tick and moves its whole-number location along once the position
// has run at least one location ahead of it. Draw stays abstract; games
// derive their own units and draw them.
class TZRUnit : public TZRDrawMapObject {
  ZR_DECLARE_CLASS()

 public:
  double VelocityX() const { return velocity_x_; }
  double VelocityY() const { return velocity_y_; }
  double PositionX() const { return position_x_; }
  double PositionY() const { return position_y_; }
  bool RedrawOnLocationChange() const { return redraw_on_location_change_; }

  virtual void SetVelocityX(double velocity) { velocity_x_ = velocity; }
  virtual void SetVelocityY(double velocity) { velocity_y_ = velocity; }
  // Places the unit exactly, as a record does: the location stays, nothing
  // repaints. Games and converters that place units use it.
  void SetPositionX(double position) { position_x_ = position; }
  void SetPositionY(double position) { position_y_ = position; }
  // When set, a tick repaints the map only if the location changed.
  virtual void SetRedrawOnLocationChange(bool value);
  // A new two-component vector owned by the caller.
  virtual std::unique_ptr<TZRVector> GetVelocity() const;

  // The drawable object's move, then the exact position becomes the column,
  // dropping any fraction even when the column is the current one.
  void SetX(std::int32_t column) override;
  void SetY(std::int32_t row) override;

  void Tick() override;
  // Whether a corner of the rectangle lies in the unit's closed rectangle
  // from (X, Y) to (X + Width, Y + Height).
  bool HitTest(double x, double y, double width, double height) const override;
  bool IsUnit() const override { return true; }
  // Multiplies `allowed`, component by component, by the blocking vectors
  // that the objects other than units on the locations the unit's rectangle
  // touches give for the `intended` velocity: what a game's tick lets the
  // unit move by.
  void MultiplyByBlocking(const TZRVector& intended, TZRVector& allowed) const;
  // The same on a map the unit walks without standing on it, each object
  // answering through what stands in for it.
  void MultiplyByBlocking(const TZRMap& map, const TZRStandIn& stand_in, const TZRVector& intended,
                          TZRVector& allowed) const;

  // The located object's record, then velocity and exact position.
  void Serialize(platform::Stream& stream) const override;
  void Unserialize(platform::Stream& stream) override;

 private:
  void RedrawMap() const;

  double velocity_x_ = 0.0;
  double velocity_y_ = 0.0;
  double position_x_ = 0.0;
  double position_y_ = 0.0;
  bool redraw_on_location_change_ = false;
};

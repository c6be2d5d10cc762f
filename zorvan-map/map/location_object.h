#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "zorvan-map/model/game_object.h"
#include "zorvan-map/model/vector.h"
#include "zorvan-map/platform/image.h"

class TZRAxesSystem;
class TZRLocationObject;
class TZRMap;
class TZRUnit;

// What stands in for an object of a map where it is drawn or asked about:
// the object itself, or one that a caller keeps in its place, such as a play
// session's copy of a wall whose doors it opened.
using TZRStandIn = std::function<const TZRLocationObject&(const TZRLocationObject&)>;
// The stand-in where none is kept: every object stands for itself.
inline const TZRLocationObject& ObjectItself(const TZRLocationObject& object) {
  return object;
}

// How far beyond its location an object's drawing may reach: `locations`
// location sizes plus `map_units` map pixels along each axis, and then
// `pixels` pixels of the image along each axis. An object that answers a
// reach draws nothing outside it, and does not fail to draw when every point
// of it lies well inside the range the axes system can place on the image.
struct TZRDrawReach {
  double locations;
  std::int32_t map_units;
  std::int32_t pixels;
};

// A game object standing at one location (column X, row Y) of a map. Width
// and Height, in locations, describe the rectangle a moving object covers;
// they are not written in records, and are kept among the extras (see
// TZRObject), since most objects never have theirs set.
class TZRLocationObject : public TZRObject {
  ZR_DECLARE_CLASS()

 public:
  std::int32_t X() const { return x_; }
  std::int32_t Y() const { return y_; }
  double Width() const;
  double Height() const;
  void SetWidth(double width);
  void SetHeight(double height);

  // Abstract here; drawable objects move with the map's bounds test.
  virtual void SetX(std::int32_t column);
  virtual void SetY(std::int32_t row);
  // Paints this object, and only it, onto the image through the axes system.
  virtual void Draw(platform::Image& image, std::int32_t location_size,
                    const TZRAxesSystem& axes) const;
  // Nothing here: the object may draw anywhere, so every repaint draws it.
  // The answer stays the same for as long as the object stands on a map.
  virtual std::optional<TZRDrawReach> DrawReach() const { return std::nullopt; }
  virtual bool HitTest(double x, double y, double width, double height) const;
  virtual bool IsUnit() const { return false; }
  // A new vector, owned by the caller, of factors for the movement's components.
  virtual std::unique_ptr<TZRVector> GetBlockingVector(const TZRVector& velocity,
                                                       const TZRUnit& unit) const;

  // The header, then X and Y, read whatever the version; the map holding the
  // object learns where it stands now.
  void Serialize(platform::Stream& stream) const override;
  void Unserialize(platform::Stream& stream) override;

  // The map holding this object, or nullptr when it stands on none.
  TZRMap* OwnerMap() const;

 protected:
  struct Extras : TZRObject::Extras {
    double width = 1.0;
    double height = 1.0;
  };
  std::unique_ptr<TZRObject::Extras> MakeExtras() const override;

  // Direct writes, without any test or repaint; the map holding the object
  // learns where it stands now.
  void StoreX(std::int32_t column);
  void StoreY(std::int32_t row);

 private:
  // The map holding the object, if any, learns that it moved.
  void Moved(std::int32_t from_x, std::int32_t from_y) {
    if ((from_x != x_ || from_y != y_) && Owner() != nullptr) TellMap(from_x, from_y);
  }
  void TellMap(std::int32_t from_x, std::int32_t from_y);

  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
};

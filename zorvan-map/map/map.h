#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/map/location_index.h"
#include "zorvan-map/map/location_object.h"
#include "zorvan-map/model/container.h"
#include "zorvan-map/model/pointer_collection.h"
#include "zorvan-map/platform/image.h"

// The document: a grid of locations holding located objects, with inclusive
// upper limits MaxX and MaxY, the edge of a location in map pixels, and the
// axes system and image it repaints itself through. The objects are indexed
// by location, so that location queries and repaints cost what they show
// rather than what the map holds.
class TZRMap : public TZRContainer {
  ZR_DECLARE_CLASS()

 public:
  // While one lives, a repaint of the map that cannot fail waits, and the
  // map is repainted once when the outermost one ends if any repaint waited;
  // one that might fail runs at once, as without it. The picture at the end
  // is the one repainting after every change gives. Editor commands open
  // one, the way Qt's setUpdatesEnabled works; games calling the map get a
  // repaint at every change, as ever.
  class RepaintScope {
   public:
    explicit RepaintScope(TZRMap& map);
    RepaintScope(const RepaintScope&) = delete;
    RepaintScope& operator=(const RepaintScope&) = delete;
    // The waiting repaint; should it fail while the scope ends by another
    // exception, that exception goes on and the repaint's error is dropped.
    ~RepaintScope() noexcept(false);

   private:
    TZRMap& map_;
    int exceptions_;
  };

  TZRMap() = default;
  ~TZRMap() override;

  std::int32_t MaxX() const { return max_x_; }
  std::int32_t MaxY() const { return max_y_; }
  std::int32_t LocationSize() const { return location_size_; }
  TZRAxesSystem* AxesSystem() const { return axes_; }
  platform::Image* Image() const { return image_; }

  // Refused, with MaxX unchanged, when an object stands beyond the column.
  void SetMaxX(std::int32_t column);
  void SetMaxY(std::int32_t row);
  // Puts back limits the map had, as undoing an edit does: objects may stand
  // beyond them, as they could then.
  void RestoreLimits(std::int32_t max_x, std::int32_t max_y);
  bool HasObjectsBeyondX(std::int32_t column) const;
  bool HasObjectsBeyondY(std::int32_t row) const;
  // These repaint when the value changes.
  void SetLocationSize(std::int32_t size);
  // The map refers to the axes system without owning it.
  void SetAxesSystem(TZRAxesSystem* axes);
  // The map takes the axes system and owns it, as it owns one it makes while
  // reading.
  void AdoptAxesSystem(std::unique_ptr<TZRAxesSystem> axes);
  void SetImage(platform::Image* image);
  // While set, a repaint leaves out each object whose drawing is abstract
  // (it fails with platform::AbstractError, as a plain TZRUnit's does) and
  // goes on with the next, so that a view can show the rest and mark those
  // itself (see UndrawableObjects). Unset, as games expect, the error ends the
  // repaint.
  void SetSkipsUndrawable(bool skips) { skips_undrawable_ = skips; }
  bool SkipsUndrawable() const { return skips_undrawable_; }

  // Takes the object, numbers it and repaints.
  TZRLocationObject& Add(std::unique_ptr<TZRLocationObject> object);
  // The container's delete, take and insert, then a repaint.
  void Delete(std::int32_t index) override;
  std::vector<std::unique_ptr<TZRNoun>> Take(const std::vector<std::int32_t>& indices) override;
  void Insert(std::vector<Placed> children) override;
  TZRLocationObject* GetItem(std::int32_t index) const override;
  bool IsMap() const override { return true; }

  // New collections, owned by the caller, of the objects at a location in map
  // order; the second only of objects whose own class is named exactly `name`.
  std::unique_ptr<TZRLocationObjectsCollection> GetObjectsAt(std::int32_t x, std::int32_t y) const;
  std::unique_ptr<TZRLocationObjectsCollection> GetObjectsOfClassAt(std::int32_t x, std::int32_t y,
                                                                    std::string_view name) const;

  // Fills the image with the canvas's brush, then draws every object in map
  // order. Without an image nothing happens; without an axes system the
  // objects cannot be placed and are skipped. Objects whose drawing cannot
  // reach the image are skipped too, when that is sure: each answers how far
  // it draws beyond its location, and every point of each lies well inside
  // what the axes system can place. The picture is the same either way.
  void Redraw();
  // Paints the map as Redraw paints it, on another image through other axes,
  // each object drawn as what stands in for it; the map, its image and its
  // axes stay as they are. A stand-in lies where its object lies and draws
  // no farther beyond it. Answers the objects left out as undrawable
  // (SetSkipsUndrawable): every paint draws the objects that answer no
  // reach, the only ones whose drawing may be abstract, so these are all
  // such objects of the map.
  std::vector<const TZRLocationObject*> PaintOn(platform::Image& image, const TZRAxesSystem& axes,
                                                const TZRStandIn& stand_in) const;
  // The same with every object drawn as itself.
  std::vector<const TZRLocationObject*> PaintOn(platform::Image& image,
                                                const TZRAxesSystem& axes) const;
  // Draws the object over what the image shows, after any repaint that
  // waits.
  void DrawOver(const TZRLocationObject& object);
  // Told by a located object on the map that it moved from (from_x, from_y)
  // to where it stands now.
  void ObjectMoved(TZRLocationObject& object, std::int32_t from_x, std::int32_t from_y);

  // The container record, then MaxX, MaxY, LocationSize and the axes record.
  // A map without an axes system cannot be written whole and refuses.
  void Serialize(platform::Stream& stream) const override;
  // Versions below 2 hold no location size and no axes record. A map without
  // an axes system makes one of its own, which it owns.
  void Unserialize(platform::Stream& stream) override;

 protected:
  bool AcceptsChild(const platform::ClassDescriptor& child_class) const override;
  void ChildPlaced(TZRNoun& child, std::int32_t slot) override;
  void ChildLeaving(TZRNoun& child, std::int32_t slot) override;
  void ChildrenRenumbered() override;

 private:
  TZRAxesSystem& AxesForReading();
  // Made when first asked for, kept up to date from then on.
  const LocationIndex& Index() const;
  void Paint();
  // Fills the image, then draws the objects that may show through the axes
  // (none without axes), each as its stand-in when there is one, noting those
  // left out as undrawable in `skipped` when given.
  void PaintThrough(platform::Image& image, const TZRAxesSystem* axes, const TZRStandIn* stand_in,
                    std::vector<const TZRLocationObject*>* skipped) const;
  template <class Draw>
  void PaintOnce(const platform::Image& image, const TZRAxesSystem& axes, const Draw& draw) const;
  void DrawObject(platform::Image& image, const TZRAxesSystem& axes,
                  const TZRLocationObject& object,
                  std::vector<const TZRLocationObject*>* skipped) const;
  // The locations whose objects may show on the image through the axes,
  // when skipping the others is sure not to change the picture or hide an
  // error.
  std::optional<LocationIndex::Rect> ShownLocations(const TZRAxesSystem& axes,
                                                    const platform::Image& image) const;
  // The same for objects whose locations span `span` (nothing: none) and
  // that draw as far as `reach` beyond them.
  std::optional<LocationIndex::Rect> ShownLocations(const std::optional<LocationIndex::Rect>& span,
                                                    const TZRDrawReach& reach,
                                                    const TZRAxesSystem& axes,
                                                    const platform::Image& image) const;

  std::int32_t max_x_ = 0;
  std::int32_t max_y_ = 0;
  TZRAxesSystem* axes_ = nullptr;
  std::unique_ptr<TZRAxesSystem> own_axes_;
  std::int32_t location_size_ = 0;
  platform::Image* image_ = nullptr;
  mutable std::unique_ptr<LocationIndex> index_;
  // Whether the map was painted before, without an index.
  mutable bool painted_ = false;
  int repaint_scopes_ = 0;
  bool repaint_waiting_ = false;
  bool skips_undrawable_ = false;
};

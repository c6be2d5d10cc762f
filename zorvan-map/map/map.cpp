#include "zorvan-map/map/map.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "zorvan-map/model/model_error.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRMap, &TZRContainer::Class(), platform::MakeInstance<TZRMap>, "Карта")

namespace {

constexpr long double kLowest = std::numeric_limits<std::int32_t>::min();
constexpr long double kHighest = std::numeric_limits<std::int32_t>::max();

// One axis of the image as the map is drawn on it.
struct Axis {
  long double location_size;
  long double scale;
  long double origin;
  long double pixels;  // of the image along the axis
};

// The locations whose objects, drawing `beyond` map pixels and then `pixels`
// image pixels beyond them, may show on the image along the axis, a location
// more each way, within the 32-bit range and a location beyond it; nothing
// when the axis places no location.
std::optional<std::pair<std::int64_t, std::int64_t>> WindowAlong(const Axis& axis,
                                                                 long double beyond,
                                                                 long double pixels) {
  if (axis.location_size == 0 || !std::isfinite(axis.scale) || axis.scale == 0) return {};
  // The map pixels that land on the image, widened by all the objects may
  // reach, and the locations they belong to.
  const long double margin = pixels + 2;
  const long double from = (-margin - axis.origin) * axis.scale;
  const long double to = (axis.pixels - 1 + margin - axis.origin) * axis.scale;
  const long double t1 = (std::min(from, to) - beyond) / axis.location_size;
  const long double t2 = (std::max(from, to) + beyond) / axis.location_size;
  const long double lowest =
      std::clamp(std::floor(std::min(t1, t2)) - 1, kLowest - 1, kHighest + 1);
  const long double highest =
      std::clamp(std::ceil(std::max(t1, t2)) + 1, kLowest - 1, kHighest + 1);
  return std::pair{static_cast<std::int64_t>(lowest), static_cast<std::int64_t>(highest)};
}

// The locations from `first` to `last` along one axis, with what their objects
// may draw beyond them: `beyond` map pixels and then `pixels` image pixels.
// Answers the locations among them whose objects may show on the image, when
// every point of every object converts to an image pixel without wrapping
// around the 32-bit range and without failing; nothing otherwise.
std::optional<std::pair<std::int64_t, std::int64_t>> ShownAlong(const Axis& axis,
                                                                std::int64_t first,
                                                                std::int64_t last,
                                                                long double beyond,
                                                                long double pixels) {
  const auto window = WindowAlong(axis, beyond, pixels);
  if (!window) return {};
  // Where the objects lie in map pixels: the wall's products stay unwrapped.
  const long double a = first * axis.location_size;
  const long double b = (last + 1) * axis.location_size;
  const long double low = std::min(a, b) - beyond;
  const long double high = std::max(a, b) + beyond;
  if (low < kLowest + 1 || high > kHighest - 1) return {};
  // Where they lie on the image: the quotient is rounded into 32 bits before
  // the origin and the pixels are added, with room for rounding each time.
  const long double first_quotient = std::min(low / axis.scale, high / axis.scale);
  const long double last_quotient = std::max(low / axis.scale, high / axis.scale);
  if (first_quotient - 1 < kLowest || last_quotient + 1 > kHighest) return {};
  if (first_quotient + axis.origin - pixels - 2 < kLowest ||
      last_quotient + axis.origin + pixels + 2 > kHighest) {
    return {};
  }
  return std::pair{std::clamp(window->first, first - 1, last + 1),
                   std::clamp(window->second, first - 1, last + 1)};
}

// The axes of the image as the map is drawn on it.
Axis AxisX(std::int32_t location_size, const TZRAxesSystem& axes, const platform::Image& image) {
  return {static_cast<long double>(location_size), axes.ScaleX(),
          static_cast<long double>(axes.OriginX()), static_cast<long double>(image.Width())};
}

Axis AxisY(std::int32_t location_size, const TZRAxesSystem& axes, const platform::Image& image) {
  return {static_cast<long double>(location_size), axes.ScaleY(),
          static_cast<long double>(axes.OriginY()), static_cast<long double>(image.Height())};
}

// How far objects that answer the reach may draw beyond their locations, in
// map pixels, before the image pixels.
long double Beyond(const TZRDrawReach& reach, std::int32_t location_size) {
  return static_cast<long double>(reach.locations) *
             std::abs(static_cast<long double>(location_size)) +
         reach.map_units;
}

bool Holds(const LocationIndex::Rect& rect, const TZRLocationObject& object) {
  return rect.left <= object.X() && object.X() <= rect.right && rect.bottom <= object.Y() &&
         object.Y() <= rect.top;
}

bool Wider(const TZRDrawReach& reach, const TZRDrawReach& than) {
  return reach.locations > than.locations || reach.map_units > than.map_units ||
         reach.pixels > than.pixels;
}

// Whether every object whose locations span `span` may show, `shown` being
// nothing when any may.
bool HoldsEvery(const std::optional<LocationIndex::Rect>& shown,
                const std::optional<LocationIndex::Rect>& span) {
  return !shown || (span && shown->left <= span->left && span->right <= shown->right &&
                    shown->bottom <= span->bottom && span->top <= shown->top);
}

}  // namespace

TZRMap::RepaintScope::RepaintScope(TZRMap& map)
    : map_(map), exceptions_(std::uncaught_exceptions()) {
  ++map_.repaint_scopes_;
}

TZRMap::RepaintScope::~RepaintScope() noexcept(false) {
  if (--map_.repaint_scopes_ > 0 || !map_.repaint_waiting_) return;
  if (std::uncaught_exceptions() == exceptions_) {
    map_.Paint();
    return;
  }
  try {
    map_.Paint();
  } catch (...) {
    // The exception that ends the scope is the one to report.
  }
}

// Children are freed while the map's own fields are still alive.
TZRMap::~TZRMap() {
  Clear();
}

void TZRMap::SetMaxX(std::int32_t column) {
  if (HasObjectsBeyondX(column)) {
    throw ModelError("TZRMap.SetMaxX - есть локации, выходящие за пределы X=" +
                     std::to_string(column));
  }
  max_x_ = column;
}

void TZRMap::SetMaxY(std::int32_t row) {
  if (HasObjectsBeyondY(row)) {
    throw ModelError("TZRMap.SetMaxY - есть локации, выходящие за пределы Y=" +
                     std::to_string(row));
  }
  max_y_ = row;
}

void TZRMap::RestoreLimits(std::int32_t max_x, std::int32_t max_y) {
  max_x_ = max_x;
  max_y_ = max_y;
}

bool TZRMap::HasObjectsBeyondX(std::int32_t column) const {
  for (std::int32_t slot = 0; slot < Children().SlotCount(); ++slot) {
    const auto* object = static_cast<const TZRLocationObject*>(Children().AtSlot(slot));
    if (object != nullptr && object->X() > column) return true;
  }
  return false;
}

bool TZRMap::HasObjectsBeyondY(std::int32_t row) const {
  for (std::int32_t slot = 0; slot < Children().SlotCount(); ++slot) {
    const auto* object = static_cast<const TZRLocationObject*>(Children().AtSlot(slot));
    if (object != nullptr && object->Y() > row) return true;
  }
  return false;
}

void TZRMap::SetLocationSize(std::int32_t size) {
  if (size == location_size_) return;
  location_size_ = size;
  Redraw();
}

void TZRMap::SetAxesSystem(TZRAxesSystem* axes) {
  if (axes == axes_) return;
  axes_ = axes;
  if (own_axes_ && own_axes_.get() != axes) own_axes_.reset();
  Redraw();
}

void TZRMap::AdoptAxesSystem(std::unique_ptr<TZRAxesSystem> axes) {
  TZRAxesSystem* adopted = axes.get();
  own_axes_ = std::move(axes);
  axes_ = nullptr;
  SetAxesSystem(adopted);
}

// A repaint waiting for the old image is done on it first.
void TZRMap::SetImage(platform::Image* image) {
  if (image == image_) return;
  if (repaint_waiting_) Paint();
  image_ = image;
  Redraw();
}

TZRLocationObject& TZRMap::Add(std::unique_ptr<TZRLocationObject> object) {
  auto& added = static_cast<TZRLocationObject&>(TZRContainer::Add(std::move(object)));
  Redraw();
  return added;
}

void TZRMap::Delete(std::int32_t index) {
  TZRContainer::Delete(index);
  Redraw();
}

std::vector<std::unique_ptr<TZRNoun>> TZRMap::Take(const std::vector<std::int32_t>& indices) {
  std::vector<std::unique_ptr<TZRNoun>> taken = TZRContainer::Take(indices);
  Redraw();
  return taken;
}

void TZRMap::Insert(std::vector<Placed> children) {
  TZRContainer::Insert(std::move(children));
  Redraw();
}

TZRLocationObject* TZRMap::GetItem(std::int32_t index) const {
  return static_cast<TZRLocationObject*>(TZRContainer::GetItem(index));
}

std::unique_ptr<TZRLocationObjectsCollection> TZRMap::GetObjectsAt(std::int32_t x,
                                                                   std::int32_t y) const {
  auto found = std::make_unique<TZRLocationObjectsCollection>();
  Index().ForEachAt(x, y, [&](TZRLocationObject* object) { found->Add(object); });
  return found;
}

std::unique_ptr<TZRLocationObjectsCollection> TZRMap::GetObjectsOfClassAt(
    std::int32_t x, std::int32_t y, std::string_view name) const {
  auto found = std::make_unique<TZRLocationObjectsCollection>();
  Index().ForEachAt(x, y, [&](TZRLocationObject* object) {
    if (name == object->ClassName()) found->Add(object);
  });
  return found;
}

// Inside a repaint scope a repaint that cannot fail waits for its end.
void TZRMap::Redraw() {
  if (image_ == nullptr) return;
  if (repaint_scopes_ > 0 &&
      (axes_ == nullptr || (ShownLocations(*axes_, *image_) && Index().Unbounded().empty()))) {
    repaint_waiting_ = true;
    return;
  }
  Paint();
}

std::vector<const TZRLocationObject*> TZRMap::PaintOn(platform::Image& image,
                                                      const TZRAxesSystem& axes,
                                                      const TZRStandIn& stand_in) const {
  std::vector<const TZRLocationObject*> skipped;
  PaintThrough(image, &axes, &stand_in, &skipped);
  return skipped;
}

std::vector<const TZRLocationObject*> TZRMap::PaintOn(platform::Image& image,
                                                      const TZRAxesSystem& axes) const {
  std::vector<const TZRLocationObject*> skipped;
  PaintThrough(image, &axes, nullptr, &skipped);
  return skipped;
}

void TZRMap::DrawOver(const TZRLocationObject& object) {
  if (image_ == nullptr || axes_ == nullptr) return;
  if (repaint_waiting_) Paint();
  DrawObject(*image_, *axes_, object, nullptr);
}

void TZRMap::ObjectMoved(TZRLocationObject& object, std::int32_t from_x, std::int32_t from_y) {
  if (index_) index_->Move(object, from_x, from_y);
}

void TZRMap::Paint() {
  repaint_waiting_ = false;
  PaintThrough(*image_, axes_, nullptr, nullptr);
}

void TZRMap::PaintThrough(platform::Image& image, const TZRAxesSystem* axes,
                          const TZRStandIn* stand_in,
                          std::vector<const TZRLocationObject*>* skipped) const {
  image.GetCanvas().FillRect(0, 0, image.Width(), image.Height());
  if (axes == nullptr) return;
  const auto draw = [&](const TZRLocationObject& object) {
    DrawObject(image, *axes, stand_in != nullptr ? (*stand_in)(object) : object, skipped);
  };
  const auto draw_every = [&] {
    Children().ForEachChild([&](const TZRNoun& child, std::int32_t) {
      draw(static_cast<const TZRLocationObject&>(child));
    });
  };
  if (!index_ && !painted_) {
    painted_ = true;
    PaintOnce(image, *axes, draw);
    return;
  }
  const std::optional<LocationIndex::Rect> shown = ShownLocations(*axes, image);
  if (HoldsEvery(shown, Index().Span())) {
    draw_every();
    return;
  }
  // The objects that may show, and those that may draw anywhere, in map
  // order.
  std::vector<LocationIndex::Entry> drawn = Index().Unbounded();
  Index().CollectWithin(*shown, drawn);
  const auto by_slot = [](const LocationIndex::Entry& a, const LocationIndex::Entry& b) {
    return a.slot < b.slot;
  };
  std::sort(drawn.begin(), drawn.end(), by_slot);
  drawn.erase(std::unique(drawn.begin(), drawn.end(),
                          [](const LocationIndex::Entry& a, const LocationIndex::Entry& b) {
                            return a.slot == b.slot;
                          }),
              drawn.end());
  for (const LocationIndex::Entry& entry : drawn) draw(*entry.object);
}

// A map painted once, as zrmtool render paints one, needs no location index:
// one pass over the objects finds where they lie and how far they may draw,
// as the index would tell, and keeps aside, in map order, those that may
// draw anywhere and those that may show if every object draws as far as the
// first that answers a reach. Those are drawn, unless the others draw
// farther; then a second pass draws what may show. A map painted again makes
// the index.
template <class Draw>
void TZRMap::PaintOnce(const platform::Image& image, const TZRAxesSystem& axes,
                       const Draw& draw) const {
  std::optional<LocationIndex::Rect> span;
  std::optional<TZRDrawReach> reach;
  bool widened = false;
  std::optional<LocationIndex::Rect> window;
  std::vector<const TZRLocationObject*> kept;
  Children().ForEachChild([&](const TZRNoun& child, std::int32_t) {
    const auto& object = static_cast<const TZRLocationObject&>(child);
    const std::int64_t x = object.X();
    const std::int64_t y = object.Y();
    span = span ? LocationIndex::Rect{std::min(span->left, x), std::max(span->right, x),
                                      std::min(span->bottom, y), std::max(span->top, y)}
                : LocationIndex::Rect{x, x, y, y};
    const std::optional<TZRDrawReach> own = object.DrawReach();
    if (!own) {
      kept.push_back(&object);
      return;
    }
    if (!reach) {
      reach = own;
      const long double beyond = Beyond(*reach, location_size_);
      const auto columns = WindowAlong(AxisX(location_size_, axes, image), beyond, reach->pixels);
      const auto rows = WindowAlong(AxisY(location_size_, axes, image), beyond, reach->pixels);
      if (columns && rows) {
        window = LocationIndex::Rect{columns->first, columns->second, rows->first, rows->second};
      }
    } else if (Wider(*own, *reach)) {
      reach = TZRDrawReach{std::max(reach->locations, own->locations),
                           std::max(reach->map_units, own->map_units),
                           std::max(reach->pixels, own->pixels)};
      widened = true;
    }
    if (window && Holds(*window, object)) kept.push_back(&object);
  });
  const std::optional<LocationIndex::Rect> shown =
      ShownLocations(span, reach.value_or(TZRDrawReach{0.0, 0, 0}), axes, image);
  const bool every = HoldsEvery(shown, span);
  if (every || widened) {
    Children().ForEachChild([&](const TZRNoun& child, std::int32_t) {
      const auto& object = static_cast<const TZRLocationObject&>(child);
      if (every || !object.DrawReach() || Holds(*shown, object)) draw(object);
    });
    return;
  }
  for (const TZRLocationObject* object : kept) {
    if (!object->DrawReach() || Holds(*shown, *object)) draw(*object);
  }
}

void TZRMap::DrawObject(platform::Image& image, const TZRAxesSystem& axes,
                        const TZRLocationObject& object,
                        std::vector<const TZRLocationObject*>* skipped) const {
  if (!skips_undrawable_) {
    object.Draw(image, location_size_, axes);
    return;
  }
  try {
    object.Draw(image, location_size_, axes);
  } catch (const platform::AbstractError&) {
    // The view marks it.
    if (skipped != nullptr) skipped->push_back(&object);
  }
}

std::optional<LocationIndex::Rect> TZRMap::ShownLocations(const TZRAxesSystem& axes,
                                                          const platform::Image& image) const {
  return ShownLocations(Index().Span(), Index().Reach(), axes, image);
}

std::optional<LocationIndex::Rect> TZRMap::ShownLocations(
    const std::optional<LocationIndex::Rect>& span, const TZRDrawReach& reach,
    const TZRAxesSystem& axes, const platform::Image& image) const {
  if (!span) return LocationIndex::Rect{0, -1, 0, -1};
  const long double beyond = Beyond(reach, location_size_);
  const auto columns =
      ShownAlong(AxisX(location_size_, axes, image), span->left, span->right, beyond, reach.pixels);
  const auto rows =
      ShownAlong(AxisY(location_size_, axes, image), span->bottom, span->top, beyond, reach.pixels);
  if (!columns || !rows) return std::nullopt;
  return LocationIndex::Rect{columns->first, columns->second, rows->first, rows->second};
}

const LocationIndex& TZRMap::Index() const {
  if (!index_) {
    index_ = std::make_unique<LocationIndex>();
    Children().ForEachChild([this](TZRNoun& child, std::int32_t slot) {
      index_->Add(static_cast<TZRLocationObject&>(child), slot);
    });
  }
  return *index_;
}

void TZRMap::Serialize(platform::Stream& stream) const {
  if (axes_ == nullptr) {
    throw ModelError("TZRMap.Serialize: у карты нет координатной системы");
  }
  TZRContainer::Serialize(stream);
  platform::WriteInt32(stream, max_x_);
  platform::WriteInt32(stream, max_y_);
  platform::WriteInt32(stream, location_size_);
  axes_->Serialize(stream);
}

void TZRMap::Unserialize(platform::Stream& stream) {
  TZRContainer::Unserialize(stream);
  platform::ReadInt32(stream, max_x_);
  platform::ReadInt32(stream, max_y_);
  if (Version() >= 2) {
    platform::ReadInt32(stream, location_size_);
    AxesForReading().Unserialize(stream);
  } else {
    location_size_ = 1;
    AxesForReading();
  }
}

TZRAxesSystem& TZRMap::AxesForReading() {
  if (axes_ == nullptr) {
    own_axes_ = std::make_unique<TZRAxesSystem>();
    axes_ = own_axes_.get();
  }
  return *axes_;
}

bool TZRMap::AcceptsChild(const platform::ClassDescriptor& child_class) const {
  return child_class.InheritsFrom(TZRLocationObject::Class());
}

void TZRMap::ChildPlaced(TZRNoun& child, std::int32_t slot) {
  if (index_) index_->Add(static_cast<TZRLocationObject&>(child), slot);
}

void TZRMap::ChildLeaving(TZRNoun& child, std::int32_t) {
  if (!index_) return;
  const auto& object = static_cast<const TZRLocationObject&>(child);
  index_->Remove(object);
}

void TZRMap::ChildrenRenumbered() {
  index_.reset();
}

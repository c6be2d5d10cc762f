// A repaint skips the objects that cannot show. Painted on the editor's
// QImage canvas, every random map and view must give the very picture, and
// the very error, that drawing every object in map order gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "qtimage/qimage_canvas.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/map/undrawable_objects.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/registration.h"
#include "zorvan-map/walls/wall.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A unit of a game's own that draws a line from its location to the middle of
// the image, wherever it stands: it answers no reach.
class TZRBeacon : public TZRUnit {
  ZR_DECLARE_CLASS()

 public:
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override {
    platform::Canvas& canvas = image.GetCanvas();
    canvas.MoveTo(axes.MapToScreenX(static_cast<double>(X()) * location_size),
                  axes.MapToScreenY(static_cast<double>(Y()) * location_size));
    canvas.LineTo(image.Width() / 2, image.Height() / 2);
  }
};

ZR_DEFINE_CLASS(TZRBeacon, &TZRUnit::Class(), platform::MakeInstance<TZRBeacon>, nullptr)

// A wall of a game's own that also draws a line from its lower left corner
// to three locations beyond its own to the right: it reaches farther than a
// plain wall.
class TZRLongWall : public TZRWall {
  ZR_DECLARE_CLASS()

 public:
  void Draw(platform::Image& image, std::int32_t location_size,
            const TZRAxesSystem& axes) const override {
    TZRWall::Draw(image, location_size, axes);
    const double x = static_cast<double>(X()) * location_size;
    const double y = static_cast<double>(Y()) * location_size;
    image.GetCanvas().MoveTo(axes.MapToScreenX(x), axes.MapToScreenY(y));
    image.GetCanvas().LineTo(axes.MapToScreenX(x + 4.0 * location_size), axes.MapToScreenY(y));
  }
  std::optional<TZRDrawReach> DrawReach() const override {
    TZRDrawReach reach = *TZRWall::DrawReach();
    reach.locations = 3.0;
    return reach;
  }
};

ZR_DEFINE_CLASS(TZRLongWall, &TZRWall::Class(), platform::MakeInstance<TZRLongWall>, nullptr)

// What painting left: the picture and the error, if there was one.
struct Painted {
  QImage picture;
  std::string error;
};

// The plain repaint: the image filled, then every object drawn in map order.
Painted EveryObject(const TZRMap& map, int width, int height) {
  qtimage::QImageCanvas image(width, height);
  image.FillRect(0, 0, width, height);
  Painted painted;
  try {
    for (std::int32_t i = 0; i < map.Count(); ++i) {
      map.GetItem(i)->Draw(image, map.LocationSize(), *map.AxesSystem());
    }
  } catch (const std::exception& e) {
    painted.error = e.what();
  }
  painted.picture = image.Picture();
  return painted;
}

Painted Redrawn(TZRMap& map, int width, int height) {
  qtimage::QImageCanvas image(width, height);
  Painted painted;
  try {
    map.SetImage(&image);
  } catch (const std::exception& e) {
    painted.error = e.what();
  }
  map.SetImage(nullptr);
  painted.picture = image.Picture();
  return painted;
}

// Maps whose objects crowd round a location the view shows, often on its
// edges, and stand far from it, sometimes anywhere in the 32-bit range or
// next to its ends, seen through axes of every scale.
class RandomViews {
 public:
  explicit RandomViews(std::uint32_t seed) : random_(seed) {}

  int width = 0;
  int height = 0;

  std::unique_ptr<TZRMap> Next() {
    static constexpr int kSizes[][2] = {{841, 401}, {37, 23}, {1, 1}};
    const auto& size = kSizes[random_() % 3];
    width = size[0];
    height = size[1];
    // A third of the maps are troubled: sizes and scales that overflow or
    // fail, walls anywhere, a view next to the ends of the range.
    const bool troubled = random_() % 3 == 0;
    static constexpr std::int32_t kLocationSizes[] = {30, 1, 7, -30, 2, 1000};
    static constexpr std::int32_t kTroubledSizes[] = {46341, 1 << 20, 0, -1, 30};
    static constexpr double kScales[] = {1.0, -1.0, 0.5, 2.0, -3.7, 0.1, -0.25, 1e3};
    static constexpr double kTroubledScales[] = {1e-3, 1e-9, 0.0, 1.0, -1.0};
    const std::int32_t location_size = troubled ? Pick(kTroubledSizes) : Pick(kLocationSizes);
    auto axes = std::make_unique<TZRAxesSystem>();
    axes->SetScaleX(troubled ? Pick(kTroubledScales) : Pick(kScales));
    axes->SetScaleY(troubled ? Pick(kTroubledScales) : Pick(kScales));
    // The location in view, and where on the image its corner lands.
    const std::int32_t focus_x = troubled ? Focus() : Near(0, 100);
    const std::int32_t focus_y = troubled ? Focus() : Near(0, 100);
    axes->SetOriginX(OriginShowing(focus_x, location_size, axes->ScaleX(), width));
    axes->SetOriginY(OriginShowing(focus_y, location_size, axes->ScaleY(), height));
    auto map = std::make_unique<TZRMap>();
    map->AdoptAxesSystem(std::move(axes));
    map->SetLocationSize(location_size);
    map->SetMaxX(kMax);
    map->SetMaxY(kMax);
    static constexpr std::int32_t kSpreads[] = {2, 8, 40};
    spread_ = Pick(kSpreads);
    wild_ = troubled && random_() % 2 == 0;
    const int objects = 1 + static_cast<int>(random_() % 40);
    for (int i = 0; i < objects; ++i) {
      if (random_() % 25 == 0) {
        auto beacon = std::make_unique<TZRBeacon>();
        beacon->SetX(Near(focus_x, 1000));
        beacon->SetY(Near(focus_y, 1000));
        map->Add(std::move(beacon));
      } else if (random_() % 10 == 0) {
        auto wall = std::make_unique<TZRLongWall>();
        wall->SetX(Near(focus_x, 8));
        wall->SetY(Near(focus_y, 8));
        map->Add(std::move(wall));
      } else {
        map->Add(Wall(focus_x, focus_y));
      }
    }
    Shuffle(*map, focus_x, focus_y);
    return map;
  }

 private:
  template <class T, std::size_t N>
  T Pick(const T (&values)[N]) {
    return values[random_() % N];
  }

  std::int32_t Focus() {
    switch (random_() % 3) {
      case 0:
        return kMax - static_cast<std::int32_t>(random_() % 4);
      case 1:
        return kMin + static_cast<std::int32_t>(random_() % 4);
      default:
        return static_cast<std::int32_t>(random_() % 200) - 100;
    }
  }

  std::int32_t Near(std::int32_t focus, std::int32_t spread) {
    const std::int64_t at =
        std::int64_t{focus} + static_cast<std::int64_t>(random_() % (2 * spread + 1)) - spread;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(at, kMin, kMax));
  }

  // Puts the focus location's corner on one of the image's edges, or just
  // beside it, or anywhere on the image.
  std::int32_t OriginShowing(std::int32_t focus, std::int32_t location_size, double scale,
                             int pixels) {
    const std::int64_t offset = static_cast<std::int64_t>(random_() % 31) - 15;
    std::int64_t shift = static_cast<std::int64_t>(random_() % static_cast<unsigned>(pixels));
    if (random_() % 3 != 0) shift = (random_() % 2 == 0 ? 0 : pixels - 1) + offset;
    if (scale == 0.0) return static_cast<std::int32_t>(shift);
    const double corner =
        static_cast<double>(std::int32_t(std::uint32_t(focus) * std::uint32_t(location_size))) /
        scale;
    const double origin = std::nearbyint(-corner) + static_cast<double>(shift);
    if (origin < kMin || origin > kMax) return static_cast<std::int32_t>(shift);
    return static_cast<std::int32_t>(origin);
  }

  std::unique_ptr<TZRWall> Wall(std::int32_t focus_x, std::int32_t focus_y) {
    auto wall = std::make_unique<TZRWall>();
    if (random_() % 4 != 0) {
      wall->SetX(Near(focus_x, spread_));
      wall->SetY(Near(focus_y, spread_));
    } else if (wild_) {
      wall->SetX(static_cast<std::int32_t>(random_()));
      wall->SetY(static_cast<std::int32_t>(random_()));
    } else {
      wall->SetX(Near(focus_x, 3000));
      wall->SetY(Near(focus_y, 3000));
    }
    wall->SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(random_())));
    const int doors = static_cast<int>(random_() % 3);
    for (int i = 0; i < doors; ++i) {
      auto door = std::make_unique<TZRDoor>();
      door->SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(random_())));
      door->SetClosed(random_() % 2 == 0);
      wall->Parts().AddPart(std::move(door));
    }
    return wall;
  }

  // Holes in the map's list and objects moved on the map, as editing leaves
  // them.
  void Shuffle(TZRMap& map, std::int32_t focus_x, std::int32_t focus_y) {
    for (int i = static_cast<int>(random_() % 6); i > 0 && map.Count() > 1; --i) {
      map.Delete(static_cast<std::int32_t>(random_() % static_cast<std::uint32_t>(map.Count())));
    }
    if (map.Count() > 3) {
      std::vector<std::unique_ptr<TZRNoun>> taken = map.Take({1, 2});
      std::vector<TZRContainer::Placed> back;
      back.emplace_back(0, std::move(taken[0]));
      back.emplace_back(map.Count() + 1, std::move(taken[1]));
      map.Insert(std::move(back));
    }
    for (int i = static_cast<int>(random_() % 4); i > 0; --i) {
      TZRLocationObject& object = *map.GetItem(
          static_cast<std::int32_t>(random_() % static_cast<std::uint32_t>(map.Count())));
      object.SetX(Near(focus_x, spread_));
      object.SetY(Near(focus_y, spread_));
    }
  }

  std::mt19937 random_;
  std::int32_t spread_ = 0;
  // Whether walls may stand anywhere in the 32-bit range.
  bool wild_ = false;
};

class CulledRepaint : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterZorvanClasses();
    platform::Classes().Register(TZRBeacon::Class());
  }
};

TEST_F(CulledRepaint, PaintsWhatDrawingEveryObjectPaints) {
  RandomViews views(14);
  for (int i = 0; i < 1000; ++i) {
    const std::unique_ptr<TZRMap> map = views.Next();
    const Painted every = EveryObject(*map, views.width, views.height);
    // The first repaint goes without the location index, the next with it.
    const Painted redrawn = Redrawn(*map, views.width, views.height);
    ASSERT_EQ(redrawn.error, every.error) << "map " << i;
    ASSERT_TRUE(redrawn.picture == every.picture) << "map " << i;
    const Painted again = Redrawn(*map, views.width, views.height);
    ASSERT_EQ(again.error, every.error) << "map " << i << ", painted again";
    ASSERT_TRUE(again.picture == every.picture) << "map " << i << ", painted again";
  }
}

// Plain units, whose drawing is abstract, among the walls, in view and far
// from it: a paint that leaves them out names the very objects
// UndrawableObjects finds, whether it goes without the location index or
// with it.
TEST_F(CulledRepaint, APaintNamesTheUndrawableObjectsItLeftOut) {
  RandomViews views(27);
  std::mt19937 random(27);
  const auto itself = [](const TZRLocationObject& object) -> const TZRLocationObject& {
    return object;
  };
  for (int i = 0; i < 300; ++i) {
    const std::unique_ptr<TZRMap> map = views.Next();
    const auto near = [&](std::int32_t at) {
      return static_cast<std::int32_t>(std::clamp<std::int64_t>(
          std::int64_t{at} + static_cast<std::int64_t>(random() % 200) - 100, kMin, kMax));
    };
    for (int units = static_cast<int>(random() % 4); units > 0; --units) {
      auto unit = std::make_unique<TZRUnit>();
      unit->SetX(near(map->GetItem(0)->X()));
      unit->SetY(near(map->GetItem(0)->Y()));
      map->Add(std::move(unit));
    }
    map->SetSkipsUndrawable(true);
    const std::vector<const TZRLocationObject*> undrawable = UndrawableObjects(*map);
    for (const char* paint : {"first", "again"}) {
      qtimage::QImageCanvas image(views.width, views.height);
      try {
        ASSERT_EQ(map->PaintOn(image, *map->AxesSystem(), itself), undrawable)
            << "map " << i << ", " << paint << " paint";
      } catch (const platform::Error&) {
        // Axes that cannot place a wall fail the paint before it is done.
      }
    }
  }
}

}  // namespace

/*
 * Paints marks for units on a small map into a white picture and checks single pixels, some that
 * the mark must colour and some that it must leave white. Marked builds the map, axes, units and
 * picture afresh for each case, so no case sees the paint of another. The pixel lists pin down the
 * mark's size, its place and its hollow parts.
 */
#include "qtimage/undrawable_marks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <utility>
#include <vector>

#include "zorvan-map/map/unit.h"

namespace {

// Units on a map of 30-pixel locations whose origin lies at the bottom left
// of a 160 x 120 picture, marked with the picture's device pixels per logical
// pixel `scale`.
QImage Marked(const std::vector<std::pair<int, int>>& units, double scale,
              double axes_scale = 1.0) {
  TZRMap map;
  auto axes = std::make_unique<TZRAxesSystem>();
  axes->SetOriginY(120);
  axes->SetScaleX(axes_scale);
  axes->SetScaleY(-axes_scale);
  map.AdoptAxesSystem(std::move(axes));
  map.SetLocationSize(30);
  map.SetMaxX(1000);
  map.SetMaxY(1000);
  std::vector<const TZRLocationObject*> objects;
  for (const auto& [x, y] : units) {
    auto unit = std::make_unique<TZRUnit>();
    unit->SetX(x);
    unit->SetY(y);
    // The list holds plain pointers to units handed over to the map, so the map has to outlive the
    // painting below.
    objects.push_back(&map.Add(std::move(unit)));
  }
  QImage picture(160, 120, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  qtimage::PaintUndrawableMarks(painter, map, objects, scale);
  return picture;
}

// Location (1, 1) centres at 1.5 * 30 = 45 across and 120 - 45 = 75 down. At scale 1 its mark
// reaches 4 pixels from there, 41 to 49; at scale 2 it reaches 8, 37 to 53.
TEST(UndrawableMarks, ABoxWithACrossOnEachLocation) {
  const QRgb mark = qtimage::kUndrawableMarkColour.rgb();
  const QRgb white = qRgb(255, 255, 255);
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> units;
    double scale;
    double axes_scale;
    std::vector<QPoint> marked, clear;
  } cases[] = {
      {"location (1, 1), centred at (45, 75)",
       {{1, 1}},
       1.0,
       1.0,
       {{45, 75}, {41, 71}, {49, 79}, {41, 79}, {49, 71}, {45, 71}, {43, 73}},
       {{45, 72}, {40, 75}, {50, 75}, {15, 105}}},
      {"two locations", {{0, 0}, {1, 1}}, 1.0, 1.0, {{15, 105}, {45, 75}}, {{30, 90}}},
      {"at display scale 2", {{1, 1}}, 2.0, 1.0, {{45, 75}, {37, 67}, {53, 83}}, {{45, 70}}},
      {"beyond the picture", {{100, 100}}, 1.0, 1.0, {}, {{159, 0}, {45, 75}}},
      {"axes that place nothing", {{1, 1}}, 1.0, 0.0, {}, {{45, 75}, {0, 119}}},
  };
  for (const auto& c : cases) {
    const QImage picture = Marked(c.units, c.scale, c.axes_scale);
    for (const QPoint& at : c.marked) {
      EXPECT_EQ(picture.pixel(at), mark) << c.what << ": " << at.x() << ", " << at.y();
    }
    for (const QPoint& at : c.clear) {
      EXPECT_EQ(picture.pixel(at), white) << c.what << ": " << at.x() << ", " << at.y();
    }
  }
}

}  // namespace

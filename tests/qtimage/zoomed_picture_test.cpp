// Zoomed out and in, and at display scales that make the scale no power of
// two, a repaint paints the very pixels that the long double conversion of
// every point painted: the pictures here were made with it.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "qtimage/qimage_canvas.h"
#include "tests/qtimage/zoomed_level.h"

namespace {

TEST(ZoomedPicture, EveryPixelIsWhereTheLongDoubleConversionPutIt) {
  const struct {
    const char* name;
    double scale_x, scale_y;
    std::int32_t origin_x, origin_y;
  } views[] = {
      {"eighth", 8.0, -8.0, 3, 397},
      {"eighth_display_2", 4.0, -4.0, -1, 403},
      {"eighth_display_1_25", 6.4, -6.4, 0, 400},
      {"eighth_file_0_75", 6.0, -6.0, 5, 390},
      {"fourth_turned", -2.0, 4.0, 1600, -13},
      {"eight_times", 0.125, -0.125, -1200, 900},
  };
  const auto level = qtimage_testing::ZoomedLevel();
  for (const auto& view : views) {
    TZRAxesSystem& axes = *level->AxesSystem();
    axes.SetScaleX(view.scale_x);
    axes.SetScaleY(view.scale_y);
    axes.SetOriginX(view.origin_x);
    axes.SetOriginY(view.origin_y);
    const QImage expected(QString(ZR_QTIMAGE_TEST_DATA "/zoomed_") + view.name + ".png");
    ASSERT_FALSE(expected.isNull()) << view.name;
    // The first repaint goes without the location index, the next with it.
    for (const char* paint : {"first", "again"}) {
      qtimage::QImageCanvas image(expected.width(), expected.height());
      level->SetImage(&image);
      level->SetImage(nullptr);
      const QImage& actual = image.Picture();
      ASSERT_EQ(actual.size(), expected.size()) << view.name;
      for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
          ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y))
              << view.name << ", " << paint << " paint, pixel " << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace

/*
 * Drives a live TfrmZorvanMapEditor through its Qt widgets and turns maps into plain values and
 * bytes that tests can compare. The input helpers find widgets by object name and send them events
 * synchronously, so a test can check the result right after the call. ClickLocation builds on
 * PointAt and ClickMap, which share the pointer position kept by the window's view. PlacedOn and
 * Place convert between a map and a list of Placed values, and the byte helpers build and store
 * records for the file tests.
 */
#include "tests/editor/editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include "editor/document/recovery.h"
#include "editor/settings.h"
#include "editor/view/image_control.h"
#include "qtimage/qimage_canvas.h"

namespace testing_support {

editor::ReminderClock QuietClock() {
  return {[] { return QDate(2000, 1, 1); }, [] { return 15; }};
}

// Each test starts without recent files and without a map left for recovery.
EditorTest::EditorTest() {
  // Settings and copies outlive a test, as they are shared by the whole run. They have to go
  // before the window is built, or it could start from what the previous test left.
  editor::OpenSettings()->clear();
  for (const QString& copy : editor::Recovery::Copies()) QFile::remove(copy);
  // The class declares script before window, so the scripted dialogs exist while the window is
  // being built and outlive it.
  window = std::make_unique<TfrmZorvanMapEditor>(QuietClock());
}

// The result is UTF-8, so it compares directly with the Russian literals in the tests.
std::string EditorTest::Text(const char* label) const {
  return Find<QLabel>(label).text().toStdString();
}

// Answers for dialogs the command opens must already be queued in script, because trigger() runs
// directly connected slots before it returns.
void EditorTest::Choose(const char* item) {
  Find<QAction>(item).trigger();
}

// Qt clamps the position to the bar's range and emits valueChanged only on a real change, so
// scrolling to the current position moves nothing.
void EditorTest::Scroll(const char* bar, int position) {
  Find<QScrollBar>(bar).setValue(position);
}

void EditorTest::PointAt(int x, int y) {
  QWidget& image = Find<QWidget>("imMap");
  QMouseEvent move(QEvent::MouseMove, QPointF(x, y), image.mapToGlobal(QPointF(x, y)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // sendEvent does not take ownership and returns after delivery, which lets the event live on the
  // stack.
  QApplication::sendEvent(&image, &move);
}

// Clicks wherever the view last saw the pointer, so call PointAt first to choose the spot.
void EditorTest::ClickMap() {
  const QPointF at(window->View().Pointer().MouseX(), window->View().Pointer().MouseY());
  PressAndRelease(at, at);
}

void EditorTest::PressAndRelease(QPointF pressed, QPointF released) {
  QWidget& image = Find<QWidget>("imMap");
  QMouseEvent press(QEvent::MouseButtonPress, pressed, image.mapToGlobal(pressed), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&image, &press);
  // Qt reports the buttons still held after the event: the left one on the press, none on the
  // release.
  QMouseEvent release(QEvent::MouseButtonRelease, released, image.mapToGlobal(released),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&image, &release);
}

void EditorTest::ClickLocation(std::int32_t x, std::int32_t y) {
  const TZRMap& map = window->Map();
  // Dividing by 2.0 keeps the half of an odd size: 25 gives 12.5. With size 30, location (2, 3)
  // has its middle at map point (75, 105), which the axes then turn into image coordinates.
  const double middle = map.LocationSize() / 2.0;
  PointAt(map.AxesSystem()->MapToScreenX(x * map.LocationSize() + middle),
          map.AxesSystem()->MapToScreenY(y * map.LocationSize() + middle));
  ClickMap();
}

QImage EditorTest::Picture() const {
  return Find<editor::ImageControl>("imMap").Picture();
}

// Draws the objects in map order with the map's current axes and nothing else, so the result shows
// what the picture should hold whatever was painted before.
QImage EditorTest::PaintedAfresh() const {
  const TZRMap& map = window->Map();
  qtimage::QImageCanvas image(Picture().width(), Picture().height());
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    map.GetItem(i)->Draw(image, map.LocationSize(), *map.AxesSystem());
  }
  return image.Picture();
}

QString EditorTest::PathOf(const char* file_name) const {
  return folder.filePath(QString::fromUtf8(file_name));
}

std::unique_ptr<TZRWall> WallAt(std::int32_t x, std::int32_t y) {
  auto wall = std::make_unique<TZRWall>();
  wall->SetX(x);
  wall->SetY(y);
  wall->SetSides({sideLeft, sideTop});
  return wall;
}

namespace {

// Declares no ClassName of its own and goes by the inherited one, where PlacedUnit expects
// "TZRUnit".
class QuietUnit : public TZRUnit {
 public:
  void Draw(platform::Image&, std::int32_t, const TZRAxesSystem&) const override {}
};

}  // namespace

std::unique_ptr<TZRUnit> UnitAt(std::int32_t x, std::int32_t y) {
  auto unit = std::make_unique<QuietUnit>();
  unit->SetX(x);
  unit->SetY(y);
  return unit;
}

std::ostream& operator<<(std::ostream& out, const Placed& placed) {
  out << placed.class_name << " (" << placed.x << ", " << placed.y << ")";
  // A negative value means no sides and is left out, while 0 is a wall without sides and is
  // printed.
  if (placed.sides >= 0) out << " sides " << placed.sides;
  return out;
}

Placed PlacedWall(std::int32_t x, std::int32_t y, TZRSides sides) {
  return {"TZRWall", x, y, sides.Byte()};
}

Placed PlacedUnit(std::int32_t x, std::int32_t y) {
  return {"TZRUnit", x, y, -1};
}

Placed PlacedOf(const TZRLocationObject& object) {
  // The cast gives null for an object that is no wall, which then gets -1, a value no sides byte
  // can take.
  const auto* wall = dynamic_cast<const TZRWall*>(&object);
  return {object.ClassName(), object.X(), object.Y(), wall != nullptr ? wall->Sides().Byte() : -1};
}

std::vector<Placed> PlacedOn(const TZRMap& map) {
  std::vector<Placed> placed;
  for (std::int32_t index = 0; index < map.Count(); ++index) {
    placed.push_back(PlacedOf(*map.GetItem(index)));
  }
  return placed;
}

void Place(TZRMap& map, const std::vector<Placed>& objects) {
  for (const Placed& object : objects) {
    // The sign of sides alone picks the class; class_name is not looked at.
    if (object.sides < 0) {
      map.Add(UnitAt(object.x, object.y));
    } else {
      std::unique_ptr<TZRWall> wall = WallAt(object.x, object.y);
      wall->SetSides(TZRSides::FromByte(static_cast<std::uint8_t>(object.sides)));
      map.Add(std::move(wall));
    }
  }
}

Bytes Int32Bytes(std::int32_t value) {
  // Shifting the unsigned form is well defined for negative values too. The lowest byte comes
  // first: 401 becomes 91 01 00 00 and -1 becomes FF FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

Bytes EmptyMapRecord(std::int32_t max_x, std::int32_t max_y, std::int32_t location_size,
                     std::int32_t origin_x, std::int32_t origin_y) {
  // Names follow their length. The record takes 26 bytes up to the limits, 12 for the limits and
  // size, and 49 for the axes: 87 in all, which the cut-off cases in the file tests count on.
  return Concat({Hex("06 00 00 00 'TZRMap' 04 00 00 00  00 00 00 00  FF FF FF FF  00 00 00 00"),
                 Int32Bytes(max_x), Int32Bytes(max_y), Int32Bytes(location_size),
                 Hex("0D 00 00 00 'TZRAxesSystem' 04 00 00 00  00 00 00 00"), Int32Bytes(origin_x),
                 Int32Bytes(origin_y), Hex("00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 F0 BF")});
}

void WriteBytes(const QString& path, const Bytes& bytes) {
  QFile file(path);
  // WriteOnly truncates an existing file, so no tail of a longer one remains. A short write counts
  // as a failure too.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size())) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

Bytes ReadBytes(const QString& path) {
  QFile file(path);
  // Throwing keeps a missing file apart from an empty one, which gives empty Bytes.
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read " + path.toStdString());
  const QByteArray data = file.readAll();
  return Bytes(data.begin(), data.end());
}

}  // namespace testing_support

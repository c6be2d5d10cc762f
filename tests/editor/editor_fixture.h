#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "editor/dialogs/object_registers.h"
#include "editor/dialogs/reminder.h"
#include "editor/document/map_files.h"
#include "editor/main_window.h"
#include "editor/tools/play_mode.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/map_view.h"
#include "tests/editor/scripted_dialogs.h"
#include "tests/support/bytes.h"
#include "zorvan-map/map/unit.h"
#include "zorvan-map/walls/wall.h"

namespace testing_support {

// A date long before the reminder can be due, so windows start without it.
editor::ReminderClock QuietClock();

// The main window as the program starts it, its dialogs scripted, and a
// folder for map files. The helpers drive the real controls as a user does.
class EditorTest : public testing::Test {
 protected:
  EditorTest();

  // The control with that objectName; throws, failing the test, when there is none.
  template <class Control>
  Control& Find(const char* name) const {
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *control;
  }
  std::string Text(const char* label) const;
  // Chooses the menu item.
  void Choose(const char* item);
  // Moves the scroll bar's thumb.
  void Scroll(const char* bar, int position);
  // The pointer moves over the map image to (x, y).
  void PointAt(int x, int y);
  // The primary button is pressed and released over the map image.
  void ClickMap();
  // The button is pressed at one point and released at another, with no
  // pointer move reported in between.
  void PressAndRelease(QPointF pressed, QPointF released);
  // The pointer moves to the middle of the location as the map shows it now,
  // and the user clicks there.
  void ClickLocation(std::int32_t x, std::int32_t y);
  QImage Picture() const;
  // The map as it stands, painted anew on an image of the map image's size.
  QImage PaintedAfresh() const;

  QString PathOf(const char* file_name) const;

  ScriptedDialogs script;
  std::unique_ptr<TfrmZorvanMapEditor> window;
  QTemporaryDir folder;
};

// A wall with its left and top sides, on no map yet.
std::unique_ptr<TZRWall> WallAt(std::int32_t x, std::int32_t y);

// A unit that draws nothing, so that it can stand on the window's map.
std::unique_ptr<TZRUnit> UnitAt(std::int32_t x, std::int32_t y);

// An object standing on a map, as a test sees it: a wall with its sides
// byte, or an object of another class with no sides (-1).
struct Placed {
  std::string class_name;
  std::int32_t x;
  std::int32_t y;
  int sides;
  bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Placed& placed);
Placed PlacedWall(std::int32_t x, std::int32_t y, TZRSides sides);
Placed PlacedUnit(std::int32_t x, std::int32_t y);
Placed PlacedOf(const TZRLocationObject& object);
// The map's objects in map order.
std::vector<Placed> PlacedOn(const TZRMap& map);
// Puts walls and units on the map as described.
void Place(TZRMap& map, const std::vector<Placed>& objects);

Bytes Int32Bytes(std::int32_t value);
// The record of an empty map, version 4, with the given fields.
Bytes EmptyMapRecord(std::int32_t max_x, std::int32_t max_y, std::int32_t location_size,
                     std::int32_t origin_x, std::int32_t origin_y);
void WriteBytes(const QString& path, const Bytes& bytes);
Bytes ReadBytes(const QString& path);

}  // namespace testing_support

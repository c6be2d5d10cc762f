#pragma once

#include <QPoint>
#include <vector>

#include "editor/document/selection.h"
#include "editor/view/image_control.h"
#include "tests/editor/editor_fixture.h"

namespace testing_support {

// The main window driven with the pointer and the keys as a user selects,
// moves and edits objects on the map.
class SelectionTest : public EditorTest {
 public:
  using EditorTest::Choose;
  using EditorTest::Find;
  using EditorTest::PointAt;

  editor::ImageControl& Image() const { return Find<editor::ImageControl>("imMap"); }
  // The picture pixel in the middle of the location as the axes show it now.
  QPoint Middle(editor::Location at) const;
  // The user clicks the location with the keys held.
  void ClickAt(editor::Location at, Qt::KeyboardModifiers keys = Qt::NoModifier);
  // The button pressed over one location with the keys held, the pointer
  // moved to the other and the button released there.
  void DragFrom(editor::Location from, editor::Location to,
                Qt::KeyboardModifiers keys = Qt::NoModifier);
  // The window shown and active and the map focused, so that keys reach
  // the map, and the menus' shortcuts the window, as a user's do.
  void FocusMap();
  // A key pressed and released where the keyboard's focus is.
  void Press(int key, Qt::KeyboardModifiers keys = Qt::NoModifier);
  // What is selected, in map order.
  std::vector<Placed> SelectedObjects() const;
};

}  // namespace testing_support

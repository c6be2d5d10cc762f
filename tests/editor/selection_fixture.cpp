/*
 * Turns locations into pixels and sends the events of a user's gesture to the map image or to the
 * widget with the focus. A click is a drag that ends where it starts. Mouse events are delivered
 * before the call returns, so a test may check the result on its next line.
 */
#include "tests/editor/selection_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "editor/view/map_view.h"

namespace testing_support {
namespace {

// `button` is the one that changed and `held` those down after the event: a press names the left
// button in both, a release in `button` alone, a move while dragging in `held` alone.
void Send(QWidget& image, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held, Qt::KeyboardModifiers keys) {
  QMouseEvent event(type, QPointF(at), image.mapToGlobal(QPointF(at)), button, held, keys);
  QApplication::sendEvent(&image, &event);
}

}  // namespace

QPoint SelectionTest::Middle(editor::Location at) const {
  const TZRMap& map = window->Map();
  const double middle = map.LocationSize() / 2.0;
  return {map.AxesSystem()->MapToScreenX(at.x * map.LocationSize() + middle),
          map.AxesSystem()->MapToScreenY(at.y * map.LocationSize() + middle)};
}

void SelectionTest::ClickAt(editor::Location at, Qt::KeyboardModifiers keys) {
  DragFrom(at, at, keys);
}

void SelectionTest::DragFrom(editor::Location from, editor::Location to,
                             Qt::KeyboardModifiers keys) {
  Send(Image(), QEvent::MouseMove, Middle(from), Qt::NoButton, Qt::NoButton, keys);
  Send(Image(), QEvent::MouseButtonPress, Middle(from), Qt::LeftButton, Qt::LeftButton, keys);
  Send(Image(), QEvent::MouseMove, Middle(to), Qt::NoButton, Qt::LeftButton, keys);
  Send(Image(), QEvent::MouseButtonRelease, Middle(to), Qt::LeftButton, Qt::NoButton, keys);
}

void SelectionTest::FocusMap() {
  window->show();
  window->activateWindow();
  // QApplication::focusWidget() is null while no window is active, and Press would then send its
  // keys to the window instead of the map.
  if (!QTest::qWaitForWindowActive(window.get())) throw std::runtime_error("window not active");
  Image().setFocus();
}

void SelectionTest::Press(int key, Qt::KeyboardModifiers keys) {
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : window.get(), static_cast<Qt::Key>(key), keys);
}

std::vector<Placed> SelectionTest::SelectedObjects() const {
  std::vector<Placed> placed;
  for (const TZRLocationObject* object : window->Selected().Objects()) {
    placed.push_back(PlacedOf(*object));
  }
  return placed;
}

}  // namespace testing_support

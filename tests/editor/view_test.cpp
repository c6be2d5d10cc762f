#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/view/image_control.h"
#include "tests/editor/dialog_controls.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/typing.h"
#include "tests/tools/map_files.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/recording_image.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace testing_support {
namespace {

using editor::Reply;
using Shown = ScriptedDialogs::Shown;

const TZRSides kLeftTop{sideLeft, sideTop};

class ViewTest : public EditorTest {
 protected:
  editor::ImageControl& Image() const { return Find<editor::ImageControl>("imMap"); }

  // The picture pixel in the middle of the location as the axes show it now.
  QPoint Middle(editor::Location at) const {
    const TZRMap& map = window->Map();
    const double middle = map.LocationSize() / 2.0;
    return {map.AxesSystem()->MapToScreenX(at.x * map.LocationSize() + middle),
            map.AxesSystem()->MapToScreenY(at.y * map.LocationSize() + middle)};
  }

  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), Image().mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&Image(), &event);
  }

  // The primary button pressed over one location, the pointer moved to
  // another and the button released there.
  void Drag(editor::Location from, editor::Location to) {
    Send(QEvent::MouseButtonPress, Middle(from), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, Middle(to), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Middle(to), Qt::LeftButton, Qt::NoButton);
  }

  // Which location the add dialog is opened for by a click in the middle of
  // `at`.
  editor::Location AddDialogFor(editor::Location at) {
    editor::Location shown{-1, -1};
    script.Close([&](QDialog& dialog) {
      shown = {FindIn<QSpinBox>(dialog, "spX").value(), FindIn<QSpinBox>(dialog, "spY").value()};
    });
    Choose("mnAddWall");
    PointAt(Middle(at).x(), Middle(at).y());
    ClickMap();
    return shown;
  }
};

struct ZoomCase {
  const char* name;
  int zoom_steps;  // through Ctrl+plus (positive) or Ctrl+minus
  QSize window;    // the window shown at that size, or not shown when empty
  editor::Location at;
};

void PrintTo(const ZoomCase& row, std::ostream* out) {
  *out << row.name;
}

class ZoomTest : public ViewTest, public testing::WithParamInterface<ZoomCase> {};

// Clicks land on the location under the pointer whatever the zoom and size.
TEST_P(ZoomTest, ClickLandsOnTheLocationUnderThePointer) {
  const ZoomCase& row = GetParam();
  if (!row.window.isEmpty()) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resize(row.window);
    QApplication::processEvents();
    ASSERT_NE(Image().Height(), 401);
  }
  for (int i = 0; i < std::abs(row.zoom_steps); ++i) {
    Choose(row.zoom_steps > 0 ? "itZoomIn" : "itZoomOut");
  }
  EXPECT_EQ(AddDialogFor(row.at), row.at);
  EXPECT_EQ(window->Map().AxesSystem()->ScaleX(),
            std::ldexp(1.0, -window->View().Navigation().Axes().ZoomLevel()));
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomTest,
                         testing::Values(ZoomCase{"OneEighth", -3, {}, {100, 50}},
                                         ZoomCase{"One", 0, {}, {7, 5}},
                                         ZoomCase{"Eight", 3, {}, {14, 6}},
                                         ZoomCase{"BeyondEightStaysEight", 5, {}, {14, 6}},
                                         ZoomCase{"LargerWindow", 0, {1200, 700}, {30, 18}},
                                         ZoomCase{"SmallerWindow", 0, {400, 300}, {3, 1}}),
                         [](const testing::TestParamInfo<ZoomCase>& info) {
                           return info.param.name;
                         });

TEST_F(ViewTest, ZoomKeepsThePointUnderThePointerAndComesBack) {
  const QPoint pointer(300, 200);
  const double map_x = window->View().Navigation().AxesSystem().ScreenToMapX(pointer.x());
  window->View().Navigation().ZoomAround(2, pointer.x(), pointer.y());
  EXPECT_EQ(window->View().Navigation().Axes().ZoomLevel(), 2);
  EXPECT_EQ(window->View().Navigation().AxesSystem().ScreenToMapX(pointer.x()), map_x);
  Choose("itZoomReset");
  EXPECT_EQ(window->View().Navigation().Axes().ZoomLevel(), 0);
  EXPECT_EQ(window->View().Navigation().AxesSystem().ScaleX(), 1.0);
  EXPECT_EQ(window->View().Navigation().AxesSystem().ScaleY(), -1.0);
}

// After either bar moved the map, a zoom still keeps the map point under
// the pointer where it is.
TEST_F(ViewTest, ZoomAfterTheBarsKeepsThePointUnderThePointer) {
  for (const char* name : {"ScrollBarHor", "ScrollBarVert"}) {
    QScrollBar& bar = Find<QScrollBar>(name);
    bar.setValue(bar.value() + (bar.orientation() == Qt::Horizontal ? 5 : -5));
  }
  const QPoint pointer(300, 200);
  const TZRAxesSystem& axes = window->View().Navigation().AxesSystem();
  const double map_x = axes.ScreenToMapX(pointer.x());
  const double map_y = axes.ScreenToMapY(pointer.y());
  window->View().Navigation().ZoomAround(2, pointer.x(), pointer.y());
  EXPECT_EQ(axes.ScreenToMapX(pointer.x()), map_x);
  EXPECT_EQ(axes.ScreenToMapY(pointer.y()), map_y);
}

// A larger view keeps the map's lower left corner where it was.
TEST_F(ViewTest, ResizedViewKeepsTheMapAnchoredAtItsLowerLeftCorner) {
  Place(window->Map(), {PlacedWall(0, 0, kLeftTop)});
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const int height = Image().Height();
  const std::int32_t origin_y = window->View().Navigation().AxesSystem().OriginY();
  window->resize(window->width() + 300, window->height() + 200);
  QApplication::processEvents();
  EXPECT_EQ(Image().Height(), height + 200);
  EXPECT_EQ(Image().Width(), Image().width());
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginX(), 0);
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginY(), origin_y + 200);
  EXPECT_EQ(Picture(), PaintedAfresh());
}

struct HoverCase {
  const char* name;
  std::function<void(TfrmZorvanMapEditor&)> move;
  editor::Location hover;  // under picture pixel (45, 356) once the map moved
};

void PrintTo(const HoverCase& row, std::ostream* out) {
  *out << row.name;
}

class HoverTest : public ViewTest, public testing::WithParamInterface<HoverCase> {};

// The outline follows the map when it moves under a pointer that stayed.
TEST_P(HoverTest, OutlineFollowsTheMapUnderAPointerThatStayed) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  PointAt(45, 356);
  ASSERT_EQ(Image().Layers().hover, (editor::Location{1, 1}));
  GetParam().move(*window);
  QApplication::processEvents();
  const editor::Location hover = GetParam().hover;
  EXPECT_EQ(Image().Layers().hover, hover);
  EXPECT_EQ(window->View().Pointer().Hover(), hover);
  EXPECT_EQ(Text("lbStatusLocation"),
            QStringLiteral("X: %1  Y: %2").arg(hover.x).arg(hover.y).toStdString());
}

QScrollBar& Bar(TfrmZorvanMapEditor& window, const char* name) {
  return *window.findChild<QScrollBar*>(QString::fromLatin1(name));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HoverTest,
    testing::Values(
        // 200 pixels higher up the map.
        HoverCase{"ViewResized",
                  [](TfrmZorvanMapEditor& window) {
                    window.resize(window.width(), window.height() + 200);
                  },
                  {1, 8}},
        // Five steps of a bar move the map 60 pixels.
        HoverCase{"HorizontalBar",
                  [](TfrmZorvanMapEditor& window) {
                    QScrollBar& bar = Bar(window, "ScrollBarHor");
                    bar.setValue(bar.value() + 5);
                  },
                  {3, 1}},
        HoverCase{"VerticalBar",
                  [](TfrmZorvanMapEditor& window) {
                    QScrollBar& bar = Bar(window, "ScrollBarVert");
                    bar.setValue(bar.value() - 5);
                  },
                  {1, 3}},
        // Twice as far from the middle of the picture.
        HoverCase{"Zoom",
                  [](TfrmZorvanMapEditor& window) { window.View().Navigation().ZoomBy(-1); },
                  {-11, -4}}),
    [](const testing::TestParamInfo<HoverCase>& info) { return info.param.name; });

// The grid, the hover outline and the margin are the view's: the map's own
// picture stays as Redraw paints it.
TEST_F(ViewTest, GridAndHoverAreDrawnByTheViewAroundTheMapsPicture) {
  Place(window->Map(), {PlacedWall(2, 2, kLeftTop)});
  window->Map().SetMaxX(5);
  window->Map().SetMaxY(5);
  PointAt(Middle({1, 1}).x(), Middle({1, 1}).y());
  EXPECT_EQ(Picture(), PaintedAfresh());
  const QImage shown = Image().Shown();
  const QImage& picture = Picture();
  ASSERT_EQ(Image().Layers().hover, (editor::Location{1, 1}));
  EXPECT_EQ(shown.pixel(30, 356), QColor(0, 120, 215).rgb()) << "hover outline";
  EXPECT_EQ(shown.pixel(90, 401 - 100), QColor(214, 220, 228).rgb()) << "grid line";
  EXPECT_EQ(shown.pixel(300, 100), QColor(236, 236, 236).rgb()) << "beyond the limits";
  EXPECT_EQ(shown.pixel(60, 401 - 80), picture.pixel(60, 401 - 80)) << "the wall's left side";
  EXPECT_EQ(shown.pixel(60, 401 - 80), qRgb(0, 0, 0));

  Choose("itGrid");
  EXPECT_FALSE(Find<QAction>("itGrid").isChecked());
  EXPECT_EQ(Image().Shown().pixel(90, 401 - 100), qRgb(255, 255, 255));
  TfrmZorvanMapEditor next(QuietClock());
  EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("itGrid"))->isChecked());
}

// Row 0's bottom sides lie on the image's lower edge: the margin shows them.
TEST_F(ViewTest, BottomSidesOfRowZeroShowInTheMargin) {
  auto wall = WallAt(3, 0);
  wall->SetSides({sideBottom});
  window->Map().Add(std::move(wall));
  const QImage shown = Image().Shown();
  EXPECT_EQ(shown.height(), 402);
  EXPECT_EQ(shown.pixel(100, 401), qRgb(0, 0, 0));
}

// In room mode the outline under the pointer shows no wall's sides, from the
// moment the mode is chosen.
TEST_F(ViewTest, RoomModeOutlinesTheLocationWithoutTheAddDialogsSides) {
  script.Press("btnOk", [](QDialog& dialog) { TickSides(dialog, kLeftTop); });
  Choose("mnAddWall");
  ClickLocation(2, 3);
  Choose("mnAddWall");
  PointAt(Middle({5, 5}).x(), Middle({5, 5}).y());
  ASSERT_EQ(Image().Layers().hover_sides, kLeftTop);
  Choose("mnAddRoom");
  EXPECT_EQ(Image().Layers().hover_sides, TZRSides());
  EXPECT_EQ(Text("lbMode"), "Добавление объекта \"Комната\"");
}

// Counts the paint events a widget gets.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

// The shading beyond the limits is the view's: a step that changes only the
// limits, undone or redone, repaints the view though the map's picture stays.
TEST_F(ViewTest, StepsOnTheLimitsRepaintTheView) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  script.Press("btnOk");
  Choose("mnAddWall");
  ClickLocation(2, 3);
  script.Press("btnOk", [](QDialog& dialog) { TypeInto(dialog, "seMaxX", "10"); });
  Choose("itMapOptions");
  ASSERT_EQ(window->Map().MaxX(), 10);
  QApplication::processEvents();
  PaintCount painted(Image());
  window->Document().UndoStack().undo();
  QApplication::processEvents();
  EXPECT_EQ(window->Map().MaxX(), 40);
  EXPECT_GT(painted.count, 0);
  painted.count = 0;
  window->Document().UndoStack().redo();
  QApplication::processEvents();
  EXPECT_GT(painted.count, 0);
}

TEST_F(ViewTest, StatusBarNamesTheLocationItsObjectsTheCountAndTheHint) {
  auto wall = WallAt(5, 7);
  auto door = std::make_unique<TZRDoor>();
  door->SetSides({sideLeft});
  door->SetClosed(true);
  wall->Parts().AddPart(std::move(door));
  window->Map().Add(std::move(wall));
  window->Map().Add(WallAt(1, 1));
  EXPECT_EQ(Text("lbStatusHint"), "Выберите действие в меню");
  Choose("mnAddWall");
  PointAt(Middle({5, 7}).x(), Middle({5, 7}).y());
  EXPECT_EQ(Text("lbStatusLocation"), "X: 5  Y: 7");
  EXPECT_EQ(Text("lbStatusObjects"), "Стена (Слева Сверху), Дверь: Слева (Закрыта)");
  EXPECT_EQ(Text("lbStatusCount"), "Объектов на карте: 2");
  EXPECT_EQ(Text("lbStatusHint"), "Щёлкните локацию, чтобы добавить стену; Esc — выход");
}

// A room of 4 by 3: ten border walls, corners with two sides, in one step.
TEST_F(ViewTest, RoomToolAddsTheBorderWallsInOneStep) {
  const Bytes before = Written(window->Map());
  Choose("mnAddRoom");
  Drag({2, 1}, {5, 3});
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emSelect);
  const TZRSides kLeft{sideLeft}, kRight{sideRight}, kTop{sideTop}, kBottom{sideBottom};
  EXPECT_EQ(
      PlacedOn(window->Map()),
      (std::vector<Placed>{PlacedWall(2, 1, {sideLeft, sideBottom}), PlacedWall(3, 1, kBottom),
                           PlacedWall(4, 1, kBottom), PlacedWall(5, 1, {sideRight, sideBottom}),
                           PlacedWall(2, 2, kLeft), PlacedWall(5, 2, kRight),
                           PlacedWall(2, 3, {sideLeft, sideTop}), PlacedWall(3, 3, kTop),
                           PlacedWall(4, 3, kTop), PlacedWall(5, 3, {sideRight, sideTop})}));
  QUndoStack& history = window->Document().UndoStack();
  EXPECT_EQ(history.count(), 1);
  EXPECT_EQ(history.undoText().toStdString(), "добавление комнаты");
  history.undo();
  EXPECT_EQ(Written(window->Map()), before);
  EXPECT_TRUE(script.Record().empty());
}

// However many walls a room has, the map repaints once, when it is done:
// a repaint at every wall made a room cost the square of its size.
TEST_F(ViewTest, ARoomRepaintsTheMapOnce) {
  Place(window->Map(), {PlacedWall(3, 1, {sideTop})});
  platform::RecordingImage recording(841, 401);
  window->Map().SetImage(&recording);
  recording.ClearCalls();
  Choose("mnAddRoom");
  Drag({2, 1}, {9, 8});
  window->Map().SetImage(nullptr);
  EXPECT_EQ(window->Map().Count(), 28);
  const std::vector<std::string>& calls = recording.Calls();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& call) { return call.rfind("FillRect", 0) == 0; }),
            1);
}

// Where a wall stands, the room's sides join its own; elsewhere new walls
// come. Undo gives back the walls as they were.
TEST_F(ViewTest, RoomToolJoinsTheWallsAlreadyThere) {
  Place(window->Map(), {PlacedWall(3, 1, {sideTop}), PlacedWall(9, 9, kLeftTop)});
  const Bytes before = Written(window->Map());
  Choose("mnAddRoom");
  Drag({3, 2}, {3, 1});
  EXPECT_EQ(PlacedOn(window->Map()),
            (std::vector<Placed>{PlacedWall(3, 1, {sideLeft, sideRight, sideTop, sideBottom}),
                                 PlacedWall(9, 9, kLeftTop),
                                 PlacedWall(3, 2, {sideLeft, sideRight, sideTop})}));
  const Bytes after = Written(window->Map());
  window->Document().UndoStack().undo();
  EXPECT_EQ(Written(window->Map()), before);
  window->Document().UndoStack().redo();
  EXPECT_EQ(Written(window->Map()), after);
}

TEST_F(ViewTest, EscapeCancelsADrag) {
  Choose("mnAddRoom");
  Send(QEvent::MouseButtonPress, Middle({1, 1}), Qt::LeftButton, Qt::LeftButton);
  Send(QEvent::MouseMove, Middle({4, 4}), Qt::NoButton, Qt::LeftButton);
  ASSERT_TRUE(Image().Layers().drag.has_value());
  EXPECT_EQ(Image().Layers().preview.size(), 12u);
  Find<QAction>("actLeaveMode").trigger();
  EXPECT_FALSE(Image().Layers().drag.has_value());
  Send(QEvent::MouseButtonRelease, Middle({4, 4}), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(window->Map().Count(), 0);
  EXPECT_EQ(window->Tools().Mode(), TEditorMode::emAdd);
}

TEST_F(ViewTest, RectangleDeleteAsksOnceAndIsOneStep) {
  Place(window->Map(), {PlacedWall(1, 1, kLeftTop), PlacedWall(2, 2, kLeftTop), PlacedUnit(2, 2),
                        PlacedWall(5, 5, kLeftTop), PlacedWall(3, 1, kLeftTop)});
  const Bytes before = Written(window->Map());
  script.Answer(Reply::Yes);
  Choose("mnDeleteObject");
  Drag({1, 1}, {3, 2});
  EXPECT_EQ(script.Record(),
            (std::vector<Shown>{
                {Shown::Confirm, "В выделенной области 4 объекта. Хотите удалить их все?"}}));
  EXPECT_EQ(PlacedOn(window->Map()), (std::vector<Placed>{PlacedWall(5, 5, kLeftTop)}));
  window->Document().UndoStack().undo();
  EXPECT_EQ(Written(window->Map()), before);
}

TEST_F(ViewTest, RectangleDeleteAnsweredNoChangesNothing) {
  Place(window->Map(), {PlacedWall(1, 1, kLeftTop), PlacedWall(2, 2, kLeftTop)});
  script.Answer(Reply::No);
  Choose("mnDeleteObject");
  Drag({2, 2}, {0, 0});
  EXPECT_EQ(window->Map().Count(), 2);
  EXPECT_EQ(window->Document().UndoStack().count(), 0);
  EXPECT_EQ(script.Record().back().text, "В выделенной области 2 объекта. Хотите удалить их все?");
}

TEST_F(ViewTest, WheelScrollsAndShiftWheelScrollsSideways) {
  auto turn = [&](int notches, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(QPointF(100, 100), Image().mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Image(), &wheel);
  };
  turn(2, Qt::NoModifier);
  EXPECT_EQ(Find<QScrollBar>("ScrollBarVert").value(), 94);
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginY(), 401 + 72);
  turn(-1, Qt::ShiftModifier);
  EXPECT_EQ(Find<QScrollBar>("ScrollBarHor").value(), 3);
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginX(), -36);
  turn(1, Qt::ControlModifier);
  EXPECT_EQ(window->View().Navigation().Axes().ZoomLevel(), 1);
}

// Zoom and pans are the view's: the file keeps the axes of zoom 1, the
// scale the map had and the origin of the map point at the view's lower left
// corner, and the map does not count as changed.
struct ViewStepsCase {
  const char* name;
  std::vector<const char*> steps;  // menu items, or "pan" for a middle drag 300 px left
  std::int32_t origin_x;
  std::int32_t origin_y;
};

void PrintTo(const ViewStepsCase& row, std::ostream* out) {
  *out << row.name;
}

class ViewStepsTest : public ViewTest, public testing::WithParamInterface<ViewStepsCase> {
 protected:
  void Pan() {
    Send(QEvent::MouseButtonPress, QPoint(400, 200), Qt::MiddleButton, Qt::MiddleButton);
    Send(QEvent::MouseMove, QPoint(100, 200), Qt::NoButton, Qt::MiddleButton);
    Send(QEvent::MouseButtonRelease, QPoint(100, 200), Qt::MiddleButton, Qt::NoButton);
  }
};

TEST_P(ViewStepsTest, FileKeepsTheAxesOfZoomOne) {
  const ViewStepsCase& row = GetParam();
  Place(window->Map(), {PlacedWall(2, 3, kLeftTop)});
  for (const char* step : row.steps) {
    if (std::string(step) == "pan") {
      Pan();
    } else {
      Choose(step);
    }
  }
  EXPECT_FALSE(window->Document().IsModified());
  EXPECT_FALSE(window->isWindowModified());
  window->Files().SaveMap(PathOf("view.zrm"));
  const std::unique_ptr<TZRMap> saved = ReadMapBytes(ReadBytes(PathOf("view.zrm")));
  const TZRAxesSystem& axes = *saved->AxesSystem();
  EXPECT_EQ(axes.ScaleX(), 1.0);
  EXPECT_EQ(axes.ScaleY(), -1.0);
  EXPECT_EQ(axes.OriginX(), row.origin_x);
  EXPECT_EQ(axes.OriginY(), row.origin_y);
}

// Zooms go around the picture's middle, (420, 200) of 841 x 401: zooming out
// to half the size, the map point at the lower left corner moves 420 map
// pixels left and 201 down, then 840 and 402 more; zooming in, 210 right and
// 100.5 up, then 105 and 50.25 more. A pan at half the size moves it twice as
// far as the pixels panned.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewStepsTest,
    testing::Values(ViewStepsCase{"Nothing", {}, 0, 401},
                    ViewStepsCase{"ZoomOutTwice", {"itZoomOut", "itZoomOut"}, 1260, -202},
                    ViewStepsCase{"ZoomInTwice", {"itZoomIn", "itZoomIn"}, -315, 552},
                    ViewStepsCase{"Pan", {"pan"}, -300, 401},
                    ViewStepsCase{"ZoomInPanZoomOut", {"itZoomIn", "pan", "itZoomOut"}, -150, 401},
                    ViewStepsCase{
                        "ZoomOutPanReset", {"itZoomOut", "pan", "itZoomReset"}, -600, 401}),
    [](const testing::TestParamInfo<ViewStepsCase>& info) { return info.param.name; });

TEST_F(ViewTest, ZoomingOutAndBackInSavesTheWorkedExampleByteForByte) {
  Place(window->Map(), {PlacedWall(2, 3, kLeftTop)});
  Choose("itZoomOut");
  Choose("itZoomIn");
  window->Files().SaveMap(PathOf("example.zrm"));
  EXPECT_EQ(ReadBytes(PathOf("example.zrm")), OneWallMapFile());
}

// After a zoom or a pan the wheel moves the map by three steps of a bar, and
// the bars follow the view beyond their ends.
TEST_F(ViewTest, WheelNotchMovesAsFarAfterAZoomOrAPan) {
  auto turn = [&](int notches, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(QPointF(100, 100), Image().mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Image(), &wheel);
  };
  const TZRAxesSystem& axes = window->View().Navigation().AxesSystem();
  Choose("itZoomIn");
  std::int32_t before = axes.OriginY();
  turn(1, Qt::NoModifier);
  EXPECT_EQ(axes.OriginY() - before, 72);  // 36 map pixels, shown twice as large
  Choose("itZoomReset");
  Send(QEvent::MouseButtonPress, QPoint(100, 200), Qt::MiddleButton, Qt::MiddleButton);
  Send(QEvent::MouseMove, QPoint(400, 200), Qt::NoButton, Qt::MiddleButton);
  Send(QEvent::MouseButtonRelease, QPoint(400, 200), Qt::MiddleButton, Qt::NoButton);
  EXPECT_EQ(Find<QScrollBar>("ScrollBarHor").value(), -25);
  before = axes.OriginX();
  turn(-1, Qt::ShiftModifier);
  EXPECT_EQ(axes.OriginX() - before, -36);
  EXPECT_EQ(Find<QScrollBar>("ScrollBarHor").value(), -22);
  before = axes.OriginY();
  turn(-1, Qt::NoModifier);
  EXPECT_EQ(axes.OriginY() - before, -36);
}

TEST_F(ViewTest, MiddleButtonDragPansAndTheBarsFollow) {
  Send(QEvent::MouseButtonPress, QPoint(400, 200), Qt::MiddleButton, Qt::MiddleButton);
  Send(QEvent::MouseMove, QPoint(100, 200), Qt::NoButton, Qt::MiddleButton);
  Send(QEvent::MouseButtonRelease, QPoint(100, 200), Qt::MiddleButton, Qt::NoButton);
  EXPECT_EQ(window->View().Navigation().AxesSystem().OriginX(), -300);
  EXPECT_EQ(Find<QScrollBar>("ScrollBarHor").value(), 25);
  EXPECT_EQ(Text("lbCoord"), "-300, 401");
}

}  // namespace
}  // namespace testing_support

#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "editor/view/image_control.h"
#include "editor/view/view_layers.h"
#include "editor/view/view_navigation.h"
#include "editor/view/view_pointer.h"

namespace editor {

class MapDocument;
class Tool;
class UndrawableWatch;

// The map as the user sees it: the picture the map paints on (imMap), where
// the view stands over the map (the axes, zoom, the scroll bars), where the
// user points, and the layers drawn around the map's own picture. It turns the pointer and
// the keys into location events for the active tool and never changes the
// document itself.
class MapView : public QWidget {
  Q_OBJECT

 public:
  explicit MapView(MapDocument& document, QWidget* parent = nullptr);

  ImageControl& Image() const { return *image_; }
  ViewNavigation& Navigation() { return navigation_; }
  const ViewNavigation& Navigation() const { return navigation_; }
  const ViewPointer& Pointer() const { return pointer_; }
  // The objects of the document's map that the view marks.
  const UndrawableWatch& Undrawable() const { return *undrawable_; }

  void SetTool(Tool& tool);
  void SetGridShown(bool shown);
  void SetReach(std::shared_ptr<const play::LiveReach> reach, std::vector<Location> path);
  // Shows `map`, drawn through its own axes, in the document's map's place;
  // nullptr shows the document's map again.
  void ShowMap(TZRMap* map);

 signals:
  void OriginChanged();
  void HoverChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PointerMoved(int x, int y);
  void Clicked(int x, int y, Qt::KeyboardModifiers modifiers);
  // The outline of the location under the pointer follows a map that moved.
  void FollowPointer();
  void ShowLayers();

  MapDocument& document_;
  ImageControl* image_;
  ViewNavigation navigation_;
  ViewPointer pointer_;
  UndrawableWatch* undrawable_;
  Tool* tool_ = nullptr;
  // The tool the last press went to: the click that ends the press is its
  // alone, and goes nowhere once its release ended the tool's action.
  const Tool* pressed_tool_ = nullptr;
  TZRMap* other_map_ = nullptr;
  bool grid_shown_ = false;
  std::shared_ptr<const play::LiveReach> reach_;
  std::vector<Location> path_;
};

}  // namespace editor

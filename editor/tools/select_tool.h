#pragma once

#include <optional>

#include "editor/document/selection.h"
#include "editor/tools/rectangle_drag.h"
#include "editor/tools/tool.h"

namespace editor {

class MapDocument;
class MapView;

// "Выбор действия": a click selects the objects of a location and a drag
// those of a rectangle of locations; Shift adds them to the selection, Ctrl
// toggles them. A drag that starts on a selected object moves the selection,
// and so do the arrow keys, one location a press (ten with Shift); each move
// is one step. Escape ends a drag, else clears the selection. With nothing
// selected a click leaves the map alone and the arrows move the keyboard's
// location.
class SelectTool : public Tool {
  Q_OBJECT

 public:
  SelectTool(MapDocument& document, MapView& view, Selection& selection);

  // The mode label of select mode and of the tools that stand in for it.
  static QString SelectModeText();

  TEditorMode Mode() const override { return TEditorMode::emSelect; }
  QString ModeText() const override { return SelectModeText(); }
  Qt::CursorShape Pointer() const override { return Qt::ArrowCursor; }
  // Another tool takes over: the selection is left behind.
  void Deactivate() override;
  void Pressed(std::optional<Location> at, Qt::KeyboardModifiers modifiers) override;
  void Moved(std::optional<Location> at) override;
  void Released(std::optional<Location> at) override;
  void Clicked(Location at, Qt::KeyboardModifiers modifiers) override;
  bool Cancel() override;
  // Delete, while something is selected, deletes that rather than choose
  // delete mode.
  bool TakesKey(const QKeyEvent& key) const override;
  bool KeyPressed(const QKeyEvent& event) override;
  void Overlay(ViewLayers& layers) const override;
  void Describe(StatusTexts& status) const override;

 signals:
  // Delete was pressed while something is selected.
  void DeleteAsked();

 private:
  // How the selection is moved now: by (x, y) locations.
  Location MoveOffset() const;

  MapDocument& document_;
  MapView& view_;
  Selection& selection_;
  RectangleDrag rectangle_;
  Qt::KeyboardModifiers press_modifiers_;
  // A drag moving the selection: where it started and where it is now.
  std::optional<Location> move_from_;
  Location move_to_{0, 0};
  bool move_served_ = false;
};

}  // namespace editor

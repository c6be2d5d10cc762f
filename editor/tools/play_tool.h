#pragma once

#include <memory>

#include "editor/tools/play_mode.h"
#include "editor/tools/tool.h"
#include "editor/tools/tool_context.h"
#include "zorvan-map/map/axes_system.h"
#include "zorvan-map/map/map.h"

class QDoubleSpinBox;

namespace editor {

// "Проверка карты": a test unit walks the edited map, which play leaves as it
// is; the view shows play's picture through axes of its own that follow the
// unit. The keys steer it; Escape or F5 ends play, and the view shows the map
// again.
class PlayTool : public Tool {
  Q_OBJECT

 public:
  explicit PlayTool(ToolContext& context);

  TEditorMode Mode() const override { return TEditorMode::emSelect; }
  QString ModeText() const override;
  Qt::CursorShape Pointer() const override { return Qt::ArrowCursor; }
  // The unit starts under the pointer, else on the keyboard's location, else
  // in the middle of the view; a start beyond the limits moves to the nearest
  // location within them, and the tool says so.
  bool Activate() override;
  void Deactivate() override;
  bool TakesClicks() const override { return false; }
  bool TakesKey(const QKeyEvent& key) const override;
  bool KeyPressed(const QKeyEvent& event) override;
  bool KeyReleased(const QKeyEvent& event) override;
  void Overlay(ViewLayers& layers) const override;
  void Describe(StatusTexts& status) const override;

  PlayMode& Playing() { return play_mode_; }
  // The walls' own rules for the unit instead of the sound ones, from the
  // next start of play on.
  void SetLibraryRules(bool library) { library_rules_ = library; }
  // The speed of the unit, shown in the status bar while playing.
  QDoubleSpinBox* SpeedBox() const { return speed_; }
  // Ends play if it is going on.
  void End();

 private:
  void Moved();
  // The view scrolls when the unit comes within two locations of its edge.
  void FollowUnit();

  ToolContext& context_;
  PlayMode play_mode_;
  TZRAxesSystem play_axes_;
  // What the view shows in the edited map's place while playing, for its
  // layers to place locations through play's axes: the map's limits and
  // location size, no objects. Play paints the picture itself.
  std::unique_ptr<TZRMap> stage_;
  QDoubleSpinBox* speed_;
  bool library_rules_ = false;
};

}  // namespace editor

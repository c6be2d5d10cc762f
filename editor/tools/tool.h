#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "editor/view/location_point.h"
#include "editor/view/view_layers.h"

class QKeyEvent;
class TZRMRegisterStruct;

// What a click on the map does: the mode the mode label names.
enum class TEditorMode : std::uint8_t { emAdd, emDelete, emSelect, emEdit };

namespace editor {

// The status bar's texts; a tool may say what it expects or show its own,
// and what its keys do, shown above the map.
struct StatusTexts {
  QString location;
  QString objects;
  QString count;
  QString hint;
  QString keys;
};

// One way of acting on the map. The map view hands the active tool the
// location events of the pointer and the keyboard; the tool asks the user,
// hands changes to the document as commands and says what it draws over the
// map. Event handlers run inside the exception guard, so a tool may throw.
class Tool : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual TEditorMode Mode() const = 0;
  // The text of the mode label while the tool is active.
  virtual QString ModeText() const = 0;
  virtual Qt::CursorShape Pointer() const { return Qt::CrossCursor; }
  // The entry of the class the tool adds; nullptr for other tools.
  virtual TZRMRegisterStruct* Entry() const { return nullptr; }

  // Answers false when the tool cannot start now.
  virtual bool Activate() { return true; }
  virtual void Deactivate() {}

  // The primary button went down or up, or the pointer moved, over location
  // `at` (nothing: the axes place no location there).
  virtual void Pressed(std::optional<Location> at, Qt::KeyboardModifiers modifiers);
  virtual void Moved(std::optional<Location> at);
  virtual void Released(std::optional<Location> at);
  // Where in its location the pointer is, on every move and before a press
  // (nothing: it left the map, or the axes place no location there).
  virtual void PointedAt(std::optional<LocationPoint> point);
  // A click on the location, or Enter on the keyboard's location.
  virtual void Clicked(Location at, Qt::KeyboardModifiers modifiers);
  // Whether clicks on the map reach the tool at all.
  virtual bool TakesClicks() const { return true; }
  // Escape: ends what the tool is in the middle of; false when there is
  // nothing to end.
  virtual bool Cancel() { return false; }

  // Keys the tool takes from the menus' shortcuts while it is active.
  virtual bool TakesKey(const QKeyEvent& key) const;
  // False for keys the tool leaves to others.
  virtual bool KeyPressed(const QKeyEvent& event);
  virtual bool KeyReleased(const QKeyEvent& event);

  // What the tool draws over the map.
  virtual void Overlay(ViewLayers& layers) const;
  // The status bar while the tool is active, filled with the view's texts.
  virtual void Describe(StatusTexts& status) const;

 signals:
  // What the tool draws or says changed.
  void Changed();
  // A passing word for the status bar.
  void Said(const QString& message);
};

}  // namespace editor

/*
 * Default handlers for a tool that ignores an event: most do nothing, and the key handlers answer
 * false, which leaves the key to others.
 */
#include "editor/tools/tool.h"

namespace editor {

void Tool::Pressed(std::optional<Location>, Qt::KeyboardModifiers) {}

void Tool::Moved(std::optional<Location>) {}

void Tool::Released(std::optional<Location>) {}

void Tool::PointedAt(std::optional<LocationPoint>) {}

void Tool::Clicked(Location, Qt::KeyboardModifiers) {}

bool Tool::TakesKey(const QKeyEvent&) const {
  return false;
}

bool Tool::KeyPressed(const QKeyEvent&) {
  return false;
}

bool Tool::KeyReleased(const QKeyEvent&) {
  return false;
}

void Tool::Overlay(ViewLayers&) const {}

void Tool::Describe(StatusTexts&) const {}

}  // namespace editor

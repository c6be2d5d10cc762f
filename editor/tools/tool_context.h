#pragma once

class QWidget;

namespace editor {

class MapDocument;
class MapView;
class ObjectRegisters;
class ToolManager;

// What the tools work with: the document they change, the view they draw
// in, the registers of edit dialogs, the tools themselves (to end an
// action) and the window their questions and dialogs open over.
struct ToolContext {
  MapDocument& document;
  MapView& view;
  ObjectRegisters& registers;
  ToolManager& tools;
  QWidget* window;
};

}  // namespace editor

#pragma once

#include <QObject>

#include "editor/document/location_transform.h"
#include "editor/document/map_clipboard.h"
#include "editor/document/selection.h"
#include "editor/tools/tool_context.h"

namespace editor {

class Tool;

// What "Правка" does with the selection: select all, the clipboard's copy,
// cut and paste, duplicate, mirror and turn, and delete after a question.
// Each change is one step; pasted and duplicated objects become the
// selection, their lower left corner on the location under the pointer, or
// on the keyboard's location when the pointer is off the map.
class SelectionCommands : public QObject {
  Q_OBJECT

 public:
  // `select`: the tool that shows and moves the selection.
  SelectionCommands(ToolContext& context, Selection& selection, Tool& select, QObject* parent);

  void SelectAll();
  void Copy();
  void Cut();
  void Paste();
  void Duplicate();
  void Transform(editor::Transform transform);
  // One object goes at once; several go after the question the delete
  // command asks about a location, or about a rectangle when they stand on
  // more than one.
  void DeleteSelected();

 private:
  Location Target() const;
  // Select mode; false when another tool stands in for selecting now.
  bool Selecting();
  void Select(const std::vector<TZRLocationObject*>& objects);

  ToolContext& context_;
  Selection& selection_;
  Tool& select_;
  MapClipboard clipboard_;
};

}  // namespace editor

#pragma once

class QListWidget;

namespace editor {

// The index of the selected line of a list box, or -1 when no line is
// selected. A line that only has the keyboard focus is not selected.
int SelectedLine(const QListWidget& list);

// Removes the line and leaves no line selected: Qt would select a neighbour,
// and the next command would act on an object nobody chose.
void RemoveLine(QListWidget& list, int line);

}  // namespace editor

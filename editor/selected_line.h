#pragma once

class QListWidget;

namespace editor {

// The index of the selected line of a list box, or -1 when no line is
// selected. A line that only has the keyboard focus is not selected.
int SelectedLine(const QListWidget& list);

}  // namespace editor

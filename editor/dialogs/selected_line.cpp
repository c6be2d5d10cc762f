/*
 * Reads and clears the selection of a list box by line number.
 */
#include "editor/dialogs/selected_line.h"

#include <QListWidget>

namespace editor {

int SelectedLine(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? -1 : list.row(selected.front());
}

void RemoveLine(QListWidget& list, int line) {
  // takeItem gives up ownership of the item, so it has to be deleted here.
  delete list.takeItem(line);
  list.setCurrentItem(nullptr);
  list.clearSelection();
}

}  // namespace editor

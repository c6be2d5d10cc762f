#pragma once

class QWidget;

namespace editor {

class MapDocument;

// "Параметры карты": the dialog shows the map's location size and limits and
// applies them on OK, as one step. Whatever the setters applied before one
// refused is one step too, so that it can be undone.
void EditMapOptions(QWidget* window, MapDocument& document);

}  // namespace editor

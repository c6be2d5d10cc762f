#pragma once

#include <QString>

#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/save_result.h"

namespace editor {

// What the editor says, in Russian, when a file cannot be opened, read or
// written: its own words around the file's name, then the system's reason
// (in Russian where the editor knows it) or the model's message as it stands.
QString FileErrorText(const platform::FileError& error);
QString MapFileErrorText(const QString& path, const MapFileError& error);
// A map that was read but cannot be shown: the model's message as it stands.
QString UnusableMapText(const QString& path, const platform::Error& error);
// A save that wrote over the file's own bytes instead of replacing it whole,
// and why; empty when it replaced the file.
QString InPlaceText(const platform::SaveResult& result);

}  // namespace editor

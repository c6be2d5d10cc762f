#pragma once

#include <QSettings>
#include <memory>

namespace editor {

// The editor's settings: an INI file in the user's configuration folder.
std::unique_ptr<QSettings> OpenSettings();

}  // namespace editor

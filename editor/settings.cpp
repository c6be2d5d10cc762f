/*
 * Opens the settings with format, scope and names spelled out, independent of QCoreApplication's
 * names.
 */
#include "editor/settings.h"

namespace editor {

std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("Zorvan"), QStringLiteral("zorvan-map-editor"));
}

}  // namespace editor

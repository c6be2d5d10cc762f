/*
 * Loads Qt's qtbase catalogue for Russian and installs it on the application.
 */
#include "editor/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace editor {

QTranslator* InstallQtTranslations(QCoreApplication& application) {
  auto translator = std::make_unique<QTranslator>(&application);
  if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  // The application is already the translator's QObject parent, so the unique_ptr must let go here
  // or both would delete it.
  return translator.release();
}

}  // namespace editor

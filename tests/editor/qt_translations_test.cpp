/*
 * Checks that installing the translator turns Qt's own button and file dialog texts Russian, and
 * that taking it out brings the source text back.
 */
#include "editor/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Qt's standard buttons and file dialogs speak Russian with the rest.
TEST(QtTranslations, GiveQtsOwnTextsInRussian) {
  QTranslator* translator = editor::InstallQtTranslations(*QCoreApplication::instance());
  ASSERT_NE(translator, nullptr);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
            QStringLiteral("&Имя файла:"));
  // Removed before it is deleted, so the application holds no pointer to a dead translator.
  QCoreApplication::removeTranslator(translator);
  delete translator;
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace

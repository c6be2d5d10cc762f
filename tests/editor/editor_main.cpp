#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "zorvan-map/walls/registration.h"

// One application for every test; the offscreen platform needs no display.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A home of the run's own: the test-mode data folder (recovery copies) lies
  // under it, so that runs side by side never meet each other's files.
  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Zorvan"));
  QApplication::setApplicationName(QStringLiteral("zorvan-map-editor-tests"));
  // Settings and recovery files of the tests' own, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  RegisterZorvanClasses();
  return RUN_ALL_TESTS();
}

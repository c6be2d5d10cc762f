#include <gtest/gtest.h>

#include <QApplication>

#include "walls/registration.h"

// One application for every test; the offscreen platform needs no display.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  RegisterZorvanClasses();
  return RUN_ALL_TESTS();
}

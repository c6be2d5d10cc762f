#include <QApplication>

#include "editor/exception_guard.h"
#include "editor/main_window.h"
#include "editor/qt_translations.h"
#include "editor/reminder.h"
#include "walls/registration.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  editor::InstallQtTranslations(application);
  try {
    RegisterZorvanClasses();
    TfrmZorvanMapEditor window(editor::SystemReminderClock());
    window.show();
    return QApplication::exec();
  } catch (...) {
    editor::HandleException();
    return 1;
  }
}

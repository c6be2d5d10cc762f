#include <QApplication>
#include <csignal>

#include "editor/exception_guard.h"
#include "editor/main_window.h"
#include "editor/reminder.h"
#include "walls/registration.h"

int main(int argc, char* argv[]) {
  // A file size limit then fails a save with a message instead of killing
  // the editor and the unsaved map with it.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication application(argc, argv);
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

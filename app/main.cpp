#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstring>

#include "editor/dialogs/reminder.h"
#include "editor/document/map_files.h"
#include "editor/exception_guard.h"
#include "editor/main_window.h"
#include "editor/program_identity.h"
#include "editor/qt_translations.h"
#include "zorvan-map/walls/registration.h"

namespace {

// --help and --version answer on the terminal, with no display to open.
bool AsksForTheTerminalOnly(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"--help", "-h", "--help-all", "-?", "--version", "-v"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

int AnswerOnTheTerminal(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  editor::NameTheProgram();
  QCommandLineParser parser;
  editor::DescribeTheCommandLine(parser);
  parser.process(application);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A file size limit then fails a save with a message instead of killing
  // the editor and the unsaved map with it.
  std::signal(SIGXFSZ, SIG_IGN);
  if (AsksForTheTerminalOnly(argc, argv)) return AnswerOnTheTerminal(argc, argv);
  QApplication application(argc, argv);
  editor::NameTheProgram();
  // The installed desktop entry, so the desktop shows its name and icon for
  // the editor's windows.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvan.MapEditor"));
  editor::InstallQtTranslations(application);

  QCommandLineParser parser;
  editor::DescribeTheCommandLine(parser);
  parser.process(application);

  try {
    RegisterZorvanClasses();
    TfrmZorvanMapEditor window(editor::SystemReminderClock());
    window.show();
    const QStringList files = parser.positionalArguments();
    // Once the window is on the screen, so questions and errors open over it.
    QTimer::singleShot(0, &window, [&window, files] {
      editor::Guarded(&window, [&] { window.Files().StartWith(files); });
    });
    return QApplication::exec();
  } catch (...) {
    editor::HandleException();
    return 1;
  }
}

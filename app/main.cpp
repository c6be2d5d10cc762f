#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <csignal>

#include "editor/dialogs/reminder.h"
#include "editor/document/map_files.h"
#include "editor/exception_guard.h"
#include "editor/main_window.h"
#include "editor/qt_translations.h"
#include "walls/registration.h"

int main(int argc, char* argv[]) {
  // A file size limit then fails a save with a message instead of killing
  // the editor and the unsaved map with it.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Zorvan"));
  QApplication::setApplicationName(QStringLiteral("zorvan-map-editor"));
  QApplication::setApplicationDisplayName(QStringLiteral("Редактор карты для Zorvan Library"));
  QApplication::setApplicationVersion(QStringLiteral(ZR_VERSION));
  // The installed desktop entry, so the desktop shows its name and icon for
  // the editor's windows.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvan.MapEditor"));
  editor::InstallQtTranslations(application);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Редактор карт для Zorvan Library: стены, двери, файлы карт .zrm."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("файл карты, который открыть"),
                               QStringLiteral("[FILE]"));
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

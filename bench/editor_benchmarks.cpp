/*
 * Sets up and runs an editor benchmark program in one fixed order. The platform is chosen before
 * the application exists, and settings, classes and dialogs are in place before `add` registers
 * the benchmarks that use them.
 */
#include "bench/editor_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <iostream>

#include "bench/benchmark_user.h"
#include "editor/dialogs/dialogs.h"
#include "zorvan-map/walls/registration.h"

namespace bench {
namespace {

// The offscreen platform's notes about what it cannot do would hide the
// results.
void Quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg) {
    std::cerr << message.toStdString() << "\n";
  }
}

}  // namespace

BenchmarkSettings::BenchmarkSettings() {
  QApplication::setOrganizationName(QStringLiteral("Zorvan"));
  QApplication::setApplicationName(QStringLiteral("zorvan-map-editor-bench"));
  QStandardPaths::setTestModeEnabled(true);
  // Affects only QSettings objects made afterwards, so this has to come before the editor opens
  // any.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
}

int RunEditorBenchmarks(int argc, char** argv, void (*add)()) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(Quiet);
  // Takes the benchmark library's own options out of the arguments; whatever is left over ends the
  // program before a QApplication is made.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication application(argc, argv);
  // A named local, so its temporary folder outlasts the benchmarks.
  const BenchmarkSettings settings;
  RegisterZorvanClasses();
  editor::ReplaceDialogs(&User());
  add();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

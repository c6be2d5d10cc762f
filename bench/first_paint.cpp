// The editor as a user starts it with a file: a fresh process, the main
// window shown, the file opened once the window is on the screen. When the
// map image has been painted with the opened map, prints the process's CPU
// seconds before the file was opened, those until the picture was painted,
// and the most memory it held until then, in bytes, and quits.
//
//   first_paint FILE
//
// It runs on the offscreen platform unless QT_QPA_PLATFORM names another,
// and keeps its settings and recovery copies apart from the user's.
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

#include "bench/benchmark_user.h"
#include "bench/editor_benchmarks.h"
#include "editor/dialogs/dialogs.h"
#include "editor/document/map_files.h"
#include "editor/exception_guard.h"
#include "editor/main_window.h"
#include "editor/view/image_control.h"
#include "zorvan-map/walls/registration.h"

namespace {

double CpuSeconds(const rusage& usage) {
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

rusage Usage() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage;
}

// Quits after the first paint of the watched widget once it is armed.
class FirstPaint final : public QObject {
 public:
  explicit FirstPaint(double startup_cpu) : startup_cpu_(startup_cpu) {}

  void Arm() { armed_ = true; }

  bool eventFilter(QObject*, QEvent* event) override {
    if (armed_ && event->type() == QEvent::Paint) {
      armed_ = false;
      // Once the paint is done.
      QTimer::singleShot(0, [this] {
        const rusage usage = Usage();
        std::printf("%.6f %.6f %lld\n", startup_cpu_, CpuSeconds(usage),
                    static_cast<long long>(usage.ru_maxrss) * 1024);
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    return false;
  }

 private:
  double startup_cpu_;
  bool armed_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 || !QFileInfo(QString::fromLocal8Bit(argv[1])).isFile()) {
    std::fprintf(stderr, "usage: first_paint FILE\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const bench::BenchmarkSettings settings;
  RegisterZorvanClasses();
  // An error box would wait for a click no one gives: the error is told and
  // the run fails instead.
  editor::ReplaceDialogs(&bench::User());
  TfrmZorvanMapEditor window(bench::NoReminder());
  window.show();
  auto* image = window.findChild<editor::ImageControl*>(QStringLiteral("imMap"));
  FirstPaint first_paint(CpuSeconds(Usage()));
  image->installEventFilter(&first_paint);
  const QString file = QString::fromLocal8Bit(argv[1]);
  QTimer::singleShot(0, &window, [&] {
    editor::Guarded(&window, [&] { window.Files().StartWith({file}); });
    if (!bench::User().error.empty()) {
      std::fprintf(stderr, "first_paint: %s\n", bench::User().error.c_str());
      QApplication::exit(1);
      return;
    }
    first_paint.Arm();
    // A paint the opening did at once would not be seen.
    image->update();
  });
  return QApplication::exec();
}

#pragma once

#include <QTemporaryDir>

namespace bench {

// Settings, recent files and recovery of the benchmarks' own, never the
// user's, for as long as it lives; the application's names set as the
// editor's benchmarks have them.
class BenchmarkSettings {
 public:
  BenchmarkSettings();

 private:
  QTemporaryDir folder_;
};

// The main routine of an editor benchmark program: the offscreen platform
// quietened, an application with its own settings, the classes registered,
// the dialogs answered by User(); then the benchmarks `add` registers run.
int RunEditorBenchmarks(int argc, char** argv, void (*add)());

}  // namespace bench

#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/reminder.h"

namespace bench {

// The user as the editor's benchmarks need one: answers every question with
// `reply`, confirms the wall dialog with the left and top sides and `copies`
// copies each way, lets every long task go on and notes any error box.
class BenchmarkUser final : public editor::Dialogs {
 public:
  editor::Reply reply = editor::Reply::Yes;
  int copies = 1;
  std::string error;

  editor::Reply Confirm(QWidget*, const QString&) override { return reply; }
  editor::SaveReply AskSave(QWidget*, const QString&) override;
  void Warning(QWidget*, const QString& text) override;
  void Information(QWidget*, const QString&) override {}
  void Error(QWidget*, const QString& text) override;
  int Exec(QDialog& dialog) override;
  std::optional<QString> OpenFile(QWidget*, const editor::FileRequest&) override { return {}; }
  std::optional<QString> SaveFile(QWidget*, const editor::FileRequest&) override { return {}; }
  std::unique_ptr<editor::Progress> ShowProgress(QWidget*, const QString&, bool) override;
};

// The one user of a benchmark program, who answers the editor's dialogs.
BenchmarkUser& User();

// Marks the benchmark failed when the user saw an error box.
bool Failed(benchmark::State& state);

// A day the reminder window does not show on.
editor::ReminderClock NoReminder();

}  // namespace bench

/*
 * Answers the editor's dialogs from code, so that a benchmark never waits for a person. Warnings
 * and errors are kept as text in the one object User() returns, where Failed finds them and skips
 * the benchmark with that text. The text stays until a caller empties it, and a later message
 * replaces an earlier one.
 */
#include "bench/benchmark_user.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QSpinBox>
#include <memory>

namespace bench {
namespace {

class Continuing final : public editor::Progress {
 public:
  bool Advance(std::int64_t, std::int64_t) override { return true; }
};

}  // namespace

editor::SaveReply BenchmarkUser::AskSave(QWidget*, const QString&) {
  return editor::SaveReply::Discard;
}

void BenchmarkUser::Warning(QWidget*, const QString& text) {
  error = text.toStdString();
}

void BenchmarkUser::Error(QWidget*, const QString& text) {
  error = text.toStdString();
}

int BenchmarkUser::Exec(QDialog& dialog) {
  // Cleared first so that the check after the click can tell whether the dialog was finished. One
  // without btnOk, or whose button did not close it, is still at 0 and gets rejected.
  dialog.setResult(0);
  for (const char* name : {"seCopyX", "seCopyY"}) {
    if (auto* spin = dialog.findChild<QSpinBox*>(name)) spin->setValue(copies);
  }
  for (const char* name : {"chbLeft", "chbTop"}) {
    if (auto* side = dialog.findChild<QCheckBox*>(name)) side->setChecked(true);
  }
  if (auto* ok = dialog.findChild<QAbstractButton*>("btnOk")) ok->click();
  if (dialog.result() == 0) dialog.reject();
  return dialog.result();
}

std::unique_ptr<editor::Progress> BenchmarkUser::ShowProgress(QWidget*, const QString&, bool) {
  return std::make_unique<Continuing>();
}

BenchmarkUser& User() {
  static BenchmarkUser user;
  return user;
}

bool Failed(benchmark::State& state) {
  if (User().error.empty()) return false;
  state.SkipWithError(User().error.c_str());
  return true;
}

editor::ReminderClock NoReminder() {
  return editor::ReminderClock{[] { return QDate(2000, 1, 1); }, [] { return 0; }};
}

}  // namespace bench

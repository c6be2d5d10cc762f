/*
 * Plays the user's part in the editor's dialogs during a test. The methods that return the script
 * append steps to one queue; the overrides called by the editor first record what is shown and
 * then, where an answer is needed, try to take the front step. Steps therefore have to be queued
 * in the order the dialogs will come, and before the action that opens them. Warnings, information
 * and errors are recorded but use up no step.
 */
#include "tests/editor/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <ostream>

namespace testing_support {

// Keeps the dialogs that were in force, for the destructor to put back. replaced_ is declared
// last, so the queue and the records already exist when this object is handed over.
ScriptedDialogs::ScriptedDialogs() : replaced_(editor::ReplaceDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
  editor::ReplaceDialogs(replaced_);
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted answer(s) were never asked for";
}

ScriptedDialogs& ScriptedDialogs::Answer(editor::Reply reply) {
  steps_.emplace_back(reply);
  return *this;
}

ScriptedDialogs& ScriptedDialogs::Press(const std::string& button, WindowAction fill) {
  steps_.emplace_back(WindowStep{button, std::move(fill)});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::Close(WindowAction look) {
  steps_.emplace_back(WindowStep{{}, std::move(look)});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ChooseFile(const QString& name) {
  steps_.emplace_back(FileStep{name});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::CancelFile() {
  steps_.emplace_back(FileStep{std::nullopt});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerSave(editor::SaveReply reply) {
  steps_.emplace_back(reply);
  return *this;
}

ScriptedDialogs& ScriptedDialogs::CancelProgress() {
  steps_.emplace_back(ProgressStep{});
  return *this;
}

namespace {

// Goes on unless the script cancels it.
class ScriptedProgress : public editor::Progress {
 public:
  // The choice is fixed when the window is made, so Advance gives the same reply however often it
  // is called.
  explicit ScriptedProgress(bool cancelled) : cancelled_(cancelled) {}
  bool Advance(std::int64_t, std::int64_t) override { return !cancelled_; }

 private:
  bool cancelled_;
};

}  // namespace

// Looks at the front step only and leaves it there when it is of another kind. With a FileStep in
// front, Confirm gets nothing and answers Cancel, and the FileStep keeps waiting and holds up the
// steps behind it.
template <class T>
std::optional<T> ScriptedDialogs::Take() {
  if (steps_.empty() || !std::holds_alternative<T>(steps_.front())) return std::nullopt;
  T step = std::get<T>(std::move(steps_.front()));
  steps_.pop_front();
  return step;
}

editor::Reply ScriptedDialogs::Confirm(QWidget* parent, const QString& text) {
  Show(parent, {Shown::Confirm, text.toStdString()});
  return Take<editor::Reply>().value_or(editor::Reply::Cancel);
}

editor::SaveReply ScriptedDialogs::AskSave(QWidget* parent, const QString& text) {
  Show(parent, {Shown::AskSave, text.toStdString()});
  return Take<editor::SaveReply>().value_or(editor::SaveReply::Cancel);
}

std::unique_ptr<editor::Progress> ScriptedDialogs::ShowProgress(QWidget* parent,
                                                                const QString& text, bool) {
  Show(parent, {Shown::Progress, text.toStdString()});
  return std::make_unique<ScriptedProgress>(Take<ProgressStep>().has_value());
}

void ScriptedDialogs::Warning(QWidget* parent, const QString& text) {
  Show(parent, {Shown::Warning, text.toStdString()});
}

void ScriptedDialogs::Information(QWidget* parent, const QString& text) {
  Show(parent, {Shown::Information, text.toStdString()});
}

void ScriptedDialogs::Error(QWidget* parent, const QString& text) {
  Show(parent, {Shown::Error, text.toStdString()});
}

// Shown as a user would see it; a window the step leaves open is closed with
// its close box, as a user would.
int ScriptedDialogs::Exec(QDialog& dialog) {
  // Recorded and taken before the action runs, so a dialog opened by the action comes later in the
  // record and gets the next step.
  Show(dialog.parentWidget(), {Shown::Window, dialog.metaObject()->className()});
  const std::optional<WindowStep> step = Take<WindowStep>();
  // Clears the result of an earlier run; 0 is also QDialog::Rejected, and below it stands for a
  // dialog nobody has accepted.
  dialog.setResult(0);
  // show() starts no event loop, so the step is played within this call and nothing waits for
  // input.
  dialog.show();
  if (step && step->action) step->action(dialog);
  if (step && !step->button.empty()) {
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromStdString(step->button));
    // A missing button fails the test but does not stop it; the dialog is then rejected below and
    // the editor still gets a result.
    EXPECT_NE(button, nullptr) << "no button " << step->button << " in "
                               << dialog.metaObject()->className();
    if (button != nullptr) button->click();
  }
  // A click that does not finish the dialog leaves the result at 0.
  if (dialog.result() == 0) dialog.reject();
  return dialog.result();
}

// The only place where the two lists grow, which keeps each parent at the index of its record.
void ScriptedDialogs::Show(QWidget* parent, Shown shown) {
  record_.push_back(std::move(shown));
  parents_.push_back(parent);
}

std::optional<QString> ScriptedDialogs::File(QWidget* parent, Shown::Kind kind,
                                             const editor::FileRequest& request) {
  Show(parent, {kind, request.filter.toStdString(), request.default_suffix.toStdString(),
                request.suggested.toStdString()});
  const std::optional<FileStep> step = Take<FileStep>();
  // A cancelled step and a missing one both end as nullopt, so the editor can't tell them apart.
  return step ? step->name : std::nullopt;
}

std::optional<QString> ScriptedDialogs::OpenFile(QWidget* parent,
                                                 const editor::FileRequest& request) {
  return File(parent, Shown::OpenFile, request);
}

std::optional<QString> ScriptedDialogs::SaveFile(QWidget* parent,
                                                 const editor::FileRequest& request) {
  return File(parent, Shown::SaveFile, request);
}

std::ostream& operator<<(std::ostream& out, const ScriptedDialogs::Shown& shown) {
  // Indexed by Shown::Kind, so the names must stay in the order of that enum.
  static const char* const kinds[] = {"Confirm",  "Warning",  "Information", "Error",   "Window",
                                      "OpenFile", "SaveFile", "AskSave",     "Progress"};
  out << kinds[shown.kind] << " \"" << shown.text << '"';
  if (!shown.suffix.empty()) out << " suffix " << shown.suffix;
  if (!shown.suggested.empty()) out << " offering " << shown.suggested;
  return out;
}

}  // namespace testing_support

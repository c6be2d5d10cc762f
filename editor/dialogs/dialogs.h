#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace editor {

// The answer to a confirmation box.
enum class Reply { Yes, No, Cancel };

// The answer to the question about unsaved changes.
enum class SaveReply { Save, Discard, Cancel };

// A long task shown to the user, who may stop it.
class Progress {
 public:
  virtual ~Progress() = default;
  // How far the task is; answers false once the user has cancelled it.
  virtual bool Advance(std::int64_t done, std::int64_t total) = 0;
};

// What a file dialog offers: a filter in Qt's form ("Файлы карт (*.zrm);;..."),
// the extension a save dialog gives a name typed without one (empty: none)
// and the file it offers at first.
struct FileRequest {
  QString filter;
  QString default_suffix;
  // The file the dialog offers at first; empty: none.
  QString suggested = {};
};

// The one seam through which the editor asks the user anything: message
// boxes, modal windows and file dialogs. The editor never calls QMessageBox,
// QDialog::exec or QFileDialog itself, but CurrentDialogs().Confirm(...),
// .Exec(dialog), .OpenFile(...) and so on. Tests replace the seam with the
// scripted one in tests/editor, which answers in order and records what was
// shown:
//
//   ScriptedDialogs script;               // installs itself while it lives
//   script.ChooseFile("/tmp/a.zrm")       // the next file dialog answers a name
//       .Press("btnOk", fill)             // the next modal window: fill(dialog), click btnOk
//       .Close()                          // the next modal window: its close box
//       .Answer(editor::Reply::No)        // the next confirmation box
//       .AnswerSave(editor::SaveReply::Save)  // the next question about changes
//       .CancelProgress()                 // the next long task is cancelled
//       .CancelFile();                    // the next file dialog is cancelled
//   ... drive the window: trigger its menu actions, move its scroll bars ...
//   script.Record()                       // every box (with its text), window
//                                         // (its class) and file dialog shown
//
// CurrentDialogs() answers the seam in force; ReplaceDialogs installs another.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A question with Yes, No and Cancel; closing the box answers Cancel.
  virtual Reply Confirm(QWidget* parent, const QString& text) = 0;
  // The question about unsaved changes: Save, Discard or Cancel; closing the
  // box answers Cancel.
  virtual SaveReply AskSave(QWidget* parent, const QString& text) = 0;
  // Boxes with one OK button.
  virtual void Warning(QWidget* parent, const QString& text) = 0;
  virtual void Information(QWidget* parent, const QString& text) = 0;
  virtual void Error(QWidget* parent, const QString& text) = 0;
  // Shows the window modally and answers its modal result (mrOk, mrCancel).
  virtual int Exec(QDialog& dialog) = 0;
  // The file name the user chose as typed, or nothing when they cancelled.
  virtual std::optional<QString> OpenFile(QWidget* parent, const FileRequest& request) = 0;
  virtual std::optional<QString> SaveFile(QWidget* parent, const FileRequest& request) = 0;
  // A progress window for a task that has run long enough to need one.
  virtual std::unique_ptr<Progress> ShowProgress(QWidget* parent, const QString& text,
                                                 bool cancellable) = 0;
};

// The seam in force: Qt's own boxes and dialogs unless replaced.
Dialogs& CurrentDialogs();
// Installs `replacement` (nullptr: Qt's own again) and answers the one it
// replaced, or nullptr when that was Qt's own. The caller keeps ownership.
Dialogs* ReplaceDialogs(Dialogs* replacement);

}  // namespace editor

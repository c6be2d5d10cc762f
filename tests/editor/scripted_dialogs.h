#pragma once

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "editor/dialogs/dialogs.h"

namespace testing_support {

// Stands in for the editor's message boxes, modal windows and file dialogs
// while it lives: answers them from a script, in order, and records what the
// editor showed. A step is used only by an interaction of its kind; an
// interaction without a fitting step gets Cancel, a closed window or a
// cancelled file dialog. Steps left unused when the script ends fail the test.
class ScriptedDialogs : public editor::Dialogs {
 public:
  // What the editor showed: a box with its text, a modal window with its class
  // name, or a file dialog with its filter and default suffix.
  struct Shown {
    enum Kind {
      Confirm,
      Warning,
      Information,
      Error,
      Window,
      OpenFile,
      SaveFile,
      AskSave,
      Progress
    };
    Kind kind;
    std::string text;
    std::string suffix = {};
    std::string suggested = {};  // the file a file dialog offers at first
    bool operator==(const Shown&) const = default;
  };
  using WindowAction = std::function<void(QDialog&)>;

  ScriptedDialogs();
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
  ~ScriptedDialogs() override;

  // The answer to the next confirmation box.
  ScriptedDialogs& Answer(editor::Reply reply);
  // The next modal window: `fill` acts on it, then the button named `button`
  // is clicked.
  ScriptedDialogs& Press(const std::string& button, WindowAction fill = {});
  // The next modal window: `look` acts on it, then it is closed with its
  // close box.
  ScriptedDialogs& Close(WindowAction look = {});
  // The next file dialog: a name typed and confirmed, or cancelled.
  ScriptedDialogs& ChooseFile(const QString& name);
  ScriptedDialogs& CancelFile();
  // The answer to the next question about unsaved changes.
  ScriptedDialogs& AnswerSave(editor::SaveReply reply);
  // The next progress window is cancelled at its first step.
  ScriptedDialogs& CancelProgress();

  const std::vector<Shown>& Record() const { return record_; }
  // The window each of them was shown over, in the same order.
  const std::vector<const QWidget*>& Parents() const { return parents_; }

  editor::Reply Confirm(QWidget* parent, const QString& text) override;
  editor::SaveReply AskSave(QWidget* parent, const QString& text) override;
  void Warning(QWidget* parent, const QString& text) override;
  void Information(QWidget* parent, const QString& text) override;
  void Error(QWidget* parent, const QString& text) override;
  int Exec(QDialog& dialog) override;
  std::optional<QString> OpenFile(QWidget* parent, const editor::FileRequest& request) override;
  std::optional<QString> SaveFile(QWidget* parent, const editor::FileRequest& request) override;
  std::unique_ptr<editor::Progress> ShowProgress(QWidget* parent, const QString& text,
                                                 bool cancellable) override;

 private:
  struct WindowStep {
    std::string button;  // empty: close the window
    WindowAction action;
  };
  struct FileStep {
    std::optional<QString> name;
  };
  struct ProgressStep {};
  using Step = std::variant<editor::Reply, WindowStep, FileStep, editor::SaveReply, ProgressStep>;

  // The front step when it is of kind T; it is used up then.
  template <class T>
  std::optional<T> Take();
  void Show(QWidget* parent, Shown shown);
  std::optional<QString> File(QWidget* parent, Shown::Kind kind,
                              const editor::FileRequest& request);

  std::deque<Step> steps_;
  std::vector<Shown> record_;
  std::vector<const QWidget*> parents_;
  editor::Dialogs* replaced_;
};

std::ostream& operator<<(std::ostream& out, const ScriptedDialogs::Shown& shown);

}  // namespace testing_support

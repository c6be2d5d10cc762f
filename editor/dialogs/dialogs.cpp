/*
 * Shows the editor's messages, questions, file choices and progress in Qt windows with Russian
 * captions. CurrentDialogs() picks the implementation at each call: the installed replacement, or
 * a single Qt-backed object when there is none. Message boxes turn the pressed button into the
 * editor's own answers, and the two file requests share one chooser. A progress window is handed
 * to the caller as an object, which drives it through Advance and closes it by destroying it.
 */
#include "editor/dialogs/dialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStringList>
#include <algorithm>

namespace editor {
namespace {

// The bar counts thousandths of the task, so 64-bit amounts fit Qt's int range.
constexpr int kProgressSteps = 1000;

// Keeps the window open for as long as the object lives and polls for cancelling at each Advance.
class QtProgress final : public Progress {
 public:
  // A null button text makes Qt leave out the cancel button, so a task that can't be cancelled
  // offers none.
  QtProgress(QWidget* parent, const QString& text, bool cancellable)
      : dialog_(text, cancellable ? QStringLiteral("Отмена") : QString(), 0, kProgressSteps,
                parent) {
    dialog_.setWindowTitle(QStringLiteral("Подождите"));
    // For a modal progress dialog setValue also processes pending events; that is how a press on
    // the cancel button gets noticed while the task keeps the thread busy.
    dialog_.setWindowModality(Qt::WindowModal);
    // Zero shows the window at the first progress instead of after Qt's default delay.
    dialog_.setMinimumDuration(0);
    // Without these two settings Qt would reset and hide the window on reaching the maximum.
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
  }

  bool Advance(std::int64_t done, std::int64_t total) override {
    // Multiplying first keeps the fraction: 250 of 2000 gives 250 * 1000 / 2000 = 125, while 250 /
    // 2000 alone would be 0. An unknown or empty total counts as no progress.
    const std::int64_t step = total > 0 ? done * kProgressSteps / total : 0;
    // The bar stops at 999 even when done equals total, so it doesn't reach the maximum before the
    // task's owner destroys the window.
    dialog_.setValue(static_cast<int>(std::clamp<std::int64_t>(step, 0, kProgressSteps - 1)));
    // Asked after setValue, so a cancel handled during that call is answered at once.
    return !dialog_.wasCanceled();
  }

 private:
  QProgressDialog dialog_;
};

class QtDialogs final : public Dialogs {
 public:
  Reply Confirm(QWidget* parent, const QString& text) override {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // The captions are set here so that they don't depend on which Qt translations are loaded.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) return Reply::Yes;
    if (answer == QMessageBox::No) return Reply::No;
    // Escape and the close box arrive here as well.
    return Reply::Cancel;
  }

  SaveReply AskSave(QWidget* parent, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Несохранённые изменения"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    // Enter chooses saving; discarding takes a deliberate press of its own button.
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    if (answer == QMessageBox::Save) return SaveReply::Save;
    if (answer == QMessageBox::Discard) return SaveReply::Discard;
    return SaveReply::Cancel;
  }

  void Warning(QWidget* parent, const QString& text) override {
    Tell(QMessageBox::Warning, QStringLiteral("Предупреждение"), parent, text);
  }

  void Information(QWidget* parent, const QString& text) override {
    Tell(QMessageBox::Information, QStringLiteral("Информация"), parent, text);
  }

  void Error(QWidget* parent, const QString& text) override {
    Tell(QMessageBox::Critical, QStringLiteral("Ошибка"), parent, text);
  }

  int Exec(QDialog& dialog) override { return dialog.exec(); }

  std::optional<QString> OpenFile(QWidget* parent, const FileRequest& request) override {
    return Choose(parent, request, QFileDialog::AcceptOpen);
  }

  std::optional<QString> SaveFile(QWidget* parent, const FileRequest& request) override {
    return Choose(parent, request, QFileDialog::AcceptSave);
  }

  std::unique_ptr<Progress> ShowProgress(QWidget* parent, const QString& text,
                                         bool cancellable) override {
    return std::make_unique<QtProgress>(parent, text, cancellable);
  }

 private:
  static void Tell(QMessageBox::Icon icon, const QString& title, QWidget* parent,
                   const QString& text) {
    // OK is the only button, so the result of exec() carries nothing and is dropped.
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
  }

  // Neither dialog checks that the file exists or asks before overwriting:
  // the editor reports what goes wrong when it reads or writes.
  static std::optional<QString> Choose(QWidget* parent, const FileRequest& request,
                                       QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.default_suffix);
    // With no suggestion the name field is left as Qt sets it up.
    if (!request.suggested.isEmpty()) dialog.selectFile(request.suggested);
    const bool opening = mode == QFileDialog::AcceptOpen;
    dialog.setWindowTitle(opening ? QStringLiteral("Открыть") : QStringLiteral("Сохранить"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файлов:"));
    // The accept button repeats the window title, so the two agree in both modes.
    dialog.setLabelText(QFileDialog::Accept, dialog.windowTitle());
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog without a file is treated like a cancelled one.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
  }
};

QtDialogs& QtOwn() {
  // Created at first use; it holds no state, so all callers can share it.
  static QtDialogs own;
  return own;
}

// Borrowed from whoever installed it, who must put another in place before destroying it.
Dialogs* current = nullptr;

}  // namespace

Dialogs& CurrentDialogs() {
  return current != nullptr ? *current : QtOwn();
}

// Nested replacements are undone in reverse order by passing each answer back.
Dialogs* ReplaceDialogs(Dialogs* replacement) {
  Dialogs* previous = current;
  current = replacement;
  return previous;
}

}  // namespace editor

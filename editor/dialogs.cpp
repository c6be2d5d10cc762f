/*
 * Puts the editor's questions and messages to the user through Qt's message boxes and file
 * dialogs. A caller gets the implementation from CurrentDialogs(), which answers the installed
 * replacement or, while the pointer is null, one Qt-backed object. Both file requests share one
 * chooser, so opening and saving differ only in the accept mode.
 */
#include "editor/dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace editor {
namespace {

class QtDialogs final : public Dialogs {
 public:
  Reply Confirm(QWidget* parent, const QString& text) override {
    const QMessageBox::StandardButton answer = QMessageBox::question(
        parent, QStringLiteral("Подтверждение"), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) return Reply::Yes;
    if (answer == QMessageBox::No) return Reply::No;
    // Escape and the close box end here too, since Qt answers them with the Cancel button.
    return Reply::Cancel;
  }

  void Warning(QWidget* parent, const QString& text) override {
    QMessageBox::warning(parent, QStringLiteral("Предупреждение"), text);
  }

  void Information(QWidget* parent, const QString& text) override {
    QMessageBox::information(parent, QStringLiteral("Информация"), text);
  }

  void Error(QWidget* parent, const QString& text) override {
    QMessageBox::critical(parent, QStringLiteral("Ошибка"), text);
  }

  int Exec(QDialog& dialog) override { return dialog.exec(); }

  std::optional<QString> OpenFile(QWidget* parent, const FileRequest& request) override {
    return Choose(parent, request, QFileDialog::AcceptOpen);
  }

  std::optional<QString> SaveFile(QWidget* parent, const FileRequest& request) override {
    return Choose(parent, request, QFileDialog::AcceptSave);
  }

 private:
  // Neither dialog checks that the file exists or asks before overwriting:
  // the editor reports what goes wrong when it reads or writes.
  static std::optional<QString> Choose(QWidget* parent, const FileRequest& request,
                                       QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // AnyFile lets a name through even when no such file exists, in the opening mode as well.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.default_suffix);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog without a file counts as cancelled, which also keeps front() off an empty
    // list.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
  }
};

QtDialogs& QtOwn() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  static QtDialogs own;
  return own;
}

// Not owned; nullptr stands for QtOwn().
Dialogs* current = nullptr;

}  // namespace

Dialogs& CurrentDialogs() {
  return current != nullptr ? *current : QtOwn();
}

// Passing the answer back in a later call restores the earlier state, nullptr included.
Dialogs* ReplaceDialogs(Dialogs* replacement) {
  Dialogs* previous = current;
  current = replacement;
  return previous;
}

}  // namespace editor

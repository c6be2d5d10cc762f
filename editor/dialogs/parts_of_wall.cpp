/*
 * Shows a wall's parts as lines of text and changes the wall while the window is still open.
 * EditObject takes the wall's container and fills the list; the button handlers then work on that
 * container through parts_, so they need EditObject to have run first. They keep list and
 * container in step, since a line's number serves as the part's index, and emit ObjectChanged only
 * after the change is made.
 */
#include "editor/dialogs/parts_of_wall.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/door_form.h"
#include "editor/dialogs/selected_line.h"
#include "editor/exception_guard.h"
#include "editor/named.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/wall.h"

using editor::Named;

TfrmParsOfWall::TfrmParsOfWall(QWidget* parent)
    : TZRObjectEditForm(parent),
      lbDescription_(Named("lbDescription", new QLabel(this))),
      lbParts_(Named("lbParts", new QListWidget(this))) {
  setWindowTitle(QStringLiteral("Составные части стены"));
  lbDescription_->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
  lbParts_->setMinimumSize(260, 160);

  auto button = [this](const char* name, const QString& caption,
                       void (TfrmParsOfWall::*handler)()) {
    auto* pushed = Named(name, new QPushButton(caption, this));
    // Qt makes push buttons in a dialog auto-default; without this, Enter on a focused command
    // button would press it rather than btnOK.
    pushed->setAutoDefault(false);
    // The handlers run through Guarded, as Qt does not support exceptions leaving a slot.
    connect(pushed, &QPushButton::clicked, this,
            [this, handler] { editor::Guarded(this, [this, handler] { (this->*handler)(); }); });
    return pushed;
  };
  auto* commands = new QVBoxLayout;
  commands->addWidget(button("btnAdd", QStringLiteral("Добавить"), &TfrmParsOfWall::btnAddClick));
  commands->addWidget(
      button("btnEdit", QStringLiteral("Редактировать"), &TfrmParsOfWall::btnEditClick));
  commands->addWidget(
      button("btnDelete", QStringLiteral("Удалить"), &TfrmParsOfWall::btnDeleteClick));
  commands->addStretch();
  auto* btnOK = Named("btnOK", new QPushButton(QStringLiteral("OK"), this));
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  commands->addWidget(btnOK);

  auto* body = new QHBoxLayout;
  body->setSpacing(10);
  body->addWidget(lbParts_);
  body->addLayout(commands);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 12);
  layout->setSpacing(8);
  layout->addWidget(lbDescription_);
  layout->addLayout(body);
}

int TfrmParsOfWall::EditObject(TZRBaseClass& object) {
  auto& wall = ObjectAs<TZRWall>(object);
  parts_ = &wall.Parts();
  lbDescription_->setText(QString::fromStdString(wall.GetDetails()));
  // Lines are appended without clearing the list, so it must be empty at this point for line i to
  // match part i.
  for (std::int32_t index = 0; index < parts_->Count(); ++index) {
    lbParts_->addItem(QString::fromStdString(parts_->GetItem(index)->GetDetails()));
  }
  return editor::CurrentDialogs().Exec(*this);
}

void TfrmParsOfWall::btnAddClick() {
  // The new door belongs to this handler until OK; on cancel the unique_ptr destroys it and the
  // wall is unchanged.
  auto door = std::make_unique<TZRDoor>();
  TfrmDoorForm form(this);
  if (form.EditObject(*door) != editor::mrOk) return;
  // The text is taken before the move below, which leaves `door` null.
  lbParts_->addItem(QString::fromStdString(door->GetDetails()));
  parts_->AddPart(std::move(door));
  emit ObjectChanged(QStringLiteral("добавление двери"));
}

// The line is not refreshed: it keeps the text it had before the edit.
void TfrmParsOfWall::btnEditClick() {
  const int line = editor::SelectedLine(*lbParts_);
  if (line < 0) return;
  TfrmDoorForm form(this);
  if (form.EditObject(*parts_->GetItem(line)) == editor::mrOk) {
    emit ObjectChanged(QStringLiteral("изменение двери"));
  }
}

void TfrmParsOfWall::btnDeleteClick() {
  const int line = editor::SelectedLine(*lbParts_);
  if (line < 0) return;
  // Line and part go by the same index, read once beforehand, because RemoveLine leaves no line
  // selected.
  editor::RemoveLine(*lbParts_, line);
  parts_->Delete(line);
  emit ObjectChanged(QStringLiteral("удаление двери"));
}

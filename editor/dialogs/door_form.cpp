/*
 * Carries a door's sides and state through a modal dialog. The constructor builds the controls
 * once; EditObject copies the door into them, runs the dialog through CurrentDialogs() and copies
 * the controls back only on mrOk, so a cancelled dialog leaves the door as it was.
 */
#include "editor/dialogs/door_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/dialogs/dialogs.h"
#include "editor/named.h"
#include "zorvan-map/walls/wall_parts.h"

using editor::Named;

namespace {

// Item indexes of rgDoorState_, which follow the order of the captions given to it in the
// constructor: reorder both together.
constexpr int kOpen = 0;
constexpr int kClosed = 1;

}  // namespace

TfrmDoorForm::TfrmDoorForm(QWidget* parent) : TZRObjectEditForm(parent) {
  setWindowTitle(QStringLiteral("Редактирование параметров двери"));

  auto* gbLocation = Named("gbLocation", new QGroupBox(QStringLiteral("Расположение"), this));
  sides_ = new editor::SideBoxes(gbLocation);
  auto* location = new QVBoxLayout(gbLocation);
  location->setContentsMargins(14, 10, 14, 10);
  location->addWidget(sides_);
  rgDoorState_ =
      Named("rgDoorState",
            new editor::RadioGroup(QStringLiteral("Состояние"),
                                   {QStringLiteral("Открыта"), QStringLiteral("Закрыта")}, this));
  auto* groups = new QHBoxLayout;
  groups->setSpacing(10);
  groups->addWidget(gbLocation);
  groups->addWidget(rgDoorState_);

  auto* btnOK = Named("btnOK", new QPushButton(QStringLiteral("OK"), this));
  btnOK->setDefault(true);
  // QDialog::accept ends the dialog with result 1, the value of mrOk, which EditObject tests for.
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(12);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  // The window keeps the size its contents ask for; the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TfrmDoorForm::EditObject(TZRBaseClass& object) {
  auto& door = ObjectAs<TZRAbstractDoor>(object);
  sides_->Show(door.Sides());
  rgDoorState_->SetItemIndex(door.Closed() ? kClosed : kOpen);
  const int result = editor::CurrentDialogs().Exec(*this);
  if (result == editor::mrOk) {
    door.SetSides(sides_->Chosen());
    door.SetClosed(rgDoorState_->ItemIndex() == kClosed);
  }
  return result;
}

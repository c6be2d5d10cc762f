/*
 * Adds two repeat counts to the shared wall dialog, one beside each coordinate; EditWall stores
 * only position and sides, so the counts reach the caller through the accessors.
 */
#include "editor/dialogs/wall_parameters_add.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "editor/named.h"

using editor::Named;

TfrmWallParametersAdd::TfrmWallParametersAdd(QWidget* parent)
    : editor::WallParametersForm(parent),
      seCopyX_(Named("seCopyX", new editor::SpinEdit(0, 1000, this))),
      seCopyY_(Named("seCopyY", new editor::SpinEdit(0, 1000, this))) {
  // A new spin edit stands at its minimum, here 0, while a count of 1 means the new wall alone.
  seCopyX_->setValue(1);
  seCopyY_->setValue(1);
  QGridLayout& grid = PositionGrid();
  grid.addWidget(Named("Label3", new QLabel(QStringLiteral("Повторить"))), 0, 2);
  grid.addWidget(seCopyX_, 0, 3);
  grid.addWidget(Named("Label5", new QLabel(QStringLiteral("раз"))), 0, 4);
  grid.addWidget(Named("Label4", new QLabel(QStringLiteral("Повторить"))), 1, 2);
  grid.addWidget(seCopyY_, 1, 3);
  grid.addWidget(Named("Label6", new QLabel(QStringLiteral("раз"))), 1, 4);
  grid.setColumnMinimumWidth(3, 70);
  grid.setColumnStretch(4, 1);
  // The count fields were created after the base form's controls, so without these calls Tab would
  // reach them only after btnOk.
  setTabOrder(&spX(), seCopyX_);
  setTabOrder(seCopyX_, &spY());
  setTabOrder(&spY(), seCopyY_);
  setTabOrder(seCopyY_, &btnOk());
}

// The wall is new and on no map yet, so any position is taken.
int TfrmWallParametersAdd::EditObject(TZRBaseClass& object) {
  return EditWall(ObjectAs<TZRWall>(object));
}

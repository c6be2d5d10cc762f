/*
 * Builds the form for the location size and the two map limits, three number fields above OK and
 * Cancel. No map is touched here: the caller fills the fields before showing the window and reads
 * them after mrOk. Checking that they hold numbers is left to ModalForm.
 */
#include "editor/dialogs/map_options.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/named.h"

using editor::Named;

// The fields are children of the window from the start, which lets ModalForm::done find them.
TfrmMapOptions::TfrmMapOptions(QWidget* parent)
    : editor::ModalForm(parent),
      seLocationSize_(Named("seLocationSize", new editor::SpinEdit(0, 100, this))),
      seMaxX_(Named("seMaxX", new editor::SpinEdit(0, 1000000, this))),
      seMaxY_(Named("seMaxY", new editor::SpinEdit(0, 1000000, this))) {
  setWindowTitle(QStringLiteral("Изменение параметров карты"));

  auto* fields = new QGridLayout;
  fields->addWidget(Named("Label1", new QLabel(QStringLiteral("Размер локации, пикселей"))), 0, 0);
  fields->addWidget(seLocationSize_, 0, 1);
  fields->addWidget(
      Named("Label2", new QLabel(QStringLiteral("Размер карты по горизонатли (X), локаций"))), 1,
      0);
  fields->addWidget(seMaxX_, 1, 1);
  fields->addWidget(
      Named("Label3", new QLabel(QStringLiteral("Размер карты по вертикали (Y), локаций"))), 2, 0);
  fields->addWidget(seMaxY_, 2, 1);

  auto* btnOk = Named("btnOk", new QPushButton(QStringLiteral("OK")));
  btnOk->setDefault(true);
  // accept() passes through ModalForm::done, so the window stays open while a field holds no
  // number.
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  auto* btnCancel = Named("btnCancel", new QPushButton(QStringLiteral("Отмена")));
  // reject() is overridden in ModalForm and answers mrCancel, not Qt's 0.
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // Must follow the layout, because sizeHint() is computed from its contents.
  setFixedSize(sizeHint());
}

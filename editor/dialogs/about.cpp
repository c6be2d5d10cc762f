/*
 * Lays out a fixed window with the makers' line, the version line and an OK button, leaving the
 * version label empty for the caller to fill.
 */
#include "editor/dialogs/about.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/named.h"
#include "editor/site.h"

using editor::Named;

TfrmAbout::TfrmAbout(QWidget* parent)
    : editor::ModalForm(parent), lbVersion_(Named("lbVersion", new QLabel)) {
  setWindowTitle(QStringLiteral("О программе"));

  auto* label1 = Named("Label1", new QLabel(QStringLiteral("Разработчики Zorvan Library, ") +
                                            QLatin1String(editor::kSiteAddress)));
  label1->setStyleSheet(QStringLiteral("font-weight: bold; color: navy; font-size: 13pt;"));
  auto* label2 =
      Named("Label2", new QLabel(QStringLiteral("Редактор карт для Zorvan Library версия")));
  label2->setStyleSheet(QStringLiteral("font-weight: bold;"));
  lbVersion_->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto* version = new QHBoxLayout;
  version->setSpacing(6);
  version->addWidget(label2);
  version->addWidget(lbVersion_);
  // The stretch takes the spare width, so the version stays right beside its caption.
  version->addStretch();

  auto* btnOk = Named("btnOk", new QPushButton(QStringLiteral("OK")));
  btnOk->setDefault(true);
  // accept() ends in ModalForm::done with mrOk.
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  // Equal stretches on both sides keep the button centred.
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addStretch();

  // Installing the layout on the window makes it the parent of the labels and the button, which
  // were created without one.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 16);
  layout->setSpacing(14);
  layout->addWidget(label1);
  layout->addLayout(version);
  layout->addLayout(buttons);
}

/*
 * Builds a window with three lines of text above a single OK button, which closes it through
 * accept; everything is set up in the constructor.
 */
#include "editor/dialogs/reminder_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/named.h"
#include "editor/site.h"

using editor::Named;

TfrmAdv::TfrmAdv(QWidget* parent) : editor::ModalForm(parent) {
  const QString invitation = QStringLiteral("Посетите сайт ") + QLatin1String(editor::kSiteAddress);
  setWindowTitle(invitation);

  // The labels and the button start without a parent; the layout installed on this window below
  // gives them one, and the window then deletes them.
  auto* label1 = Named("Label1", new QLabel(invitation));
  label1->setStyleSheet(QStringLiteral("font-weight: bold; color: navy; font-size: 16pt;"));
  auto* label2 = Named(
      "Label2",
      new QLabel(QStringLiteral("Там может быть новая версия редактора карт для Zorvan Library")));
  label2->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
  auto* label3 = Named("Label3", new QLabel(QStringLiteral("Ищите её в разделе «Загрузки»")));
  label3->setStyleSheet(QStringLiteral("font-weight: bold;"));

  auto* BitBtn1 = Named("BitBtn1", new QPushButton(QStringLiteral("OK")));
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  // Equal stretches on both sides keep the button in the middle when the window is widened.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 16);
  layout->setSpacing(12);
  layout->addWidget(label1);
  layout->addWidget(label2);
  layout->addWidget(label3);
  layout->addLayout(buttons);
}

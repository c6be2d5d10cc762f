/*
 * Builds a header of two rows: the map's origin and the site on top, the mode and the keys below.
 * ShowOrigin and ShowMode later replace the text of their value labels, while the captions beside
 * them stay fixed.
 */
#include "editor/view/header_labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/named.h"
#include "editor/site.h"

namespace editor {

HeaderLabels::HeaderLabels(QWidget* parent)
    : QWidget(parent),
      lbCoord_(Named("lbCoord", new QLabel)),
      lbMode_(Named("lbMode", new QLabel)),
      lbKeys_(Named("lbKeys", new QLabel)) {
  auto* label1 =
      Named("Label1", new QLabel(QStringLiteral("Координаты начала карты относительно экрана: ")));
  auto* label2 = Named("Label2", new QLabel(QStringLiteral("Режим:")));
  auto* label3 = Named(
      "Label3", new QLabel(QStringLiteral("Загружено с сайта ") + QLatin1String(kSiteAddress)));
  label3->setStyleSheet(QStringLiteral("font-weight: bold;"));

  // Two rows, so that the longest mode text never widens the window.
  auto* origin_row = new QHBoxLayout;
  origin_row->setSpacing(6);
  origin_row->addWidget(label1);
  origin_row->addWidget(lbCoord_);
  // The stretch takes the spare width, pushing the site label to the right edge.
  origin_row->addStretch();
  origin_row->addWidget(label3);
  auto* mode_row = new QHBoxLayout;
  mode_row->setSpacing(6);
  mode_row->addWidget(label2);
  mode_row->addWidget(lbMode_);
  mode_row->addStretch();
  mode_row->addWidget(lbKeys_);
  // The labels were made without a parent; adding the rows to the widget's own layout hands them
  // to the widget.
  auto* labels = new QVBoxLayout(this);
  labels->setContentsMargins(6, 4, 6, 4);
  labels->setSpacing(2);
  labels->addLayout(origin_row);
  labels->addLayout(mode_row);
}

void HeaderLabels::ShowOrigin(QPoint origin) {
  // An origin of -12 and 40 reads "-12, 40".
  lbCoord_->setText(QString::number(origin.x()) + QStringLiteral(", ") +
                    QString::number(origin.y()));
}

void HeaderLabels::ShowMode(const QString& text) {
  lbMode_->setText(text);
}

}  // namespace editor

/*
 * Loads a wall's position and sides into the controls, runs the dialog and writes them back on OK.
 * The constructor lays out the shared controls and keeps the position grid and the button row, so
 * that derived dialogs can add their own controls once it has run. Any result but mrOk leaves
 * position and sides as they were.
 */
#include "editor/dialogs/wall_parameters_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/dialogs/dialogs.h"
#include "editor/named.h"

namespace editor {
namespace {

QLabel* AxisLabel(const char* name, const QString& text) {
  auto* label = Named(name, new QLabel(text));
  label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
  return label;
}

}  // namespace

WallParametersForm::WallParametersForm(QWidget* parent)
    : TZRObjectEditForm(parent),
      sides_(new SideBoxes(this)),
      spX_(Named("spX", new SpinEdit(0, 10000, this))),
      spY_(Named("spY", new SpinEdit(0, 1000, this))),
      btnOk_(Named("btnOk", new QPushButton(QStringLiteral("OK"), this))),
      position_(new QGridLayout),
      buttons_(new QHBoxLayout) {
  setWindowTitle(QStringLiteral("Параметры стены"));

  auto* cross = new QHBoxLayout;
  cross->addStretch();
  cross->addWidget(sides_);
  cross->addStretch();

  position_->setHorizontalSpacing(8);
  position_->addWidget(AxisLabel("Label1", QStringLiteral("X")), 0, 0);
  position_->addWidget(spX_, 0, 1);
  position_->addWidget(AxisLabel("Label2", QStringLiteral("Y")), 1, 0);
  position_->addWidget(spY_, 1, 1);
  position_->setColumnMinimumWidth(1, 90);
  auto* position = new QHBoxLayout;
  position->addStretch();
  position->addLayout(position_);
  position->addStretch();

  btnOk_->setDefault(true);
  connect(btnOk_, &QPushButton::clicked, this, &QDialog::accept);
  // The stretch pushes btnOk to the right and leaves room at the left for buttons inserted before
  // it.
  buttons_->addStretch();
  buttons_->addWidget(btnOk_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->setSpacing(14);
  // position_ and buttons_ were made without a parent; joining the form's own layout gives them,
  // and the widgets in them, their owner.
  layout->addLayout(cross);
  layout->addLayout(position);
  layout->addLayout(buttons_);
  // The window keeps to its size hint, so it grows with the controls of a derived dialog and the
  // user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

int WallParametersForm::EditWall(TZRWall& wall) {
  // The spin edits clamp what they are given, X to 0..10000 and Y to 0..1000, so a value outside
  // is shown as the nearest bound.
  spX_->setValue(wall.X());
  spY_->setValue(wall.Y());
  sides_->Show(wall.Sides());
  const int result = CurrentDialogs().Exec(*this);
  if (result == mrOk) {
    wall.SetX(spX_->value());
    wall.SetY(spY_->value());
    wall.SetSides(sides_->Chosen());
  }
  return result;
}

}  // namespace editor

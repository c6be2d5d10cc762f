/*
 * Edits a wall already standing on the map, in a modal dialog with one more button that opens a
 * second dialog on the same wall. EditObject keeps a pointer to the wall before it hands over to
 * EditWall, and btnPartsClick reads that pointer, so the button needs an EditObject call first.
 */
#include "editor/dialogs/wall_parameters.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <string>

#include "editor/dialogs/parts_of_wall.h"
#include "editor/exception_guard.h"
#include "editor/named.h"
#include "zorvan-map/platform/error.h"

TfrmWallParameters::TfrmWallParameters(QWidget* parent) : editor::WallParametersForm(parent) {
  auto* btnParts = editor::Named("btnParts", new QPushButton(QStringLiteral("Состав"), this));
  btnParts->setAutoDefault(false);
  connect(btnParts, &QPushButton::clicked, this,
          [this] { editor::Guarded(this, [this] { btnPartsClick(); }); });
  ButtonRow().insertWidget(0, btnParts);
  setTabOrder(&spY(), btnParts);
  setTabOrder(btnParts, &btnOk());
}

int TfrmWallParameters::EditObject(TZRBaseClass& object) {
  if (!InheritsFromName(object, "TZRWall")) {
    throw platform::Error("TfrmWallParameters.EditObject - неверный класс параметра " +
                          std::string(object.ClassName()));
  }
  auto& wall = ObjectAs<TZRWall>(object);
  edited_wall_ = &wall;
  return EditWall(wall);
}

// The doors change as the parts dialog's buttons are pressed, whatever this
// dialog does next.
void TfrmWallParameters::btnPartsClick() {
  TfrmParsOfWall parts(this);
  // Passes the parts dialog's signal on as this dialog's own, so whoever listens here hears of the
  // doors too.
  connect(&parts, &TZRObjectEditForm::ObjectChanged, this, &TZRObjectEditForm::ObjectChanged);
  parts.EditObject(*edited_wall_);
}

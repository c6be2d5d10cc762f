/*
 * Lists the objects of one map location and lets the user add, delete or edit them. ShowObjects
 * stores the collection, registers and document that the button handlers work with, then runs the
 * window. Each change goes to the map at once with a step for the document's undo stack, so
 * closing the window neither applies nor reverts anything. The lines of the list widget and the
 * entries of objects_ run in the same order, and the handlers rely on that to get from a chosen
 * line to its object.
 */
#include "editor/dialogs/objects_list.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/selected_line.h"
#include "editor/document/commands/add_objects_command.h"
#include "editor/document/map_edits.h"
#include "editor/document/wall_copies.h"
#include "editor/exception_guard.h"
#include "editor/named.h"

using editor::Named;

namespace {

// Placed by hand: btnDelete moves to btnAdd's place when it stands alone.
constexpr int kButtonTop = 8;
constexpr int kButtonHeight = 25;
constexpr int kFirstButtonLeft = 8;
// The first button's left edge, its width and a gap of 5: 8 + 75 + 5 = 88.
constexpr int kSecondButtonLeft = 88;
constexpr int kButtonWidth = 75;
constexpr int kEditButtonWidth = 105;
constexpr int kWindowWidth = 360;
constexpr int kWindowHeight = 260;

// The class caption, followed by the details in parentheses when there are any.
QString LineOf(const TZRBaseClass& object) {
  const std::string details = ObjectAs<TZRObject>(object).GetDetails();
  std::string line = object.GetClassCaption();
  if (!details.empty()) line += " (" + details + ")";
  // fromStdString reads the bytes as UTF-8.
  return QString::fromStdString(line);
}

}  // namespace

TfrmObjectsList::TfrmObjectsList(QWidget* parent)
    : editor::ModalForm(parent),
      btnAdd_(Named("btnAdd", new QPushButton(QStringLiteral("Добавить"), this))),
      btnDelete_(Named("btnDelete", new QPushButton(QStringLiteral("Удалить"), this))),
      btnEdit_(Named("btnEdit", new QPushButton(QStringLiteral("Редактировать"), this))),
      lbCoord_(Named("lbCoord", new QLabel(this))),
      lbObjects_(Named("lbObjects", new QListWidget(this))) {
  setWindowTitle(QStringLiteral("Список объектов"));
  setFixedSize(kWindowWidth, kWindowHeight);

  auto bind = [this](QPushButton* button, void (TfrmObjectsList::*handler)()) {
    // Push buttons in a dialog are auto-default, so without this Enter could press one of them.
    button->setAutoDefault(false);
    // Qt doesn't support exceptions leaving a slot, so each handler runs inside editor::Guarded.
    connect(button, &QPushButton::clicked, this,
            [this, handler] { editor::Guarded(this, [this, handler] { (this->*handler)(); }); });
  };
  bind(btnAdd_, &TfrmObjectsList::btnAddClick);
  bind(btnDelete_, &TfrmObjectsList::btnDeleteClick);
  bind(btnEdit_, &TfrmObjectsList::btnEditClick);
  btnAdd_->setGeometry(kFirstButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  btnDelete_->setGeometry(kSecondButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  // Starts at 88 + 75 + 5 = 168 and grows beyond 105 when the font needs more room for the
  // caption.
  btnEdit_->setGeometry(kSecondButtonLeft + kButtonWidth + 5, kButtonTop,
                        std::max(kEditButtonWidth, btnEdit_->sizeHint().width()), kButtonHeight);

  auto* label1 = Named("Label1", new QLabel(QStringLiteral("Координаты"), this));
  label1->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
  lbCoord_->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
  const int label_top = kButtonTop + kButtonHeight + 10;
  label1->move(kFirstButtonLeft, label_top);
  // The label has to take its final size here, as the coordinates and the list are placed from its
  // geometry.
  label1->adjustSize();
  lbCoord_->setGeometry(label1->geometry().right() + 8, label_top, 150, label1->height());
  const int list_top = label_top + label1->height() + 8;
  // The list fills what is left, with a margin of 8 on each side: 360 - 2 * 8 = 344 wide.
  lbObjects_->setGeometry(kFirstButtonLeft, list_top, kWindowWidth - 2 * kFirstButtonLeft,
                          kWindowHeight - list_top - kFirstButtonLeft);
}

// Can be switched both ways, since the delete button's place is set in either case.
void TfrmObjectsList::SetDeleteOnly(bool flag) {
  btnAdd_->setVisible(!flag);
  btnEdit_->setVisible(!flag);
  btnDelete_->move(flag ? kFirstButtonLeft : kSecondButtonLeft, kButtonTop);
}

void TfrmObjectsList::SetLocationX(std::int32_t x) {
  location_x_ = x;
  ShowLocation();
}

void TfrmObjectsList::SetLocationY(std::int32_t y) {
  location_y_ = y;
  ShowLocation();
}

// Takes over the collection but only borrows the registers and the document, which must outlive
// the modal run. It has to be called before a button handler can work, because the handlers use
// these pointers unchecked.
void TfrmObjectsList::ShowObjects(std::unique_ptr<TZRLocationObjectsCollection> objects,
                                  TZRMObjectsRegister& add_register,
                                  TZRMObjectsRegister& edit_register,
                                  editor::MapDocument& document) {
  objects_ = std::move(objects);
  add_register_ = &add_register;
  edit_register_ = &edit_register;
  document_ = &document;
  // The window can be shown repeatedly, so lines from an earlier location must go first.
  lbObjects_->clear();
  FillList();
  editor::CurrentDialogs().Exec(*this);
}

// The copies stand on other locations, so only the first wall is listed. The
// map is repainted once for all of them.
void TfrmObjectsList::btnAddClick() {
  // New objects are of the register's first class, whatever else is registered.
  const TZRMRegisterStruct& entry = add_register_->GetStruct(0);
  std::unique_ptr<TZRLocationObject> object =
      CreateInstanceOf<TZRLocationObject>(*entry.ObjectClass());
  // The location is set before the dialog opens, so the form already sees where the object will
  // stand.
  object->SetX(location_x_);
  object->SetY(location_y_);
  // If the form isn't confirmed, the new object is destroyed with its unique_ptr and the map stays
  // untouched.
  if (entry.EditForm()->EditObject(*object) != editor::mrOk) return;
  TZRMap& map = document_->Map();
  const TZRMap::RepaintScope repaint(map);
  // Both values must be read before the first Add, as the undo step is described by the state
  // before it. With 10 objects before and a wall with three copies added, the step covers 14 - 10
  // = 4.
  const std::int32_t count_before = map.Count();
  const std::int32_t next_id_before = map.NextId();
  TZRLocationObject& added = map.Add(std::move(object));
  // The collection and the list widget each gain one entry at the end, which keeps their indexes
  // equal; the copies enter neither.
  objects_->Add(&added);
  lbObjects_->addItem(LineOf(added));
  editor::AddWallCopies(map, entry, added, location_x_, location_y_);
  // QUndoStack::push calls redo() at once, while the objects are already on the map.
  document_->UndoStack().push(new editor::AddObjectsCommand(
      map, map.Count() - count_before, next_id_before, editor::AddingText(map, count_before)));
}

void TfrmObjectsList::btnDeleteClick() {
  const int line = ChosenLine();
  if (line < 0) return;
  TZRLocationObjectsCollection chosen;
  // The object is fetched before Delete, after which the same index would mean the next one or
  // none.
  chosen.Add(objects_->GetItem(line));
  objects_->Delete(line);
  editor::DeleteObjects(document_->UndoStack(), document_->Map(), chosen);
  // The line goes from the widget as it went from objects_; otherwise later choices would hit the
  // wrong object.
  editor::RemoveLine(*lbObjects_, line);
}

// Whatever the object's class, the edit register's first dialog edits it;
// the line keeps the text it had before.
void TfrmObjectsList::btnEditClick() {
  const int line = ChosenLine();
  if (line < 0) return;
  // The form gets the document's undo stack along with the map, as deleting does.
  editor::EditObject(document_->UndoStack(), document_->Map(),
                     *edit_register_->GetStruct(0).EditForm(), *objects_->GetItem(line));
}

void TfrmObjectsList::ShowLocation() {
  // Location 12 by 7 shows as "12,7".
  lbCoord_->setText(QString::number(location_x_) + u',' + QString::number(location_y_));
}

void TfrmObjectsList::FillList() {
  // Appending in index order makes line n stand for GetItem(n).
  for (std::int32_t index = 0; index < objects_->Count(); ++index) {
    lbObjects_->addItem(LineOf(*objects_->GetItem(index)));
  }
}

// Answers a negative number when nothing is chosen, after telling the user, so callers just
// return.
int TfrmObjectsList::ChosenLine() {
  const int line = editor::SelectedLine(*lbObjects_);
  if (line < 0) {
    editor::CurrentDialogs().Information(this, QStringLiteral("Выберите сперва объект"));
  }
  return line;
}

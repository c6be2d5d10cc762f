// The actions of a click on the map image, members of the main window.

#include <QString>
#include <memory>

#include "editor/dialogs.h"
#include "editor/main_window.h"
#include "editor/objects_list.h"
#include "editor/screen_to_location.h"
#include "editor/wall_copies.h"

// The location is worked out before the mode is looked at, so a location
// size of 0 fails in every mode.
void TfrmZorvanMapEditor::imMapClick() {
  const editor::Location at =
      editor::ScreenToLocation(*axes_system_, map_->LocationSize(), mouse_x_, mouse_y_);
  switch (mode_) {
    case TEditorMode::emAdd:
      AddAt(at.x, at.y);
      break;
    case TEditorMode::emDelete:
      DeleteAt(at.x, at.y);
      break;
    case TEditorMode::emEdit:
      EditAt(at.x, at.y);
      break;
    case TEditorMode::emSelect:
      break;
  }
}

// Objects of the class already there are offered in the list first. The new
// object has no map until the dialog is confirmed, so it may go anywhere, and
// a cancelled one is freed here.
void TfrmZorvanMapEditor::AddAt(std::int32_t x, std::int32_t y) {
  const TZRMRegisterStruct& entry = *current_struct_;
  const QString name = QString::fromLatin1(entry.ObjectClass()->name);
  std::unique_ptr<TZRLocationObjectsCollection> found =
      map_->GetObjectsOfClassAt(x, y, entry.ObjectClass()->name);
  if (found->Count() > 0) {
    const QString caption = QString::fromStdString(found->GetItem(0)->GetClassCaption());
    const editor::Reply reply = editor::CurrentDialogs().Confirm(
        this, QStringLiteral("В этой локации уже есть объект(ы) \"") + caption +
                  QStringLiteral("\". Хотите открыть список?"));
    if (reply == editor::Reply::Yes) {
      TfrmObjectsList list(this);
      list.SetLocationX(x);
      list.SetLocationY(y);
      list.ShowObjects(std::move(found), *add_register_, *edit_register_, *map_);
    }
    if (reply != editor::Reply::No) {
      SetSelectMode();
      return;
    }
  }
  std::unique_ptr<TZRLocationObject> object =
      CreateInstanceOf<TZRLocationObject>(*entry.ObjectClass());
  object->SetX(x);
  object->SetY(y);
  if (entry.EditForm()->EditObject(*object) != editor::mrOk) {
    SetSelectMode();
    return;
  }
  const TZRLocationObject& added = map_->Add(std::move(object));
  if (name.toUpper() == QLatin1String("TZRWALL")) {
    editor::AddWallCopies(*map_, entry, added, x, y);
  }
  SetSelectMode();
}

void TfrmZorvanMapEditor::DeleteAt(std::int32_t x, std::int32_t y) {
  std::unique_ptr<TZRLocationObjectsCollection> found = map_->GetObjectsAt(x, y);
  if (found->Count() > 1) {
    const editor::Reply reply = editor::CurrentDialogs().Confirm(
        this, QStringLiteral("В этой локации более одного объекта. Хотите удалить их все?"));
    if (reply == editor::Reply::Yes) {
      for (std::int32_t index = 0; index < found->Count(); ++index) {
        map_->Delete(map_->IndexOf(found->GetItem(index)));
      }
    } else if (reply == editor::Reply::No) {
      TfrmObjectsList list(this);
      list.SetDeleteOnly(true);
      list.SetLocationX(x);
      list.SetLocationY(y);
      list.ShowObjects(std::move(found), *add_register_, *edit_register_, *map_);
    }
  } else if (found->Count() == 1) {
    map_->Delete(map_->IndexOf(found->GetItem(0)));
  }
  SetSelectMode();
}

void TfrmZorvanMapEditor::EditAt(std::int32_t x, std::int32_t y) {
  std::unique_ptr<TZRLocationObjectsCollection> found = map_->GetObjectsAt(x, y);
  if (found->Count() == 0) {
    editor::CurrentDialogs().Warning(this, QStringLiteral("В этой локации нет объектов"));
  } else {
    TfrmObjectsList list(this);
    list.SetDeleteOnly(false);
    list.SetLocationX(x);
    list.SetLocationY(y);
    list.ShowObjects(std::move(found), *add_register_, *edit_register_, *map_);
  }
  SetSelectMode();
}

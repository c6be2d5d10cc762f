// The actions of a click on the map image, members of the main window.

#include <QString>
#include <memory>

#include "editor/commands/add_objects_command.h"
#include "editor/dialogs.h"
#include "editor/image_control.h"
#include "editor/main_window.h"
#include "editor/map_edits.h"
#include "editor/objects_list.h"
#include "editor/wall_copies.h"
#include "platform/numbers.h"
#include "walls/wall.h"

// The location is worked out before the mode is looked at, so a location
// size of 0 fails in every mode.
void TfrmZorvanMapEditor::imMapClick() {
  if (play_mode_.Active()) return;
  ActAt(editor::ScreenToLocation(*axes_system_, Map().LocationSize(), mouse_x_, mouse_y_),
        keep_mode_);
}

void TfrmZorvanMapEditor::ActAt(editor::Location at, bool keep_mode) {
  keep_mode_ = keep_mode;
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
      if (itReach_->isChecked()) ReachClick(at);
      break;
  }
}

void TfrmZorvanMapEditor::EndAction() {
  if (!keep_mode_) SetSelectMode();
}

// Objects of the class already there are offered in the list first. The new
// object has no map until the dialog is confirmed, so it may go anywhere, and
// a cancelled one is freed here. The object and its copies are one step, and
// one repaint.
void TfrmZorvanMapEditor::AddAt(std::int32_t x, std::int32_t y) {
  TZRMap& map = Map();
  const TZRMRegisterStruct& entry = *current_struct_;
  const QString name = QString::fromLatin1(entry.ObjectClass()->name);
  std::unique_ptr<TZRLocationObjectsCollection> found =
      map.GetObjectsOfClassAt(x, y, entry.ObjectClass()->name);
  if (found->Count() > 0) {
    const QString caption = QString::fromStdString(found->GetItem(0)->GetClassCaption());
    const editor::Reply reply = editor::CurrentDialogs().Confirm(
        this, QStringLiteral("В этой локации уже есть объект(ы) \"") + caption +
                  QStringLiteral("\". Хотите открыть список?"));
    if (reply == editor::Reply::Yes) {
      TfrmObjectsList list(this);
      list.SetLocationX(x);
      list.SetLocationY(y);
      list.ShowObjects(std::move(found), *add_register_, *edit_register_, *document_);
    }
    if (reply != editor::Reply::No) {
      EndAction();
      return;
    }
  }
  std::unique_ptr<TZRLocationObject> object =
      CreateInstanceOf<TZRLocationObject>(*entry.ObjectClass());
  object->SetX(x);
  object->SetY(y);
  if (entry.EditForm()->EditObject(*object) != editor::mrOk) {
    EndAction();
    return;
  }
  const TZRMap::RepaintScope repaint(map);
  const std::int32_t count_before = map.Count();
  const std::int32_t next_id_before = map.NextId();
  const TZRLocationObject& added = map.Add(std::move(object));
  if (name.toUpper() == QLatin1String("TZRWALL")) {
    last_add_sides_ = ObjectAs<TZRWall>(added).Sides();
    editor::AddWallCopies(map, entry, added, x, y);
  }
  document_->UndoStack().push(new editor::AddObjectsCommand(
      map, map.Count() - count_before, next_id_before, editor::AddingText(map, count_before)));
  EndAction();
}

// Deleting all objects of the location, or the only one, is one step.
void TfrmZorvanMapEditor::DeleteAt(std::int32_t x, std::int32_t y) {
  TZRMap& map = Map();
  std::unique_ptr<TZRLocationObjectsCollection> found = map.GetObjectsAt(x, y);
  if (found->Count() > 1) {
    const editor::Reply reply = editor::CurrentDialogs().Confirm(
        this, QStringLiteral("В этой локации более одного объекта. Хотите удалить их все?"));
    if (reply == editor::Reply::Yes) {
      editor::DeleteObjects(document_->UndoStack(), map, *found);
    } else if (reply == editor::Reply::No) {
      TfrmObjectsList list(this);
      list.SetDeleteOnly(true);
      list.SetLocationX(x);
      list.SetLocationY(y);
      list.ShowObjects(std::move(found), *add_register_, *edit_register_, *document_);
    }
  } else if (found->Count() == 1) {
    editor::DeleteObjects(document_->UndoStack(), map, *found);
  }
  EndAction();
}

void TfrmZorvanMapEditor::EditAt(std::int32_t x, std::int32_t y) {
  std::unique_ptr<TZRLocationObjectsCollection> found = Map().GetObjectsAt(x, y);
  if (found->Count() == 0) {
    editor::CurrentDialogs().Warning(this, QStringLiteral("В этой локации нет объектов"));
  } else {
    TfrmObjectsList list(this);
    list.SetDeleteOnly(false);
    list.SetLocationX(x);
    list.SetLocationY(y);
    list.ShowObjects(std::move(found), *add_register_, *edit_register_, *document_);
  }
  EndAction();
}

// A step on the screen is a step in the map as the axes turn it: with the
// editor's axes map y grows upward, so Up is one row more.
void TfrmZorvanMapEditor::MoveKeyboardCursor(int dx, int dy) {
  const int column_step = axes_system_->ScaleX() < 0 ? -dx : dx;
  const int row_step = axes_system_->ScaleY() < 0 ? -dy : dy;
  keyboard_cursor_ = {platform::WrapAdd(keyboard_cursor_.x, column_step),
                      platform::WrapAdd(keyboard_cursor_.y, row_step)};
  keyboard_used_ = true;
  ShowLayers();
}

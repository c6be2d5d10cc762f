#pragma once

#include <cstdint>
#include <memory>

#include "editor/dialogs/modal_form.h"
#include "editor/dialogs/objects_register.h"
#include "editor/document/map_document.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/model/pointer_collection.h"

class QLabel;
class QListWidget;
class QPushButton;

// Lists the objects of one location, one line each, and adds an object
// there, edits a listed one or deletes one; with DeleteOnly only deletion is
// offered. The caller sets the flag and the location, then ShowObjects shows
// the window modally. Line i of lbObjects shows item i of the objects.
class TfrmObjectsList : public editor::ModalForm {
  Q_OBJECT

 public:
  explicit TfrmObjectsList(QWidget* parent = nullptr);

  // btnAdd and btnEdit are shown exactly when the flag is false; btnDelete
  // then takes btnAdd's place.
  void SetDeleteOnly(bool flag);
  void SetLocationX(std::int32_t x);
  void SetLocationY(std::int32_t y);
  // Holds the objects while the window is open; the registers and the
  // document are the main window's. Every change is a step of the document's
  // history.
  void ShowObjects(std::unique_ptr<TZRLocationObjectsCollection> objects,
                   TZRMObjectsRegister& add_register, TZRMObjectsRegister& edit_register,
                   editor::MapDocument& document);

  void btnAddClick();
  void btnDeleteClick();
  void btnEditClick();

 private:
  void ShowLocation();
  void FillList();
  // The selected line's index; tells the user and answers -1 when none is.
  int ChosenLine();

  QPushButton* btnAdd_;
  QPushButton* btnDelete_;
  QPushButton* btnEdit_;
  QLabel* lbCoord_;
  QListWidget* lbObjects_;

  std::unique_ptr<TZRLocationObjectsCollection> objects_;
  TZRMObjectsRegister* add_register_ = nullptr;
  TZRMObjectsRegister* edit_register_ = nullptr;
  editor::MapDocument* document_ = nullptr;
  std::int32_t location_x_ = 0;
  std::int32_t location_y_ = 0;
};

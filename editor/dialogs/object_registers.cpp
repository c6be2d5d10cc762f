/*
 * Creates the two wall dialogs and enters each in its own register under the same class name.
 */
#include "editor/dialogs/object_registers.h"

#include "editor/dialogs/wall_parameters.h"
#include "editor/dialogs/wall_parameters_add.h"

namespace editor {

ObjectRegisters::ObjectRegisters(QWidget* window)
    : wall_parameters_(std::make_unique<TfrmWallParameters>(window)),
      wall_parameters_add_(std::make_unique<TfrmWallParametersAdd>(window)),
      edit_register_(std::make_unique<TZRMObjectsRegister>()),
      add_register_(std::make_unique<TZRMObjectsRegister>()) {
  edit_register_->AddClass("TZRWall", *wall_parameters_);
  add_register_->AddClass("TZRWall", *wall_parameters_add_);
}

// Defined here because unique_ptr needs the complete dialog types, which the header only declares.
ObjectRegisters::~ObjectRegisters() = default;

}  // namespace editor

#pragma once

#include <memory>

#include "editor/dialogs/objects_register.h"

class QWidget;
class TfrmWallParameters;
class TfrmWallParametersAdd;

namespace editor {

// The two registers of edit dialogs: EditRegister's dialogs edit objects on
// the map, AddRegister's are shown while an object is added. The wall's two
// dialogs serve every edit and add and live as long as the registers.
class ObjectRegisters {
 public:
  // `window`: the dialogs' parent.
  explicit ObjectRegisters(QWidget* window);
  ~ObjectRegisters();

  TZRMObjectsRegister& EditRegister() const { return *edit_register_; }
  TZRMObjectsRegister& AddRegister() const { return *add_register_; }

 private:
  std::unique_ptr<TfrmWallParameters> wall_parameters_;
  std::unique_ptr<TfrmWallParametersAdd> wall_parameters_add_;
  std::unique_ptr<TZRMObjectsRegister> edit_register_;
  std::unique_ptr<TZRMObjectsRegister> add_register_;
};

}  // namespace editor

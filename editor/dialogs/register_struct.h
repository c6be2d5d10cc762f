#pragma once

#include "editor/dialogs/object_edit_form.h"
#include "zorvan-map/platform/class_registry.h"

// One entry of an objects register: a model class and the dialog that edits
// objects of it. The entry owns neither.
class TZRMRegisterStruct {
 public:
  const platform::ClassDescriptor* ObjectClass() const { return object_class_; }
  TZRObjectEditForm* EditForm() const { return edit_form_; }
  void SetObjectClass(const platform::ClassDescriptor* object_class) {
    object_class_ = object_class;
  }
  void SetEditForm(TZRObjectEditForm* edit_form) { edit_form_ = edit_form; }

 private:
  const platform::ClassDescriptor* object_class_ = nullptr;
  TZRObjectEditForm* edit_form_ = nullptr;
};

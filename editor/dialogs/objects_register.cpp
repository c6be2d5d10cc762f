/*
 * Keeps each class's caption beside a heap-allocated entry, so a growing vector moves the pointers
 * while the entries stay where they are.
 */
#include "editor/dialogs/objects_register.h"

#include <utility>

#include "zorvan-map/platform/ref_list.h"

void TZRMObjectsRegister::AddClass(std::string_view class_name, TZRObjectEditForm& edit_form) {
  auto entry = std::make_unique<TZRMRegisterStruct>();
  entry->SetObjectClass(&platform::Classes().Find(class_name));
  entry->SetEditForm(&edit_form);
  // Read before the entry is moved into the line; a failure up to here leaves lines_ untouched.
  std::string caption = entry->ObjectClass()->Caption();
  lines_.push_back(Line{std::move(caption), std::move(entry)});
}

TZRMRegisterStruct& TZRMObjectsRegister::GetStruct(std::int32_t index) const {
  // Checked before the cast, which would turn -1 into a huge index.
  platform::CheckListIndex(index, Count());
  return *lines_[static_cast<std::size_t>(index)].entry;
}

const std::string& TZRMObjectsRegister::GetText(std::int32_t index) const {
  platform::CheckListIndex(index, Count());
  return lines_[static_cast<std::size_t>(index)].text;
}

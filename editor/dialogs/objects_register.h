#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/dialogs/object_edit_form.h"
#include "editor/dialogs/register_struct.h"

// Pairs model classes with their edit dialogs, one line per entry, in the
// order added; the line's text is the class caption. Entries are never
// removed, so references to them stay valid as long as the register lives.
class TZRMObjectsRegister {
 public:
  // Finds the class by name ("Class %s not found" otherwise) and appends an
  // entry for it; nothing is appended when anything fails.
  void AddClass(std::string_view class_name, TZRObjectEditForm& edit_form);
  // List index error outside 0 .. Count() - 1.
  TZRMRegisterStruct& GetStruct(std::int32_t index) const;
  const std::string& GetText(std::int32_t index) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(lines_.size()); }

 private:
  struct Line {
    std::string text;
    std::unique_ptr<TZRMRegisterStruct> entry;
  };
  std::vector<Line> lines_;
};

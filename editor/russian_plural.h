#pragma once

#include <QString>
#include <cstdint>

namespace editor {

// The count with the word in the form Russian gives it after that number:
// `one` after 1, 21, 31...; `few` after 2-4, 22-24...; `many` after the rest
// (5-20, 25-30, 11-14 and so on): "1 объект", "3 объекта", "12 объектов".
QString CountOf(std::int64_t count, const char* one, const char* few, const char* many);

}  // namespace editor

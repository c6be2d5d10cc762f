#pragma once

#include <cstdint>

#include "zorvan-map/walls/side.h"

// Side sets changed one side at a time; bits 4 to 7 stay as they are.
namespace editor {

inline TZRSides WithSide(TZRSides sides, TZRSide side) {
  return TZRSides::FromByte(static_cast<std::uint8_t>(sides.Byte() | TZRSides{side}.Byte()));
}

inline TZRSides WithoutSide(TZRSides sides, TZRSide side) {
  return TZRSides::FromByte(static_cast<std::uint8_t>(sides.Byte() & ~TZRSides{side}.Byte()));
}

// Whether the set holds none of the four sides.
inline bool NoSide(TZRSides sides) {
  for (TZRSide side : kAllSides) {
    if (sides.Contains(side)) return false;
  }
  return true;
}

}  // namespace editor

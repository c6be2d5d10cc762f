/*
 * Builds the descriptive text for a set of sides.
 */
#include "zorvan-map/walls/side.h"

namespace {

// Indexed by side ordinal.
constexpr const char* kSideTexts[] = {"Слева ", "Справа ", "Сверху ", "Снизу "};

}  // namespace

std::string SidesText(TZRSides sides) {
  std::string text;
  // Bits 4 to 7 add nothing: 0x15 gives the left and top texts.
  for (TZRSide side : kAllSides) {
    if (sides.Contains(side)) text += kSideTexts[side];
  }
  return text;
}

/*
 * Tries the map on a throwaway picture and lets errors through; either way the map is detached
 * before that picture is destroyed.
 */
#include "editor/document/paint_check.h"

#include "zorvan-map/platform/discarding_image.h"

namespace editor {

void CheckPaints(TZRMap& map, int width, int height) {
  platform::DiscardingImage image(width, height);
  try {
    map.SetImage(&image);
  } catch (...) {
    map.SetImage(nullptr);
    throw;
  }
  map.SetImage(nullptr);
}

}  // namespace editor

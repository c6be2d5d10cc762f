#pragma once

#include <memory>

#include "editor/view/screen_to_location.h"
#include "zorvan-map/model/pointer_collection.h"

namespace editor {

struct ToolContext;

// Deletes the objects of location `at` as delete mode does: the only one at
// once; more after the question, and on "Нет" in the objects list, to delete
// from there. Each deletion is one step.
void DeleteOnLocation(const ToolContext& context, Location at,
                      std::unique_ptr<TZRLocationObjectsCollection> objects);

// Deletes the objects of an area after the question how many it holds; none
// asks nothing. One step.
void DeleteInArea(const ToolContext& context, const TZRLocationObjectsCollection& objects);

}  // namespace editor

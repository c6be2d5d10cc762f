/*
 * Finds out by trial whether a class implements drawing, and sorts a map's objects by the answer.
 * UndrawableObjects calls DrawingIsAbstract for the first object of each class and reuses that
 * verdict for the others; ClassNamesOf then reduces such a list to distinct names.
 */
#include "zorvan-map/map/undrawable_objects.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "zorvan-map/platform/discarding_image.h"
#include "zorvan-map/platform/error.h"

// Axes of scale 1 place anything a drawing may ask for, so only the abstract
// error is met.
bool DrawingIsAbstract(const TZRLocationObject& object) {
  platform::DiscardingImage image(1, 1);
  TZRAxesSystem axes;
  axes.SetScaleX(1.0);
  axes.SetScaleY(1.0);
  try {
    object.Draw(image, 1, axes);
  } catch (const platform::AbstractError&) {
    return true;
  } catch (const platform::Error&) {
  }
  // Reached when Draw finished or failed with another platform error; neither counts as abstract.
  return false;
}

std::vector<const TZRLocationObject*> UndrawableObjects(const TZRMap& map) {
  // Few classes, each judged once; objects of one class mostly come together.
  std::vector<std::pair<const platform::ClassDescriptor*, bool>> classes;
  std::size_t last = 0;
  std::vector<const TZRLocationObject*> found;
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    const TZRLocationObject& object = *map.GetItem(i);
    const platform::ClassDescriptor* type = &object.ClassType();
    // The size test comes first because the table starts empty. For classes A, A, B, A the table
    // is searched for the first, third and fourth objects, but only two drawings are tried.
    if (last == classes.size() || classes[last].first != type) {
      last = static_cast<std::size_t>(
          std::find_if(classes.begin(), classes.end(),
                       [type](const auto& judged) { return judged.first == type; }) -
          classes.begin());
      // A failed search leaves last at the old size, which is the index of the entry added here.
      if (last == classes.size()) classes.emplace_back(type, DrawingIsAbstract(object));
    }
    if (classes[last].second) found.push_back(&object);
  }
  return found;
}

std::vector<std::string> ClassNamesOf(const std::vector<const TZRLocationObject*>& objects) {
  std::vector<std::string> names;
  for (const TZRLocationObject* object : objects) {
    const std::string_view name = object->ClassName();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  }
  return names;
}

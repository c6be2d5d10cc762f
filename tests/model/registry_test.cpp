/*
 * Checks what the class registry holds after the container and platform are registered, and what
 * captions the model classes give. Registration pulls in ancestors but not unrelated classes, and
 * a caption can be asked of a class descriptor or of an object.
 */
#include <gtest/gtest.h>

#include "zorvan-map/model/container.h"
#include "zorvan-map/model/game_object.h"
#include "zorvan-map/model/game_platform.h"
#include "zorvan-map/model/pointer_collection.h"
#include "zorvan-map/platform/error.h"

namespace {

TEST(ModelRegistration, RegistersTheModelClassesWithTheirAncestorsOnlyOnce) {
  platform::ClassRegistry& classes = platform::Classes();
  // The second pass shows that registering a class again is accepted.
  for (int twice = 0; twice < 2; ++twice) {
    classes.Register(TZRContainer::Class());
    classes.Register(TZRPlatform::Class());
  }
  for (const char* name :
       {"TZRBaseClass", "TZRNoun", "TZRCollection", "TZRContainer", "TZRPlatform"}) {
    EXPECT_NE(classes.Lookup(name), nullptr) << name;
  }
  // These hold only while nothing else in the same process has registered the three collections,
  // since the registry is shared.
  for (const char* name :
       {"TZRPointerCollection", "TZRObjectsCollection", "TZRLocationObjectsCollection"}) {
    EXPECT_EQ(classes.Lookup(name), nullptr) << name;
  }
}

TEST(ClassCaptions, AreAskableOfClassesAndObjects) {
  const struct {
    const platform::ClassDescriptor& descriptor;
    const char* caption;
  } cases[] = {
      {TZRPointerCollection::Class(), "Коллекция указателей на базовые объектиы"},
      {TZRObjectsCollection::Class(), "Коллекция указателей на игровые объекты"},
      {TZRLocationObjectsCollection::Class(), "Коллекция указателей на локационные объекты"},
      {TZRContainer::Class(), "Базовый контейнер"},
      {TZRPlatform::Class(), "Платформа игры"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.descriptor.Caption(), c.caption) << c.descriptor.name;

  TZRPlatform platform;
  EXPECT_EQ(platform.GetClassCaption(), "Платформа игры");
  TZRLocationObjectsCollection collection;
  EXPECT_EQ(collection.GetClassCaption(), "Коллекция указателей на локационные объекты");
}

// TZRContainer has a caption although its ancestor TZRCollection has none, so a missing caption
// concerns only the class asked. Asking for it throws AbstractError instead of giving an empty
// text.
TEST(ClassCaptions, ClassesWithoutACaptionFailAsAbstract) {
  for (const platform::ClassDescriptor* d :
       {&TZRBaseClass::Class(), &TZRNoun::Class(), &TZRCollection::Class(), &TZRObject::Class()}) {
    try {
      d->Caption();
      ADD_FAILURE() << d->name << " has a caption";
    } catch (const platform::AbstractError& e) {
      EXPECT_STREQ(e.what(), "Abstract Error");
    }
  }
}

}  // namespace

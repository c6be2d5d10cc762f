/*
 * Checks the class registry and the class descriptions behind it: which names are registered and
 * in what order, which of them can be created by name, and what captions and ancestors the classes
 * report. The tests that use the registry register the classes themselves, so they pass alone and
 * in any order. The tests of captions and ancestry go straight to the classes and need no
 * registration.
 */
#include "zorvan-map/walls/registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zorvan-map/model/base_class.h"
#include "zorvan-map/platform/class_registry.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/walls/ZorvanBase.h"
#include "zorvan-map/walls/ZorvanParts.h"

namespace {

std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (const platform::ClassDescriptor* d : platform::Classes().Registered()) {
    names.push_back(d->name);
  }
  return names;
}

// The second call must add nothing, since the list below names each class once. TZRWall brings
// TZRLocationObject with it, so TZRUnit, which also descends from that class, is followed directly
// by TZRDoor.
TEST(Registry, HoldsExactlyTheModelClassesInTheirOrder) {
  RegisterZorvanClasses();
  RegisterZorvanClasses();
  // Each class brings its unregistered ancestors right after itself.
  EXPECT_EQ(RegisteredNames(), (std::vector<std::string>{
                                   "TZRBaseClass",
                                   "TZRContainer",
                                   "TZRCollection",
                                   "TZRNoun",
                                   "TZRMap",
                                   "TZRPlatform",
                                   "TZRWall",
                                   "TZRDrawMapObject",
                                   "TZRLocationObject",
                                   "TZRObject",
                                   "TZRUnit",
                                   "TZRDoor",
                                   "TZRAbstractDoor",
                                   "TZRPartOfWall",
                                   "TZRPartOfObject",
                               }));
}

TEST(Registry, CreatesTheConcreteClassesByNameInAnyLetterCase) {
  RegisterZorvanClasses();
  const struct {
    const char* name;
    const char* created;
  } cases[] = {
      {"TZRWall", "TZRWall"},
      {"tzrwall", "TZRWall"},
      {"TZRUNIT", "TZRUnit"},
      {"TZRDoor", "TZRDoor"},
  };
  // The object made answers with the class name as declared, whatever letter case was asked for.
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(CreateFromName(c.name)->ClassName()), c.created) << c.name;
  }
}

// The first three names are registered but abstract, the last three are not registered at all.
// Both kinds must end in the same error, which repeats the name asked for.
TEST(Registry, NeitherAbstractNorUnregisteredClassesAreCreatedByName) {
  RegisterZorvanClasses();
  for (const char* name : {"TZRPartOfWall", "TZRAbstractDoor", "TZRPartOfObject",
                           "TZRWallPartsContainer", "TZRPartsContainer", "TZRVector"}) {
    try {
      CreateFromName(name);
      ADD_FAILURE() << name << " was created";
    } catch (const platform::ClassNotFoundError& e) {
      EXPECT_EQ(e.what(), std::string("Class ") + name + " not found");
    }
  }
}

TEST(Registry, CaptionsOfTheWallsLayer) {
  const struct {
    const platform::ClassDescriptor& type;
    const char* caption;
  } cases[] = {
      {TZRWall::Class(), "Стена"},
      {TZRUnit::Class(), "Юнит"},
      {TZRDoor::Class(), "Дверь"},
      {TZRWallPartsContainer::Class(), "Список частей стены"},
      {TZRPartsContainer::Class(), "Базовый контейнер"},
      {TZRPartOfObject::Class(), nullptr},
      {TZRPartOfWall::Class(), nullptr},
      {TZRAbstractDoor::Class(), nullptr},
  };
  for (const auto& c : cases) {
    // A null caption in the table marks a class that has none, where asking must throw instead of
    // giving an empty text.
    if (c.caption != nullptr) {
      EXPECT_EQ(c.type.Caption(), c.caption) << c.type.name;
    } else {
      EXPECT_THROW(c.type.Caption(), platform::AbstractError) << c.type.name;
    }
  }
  EXPECT_EQ(TZRWall().GetClassCaption(), "Стена");
  // The temporary wall lives until the end of the statement, so its parts can still be asked here.
  EXPECT_EQ(TZRWall().Parts().GetClassCaption(), "Список частей стены");
}

TEST(Registry, AncestryByExactName) {
  // Unlike creation by name, ancestry minds the letter case, so "tzrwall" is refused. Holding
  // doors does not make a wall a TZRDoor, and TZRUnit is no ancestor although both are location
  // objects.
  const TZRWall wall;
  const struct {
    const char* name;
    bool inherits;
  } cases[] = {
      {"TZRWall", true},      {"TZRDrawMapObject", true}, {"TZRLocationObject", true},
      {"TZRBaseClass", true}, {"tzrwall", false},         {"TZRDoor", false},
      {"TZRUnit", false},
  };
  for (const auto& c : cases) EXPECT_EQ(InheritsFromName(wall, c.name), c.inherits) << c.name;
  EXPECT_TRUE(InheritsFromName(TZRDoor(), "TZRAbstractDoor"));
  EXPECT_TRUE(InheritsFromName(TZRDoor(), "TZRPartOfObject"));
}

}  // namespace

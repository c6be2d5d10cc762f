/*
 * Checks class descriptors and the registry that finds them by name on a small fixed tree: TMiddle
 * and TOther descend from TRoot, and TLeaf from TMiddle. The descriptors are constants joined by
 * pointers to their parents, and the tests compare addresses, because a class is identified by its
 * descriptor object and not by an equal name. Each registry test fills a registry of its own, so
 * no registration carries over.
 */
#include "zorvan-map/platform/class_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "zorvan-map/platform/error.h"

namespace {

using platform::ClassDescriptor;

class Thing : public platform::Persistent {
 public:
  const ClassDescriptor& ClassType() const override;
};

// A null parent ends the chain, a null factory makes the class abstract, and a null caption is
// looked up in the ancestors.
const ClassDescriptor kRoot{"TRoot", nullptr, nullptr, nullptr};
const ClassDescriptor kMiddle{"TMiddle", &kRoot, nullptr, "Middle"};
const ClassDescriptor kLeaf{"TLeaf", &kMiddle, platform::MakeInstance<Thing>, nullptr};
// Its factory also makes a Thing, whose ClassType answers kLeaf, so an instance made here would
// not report kOther.
const ClassDescriptor kOther{"TOther", &kRoot, platform::MakeInstance<Thing>, "Other"};

const ClassDescriptor& Thing::ClassType() const {
  return kLeaf;
}

TEST(ClassRegistry, RegisteringAClassRegistersItsUnregisteredAncestors) {
  platform::ClassRegistry registry;
  registry.Register(kLeaf);
  EXPECT_TRUE(registry.IsRegistered(kLeaf));
  EXPECT_TRUE(registry.IsRegistered(kMiddle));
  EXPECT_TRUE(registry.IsRegistered(kRoot));
  EXPECT_FALSE(registry.IsRegistered(kOther));

  registry.Register(kOther);
  // Registering the same descriptor again is allowed and adds nothing: the leaf, its two ancestors
  // and kOther make 4.
  registry.Register(kLeaf);
  EXPECT_EQ(registry.Registered().size(), 4u);
}

TEST(ClassRegistry, LookupIgnoresAsciiLetterCase) {
  platform::ClassRegistry registry;
  registry.Register(kLeaf);
  EXPECT_EQ(&registry.Find("TLeaf"), &kLeaf);
  EXPECT_EQ(&registry.Find("tleaf"), &kLeaf);
  EXPECT_EQ(&registry.Find("TLEAF"), &kLeaf);
  // Lookup answers null for an unknown name, where Find throws.
  EXPECT_EQ(registry.Lookup("TLeafs"), nullptr);
}

TEST(ClassRegistry, UnknownNameFailsWithTheNameInTheMessage) {
  platform::ClassRegistry registry;
  try {
    registry.Find("TZRNothing");
    FAIL() << "no error";
  } catch (const platform::ClassNotFoundError& e) {
    EXPECT_STREQ(e.what(), "Class TZRNothing not found");
  }
}

TEST(ClassRegistry, ANameFromAFileIsShownEscapedAndCut) {
  platform::ClassRegistry registry;
  registry.Register(kLeaf);
  // Control bytes and invalid UTF-8 are escaped while valid letters stay. The long name is cut
  // after 256 bytes, which leaves 1000000 - 256 = 999744 to report.
  const struct {
    std::string name;
    std::string message;
  } cases[] = {
      {"TZRNothing", "Class TZRNothing not found"},
      {"Стена", "Class Стена not found"},
      {"X\nbackup.zrm: ok\n", "Class X\\nbackup.zrm: ok\\n not found"},
      {"\x1b]0;owned\x07\x1b[2J\xff", "Class \\x1b]0;owned\\x07\\x1b[2J\\xff not found"},
      {std::string(1000000, 'A'),
       "Class " + std::string(256, 'A') + "… (999744 more bytes) not found"},
  };
  for (const auto& c : cases) {
    try {
      registry.Find(c.name);
      ADD_FAILURE() << c.message;
    } catch (const platform::ClassNotFoundError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(ClassRegistry, AnotherClassUnderATakenNameIsRefused) {
  // Differs from "TRoot" only in letter case, which lookup ignores, so both would answer to one
  // name.
  const ClassDescriptor impostor{"troot", nullptr, nullptr, nullptr};
  platform::ClassRegistry registry;
  registry.Register(kRoot);
  EXPECT_THROW(registry.Register(impostor), platform::Error);
}

TEST(ClassDescriptor, CaptionIsInheritedAndAbsentOnesAreAbstract) {
  EXPECT_EQ(kMiddle.Caption(), "Middle");
  EXPECT_EQ(kLeaf.Caption(), "Middle");
  EXPECT_EQ(kOther.Caption(), "Other");
  // The search reaches the root without a caption and has no parent left to ask.
  EXPECT_THROW(kRoot.Caption(), platform::AbstractError);
}

TEST(ClassDescriptor, AncestryByNameIsExactAndIncludesTheClass) {
  EXPECT_TRUE(kLeaf.InheritsFromName("TLeaf"));
  EXPECT_TRUE(kLeaf.InheritsFromName("TRoot"));
  // Case counts here, unlike in the registry's lookup.
  EXPECT_FALSE(kLeaf.InheritsFromName("tleaf"));
  EXPECT_FALSE(kLeaf.InheritsFromName("TOther"));
  EXPECT_TRUE(kLeaf.InheritsFrom(kMiddle));
  EXPECT_FALSE(kMiddle.InheritsFrom(kLeaf));
}

TEST(ClassDescriptor, CreatesInstancesOnlyOfConcreteClasses) {
  // The address belongs to a constant, so it stays valid after the instance is gone.
  EXPECT_EQ(&kLeaf.CreateInstance()->ClassType(), &kLeaf);
  EXPECT_THROW(kMiddle.CreateInstance(), platform::AbstractError);
}

}  // namespace

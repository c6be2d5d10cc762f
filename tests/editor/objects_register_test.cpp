/*
 * Checks a register that pairs map object classes, looked up by name, with the dialogs that edit
 * them. The accepted calls are tested directly. The refused ones are rows of a table, run by one
 * test that starts from a register holding a single wall entry, so a failed call must leave the
 * count at 1. The dialogs here are plain base forms, since their addresses are what gets compared.
 */
#include "editor/dialogs/objects_register.h"

#include <gtest/gtest.h>
#include <ostream>

#include "zorvan-map/walls/wall.h"

namespace testing_support {
namespace {

// The name is given in lower case on purpose: the lookup ignores case, and the entry must hold the
// very same class object as TZRWall::Class().
TEST(ObjectsRegister, EntryPairsTheClassFoundByNameWithTheDialog) {
  TZRObjectEditForm form;
  TZRMObjectsRegister objects;
  objects.AddClass("tzrwall", form);
  ASSERT_EQ(objects.Count(), 1);
  EXPECT_EQ(objects.GetStruct(0).ObjectClass(), &TZRWall::Class());
  EXPECT_EQ(objects.GetStruct(0).EditForm(), &form);
  EXPECT_EQ(objects.GetText(0), "Стена");
}

// Adding a class again neither replaces nor merges its entry, so each index keeps its own dialog.
TEST(ObjectsRegister, KeepsRepeatedClassesInTheOrderAdded) {
  TZRObjectEditForm first;
  TZRObjectEditForm second;
  TZRMObjectsRegister objects;
  objects.AddClass("TZRWall", first);
  objects.AddClass("TZRWall", second);
  ASSERT_EQ(objects.Count(), 2);
  EXPECT_EQ(objects.GetStruct(0).EditForm(), &first);
  EXPECT_EQ(objects.GetStruct(1).EditForm(), &second);
  EXPECT_EQ(objects.GetText(0), "Стена");
  EXPECT_EQ(objects.GetText(1), "Стена");
}

struct RefusedCase {
  const char* name;
  std::function<void(TZRMObjectsRegister&, TZRObjectEditForm&)> call;
  std::string message;
};

// Rows print as their names; their bytes include padding nobody set.
void PrintTo(const RefusedCase& row, std::ostream* out) {
  *out << row.name;
}

class RefusedRegisterCallTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedRegisterCallTest, FailsWithTheMessageAndAddsNothing) {
  TZRObjectEditForm form;
  TZRMObjectsRegister objects;
  objects.AddClass("TZRWall", form);
  try {
    GetParam().call(objects, form);
    // This failure is not fatal, so the count below is still checked when the call throws nothing.
    ADD_FAILURE() << "no error";
  } catch (const platform::Error& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
  EXPECT_EQ(objects.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedRegisterCallTest,
    testing::Values(
        RefusedCase{"IndexPastTheEnd",
                    [](TZRMObjectsRegister& objects, TZRObjectEditForm&) { objects.GetStruct(1); },
                    "List index out of bounds (1)"},
        RefusedCase{"NegativeIndex",
                    [](TZRMObjectsRegister& objects, TZRObjectEditForm&) { objects.GetStruct(-1); },
                    "List index out of bounds (-1)"},
        RefusedCase{"UnknownClass",
                    [](TZRMObjectsRegister& objects, TZRObjectEditForm& form) {
                      objects.AddClass("TZRNothing", form);
                    },
                    "Class TZRNothing not found"},
        RefusedCase{"ClassWithoutCaption",
                    [](TZRMObjectsRegister& objects, TZRObjectEditForm& form) {
                      // The class is found by its name but has no caption to give, so the message
                      // differs from that of an unknown name.
                      objects.AddClass("TZRBaseClass", form);
                    },
                    "Abstract Error"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(ObjectEditForm, EditObjectIsAbstractInTheBase) {
  TZRObjectEditForm form;
  TZRWall wall;
  EXPECT_THROW(form.EditObject(wall), platform::AbstractError);
}

}  // namespace
}  // namespace testing_support

/*
 * Checks a small vector of doubles whose length is set at construction: its components start at 0,
 * and an index outside them raises ListIndexError for reading and writing alike. Its stored record
 * has no room for the components.
 */
#include "zorvan-map/model/vector.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"
#include "zorvan-map/platform/error.h"

namespace {

TEST(Vector, ComponentsStartAtZeroAndAreSetOneByOne) {
  TZRVector vector(2);
  EXPECT_EQ(vector.Count(), 2);
  EXPECT_EQ(vector.GetValue(0), 0.0);
  EXPECT_EQ(vector.GetValue(1), 0.0);
  vector.SetValue(1, 2.5);
  EXPECT_EQ(vector.GetValue(1), 2.5);
  EXPECT_EQ(vector.GetValue(0), 0.0);
  EXPECT_EQ(TZRVector().Count(), 0);
  EXPECT_EQ(vector.GetClassCaption(), "Вектор");
}

TEST(Vector, AnIndexOutsideTheComponentsIsRefusedNotRead) {
  TZRVector vector(2);
  EXPECT_THROW(vector.GetValue(2), platform::ListIndexError);
  EXPECT_THROW(vector.SetValue(-1, 1.0), platform::ListIndexError);
}

TEST(Vector, ItsRecordIsTheHeaderAloneSoComponentsAreLost) {
  TZRVector vector(2);
  vector.SetValue(0, 7.0);
  const auto bytes = testing_support::Written(vector);
  EXPECT_EQ(bytes, testing_support::Hex("09 00 00 00 'TZRVector' 04 00 00 00 00 00 00 00"));
  // Given its two components beforehand, since the record does not tell how many there were; they
  // are still 0 after reading.
  TZRVector read(2);
  platform::MemoryStream stream(bytes);
  read.Unserialize(stream);
  EXPECT_EQ(read.GetValue(0), 0.0);
}

}  // namespace

#include "editor/file_names.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
  QString pairs;
  QString qt_form;
};

class QtFileFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(QtFileFilterTest, WritesCaptionAndPatternPairsInQtsForm) {
  EXPECT_EQ(editor::QtFileFilter(GetParam().pairs), GetParam().qt_form);
}

INSTANTIATE_TEST_SUITE_P(Filters, QtFileFilterTest,
                         testing::Values(FilterCase{"Файлы карт|*.zrm|Все файлы|*.*",
                                                    "Файлы карт (*.zrm);;Все файлы (*.*)"},
                                         FilterCase{"Картинки|*.bmp;*.png",
                                                    "Картинки (*.bmp *.png)"}));

struct SuffixCase {
  QString typed;
  QString suffix;
  QString name;
};

class DefaultSuffixTest : public testing::TestWithParam<SuffixCase> {};

TEST_P(DefaultSuffixTest, AppendsTheSuffixOnlyToANameWithoutExtension) {
  EXPECT_EQ(editor::WithDefaultSuffix(GetParam().typed, GetParam().suffix), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Names, DefaultSuffixTest,
                         testing::Values(SuffixCase{"/maps/level", "zrm", "/maps/level.zrm"},
                                         SuffixCase{"/maps/level.map", "zrm", "/maps/level.map"},
                                         SuffixCase{"/maps.old/level", "zrm",
                                                    "/maps.old/level.zrm"},
                                         SuffixCase{"/maps/level", "", "/maps/level"}));

}  // namespace

/*
 * Checks how file dialog filters and typed file names are prepared for Qt. Two tables compare the
 * converted text exactly, while a separate test applies the resulting patterns to names through
 * QDir::match, as equal text alone would not show which files a filter offers.
 */
#include "editor/document/file_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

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
                                                    "Файлы карт (*.zrm);;Все файлы (*)"},
                                         FilterCase{"Картинки|*.bmp;*.png",
                                                    "Картинки (*.bmp *.png)"}));

// The patterns in the parentheses of each filter, as a file dialog applies them.
QList<QStringList> PatternsOf(const QString& qt_form) {
  QList<QStringList> patterns;
  for (const QString& filter : qt_form.split(QStringLiteral(";;"))) {
    // Captures what stands between the parentheses, so "Картинки (*.bmp *.png)" yields "*.bmp
    // *.png", which the split below turns into two patterns.
    const QString inside =
        QRegularExpression(QStringLiteral("\\((.*)\\)")).match(filter).captured(1);
    patterns.append(inside.split(u' '));
  }
  return patterns;
}

// The pattern "*.*" demands a dot and would hide "level1", which is why the converted filter has
// to carry a bare "*".
TEST(QtFileFilter, AllFilesOffersNamesWithoutAnExtension) {
  const QList<QStringList> patterns =
      PatternsOf(editor::QtFileFilter(QStringLiteral("Файлы карт|*.zrm|Все файлы|*.*")));
  ASSERT_EQ(patterns.size(), 2);
  EXPECT_FALSE(QDir::match(patterns[0], QStringLiteral("level1")));
  EXPECT_TRUE(QDir::match(patterns[0], QStringLiteral("level1.zrm")));
  for (const char* name : {"level1", "level1.zrm", "notes.txt", ".hidden"}) {
    EXPECT_TRUE(QDir::match(patterns[1], QString::fromLatin1(name))) << name;
  }
}

struct SuffixCase {
  QString typed;
  QString suffix;
  QString name;
};

class DefaultSuffixTest : public testing::TestWithParam<SuffixCase> {};

TEST_P(DefaultSuffixTest, AppendsTheSuffixOnlyToANameWithoutExtension) {
  EXPECT_EQ(editor::WithDefaultSuffix(GetParam().typed, GetParam().suffix), GetParam().name);
}

// In "/maps.old/level" the dot belongs to the folder, so the name still counts as having no
// extension and gets ".zrm". An extension already typed, such as ".map", is kept.
INSTANTIATE_TEST_SUITE_P(Names, DefaultSuffixTest,
                         testing::Values(SuffixCase{"/maps/level", "zrm", "/maps/level.zrm"},
                                         SuffixCase{"/maps/level.map", "zrm", "/maps/level.map"},
                                         SuffixCase{"/maps.old/level", "zrm",
                                                    "/maps.old/level.zrm"},
                                         SuffixCase{"/maps/level", "", "/maps/level"}));

}  // namespace

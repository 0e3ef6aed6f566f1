#include <gtest/gtest.h>

#include <QFontInfo>
#include <string>

#include "platform/Graphics.h"

namespace {

// The old face names, case-blind, land on the metric-compatible or look-alike faces.
TEST(Fonts, OldFaceNamesMapCaseBlind) {
  const struct {
    const char *face;
    const char *family;
  } cases[] = {
      {"Times New Roman", "Liberation Serif"}, {"MS Serif", "Liberation Serif"},
      {"ms serif", "Liberation Serif"},        {"Courier New", "Liberation Mono"},
      {"COURIER NEW", "Liberation Mono"},      {"Arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},    {"System", "Liberation Sans"},
  };
  for (const auto &c : cases) EXPECT_EQ(MappedFamily(c.face).toStdString(), c.family) << c.face;
}

// The word game's "Serifs" button shows a face with serifs, not the sans it shows otherwise.
TEST(Fonts, SerifAndSansFacesDiffer) {
  TFont serif = FontOf("MS Serif", 16, 0);
  TFont sans = FontOf("MS Sans Serif", 16, 0);
  EXPECT_EQ(QFontInfo(serif.ToQFont()).family().toStdString(), "Liberation Serif");
  EXPECT_NE(QFontInfo(serif.ToQFont()).family(), QFontInfo(sans.ToQFont()).family());
}

}  // namespace

/*
 * Checks the built table against the layout rules the screen code counts on, and against sample
 * entries. One test walks through the records and ties window size, label lengths and echo width
 * together; the others look at the menu texts and at single labels and factors. Indexes are one
 * below the screen numbers, so s[10] is screen 11.
 */
#include "zelconv/conversion_table.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/codepage437.h"

namespace zelconv {
namespace {

using platform::Cp437;

bool EndsWith(std::string_view s, std::string_view end) {
  // The size test keeps the subtraction from wrapping round when s is the shorter text.
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

TEST(ConversionTable, ScreensLinesAndWindows) {
  auto screens = ConversionScreens();
  ASSERT_EQ(screens.size(), 75u);
  std::size_t lines = 0;
  // Screen 33 shows why some windows start higher: its 11 lines give winBottom 14, and 7 + 14 + 2
  // = 23 stays within row 24, where a top of 10 would reach 26.
  const std::set<int> left23 = {33, 37, 45, 72, 73}, top7 = {33, 40, 43};
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const ConversionScreen& s = screens[i];
    int n = int(i) + 1;
    SCOPED_TRACE(n);
    int count = int(s.equivalents.size());
    lines += std::size_t(count);
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 11);
    // Three rows stand above the result lines (blank, echo, blank) and one blank row below. Screen
    // 1, with four lines, has a second blank row at its foot.
    EXPECT_EQ(s.winBottom, n == 1 ? 8 : count + 3);
    EXPECT_GE(s.unitTitle.size(), 3u);
    EXPECT_LE(s.unitTitle.size(), 20u);
    EXPECT_EQ(s.winLeft, left23.contains(n) ? 23 : 24);
    EXPECT_EQ(s.winTop, top7.contains(n) ? 7 : 10);
    EXPECT_GE(s.winRight, 54);
    EXPECT_LE(s.winRight, 56);
    // The title set into the top border fits between its corners and tees.
    EXPECT_LE(int(s.unitTitle.size()) + 8, s.winRight - s.winLeft - 2);
    for (const UnitEquivalent& e : s.equivalents) {
      EXPECT_TRUE(EndsWith(e.label, "= ")) << e.label;
      EXPECT_EQ(e.label.size(), s.equivalents[0].label.size()) << e.label;
      // Kelvin to Rankine, the third line of screen 20, is a plain factor.
      EXPECT_EQ(e.formula != Formula::None,
                n >= 18 && n <= 21 && !(n == 20 && &e == &s.equivalents[2]));
      if (e.formula == Formula::None) {
        EXPECT_GT(e.factor, 0) << e.label;
      }
    }
    const std::string_view echoEnd = n == 30 ? "=" : n == 42 ? "=  " : "= ";
    EXPECT_TRUE(EndsWith(s.echoLabel, echoEnd)) << s.echoLabel;
    EXPECT_EQ(s.echoTail.find_first_not_of(' '), std::string_view::npos);
    // The blanks and the echo of the shortest number text (" 1 ") cover the
    // 10-cell field from column left + 9: 17 cells from column left + 2.
    std::size_t echo = s.echoLabel.size() + 3 + s.echoTail.size();
    // Blanks and echo start in the same column, so the longer one counts, not their sum.
    EXPECT_GE(std::max(echo, std::size_t(s.echoBlank)), 17u);
    // The window and its shadow stay inside the backdrop's border.
    EXPECT_LE(s.winRight + 3, 79);
    // The shadow adds one row below the lower border.
    EXPECT_LE(s.winTop + s.winBottom + 2, 24);
  }
  EXPECT_EQ(lines, 331u);
}

TEST(ConversionTable, MenuItems) {
  auto menu = UnitMenuTexts();
  ASSERT_EQ(menu.size(), 75u);
  for (std::string_view item : menu) EXPECT_EQ(item.size(), 25u) << item;
  EXPECT_EQ(menu[0], Cp437("Angstrom unit (Å)........"));
  EXPECT_EQ(menu[3], "barrel petroleum (bbl)...");
  EXPECT_EQ(menu[29], Cp437("foot∙pound/min..........."));
  EXPECT_EQ(menu[58], Cp437("micron (µm).............."));
  EXPECT_EQ(menu[74], "yard (yd)................");
}

// Texts and factors with the glyphs, the single constants and the two mends.
TEST(ConversionTable, Transcription) {
  auto s = ConversionScreens();
  EXPECT_EQ(s[10].equivalents[3].label, Cp437("   Å     = "));
  // Exact comparison works because the table's factors are float literals too, rounded in the same
  // way.
  EXPECT_EQ(s[10].equivalents[3].factor, 1e8f);
  EXPECT_EQ(s[17].echoLabel, Cp437("Celsius (°C)    = "));
  EXPECT_EQ(s[28].unitTitle, Cp437("foot∙pound (ft∙lbf)"));
  EXPECT_EQ(s[21].equivalents[1].label, Cp437("kgf/cm²     = "));
  EXPECT_EQ(s[29].echoLabel, Cp437("ft∙lbf/min ="));
  EXPECT_EQ(s[41].echoLabel, "square inch  =  ");
  EXPECT_EQ(s[2].equivalents[4].label, "mm Hg (conv.)= ");
  EXPECT_EQ(s[49].equivalents[2].label, "statute  mi = ");
  EXPECT_EQ(s[32].equivalents[0].factor, 0.003785412f);
  EXPECT_EQ(s[19].equivalents[2].factor, 1.8f);
  EXPECT_EQ(s[74].equivalents[2].factor, 0.0005681818f);
  EXPECT_EQ(s[4].echoTail, "    ");
  // Centimetre of Hg: 1/76 atmosphere; kilometre/hour echoes km/hr.
  EXPECT_EQ(s[11].equivalents[0].factor, 0.01315789f);
  EXPECT_EQ(s[50].echoLabel, "km/hr     = ");
}

}  // namespace
}  // namespace zelconv

/*
 * Plays key scripts against the three volume screens and compares chosen screen cells with the
 * expected text and colours. A run ends when the screen leaves or when the script has no more
 * keys, and `left` tells which, so a script that stops early shows the screen while it still
 * waits. Cut and Attrs take a row with its first and last column, both included; Attrs gives two
 * hex digits per cell, background first.
 */
#include "fuelcalc/volume_screens.h"

#include <gtest/gtest.h>

#include "fuelcalc/calc_screen.h"
#include "fuelcalc/screen_test_bench.h"
#include "platform/codepage437.h"

namespace fuelcalc {
namespace {

using platform::headless::Script;

struct VolumeScreen : ScreenBench {};

// The three Enters accept the default entries. The figures hang together: 250,000.0 x 0.9795 =
// 244,875.0 litres, times 0.991 kg/l is 242.67 tonnes in vacuo, and times 0.9899 is 242.40 tonnes
// in air.
TEST_F(VolumeScreen, Table54BDefaults) {
  Run(Table54B, Script().Press("Enter Enter Enter"));
  EXPECT_FALSE(left);
  EXPECT_EQ(Cut(2, 14, 53), "╒╡ Table 54B - Correct Volume to 15 °C ╞");
  EXPECT_EQ(Cut(3, 18, 62), " API/ASTM-IP/ISO Petroleum Measurement Table ");
  EXPECT_EQ(Cut(5, 20, 60), "Enter Density, Temperature & Gross Volume");
  EXPECT_EQ(Cut(6, 21, 58), "Density @ 15 °C  =       991.0  kg/m3 ");
  EXPECT_EQ(Cut(7, 20, 54), " Oil Temperature  =       45.00  °C");
  EXPECT_EQ(Cut(8, 20, 58), " Gross Volume     =    250000.0  litres");
  EXPECT_EQ(Cut(10, 24, 56), "Volume Correction Factor & Tonnes");
  EXPECT_EQ(Cut(12, 18, 44), "VCF          =       0.9795");
  EXPECT_EQ(Cut(13, 18, 59), "Net Volume   =    244,875.0 litres @ 15 °C");
  EXPECT_EQ(Cut(14, 18, 62), "Mass/Volume  =       0.9899 tonnes/m3 @ 15 °C");
  EXPECT_EQ(Cut(15, 18, 62), "Dens. x Vol. =       242.67 tonnes [in Vacuo]");
  EXPECT_EQ(Cut(16, 17, 63), " Quantity     =       242.40 tonnes   [in Air] ");
  EXPECT_EQ(Attrs(16, 17, 63), Repeat("1F", 47));
  EXPECT_EQ(Attrs(12, 18, 44), Repeat("30", 27));
  EXPECT_EQ(Cut(17, 14, 35), "╘" + Repeat("═", 21));  // the footer is covered
  EXPECT_EQ(Cut(21, 19, 59), "Press [Enter] To Continue - [Esc] To Exit");
  EXPECT_EQ(Attrs(21, 19, 59), Repeat("47", 41));
  EXPECT_EQ(Cut(20, 14, 16), "╓──");
  // The left shadow of the main window.
  EXPECT_EQ(Attrs(10, 12, 13), "0000");
  // Column 67 lies just past the right border and has no shadow: the window casts it to the left
  // only.
  EXPECT_EQ(Attrs(10, 67, 67), "70");
}

TEST_F(VolumeScreen, Table54BDensityInKilogramsPerLitreAndTheTextsKeptOnRevisit) {
  // Three Enters accept the entries and the fourth answers the prompt, which draws the screen
  // again. 0.9915 is below 2, so its unit reads kg/l.
  Run(Table54B, Script().Type("0.9915").Press("Enter Enter Enter Enter"));
  EXPECT_EQ(Cut(6, 45, 57), "0.9915  kg/l ");
  // The second drawing shows the texts last accepted, the first field waiting in 1Fh.
  EXPECT_EQ(Attrs(6, 45, 50), Repeat("1F", 6));
  EXPECT_EQ(Cut(6, 45, 50), "0.9915");
}

TEST_F(VolumeScreen, Table54BOutsideTheRangeKeepsTheFooter) {
  // 50 falls between the two unit limits and is taken as typed, while 1E39 is larger than single
  // precision can hold; both must end in the range message, not in a failure.
  for (const char* density : {"652.9", "1075", "50", "1E39", "20000"}) {
    Run(Table54B, Script().Type(density).Press("Enter Enter Enter"));
    EXPECT_EQ(Cut(13, 20, 59), " Data is Outside the Range of Table 54B ") << density;
    EXPECT_EQ(Attrs(13, 20, 59), Repeat("1F", 40)) << density;
    EXPECT_EQ(Cut(17, 15, 31), "╡ Esc To Cancel ╞") << density;
    // The first result row stays blank: no partial results appear beside the message.
    EXPECT_EQ(Cut(12, 18, 30), std::string(13, ' ')) << density;
  }
  Run(Table54B, Script().Press("Enter").Type("150.02").Press("Enter Enter"));
  EXPECT_EQ(Cut(13, 20, 59), " Data is Outside the Range of Table 54B ");
  // A gross volume whose net volume would overflow single precision.
  Run(Table54B, Script().Press("Enter").Type("-18").Press("Enter").Type("3.4E38").Press("Enter"));
  // 3.4E38 itself still fits, the limit being about 3.4028E38; the cold oil's factor above 1
  // carries the net volume past it.
  EXPECT_EQ(Cut(13, 20, 59), " Data is Outside the Range of Table 54B ");
}

TEST_F(VolumeScreen, EscGoesBackFieldByFieldAndLeaves) {
  Run(Table54B, Script().Press("Enter Enter Esc"));
  // Going back from the third field erases its whole row, label and unit included.
  EXPECT_EQ(Cut(8, 20, 58), std::string(39, ' '));
  EXPECT_EQ(Attrs(7, 45, 50), Repeat("1F", 6));  // the temperature waits again
  // From the gross volume, the first Esc returns to the temperature, the second to the density,
  // and the third leaves.
  Run(Table54B, Script().Press("Enter Enter Esc Esc Esc"));
  EXPECT_TRUE(left);
  Run(Table54B, Script().Press("Enter Enter Enter Esc"));
  EXPECT_TRUE(left);
  // Letters and cursor keys do nothing while a field waits for its first key.
  Run(Table54B, Script().Press("x Up F1 - Enter"));
  EXPECT_EQ(Attrs(7, 45, 50), Repeat("1F", 6));
  EXPECT_EQ(Cut(6, 45, 50), " 991.0");
}

TEST_F(VolumeScreen, EmptiedFieldIsZeroAndComesBackBlank) {
  // The 5 replaces the default, then Left and Del empty the field. The four Enters accept the
  // temperature and the volume, answer the prompt, and accept the density on the second drawing.
  Run(Table54B, Script().Press("Enter").Type("5").Press("Left Del Enter Enter Enter Enter"));
  // On the second drawing the temperature field is blank, waiting for its first key.
  EXPECT_EQ(Cut(7, 20, 39), " Oil Temperature  = ");
  EXPECT_EQ(Cut(7, 45, 50), "      ");
  EXPECT_EQ(Attrs(7, 45, 50), Repeat("1F", 6));
  // Stopped right after the field is accepted, the same entry shows as a formatted zero; only the
  // redrawn field is blank.
  Run(Table54B, Script().Press("Enter").Type("5").Press("Left Del Enter"));
  EXPECT_EQ(Cut(7, 45, 50), "  0.00");
}

// Both limits are exclusive: only values below 2 count as kg/l and only values above 500 as kg/m3.
TEST(DensityEntry, TwoAndFiveHundredAreTakenAsTyped) {
  EXPECT_EQ(DensityUnitOf(1.9999), DensityUnit::KgPerLitre);
  EXPECT_EQ(DensityUnitOf(2), DensityUnit::AsTyped);
  EXPECT_EQ(DensityUnitOf(500), DensityUnit::AsTyped);
  EXPECT_EQ(DensityUnitOf(500.01), DensityUnit::KgPerCubicMetre);
}

TEST_F(VolumeScreen, Table6BDefaults) {
  Run(Table6B, Script().Press("Enter Enter Enter"));
  EXPECT_EQ(Cut(2, 14, 52), "╒╡ Table 6B - Correct Volume to 60 °F ╞");
  EXPECT_EQ(Cut(6, 44, 48), " 11.0");
  EXPECT_EQ(Cut(7, 43, 51), " 116.5 °F");
  EXPECT_EQ(Cut(12, 18, 44), "VCF           =      0.9785");
  // 1,467.75 is 1,500 barrels x 0.9785; times 0.15755 it gives the 231.24 tonnes below.
  EXPECT_EQ(Cut(13, 18, 60), "Net Volume    =    1,467.75 Barrels @ 60 °F");
  EXPECT_EQ(Cut(14, 18, 63), "Mass per Vol. =     0.15755 tonnes/bbl @ 60 °F");
  EXPECT_EQ(Cut(16, 17, 63), " Quantity      =      231.24 tonnes   [in Air] ");
  // This table has no in-vacuo line, so row 15 stays empty.
  EXPECT_EQ(Cut(15, 18, 44), std::string(27, ' '));
}

TEST_F(VolumeScreen, Table6BNotesStandUntilThePromptCoversThem) {
  // With no keys the run stops at the first field, before a prompt has been drawn over the notes.
  Run(Table6B, Script());
  EXPECT_EQ(Cut(21, 17, 61), "  Program Rounds Density To Nearest 0.5°API  ");
  EXPECT_EQ(Cut(22, 17, 61), " Program Rounds Temperature To Nearest 0.5°F ");
  EXPECT_EQ(Attrs(22, 17, 61), Repeat("1F", 45));
  Run(Table6B, Script().Type("85.25").Press("Enter Enter Enter"));
  EXPECT_EQ(Cut(13, 20, 58), " Data is Outside the Range of Table 6B ");
  EXPECT_EQ(Cut(21, 19, 59), "Press [Enter] To Continue - [Esc] To Exit");
  // The prompt's box spans rows 20 to 22 and so replaces both note lines.
  EXPECT_EQ(Cut(22, 14, 16), "╙──");
}

TEST_F(VolumeScreen, Table24BDefaultsAndKilogramsPerCubicMetre) {
  // 991.6 is divided by 1000 and shown as 0.9916, so both spellings must give identical results.
  for (const char* density : {"0.9916", "991.6"}) {
    Run(Table24B, Script().Type(density).Press("Enter Enter Enter"));
    EXPECT_EQ(Cut(6, 45, 59), "0.9916  60/60°F") << density;
    EXPECT_EQ(Cut(12, 18, 45), "VCF           =       0.9787") << density;
    EXPECT_EQ(Cut(14, 18, 64), "Mass per Vol. =      0.15733 tonnes/bbl @ 60 °F") << density;
    EXPECT_EQ(Cut(16, 17, 62), " Quantity      =       230.97 tonnes [in Air] ") << density;
  }
  Run(Table24B, Script().Type("0.6534").Press("Enter Enter Enter"));
  EXPECT_EQ(Cut(13, 20, 59), " Data is Outside the Range of Table 24B ");
  // Here the density keeps its default and the temperature alone puts the entry outside the table.
  Run(Table24B, Script().Press("Enter").Type("4000").Press("Enter Enter"));
  EXPECT_EQ(Cut(13, 20, 59), " Data is Outside the Range of Table 24B ");
}

}  // namespace
}  // namespace fuelcalc

/*
 * Plays key scripts into the price conversion screen and compares the character cells and colours
 * it leaves behind. Each Run builds a new machine, so a longer script replays the shorter one from
 * the menu and nothing is carried over between runs. Keys go in the order menu choice, direction,
 * gravity units, gravity, price, and the checks look at the point where the script runs out.
 * Columns in Cut and Attrs are inclusive at both ends.
 */
#include <gtest/gtest.h>

#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/screen_test_bench.h"

namespace fuelcalc {
namespace {

using platform::headless::Script;

// Each run starts with the mode-control port at 0, so 29h on it shows that
// the display was switched on again after the last window.
struct PriceScreen : ScreenBench {
  PriceScreen() {
    setUp = [](platform::Machine& m) { m.Out(0x3D8, 0x00); };
  }
  // Reads the machine of the latest Run; pc is null until the first one.
  uint8_t ModeControl() { return pc->video().ModeControl(); }
};

// Exactly 35 columns, 21 to 55, blanks included, because it is compared with a cut of that width.
const std::string kBarrelsFactor = " Barrels per Metric Tonne =  6.356 ";

TEST_F(PriceScreen, MenuAndLeavingWithoutClearing) {
  Run(PriceConversion, Script());
  EXPECT_EQ(Cut(5, 19, 44), "┌┤ Select Action Desired ├");
  EXPECT_EQ(Cut(22, 19, 34), "└┤ Esc To Exit ├");
  EXPECT_EQ(Cut(7, 24, 55), "PRICE CONVERSION - WEIGHT/VOLUME");
  EXPECT_EQ(Cut(9, 19, 61), "╞" + Repeat("═", 41) + "╡");
  EXPECT_EQ(Cut(10, 26, 54), "1... $/Barrel - $/Tonne      ");
  EXPECT_EQ(Cut(18, 26, 54), "5... $/100 Litres - $/100 Kg.");
  EXPECT_EQ(Cut(20, 26, 54), "6... $/Long Ton - $/Tonne    ");
  EXPECT_EQ(ModeControl(), 0x29);
  Run(PriceConversion, Script().Press("7 x Esc"));
  // left is set when the screen function returns, not when the script runs out, so 7 and x did not
  // stop Esc from leaving.
  EXPECT_TRUE(left);
  EXPECT_EQ(Cut(7, 24, 55), "PRICE CONVERSION - WEIGHT/VOLUME");
}

TEST_F(PriceScreen, BarrelsToTonnesWithTheDefaults) {
  Run(PriceConversion, Script().Press("1"));
  EXPECT_EQ(Cut(2, 9, 34), "┌┤ Select Action Desired ├");
  EXPECT_EQ(Cut(4, 14, 66), "PRICE CONVERSION - $/BARREL TO $/METRIC TON & REVERSE");
  EXPECT_EQ(Cut(6, 17, 62), "Press Number to Select Units for Conversion  :");
  EXPECT_EQ(Cut(10, 20, 58), "Convert From :     $/Bbl to $/MTon  (1)");
  EXPECT_EQ(Cut(11, 20, 58), "                   $/MTon to $/Bbl  (2)");
  EXPECT_EQ(ModeControl(), 0x29);
  Run(PriceConversion, Script().Press("1 1 1"));
  EXPECT_EQ(Cut(6, 13, 66), "            *  $/Barrel to $/Metric Ton  *            ");
  EXPECT_EQ(Cut(8, 21, 59), "Press Number to Select Gravity Units  :");
  EXPECT_EQ(Cut(10, 20, 65), "Gravity Measured in:     Density @ 15C     (1)");
  EXPECT_EQ(Cut(12, 20, 65), "                         S.G. @ 60/60F     (3)");
  EXPECT_EQ(Cut(13, 27, 59), "Density @ 15 °C =   991.0   kg/m3");
  // Attrs gives two hex digits per cell, so six repeats cover the six columns of the waiting
  // field.
  EXPECT_EQ(Attrs(13, 46, 51), Repeat("1F", 6));
  Run(PriceConversion, Script().Press("1 1 1 Enter"));
  EXPECT_EQ(Cut(13, 46, 60), " 991.0   kg/m3 ");
  EXPECT_EQ(Cut(14, 27, 59), "Fuel Cost       =  15.00    $/bbl");
  EXPECT_EQ(Attrs(14, 46, 50), Repeat("1F", 5));
  Run(PriceConversion, Script().Press("1 1 1 Enter Enter"));
  EXPECT_EQ(Cut(14, 46, 51), "$15.00");
  // 15.00 $/bbl × 6.356 barrels per tonne = 95.34.
  EXPECT_EQ(Cut(15, 14, 58), "             Price in $/Metric Ton = $ 95.34 ");
  EXPECT_EQ(Cut(6, 21, 55), kBarrelsFactor);
  EXPECT_EQ(Attrs(6, 21, 55), Repeat("1F", 35));
  EXPECT_EQ(Cut(21, 19, 59), "Press [Enter] To Continue - [Esc] To Exit");
  EXPECT_EQ(Cut(20, 14, 16), "╓──");
  EXPECT_EQ(ModeControl(), 0x29);
}

TEST_F(PriceScreen, GravityKinds) {
  struct Case {
    const char* keys;
    const char* typed;  // empty: the remembered text accepted
    int col;
    const char* shown;
  } cases[] = {
      {"1 1 2", "", 47, "11.2"},
      {"1 1 3", "", 46, "0.9916"},
      {"1 1 3", "991.6", 46, "0.9916"},  // a thousandfold
      {"1 1 1", "0.991", 46, "0.9910   kg/l  "},
  };
  for (const Case& c : cases) {
    Script s = Script().Press(c.keys);
    // The first Enter takes the gravity, the second the price; the factor on row 6 needs both.
    s.Type(c.typed).Press("Enter Enter");
    Run(PriceConversion, s);
    // The last column comes from the byte length, which equals the column count as long as the
    // shown texts are plain ASCII: 11.2 at column 47 ends at 50.
    EXPECT_EQ(Cut(13, c.col, c.col + int(std::string(c.shown).size()) - 1), c.shown) << c.keys;
    EXPECT_EQ(Cut(6, 21, 55), kBarrelsFactor) << c.keys << " " << c.typed;
  }
  // From 2 to 500 the value is taken as typed: nothing over the field, the unit unchanged.
  Run(PriceConversion, Script().Press("1 1 1").Type("300").Press("Enter"));
  EXPECT_EQ(Cut(13, 46, 59), "300      kg/m3");
}

TEST_F(PriceScreen, GallonsShowTheirFactorWithoutAMask) {
  Run(PriceConversion, Script().Press("2 1 1 Enter Enter"));
  EXPECT_EQ(Cut(14, 46, 51), "$0.350");
  // 0.350 × 266.96 = 93.436, shown as 93.44.
  EXPECT_EQ(Cut(15, 51, 58), "$ 93.44 ");
  EXPECT_EQ(Cut(6, 20, 61), " US Gallons per Metric Tonnes =   266.96  ");
}

// The direction is followed directly by the price, so row 8, where the other conversions ask for
// gravity units, must stay blank. The default 90.00 gives 90 × 0.9842 = 88.58 one way and 90 ×
// 1.0160 = 91.44 the other.
TEST_F(PriceScreen, LongTonsTakeNoGravity) {
  Run(PriceConversion, Script().Press("6 1"));
  EXPECT_EQ(Cut(8, 21, 59), Repeat(" ", 39));
  EXPECT_EQ(Cut(10, 20, 57), "Convert From :   $/LTon to $/MTon  (1)");
  EXPECT_EQ(Cut(14, 27, 64), "Fuel Cost       =   90.00   $/long ton");
  Run(PriceConversion, Script().Press("6 1 Enter"));
  EXPECT_EQ(Cut(15, 14, 54), "             Price in $/Tonne =  $ 88.58 ");
  EXPECT_EQ(Cut(6, 21, 58), " Long Tons per Metric Tonne =  0.9842 ");
  Run(PriceConversion, Script().Press("6 2 Enter"));
  EXPECT_EQ(Cut(15, 14, 57), "             Price in $/Long Ton =  $ 91.44 ");
  EXPECT_EQ(Cut(6, 21, 58), " Metric Tonnes per Long Ton =  1.0160 ");
}

TEST_F(PriceScreen, EscChains) {
  // A gravity field: row 13 cleared, the gravity choice again.
  for (const char* kind : {"1", "2", "3"}) {
    Run(PriceConversion, Script().Press("1 1").Press(kind).Press("Esc"));
    EXPECT_EQ(Cut(13, 22, 61), Repeat(" ", 40)) << kind;
    // The 2 after Esc is taken as a gravity choice, which proves that the screen went back one
    // step and not further.
    Run(PriceConversion, Script().Press("1 1").Press(kind).Press("Esc 2"));
    EXPECT_EQ(Cut(13, 27, 50), "API @ 60 °F     =   11.2") << kind;
  }
  // The gravity choice: the whole conversion screen again.
  Run(PriceConversion, Script().Press("1 1 Esc"));
  EXPECT_EQ(Cut(6, 17, 62), "Press Number to Select Units for Conversion  :");
  EXPECT_EQ(Cut(8, 21, 59), Repeat(" ", 39));
  // The gravity line here was seven columns longer, so the trailing blanks show that its tail is
  // gone.
  EXPECT_EQ(Cut(10, 20, 65), "Convert From :     $/Bbl to $/MTon  (1)" + Repeat(" ", 7));
  // The direction choice: the menu.
  Run(PriceConversion, Script().Press("1 1 Esc Esc"));
  EXPECT_EQ(Cut(7, 24, 55), "PRICE CONVERSION - WEIGHT/VOLUME");
  EXPECT_FALSE(left);
  // The price: its row cleared and the price asked again.
  Run(PriceConversion, Script().Press("1 1 1 Enter Esc"));
  EXPECT_EQ(Cut(14, 27, 59), "Fuel Cost       =  15.00    $/bbl");
  EXPECT_EQ(Attrs(14, 46, 50), Repeat("1F", 5));
  EXPECT_EQ(Cut(14, 60, 69), Repeat(" ", 10));
}

TEST_F(PriceScreen, RememberedTexts) {
  // 12.5 typed into a price field of width 5.
  Script typed = Script().Press("1 1 1 Enter").Type("12.5").Press("Enter Esc");
  // The 12.5 is offered again in the first direction of other conversions, padded to the width of
  // their field: five columns for 5, six for 6. The second direction keeps a text of its own,
  // still the default 90.00.
  struct Case {
    const char* keys;
    const char* offered;
  } cases[] = {
      {"5 1 1 Enter", "12.5 "},
      {"1 2 1 Enter", " 90.00"},
      {"6 1", "12.5  "},
  };
  for (const Case& c : cases) {
    // Press extends the script it is called on, so each case works on a copy of the common start.
    Run(PriceConversion, Script(typed).Press(c.keys));
    EXPECT_EQ(Cut(14, 46, 45 + int(std::string(c.offered).size())), c.offered) << c.keys;
  }
  // Enter at the prompt: the screen again, and the texts typed last.
  Run(PriceConversion,
      Script().Press("1 1 3").Type("0.99").Press("Enter").Type("1").Press("Enter Enter"));
  EXPECT_EQ(Cut(6, 17, 62), "Press Number to Select Units for Conversion  :");
  Run(PriceConversion,
      Script().Press("1 1 3").Type("0.99").Press("Enter").Type("1").Press("Enter Enter 1 3 Enter"));
  EXPECT_EQ(Cut(13, 46, 51), "0.9900");
  // The price comes back as typed, 1 and not 1.00, whereas the gravity above has been accepted
  // again and so shows its four decimals.
  EXPECT_EQ(Cut(14, 46, 50), "1    ");
}

TEST_F(PriceScreen, ZeroWeightInAirDividesByZero) {
  Run(PriceConversion, Script().Press("3 1 1").Type("0").Press("Enter Enter"));
  // failure is empty when the screen merely waits or returns, and an empty optional does not equal
  // a kind, so this also proves that the failure was raised.
  EXPECT_EQ(failure, runtime::FailureKind::DivisionByZero);
}

}  // namespace
}  // namespace fuelcalc

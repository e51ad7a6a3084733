/*
 * Drives the ignition-quality screen with scripted keys, then reads characters and colour
 * attributes back by row and column. The screen keeps its fields in local variables, so each Run
 * starts from the default texts and a later state is reached by replaying the keys from the
 * beginning. A script may stop in the middle of an entry; the checks then see the screen as it
 * waits for the next key.
 */
#include <gtest/gtest.h>

#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/screen_test_bench.h"

namespace fuelcalc {
namespace {

using platform::headless::Script;
using IgnitionScreen = ScreenBench;

TEST_F(IgnitionScreen, DefaultsGiveTheThreeIndices) {
  Run(IgnitionQuality, Script().Press("Enter Enter"));
  EXPECT_EQ(Cut(5, 14, 50), "╒╡ CCAI, CII & CNp Ignition Quality ╞");
  EXPECT_EQ(Cut(7, 19, 61), "Enter Temperature, Viscosity & Density Data");
  EXPECT_EQ(Cut(8, 19, 61), Repeat("─", 43));
  EXPECT_EQ(Cut(10, 21, 56), "Viscosity @  50.00 °C  =  380.0  cSt");
  EXPECT_EQ(Cut(11, 27, 57), "Density @ 15 °C  =  991.0  k/m3");
  EXPECT_EQ(Attrs(11, 46, 51), Repeat("1F", 6));
  // The third Enter takes the density: its attributes go from 1F, the field being edited, to 30,
  // and the unit from k/m3 to kg/m3.
  Run(IgnitionQuality, Script().Press("Enter Enter Enter"));
  EXPECT_EQ(Cut(11, 27, 59), "Density @ 15 °C  =  991.0  kg/m3 ");
  EXPECT_EQ(Attrs(11, 46, 51), Repeat("30", 6));
  // With t = 50 the temperature term is 0, so CCAI = 991 - 81 - 141 × log10(log10(380.85)) = 910 -
  // 58.06, about 851.9, shown as 852.
  EXPECT_EQ(Cut(13, 23, 49), "        Shell ► CCAI =  852");
  EXPECT_EQ(Cut(14, 23, 49), "           BP ►  CII =   33");
  EXPECT_EQ(Cut(15, 23, 49), "          DnV ►  CNp =   37");
  EXPECT_EQ(Attrs(15, 23, 49), Repeat("30", 27));
  EXPECT_EQ(Cut(21, 19, 59), "Press [Enter] To Continue - [Esc] To Exit");
  EXPECT_EQ(Cut(20, 14, 16), "╓──");
}

TEST_F(IgnitionScreen, TypedValuesAndTheDensityUnit) {
  struct Case {
    const char *temperature, *viscosity, *density;
    const char *shownDensity, *ccai, *cii, *cnp;
  } cases[] = {
      {"50", "380", "0.991", "0.9910  kg/l  ", " 852", "  33", "  37"},
      {"80", "100", "975", " 975.0  kg/m3 ", " 833", "  38", "  44"},
  };
  for (const Case& c : cases) {
    Run(IgnitionQuality, Script()
                             .Type(c.temperature)
                             .Press("Enter")
                             .Type(c.viscosity)
                             .Press("Enter")
                             .Type(c.density)
                             .Press("Enter"));
    // The typed size decides the unit: 0.991 is taken as kg/l and shown with four decimals, 975 as
    // kg/m3 with one.
    EXPECT_EQ(Cut(11, 46, 59), c.shownDensity) << c.density;
    EXPECT_EQ(Cut(13, 46, 49), c.ccai) << c.density;
    EXPECT_EQ(Cut(14, 46, 49), c.cii) << c.density;
    EXPECT_EQ(Cut(15, 46, 49), c.cnp) << c.density;
  }
  // Enter at the prompt: the texts typed last, the unit as last set.
  Run(IgnitionQuality,
      Script().Press("Enter Enter").Type("0.991").Press("Enter Enter Enter Enter"));
  EXPECT_EQ(Cut(10, 33, 38), " 50.00");
  EXPECT_EQ(Cut(10, 47, 51), "380.0");
  EXPECT_EQ(Cut(11, 46, 59), "0.991   kg/l  ");
  EXPECT_EQ(Attrs(11, 46, 51), Repeat("1F", 6));
  // The earlier result is gone because each pass draws the window again before the entry starts.
  EXPECT_EQ(Cut(13, 23, 49), Repeat(" ", 27));
}

// A refused key leaves the offered text whole for the Enter that follows. In the density the
// accepted "." replaces the offered text, and the 5 is added to it.
TEST_F(IgnitionScreen, FirstKeysOfTheFields) {
  // "." opens only the density; "-" none of them.
  Run(IgnitionQuality, Script().Press(". - Enter . - Enter - .").Type("5"));
  EXPECT_EQ(Cut(10, 33, 38), " 50.00");
  EXPECT_EQ(Cut(10, 47, 51), "380.0");
  EXPECT_EQ(Cut(11, 46, 51), ".5    ");
}

TEST_F(IgnitionScreen, EscChain) {
  // Density: its row erased, back to the viscosity; the rest of row 10 stays.
  Run(IgnitionQuality, Script().Press("Enter Enter Esc"));
  EXPECT_EQ(Cut(11, 22, 58), Repeat(" ", 37));
  EXPECT_EQ(Cut(10, 21, 41), "Viscosity @  50.00 °C");
  EXPECT_EQ(Attrs(10, 47, 51), Repeat("1F", 5));
  // Viscosity: row 10 erased and drawn again, the temperature waits.
  Run(IgnitionQuality, Script().Press("Enter Enter Esc Esc"));
  EXPECT_EQ(Cut(10, 21, 57), "Viscosity @  50.00 °C  =         cSt ");
  EXPECT_EQ(Attrs(10, 33, 38), Repeat("1F", 6));
  EXPECT_EQ(Attrs(10, 47, 51), Repeat("30", 5));
  // The third Esc falls in the temperature, which has no field before it, so the entry is given up
  // and the screen ends.
  Run(IgnitionQuality, Script().Press("Enter Enter Esc Esc Esc"));
  EXPECT_TRUE(left);
  Run(IgnitionQuality, Script().Press("Enter Enter Enter Esc"));
  EXPECT_TRUE(left);
}

}  // namespace
}  // namespace fuelcalc

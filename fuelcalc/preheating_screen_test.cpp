/*
 * Plays keys into the preheating screens and checks the text, the attributes and whether the
 * screens were left. Each Run begins at the action menu with the default texts, so a script first
 * picks 1 or 2 and then fills the fields. The two calculations are inverse to each other, and
 * their defaults are chosen to show it: 180 cSt needs 125.0 °C for 11.2 cSt, and at 125.0 °C it
 * has 11.2 cSt.
 */
#include <gtest/gtest.h>

#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/screen_test_bench.h"

namespace fuelcalc {
namespace {

using platform::headless::Script;
using PreheatScreen = ScreenBench;

const std::string kViscosityRow = "Viscosity @ 50 °C     =  180.0   cSt";

TEST_F(PreheatScreen, ActionMenu) {
  Run(FuelPreheating, Script());
  EXPECT_EQ(Cut(4, 19, 36), "╒╡ Select Action ╞");
  EXPECT_EQ(Cut(14, 19, 34), "╘╡ Esc To Exit ╞");
  EXPECT_EQ(Cut(6, 30, 50), " FUEL OIL PREHEATING ");
  EXPECT_EQ(Cut(8, 19, 61),
            "╞" + Repeat("═", 6) + "╡ Using 3.55 ASTM Constant ╞" + Repeat("═", 7) + "╡");
  EXPECT_EQ(Cut(10, 23, 56), "1... Determine Preheat Temperature");
  EXPECT_EQ(Cut(12, 23, 56), "2... Calculate Injection Viscosity");
  EXPECT_EQ(Attrs(10, 23, 56), Repeat("30", 34));
  // Neither x nor 3 is among the keys the menu waits for, so both pass without effect and Esc is
  // the first key to count.
  Run(FuelPreheating, Script().Press("x 3 Esc"));
  EXPECT_TRUE(left);
}

TEST_F(PreheatScreen, PreheatTemperatureOfTheDefaults) {
  Run(FuelPreheating, Script().Press("1 Enter Enter"));
  EXPECT_EQ(Cut(5, 14, 39), "╒╡ Injection Temperature ╞");
  EXPECT_EQ(Cut(7, 20, 60), "Enter cSt @ 50 °C & Target Viscosity Data");
  EXPECT_EQ(Cut(8, 19, 60), Repeat("─", 42));
  EXPECT_EQ(Cut(10, 22, 57), kViscosityRow);
  EXPECT_EQ(Cut(11, 22, 57), "Target Viscosity      =   11.2   cSt");
  EXPECT_EQ(Cut(13, 20, 59), " Heat Fuel to 125.0 °C to meet 11.2 cSt ");
  EXPECT_EQ(Attrs(13, 20, 59), Repeat("1F", 40));
  EXPECT_EQ(Cut(21, 19, 59), "Press [Enter] To Continue - [Esc] To Exit");
}

TEST_F(PreheatScreen, InjectionViscosityOfTheDefaults) {
  Run(FuelPreheating, Script().Press("2 Enter Enter"));
  EXPECT_EQ(Cut(5, 14, 37), "╒╡ Injection Viscosity ╞");
  EXPECT_EQ(Cut(7, 20, 58), "Enter cSt @ 50 °C & Preheat Temperature");
  EXPECT_EQ(Cut(10, 22, 57), kViscosityRow);
  EXPECT_EQ(Cut(11, 21, 56), " Preheat Temperature   =  125.0   °C");
  // The mask pads 11.2 to five characters, hence the two blanks before it; the target in the other
  // screen's result is a plain number and has one.
  EXPECT_EQ(Cut(13, 18, 62), " Injection Viscosity is  11.2 cSt @ 125.0 °C ");
  EXPECT_EQ(Attrs(13, 18, 62), Repeat("1F", 45));
}

TEST_F(PreheatScreen, TextsKeptByEnterAndResetByTheActionMenu) {
  // 380 cSt to 13 cSt: 133.9 °C; Enter offers 380 again, the target " 11.2".
  Run(FuelPreheating, Script().Press("1").Type("380").Press("Enter").Type("13").Press("Enter"));
  EXPECT_EQ(Cut(13, 20, 57), " Heat Fuel to 133.9 °C to meet 13 cSt ");
  Run(FuelPreheating,
      Script().Press("1").Type("380").Press("Enter").Type("13").Press("Enter Enter"));
  EXPECT_EQ(Cut(10, 47, 51), "380  ");
  EXPECT_EQ(Attrs(10, 47, 51), Repeat("1F", 5));
  Run(FuelPreheating,
      Script().Press("1").Type("380").Press("Enter").Type("13").Press("Enter Enter Enter"));
  // The viscosity typed before is kept, but the target is offered as 11.2 and not as the 13 just
  // used.
  EXPECT_EQ(Cut(11, 47, 51), " 11.2");
  // Esc at the prompt: the action menu, and the next screen offers 180.0 again.
  Run(FuelPreheating,
      Script().Press("2").Type("380").Press("Enter").Type("130").Press("Enter Esc 2 Enter"));
  // The second choice of 2 shows both defaults, although 380 and 130 were typed before the menu
  // came back.
  EXPECT_EQ(Cut(10, 47, 51), "180.0");
  EXPECT_EQ(Cut(11, 47, 51), "125.0");
  Run(FuelPreheating, Script().Press("2").Type("380").Press("Enter").Type("130").Press("Enter"));
  EXPECT_EQ(Cut(13, 18, 62), " Injection Viscosity is  14.3 cSt @ 130.0 °C ");
}

TEST_F(PreheatScreen, EscChains) {
  // Target: its row erased, the viscosity waits again; there Esc: the action menu.
  Run(FuelPreheating, Script().Press("1 Enter Esc"));
  EXPECT_EQ(Cut(11, 22, 57), Repeat(" ", 36));
  EXPECT_EQ(Attrs(10, 47, 51), Repeat("1F", 5));
  Run(FuelPreheating, Script().Press("1 Enter Esc Esc"));
  EXPECT_EQ(Cut(6, 30, 50), " FUEL OIL PREHEATING ");
  // Injection viscosity: Esc in the viscosity goes back to the action menu,
  // Esc in the temperature leaves the preheating screens.
  Run(FuelPreheating, Script().Press("2 Esc"));
  EXPECT_EQ(Cut(6, 30, 50), " FUEL OIL PREHEATING ");
  // Back at the menu the screens are still running, so left stays false; the same key in the
  // temperature field sets it.
  EXPECT_FALSE(left);
  Run(FuelPreheating, Script().Press("2 Enter Esc"));
  EXPECT_TRUE(left);
}

TEST_F(PreheatScreen, UndefinedLogarithmIsAFailure) {
  // A viscosity of 0 is accepted by the field and fails only after the target is taken, when the
  // calculation runs: log10(0.7) is negative and has no logarithm.
  Run(FuelPreheating, Script().Press("1").Type("0").Press("Enter Enter"));
  EXPECT_EQ(failure, runtime::FailureKind::IllegalFunctionCall);
}

}  // namespace
}  // namespace fuelcalc

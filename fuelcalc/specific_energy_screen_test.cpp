/*
 * Drives the specific-energy screen with scripted keys, from the fifteen entries through the
 * results to the printout, and compares the cells and colours left on the display. Fuel and
 * ThreeFuels build the key sequences, which must follow the entry order density, sulfur, water,
 * ash, cost. Most cases vary the costs alone, so the energies stay those of the defaults and the
 * verdict depends on price.
 */
#include <gtest/gtest.h>

#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/screen_test_bench.h"

namespace fuelcalc {
namespace {

using platform::headless::Script;
using EnergyScreen = ScreenBench;

// Keys for one fuel: its defaults taken with Enter, the cost typed unless empty.
Script& Fuel(Script& s, const std::string& cost = "") {
  // These four take density, sulfur, water and ash, so the script must stand at a density when
  // Fuel is called. The same script is returned, which lets calls be nested.
  s.Press("Enter Enter Enter Enter");
  if (cost.empty()) return s.Press("Enter");
  return s.Type(cost).Press("Enter");
}

Script ThreeFuels(const std::string& c1 = "", const std::string& c2 = "",
                  const std::string& c3 = "") {
  Script s;
  Fuel(s, c1);
  Fuel(s, c2);
  // Fuel returns a reference to the local script; the value return type copies it before it goes
  // out of scope.
  return Fuel(s, c3);
}

// Result rows for the default entries: 85 $/t over 42.562 MJ/kg is 1.997 $/GJ. The bar is the left
// side of a verdict box at column 43, so the text fits only rows inside a box.
const std::string kGross1 = "Gross ► 42.562  18299   10166    │ 1.997   2.107    8.361";
const std::string kNet1 = "  Net ► 40.274  17316    9620    │ 2.111   2.227    8.836";

TEST_F(EnergyScreen, EntryScreen) {
  Run(SpecificEnergy, Script());
  EXPECT_EQ(Cut(3, 7, 37), "╒╡ Specific Energy - ISO 8217 ╞");
  EXPECT_EQ(Cut(5, 21, 56), "Enter Fuel Inspections and Cost Data");
  EXPECT_EQ(Cut(6, 16, 62), Repeat("─", 47));
  // The 20 blanks reach column 57 and so cover the header places of fuels 2 and 3.
  EXPECT_EQ(Cut(7, 30, 57), " Fuel 1 " + Repeat(" ", 20));
  EXPECT_EQ(Attrs(7, 30, 37), Repeat("1F", 8));
  EXPECT_EQ(Cut(8, 30, 37), Repeat("─", 8));
  EXPECT_EQ(Cut(9, 12, 66), "Density @ 15 °C =   991.0" + Repeat(" ", 25) + "kg/m3");
  EXPECT_EQ(Attrs(9, 31, 36), Repeat("1F", 6));
  EXPECT_EQ(Cut(10, 12, 67), "Sulfur          = " + Repeat(" ", 32) + "Mass %");
  EXPECT_EQ(Cut(13, 12, 68), "Fuel Cost       = " + Repeat(" ", 32) + "$/tonne");
  // Fuel 2 opens with its header, its fields cleared first.
  Script s;
  // Fuel 2's density and sulfur are taken here, which leaves its water field waiting.
  Run(SpecificEnergy, Fuel(s).Press("Enter Enter"));
  EXPECT_EQ(Cut(7, 30, 47), " Fuel 1    Fuel 2 ");
  EXPECT_EQ(Cut(9, 31, 46), " 991.0     991.0");
  // The default 2.5 reads 2.50 once it is accepted and printed through the mask.
  EXPECT_EQ(Cut(10, 33, 46), "2.50      2.50");
  EXPECT_EQ(Cut(11, 43, 46), "0.25");
  EXPECT_EQ(Attrs(11, 43, 46), Repeat("1F", 4));
}

TEST_F(EnergyScreen, DefaultsMakeAllFuelsEqual) {
  Run(SpecificEnergy, ThreeFuels());
  EXPECT_EQ(Cut(2, 7, 19), "╒╡ ISO 8217 ╞");
  EXPECT_EQ(Cut(2, 49, 63), "╡ F2 TO PRINT ╞");
  EXPECT_EQ(Attrs(2, 49, 63), "30" + Repeat("0B", 13) + "30");
  EXPECT_EQ(Cut(3, 11, 64), "          Specific Energy            Fuel Energy Value");
  // The second rule is cut off after column 42 because the top line of the box is drawn over it.
  EXPECT_EQ(Cut(4, 11, 42), "       " + Repeat("─", 22) + "   ");
  for (int r : {5, 9, 13}) {
    // Integer division turns the header rows 5, 9 and 13 into fuels 1, 2 and 3.
    EXPECT_EQ(Cut(r, 9, 66), " Fuel " + std::to_string(r / 4) +
                                 "  MJ/kg  Btu/lb  KCal/kg   │ $/GJ   $/MBtu   $/KCal")
        << r;
    EXPECT_EQ(Attrs(r, 9, 16), Repeat("1F", 8));
    EXPECT_EQ(Cut(r + 1, 10, 66), kGross1) << r;
    EXPECT_EQ(Cut(r + 2, 10, 66), kNet1) << r;
  }
  EXPECT_EQ(Cut(4, 43, 68), "┌┤    All Fuels Equal   ├┐");
  EXPECT_EQ(Cut(10, 68, 68), "│");
  EXPECT_EQ(Cut(16, 43, 68), "└" + Repeat("─", 24) + "┘");
  EXPECT_EQ(Attrs(16, 43, 68), Repeat("1F", 26));
  // A discount on row 16 would start at column 39, left of the box, so these four cells would show
  // it.
  EXPECT_EQ(Cut(16, 39, 42), "    ");  // no discount line
  EXPECT_EQ(Cut(21, 19, 59), "Press [Enter] To Continue - [Esc] To Exit");
}

TEST_F(EnergyScreen, VerdictBoxesAndDiscountPlaces) {
  const std::string lowest = "  Lowest Energy Cost  ";
  const std::string five = " $5.00/T Discount To Match Value ";
  struct Place {
    int row, col;
  };
  // Empty costs keep the default 85, so a fuel at 90 needs 5.00 off to match. Each box is a pair
  // of top and bottom row; fuels 1 and 3 tied need two boxes, since fuel 2 lies between them.
  struct Case {
    const char *c1, *c2, *c3;
    std::vector<std::pair<int, int>> boxes;
    std::string verdict;
    std::vector<Place> discounts;
    std::string discount = " $5.00/T Discount To Match Value ";
  } cases[] = {
      {"", "90", "", {{4, 8}, {12, 16}}, "  Fuels 1 and 3 Equal ", {{9, 18}}},
      {"", "90", "90", {{4, 8}}, lowest, {{12, 39}, {16, 39}}},
      {"90", "", "90", {{8, 12}}, lowest, {{4, 39}, {16, 39}}},
      {"90", "90", "", {{12, 16}}, lowest, {{4, 39}, {8, 39}}},
      {"", "", "90", {{4, 12}}, "  Fuels 1 and 2 Equal ", {{16, 39}}},
      {"90", "", "", {{8, 16}}, "  Fuels 2 and 3 Equal ", {{4, 39}}},
      // 0.004 $/t dearer: fuel 2 is not among the lowest, its discount shows 0.
      {"",
       "85.004",
       "",
       {{4, 8}, {12, 16}},
       "  Fuels 1 and 3 Equal ",
       {{9, 18}},
       " $0.00/T Discount To Match Value "},
  };
  for (const Case& c : cases) {
    Run(SpecificEnergy, ThreeFuels(c.c1, c.c2, c.c3));
    SCOPED_TRACE(std::string(c.c1) + "/" + c.c2 + "/" + c.c3);
    for (auto [top, bottom] : c.boxes) {
      EXPECT_EQ(Cut(top, 43, 68), "┌┤" + c.verdict + "├┐");
      // One cell from each side: the left edge just below the top and the right edge just above
      // the bottom.
      EXPECT_EQ(Cut(top + 1, 43, 43) + Cut(bottom - 1, 68, 68), "││");
      EXPECT_EQ(Cut(bottom, 43, 68), "└" + Repeat("─", 24) + "┘");
    }
    for (Place p : c.discounts) {
      EXPECT_EQ(Cut(p.row, p.col, p.col + 32), c.discount) << p.row;
      // The discount lines are printed in the colour that ShowVerdict leaves set.
      EXPECT_EQ(Attrs(p.row, p.col, p.col + 32), Repeat("1F", 33));
    }
  }
}

TEST_F(EnergyScreen, EscStepsBackAcrossFuels) {
  // Fuel 3's density: its header goes, fuel 2's cost waits; accepting it
  // leads to fuel 3's density again.
  Script s;
  Fuel(Fuel(s)).Press("Esc");
  Run(SpecificEnergy, s);
  EXPECT_EQ(Cut(7, 50, 57), Repeat(" ", 8));
  EXPECT_EQ(Cut(8, 50, 57), Repeat(" ", 8));
  EXPECT_EQ(Cut(9, 51, 56), Repeat(" ", 6));
  // Fuel 2's cost, in column 41, is lit again as the waiting field.
  EXPECT_EQ(Attrs(13, 41, 46), Repeat("1F", 6));
  Run(SpecificEnergy, Script(s).Press("Enter"));
  EXPECT_EQ(Cut(7, 50, 57), " Fuel 3 ");
  EXPECT_EQ(Attrs(9, 51, 56), Repeat("1F", 6));
  // Sulfur back to density: the sulfur blanked; density of fuel 1: leave.
  Run(SpecificEnergy, Script().Press("Enter Esc"));
  // The blanking starts at the fuel's first column, 31, although the sulfur field itself begins at
  // 33.
  EXPECT_EQ(Cut(10, 31, 36), Repeat(" ", 6));
  EXPECT_EQ(Attrs(9, 31, 36), Repeat("1F", 6));
  EXPECT_FALSE(left);
  Run(SpecificEnergy, Script().Press("Enter Esc Esc"));
  EXPECT_TRUE(left);
  Run(SpecificEnergy, ThreeFuels().Press("Esc"));
  EXPECT_TRUE(left);
}

// Fuel 1's density is entered in kg/l and the others in kg/m3. The results must equal those of the
// defaults, because every density is brought to kg/l before the formulas use it.
TEST_F(EnergyScreen, KilogramsPerLitreAndTheTextsKeptByEnter) {
  Script s;
  s.Type("0.991").Press("Enter Enter Enter Enter Enter");
  Fuel(Fuel(s));
  Run(SpecificEnergy, s);
  EXPECT_EQ(Cut(6, 10, 66), kGross1);
  EXPECT_EQ(Cut(7, 10, 66), kNet1);
  Run(SpecificEnergy, Script(s).Press("Enter"));
  // The field offers the text as typed, without the fourth decimal that the mask shows on
  // acceptance.
  EXPECT_EQ(Cut(9, 31, 36), "0.991 ");
  EXPECT_EQ(Cut(7, 40, 47), Repeat(" ", 8));  // fuel 2 not yet begun
  // One unit for all fuels: that of the density taken last.
  EXPECT_EQ(Cut(9, 62, 67), "kg/m3 ");
  Run(SpecificEnergy, Script().Type("0.991").Press("Enter"));
  EXPECT_EQ(Cut(9, 31, 36), "0.9910");
  EXPECT_EQ(Cut(9, 62, 67), "kg/l  ");
}

TEST_F(EnergyScreen, PrintWithF2) {
  // The memory printer has to be attached before the screen starts, and Run calls this hook at
  // that point.
  setUp = [](platform::Machine& m) { m.printer().AttachMemory(); };
  Run(SpecificEnergy, ThreeFuels().Press("F2"));
  std::string screen;
  // Rebuilds the expected printout from the raw character codes of all 25 rows of 80, each ended
  // by CR LF. It is read after the print, so the display must not have changed since.
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) screen += char(backend->Char(r, c));
    screen += "\r\n";
  }
  EXPECT_EQ(pc->printer().Printed(), screen + "\x0C\r\n");
  EXPECT_EQ(Cut(4, 43, 68), "┌┤    All Fuels Equal   ├┐");  // the results stay
  EXPECT_FALSE(left);
  // Without a printer the form feed fails: the hub's trap takes over.
  setUp = nullptr;
  // The hook would otherwise attach a printer to this new machine too, hence the reset before the
  // run.
  Run(SpecificEnergy, ThreeFuels().Press("F2"));
  EXPECT_EQ(failure, runtime::FailureKind::DeviceTimeout);
}

}  // namespace
}  // namespace fuelcalc

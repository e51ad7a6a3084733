// The specific-energy screen: five entries for each of three fuels, then
// their energies and energy costs, the fuel (or fuels) of the lowest net cost
// in a box and the discount that would bring each dearer fuel level with it;
// F2 prints the results.
#include <array>

#include "fuelcalc/calc_screen.h"
#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/specific_energy.h"
#include "platform/codepage437.h"
#include "runtime/display_mask.h"
#include "runtime/printer_device.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace fuelcalc {

namespace {

using platform::Cp437;
using platform::Cp437Char;

constexpr int kFuels = 3, kItems = 5;  // density, sulfur, water, ash, cost
constexpr int kDensity = 0, kCost = 4;

const std::array<std::string, kItems> kLabels = {
    Cp437("Density @ 15 °C =").str(),
    "Sulfur          = ", "Water           = ", "Ash             = ", "Fuel Cost       = "};
const std::array<std::string, kItems> kUnits = {"", "Mass %", "Vol. %", "Mass %", "$/tonne"};
const std::array<std::string, kItems> kDefaults = {" 991.0", " 2.5", "0.25", "0.05", " 85.00"};
constexpr std::array<int, kItems> kWidths = {6, 4, 4, 4, 6};

// What stays while the screen is open: the fifteen field texts, the one
// density unit of all fuels and the values last taken.
struct EnergyEntries {
  std::array<std::array<NumberField, kItems>, kFuels> fields;
  std::string densityUnit = "kg/m3";
  std::array<FuelInspection, kFuels> fuels;
};

// The first column of fuel n's entries (n from 0): density and cost stand here.
int FuelColumn(int n) { return 31 + 10 * n; }

NumberField EnergyField(int n, int item) {
  NumberField f;
  f.row = 9 + item;
  f.col = FuelColumn(n) + (item == kDensity || item == kCost ? 0 : 2);
  f.width = kWidths[std::size_t(item)];
  f.text = kDefaults[std::size_t(item)];
  f.moreFirstKeys = item == kCost ? "" : ".";
  f.label = kLabels[std::size_t(item)];
  f.labelRow = f.unitRow = f.row;
  f.labelCol = 12;
  f.unit = kUnits[std::size_t(item)];
  f.unitCol = 62;
  f.eraseCol = FuelColumn(n);
  f.eraseLength = 6;
  return f;
}

void DrawEntryScreen(screenkit::WindowSpec& w, const EnergyEntries& e) {
  DrawMainWindow(w, {8, 4, 72, 14, 4, " Specific Energy - ISO 8217 ", " Esc To Cancel "});
  runtime::PrintAt(5, 21, "Enter Fuel Inspections and Cost Data");
  runtime::PrintAt(6, 16, std::string(47, Cp437Char("─")));
  for (int item = 0; item < kItems; ++item) {
    runtime::PrintAt(9 + item, 12, kLabels[std::size_t(item)]);
    runtime::PrintAt(9 + item, 62, item == kDensity ? e.densityUnit : kUnits[std::size_t(item)]);
  }
}

std::string FuelHeader(int n) { return " Fuel " + std::to_string(n + 1) + " "; }

// A fuel's header over its column with the underline, or both blanked.
void EntryHeader(int n, bool shown) {
  const int col = FuelColumn(n) - 1;
  if (shown) runtime::Color(15, 1);
  runtime::PrintAt(7, col, shown ? FuelHeader(n) : std::string(8, ' '));
  runtime::Color(0, 11);
  runtime::PrintAt(8, col, std::string(8, shown ? Cp437Char("─") : ' '));
}

// Shows an accepted entry and keeps its value (density in kg/l).
void TakeEntry(EnergyEntries& e, int n, int item) {
  NumberField& f = e.fields[std::size_t(n)][std::size_t(item)];
  FuelInspection& fuel = e.fuels[std::size_t(n)];
  float v = FieldNumber(f);
  switch (item) {
    case kDensity: fuel.density = TakeDensityInKgPerLitre(f, e.densityUnit, "kg/l "); return;
    case 1: fuel.sulfur = v; break;
    case 2: fuel.water = v; break;
    case 3: fuel.ash = v; break;
    case kCost:
      fuel.cost = v;
      PrintMasked(f, "###.##", v);
      return;
  }
  PrintMasked(f, "#.##", v);
}

// The fifteen entries with Esc stepping back across fuels; false when Esc in
// fuel 1's density leaves the screen.
bool EnterFuels(EnergyEntries& e) {
  int n = 0, item = 0;
  while (n < kFuels) {
    NumberField& f = e.fields[std::size_t(n)][std::size_t(item)];
    if (item == kDensity) {
      EntryHeader(n, true);
      f.unit = e.densityUnit;
    }
    if (n > 0) runtime::PrintAt(f.row, FuelColumn(n), std::string(8, ' '));
    if (EnterFieldText(f) == FieldEnd::Escaped) {
      EraseFieldRow(f);
      if (item > kDensity) {
        --item;
      } else if (n == 0) {
        return false;
      } else {
        EntryHeader(n, false);
        --n;
        item = kCost;
      }
      continue;
    }
    TakeEntry(e, n, item);
    if (++item == kItems) {
      item = kDensity;
      ++n;
    }
  }
  return true;
}

void PrintEnergyRow(int row, const std::string& label, const EnergyValue& v) {
  runtime::PrintAt(row, 10, label + Cp437(" ► ").str());
  runtime::PrintAt(row, 18, runtime::FormatMask("##.###", v.mjPerKg));
  runtime::PrintAt(row, 26, runtime::FormatMask("#####", v.btuPerLb));
  runtime::PrintAt(row, 34, runtime::FormatMask("#####", v.kcalPerKg));
  runtime::PrintAt(row, 45, runtime::FormatMask("#.###", v.dollarsPerGj));
  runtime::PrintAt(row, 53, runtime::FormatMask("#.###", v.dollarsPerMBtu));
  runtime::PrintAt(row, 61, runtime::FormatMask("##.###", v.dollarsPerMKcal));
}

// A verdict box from row `top` to row `bottom` with the text in its top line.
void VerdictBox(int top, int bottom, const std::string& text) {
  runtime::PrintAt(top, 43, Cp437("┌┤").str() + text + Cp437("├┐").str());
  for (int row = top + 1; row < bottom; ++row) {
    runtime::PrintAt(row, 43, Cp437("│"));
    runtime::PrintAt(row, 68, Cp437("│"));
  }
  runtime::PrintAt(bottom, 43, Cp437Char("└") + std::string(24, Cp437Char("─")) + Cp437Char("┘"));
}

void ShowVerdict(Verdict v) {
  runtime::Color(15, 1);
  const std::string lowest = "  Lowest Energy Cost  ";
  switch (v) {
    case Verdict::Fuel1Lowest: VerdictBox(4, 8, lowest); break;
    case Verdict::Fuel2Lowest: VerdictBox(8, 12, lowest); break;
    case Verdict::Fuel3Lowest: VerdictBox(12, 16, lowest); break;
    case Verdict::Fuels1And2Equal: VerdictBox(4, 12, "  Fuels 1 and 2 Equal "); break;
    case Verdict::Fuels1And3Equal:
      VerdictBox(4, 8, "  Fuels 1 and 3 Equal ");
      VerdictBox(12, 16, "  Fuels 1 and 3 Equal ");
      break;
    case Verdict::Fuels2And3Equal: VerdictBox(8, 16, "  Fuels 2 and 3 Equal "); break;
    case Verdict::AllEqual: VerdictBox(4, 16, "    All Fuels Equal   "); break;
  }
}

// Where fuel n's discount line stands; fuel 2's place depends on the lowest fuel.
void DiscountPlace(int n, Verdict v, int& row, int& col) {
  row = n == 0 ? 4 : 16;
  col = 39;
  if (n != 1) return;
  row = v == Verdict::Fuel1Lowest ? 12 : 8;
  if (v == Verdict::Fuels1And3Equal) {
    row = 9;
    col = 18;
  }
}

void ShowResults(screenkit::WindowSpec& w, const std::array<FuelInspection, kFuels>& fuels,
                 const std::array<FuelEnergy, kFuels>& energy) {
  DrawMainWindow(w, {8, 3, 72, 16, 4, " ISO 8217 ", " Esc To Cancel "});
  runtime::PrintAt(2, 49, Cp437Char("╡") + std::string(13, ' ') + Cp437Char("╞"));
  runtime::Color(11, 0);
  runtime::PrintAt(2, 50, " F2 TO PRINT ");
  runtime::Color(0, 11);
  runtime::PrintAt(3, 11, "          Specific Energy            Fuel Energy Value");
  runtime::PrintAt(
      4, 11,
      "       " + std::string(22, Cp437Char("─")) + "     " + std::string(22, Cp437Char("─")));
  for (int n = 0; n < kFuels; ++n) {
    const int r = 5 + 4 * n;
    runtime::Color(15, 1);
    runtime::PrintAt(r, 9, FuelHeader(n));
    runtime::Color(0, 11);
    runtime::PrintAt(r, 18, "MJ/kg  Btu/lb  KCal/kg     $/GJ   $/MBtu   $/KCal");
    PrintEnergyRow(r + 1, "Gross", energy[std::size_t(n)].gross);
    PrintEnergyRow(r + 2, "  Net", energy[std::size_t(n)].net);
  }
  std::array<float, kFuels> costs;
  for (int n = 0; n < kFuels; ++n) costs[std::size_t(n)] = energy[std::size_t(n)].net.dollarsPerGj;
  const Verdict verdict = CompareCosts(costs);
  ShowVerdict(verdict);
  const float lowest = LowestCost(verdict, costs);
  for (int n = 0; n < kFuels; ++n) {
    if (AmongLowest(verdict, n)) continue;
    const FuelInspection& fuel = fuels[std::size_t(n)];
    float discount = DiscountToMatch(fuel.cost, lowest, energy[std::size_t(n)].net.mjPerKg);
    int row = 0, col = 0;
    DiscountPlace(n, verdict, row, col);
    runtime::PrintAt(row, col, "      /T Discount To Match Value ");
    runtime::PrintAt(row, col, runtime::FormatMask("$$#.##", discount));
  }
}

// The screen print of the results and the form feed after it; a printer that
// fails at the form feed is the run-time's failure.
void PrintResults() {
  int16_t printer = 1, page = -1;
  screenkit::ScreenPrint(printer, page);
  runtime::PrintToDevice("\x0C\r\n");
}

}  // namespace

void SpecificEnergy() {
  EnergyEntries e;
  for (int n = 0; n < kFuels; ++n) {
    for (int item = 0; item < kItems; ++item) {
      e.fields[std::size_t(n)][std::size_t(item)] = EnergyField(n, item);
    }
  }
  screenkit::WindowSpec w;
  for (;;) {
    DrawEntryScreen(w, e);
    if (!EnterFuels(e)) break;
    std::array<FuelEnergy, kFuels> energy;
    for (int n = 0; n < kFuels; ++n) energy[std::size_t(n)] = EnergyOf(e.fuels[std::size_t(n)]);
    ShowResults(w, e.fuels, energy);
    DrawResultPrompt(w);
    std::string key;
    while ((key = WaitForKey({"\r", "\x1B", std::string_view("\0<", 2)})) != "\r" &&
           key != "\x1B") {
      PrintResults();
    }
    if (key == "\x1B") break;
  }
  LeaveScreen();
}

}  // namespace fuelcalc

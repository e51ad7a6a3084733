/*
 * Runs the blending menu as a loop over one BlendData, so values entered in one round are there
 * for the check and the blend of the next. A choice leads to component entry, to the data check or
 * to the target entry and results. Giving up any of these comes back to the menu. The loop ends on
 * Esc at the menu or when BlendResults returns false.
 */
#include "fuelcalc/blending_screen.h"

#include "fuelcalc/blend_screen_parts.h"
#include "fuelcalc/calc_screen.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

namespace {

// Only draws; ViscosityBlending reads the key. The three choices are padded to the same 37
// characters, so centring starts them in one column.
void ActionMenu() {
  screenkit::WindowSpec w;
  BlendWindow(w, 20, 5, 60, 15, " Select Action ", " Esc To Exit ");
  PrintCentred(6, " TWO COMPONENT VISCOSITY BLENDING ");
  BlendSeparator(8);
  PrintCentred(10, "1... Enter Component Information     ");
  PrintCentred(12, "2... Check or Revise Data Entered    ");
  PrintCentred(14, "3... Calculate Volume % of Components");
}

// Key "1" of the data check, or "2" to go on to the blend.
std::string DataCheck(const BlendData& d) {
  screenkit::WindowSpec w;
  BlendWindow(w, 10, 3, 70, 20, " Data Check ", " Esc To Exit ");
  runtime::PrintAt(4, 18, "Input Values for Viscosity & Density are:");
  runtime::PrintAt(6, 20, "Flux");
  runtime::PrintAt(6, 52, "Resid");
  struct Line {
    int row, col;
    const char* label;
    const char* mask;
    double value;
  } lines[] = {
      {7, 14, "cSt @ 40C  = ", "##.#", d.FluxV40},
      {8, 14, "SSU @ 100F = ", "##.#", d.FluxSsu},
      {9, 14, "cSt @ 50C  = ", "##.#", d.FluxV50},
      {12, 14, "Density @ 15C = ", "#.####", d.FluxDensity},
      {13, 14, "API @ 60F     = ", "##.#", d.FluxApi},
      {14, 14, "SG @ 60F      = ", "#.####", d.FluxSg},
      {7, 46, "cSt @ 50C  = ", "####.#", d.ResidV50},
      {8, 46, "SSF @ 122F =  ", "###.#", d.ResidSsf},
      {9, 46, "cSt @ 80C  =  ", "###.#", d.ResidV80},
      {10, 46, "cSt @ 100C =   ", "##.#", d.ResidV100},
      {12, 46, "Density @ 15C = ", "#.####", d.ResidDensity},
      {13, 46, "API @ 60F     = ", "##.#", d.ResidApi},
      {14, 46, "SG @ 60F      = ", "#.####", d.ResidSg},
  };
  for (const Line& l : lines) PrintResult(l.row, l.col, 0, 11, l.label, l.mask, l.value, "");
  runtime::Color(15, 1);
  PrintCentred(16, " Press Number to Continue or Correct Input Data : ");
  runtime::Color(0, 11);
  runtime::PrintAt(18, 16, "Add/Change Input Data for Viscosity/Density   (1)");
  runtime::PrintAt(19, 16, "Data is OK- Calculate a Two Component Blend   (2)");
  // Esc is returned as well, and the caller then goes back to the menu.
  return WaitForKey({"1", "2", "\x1B"});
}

// Target entry and the blend once components were entered, else the
// message that asks for them first. False when the user leaves from the
// results.
bool Calculate(BlendData& d) {
  // FluxV50 leaves zero once a flux viscosity is accepted or the samples are loaded. Esc in the
  // target entry makes the first operand true, so the results are skipped and the menu returns.
  if (d.FluxV50 != 0) return !TargetEntry(d) || BlendResults(d);
  runtime::Color(15, 1);
  PrintCentred(8, " First Enter Component Information ");
  runtime::Color(0, 11);
  // Gives time to read the message before the entry window clears it.
  BlendPause();
  ComponentEntry(d);
  // Goes back to the menu even after a full entry; the blend has to be chosen again.
  return true;
}

}  // namespace

void ViscosityBlending() {
  // Lives for one visit: leaving the menu drops all entries.
  BlendData d;
  for (;;) {
    ActionMenu();
    std::string key = WaitForKey({"1", "2", "3", "4", "\x1B"});
    runtime::Cls();
    if (key == "\x1B") return;
    bool stay = true;
    if (key == "1") {
      ComponentEntry(d);
    } else if (key == "2") {
      std::string next = DataCheck(d);
      if (next == "1") {
        ComponentEntry(d);
      } else if (next == "2") {
        // Calculate may print its message without drawing a window first, so the data check must
        // be gone by then.
        runtime::Cls();
        stay = Calculate(d);
      }
    } else if (key == "3") {
      stay = Calculate(d);
    } else {
      // Sets the component values Blend reads, so the target entry can follow directly, without
      // the test in Calculate.
      LoadSampleData(d);
      stay = !TargetEntry(d) || BlendResults(d);
    }
    if (!stay) return;
  }
}

}  // namespace fuelcalc

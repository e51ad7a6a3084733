// The ignition-quality screen: temperature, viscosity and density in, the
// three indices out.
#include "fuelcalc/calc_screen.h"
#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/ignition_quality.h"
#include "fuelcalc/volume_screen_parts.h"
#include "platform/codepage437.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

using platform::Cp437;
using platform::Cp437Char;

// Takes three entries, turns them into the three indices and prints them, pass after pass until
// Esc. EntrySequence fills the locals t, v and rho through the lambda, IgnitionQualityOf runs once
// the entry is complete, and ResultPrompt decides whether another pass follows. The field array is
// built once ahead of the loop, so a later pass reuses the fields as the last one left them.
void IgnitionQuality() {
  // The temperature field's label and unit are the whole of row 10, so going
  // back to it draws the row again.
  NumberField fields[3] = {
      VolumeField(10, 33, 6, " 50.00", "",
                  "Viscosity @ " + std::string(6, ' ') + Cp437(" °C").str(), 21, "=         cSt",
                  44, 36),
      VolumeField(10, 47, 5, "380.0", "", "=", 44, "         cSt", 45, 36),
      VolumeField(11, 46, 6, " 991.0", ".", Cp437("Density @ 15 °C  =").str(), 27, "k/m3", 54, 37),
  };
  fields[1].eraseCol = 22;
  fields[2].eraseCol = 22;
  screenkit::WindowSpec w;
  for (;;) {
    DrawMainWindow(w, {15, 6, 65, 16, 4, " CCAI, CII & CNp Ignition Quality ", " Esc To Cancel "});
    runtime::PrintAt(7, 19, "Enter Temperature, Viscosity & Density Data");
    runtime::PrintAt(8, 19, std::string(43, Cp437Char("─")));
    float t = 0, v = 0, rho = 0;
    // The index tells the lambda which local an accepted field belongs to. Density goes through
    // TakeDensityInKgPerLitre rather than FieldNumber, since IgnitionQualityOf wants kg/l.
    bool entered = EntrySequence(fields, kDoneAttr, [&](NumberField& f, int index) {
      switch (index) {
        case 0:
          t = FieldNumber(f);
          PrintMasked(f, "###.##", t);
          break;
        case 1:
          v = FieldNumber(f);
          PrintMasked(f, "###.#", v);
          break;
        case 2: rho = TakeDensityInKgPerLitre(f, f.unit, "kg/l  "); break;
      }
    });
    // After an abandoned entry t, v or rho may still be 0, so the loop ends before they can reach
    // the logarithms.
    if (!entered) {
      EraseFieldRow(fields[0]);
      break;
    }
    IgnitionIndices r = IgnitionQualityOf(t, v, rho);
    const std::string arrow = Cp437("►").str();
    PrintResult(13, 23, 0, 11, "        Shell " + arrow + " CCAI = ", "####", r.ccai, "");
    PrintResult(14, 23, 0, 11, "           BP " + arrow + "  CII = ", "  ##", r.cii, "");
    PrintResult(15, 23, 0, 11, "          DnV " + arrow + "  CNp = ", "  ##", r.cnp, "");
    runtime::Color(15, 1);
    if (!ResultPrompt(w)) break;
  }
  LeaveScreen();
}

}  // namespace fuelcalc

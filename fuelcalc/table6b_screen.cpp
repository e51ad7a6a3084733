// Table 6B: a delivered volume in barrels corrected to 60 °F from its API
// gravity and temperature in °F, and turned into tonnes in air.
#include "fuelcalc/calc_screen.h"
#include "fuelcalc/volume_correction.h"
#include "fuelcalc/volume_screen_parts.h"
#include "fuelcalc/volume_screens.h"
#include "platform/codepage437.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

namespace {

using platform::Cp437;

// Shows gravity and temperature as rounded, so the screen carries the figures the correction
// computes with. A value whose rounding does not fit stays as typed.
void Accept6B(NumberField& f, int index) {
  std::optional<float> v = TypedNumber(f.text);
  if (!v) return;  // beyond single precision: the text stays, the range message follows
  switch (index) {
    case 0: {
      // Halves go upward: 11.20 becomes 11.0 and 11.25 becomes 11.5. The fit also fails when no
      // density at 60 °F can be formed from the gravity.
      Gravity6B g = RoundGravity6B(v);
      if (g.fits) PrintMasked(f, "###.#", g.api);
      break;
    }
    case 1: {
      // 116.30 is shown as 116.5, whereas Table 24B shows the temperature unrounded.
      Temperature t = RoundTemperature6B(v);
      if (t.fits) PrintMasked(f, "####.#", t.rounded);
      break;
    }
    case 2: PrintMasked(f, "#####.##", *v); break;
  }
}

}  // namespace

void Table6B() {
  NumberField fields[3] = {
      VolumeField(6, 44, 5, "11.20", ".-", Cp437("API Gravity @ 60 °F  =  ").str(), 21, "", 53, 0),
      VolumeField(7, 43, 6, "116.30", ".-", " Oil Temperature  = ", 20, Cp437("°F").str(), 50, 39),
      VolumeField(8, 41, 8, " 1500.00", "", " Gross Volume     = ", 20, "Barrels", 51, 40),
  };
  VolumeScreenSpec spec;
  spec.table = "6B";
  spec.title = Cp437(" Table 6B - Correct Volume to 60 °F ").str();
  spec.prompt = "Enter API Gravity, Temperature & Gross Volume";
  spec.promptCol = 18;
  // Rows 21 and 22 lie below the window, whose bottom is set to 16. RunVolumeScreen calls this in
  // every round, because DrawVolumeWindow clears the whole screen first.
  spec.notes = [] {
    runtime::Color(15, 1);
    runtime::PrintAt(21, 17, Cp437("  Program Rounds Density To Nearest 0.5°API  ").str());
    runtime::PrintAt(22, 17, Cp437(" Program Rounds Temperature To Nearest 0.5°F ").str());
  };
  spec.accepted = Accept6B;
  // Reads the field texts again, so Accept6B has no values to hand over. Rounding a gravity twice
  // does no harm: 11.0 stays 11.0.
  spec.results = [](std::span<NumberField> f) {
    Result6B r =
        CorrectVolume6B(TypedNumber(f[0].text), TypedNumber(f[1].text), TypedNumber(f[2].text));
    // Tested before anything is printed, so an outside value never leaves part of a result beside
    // the range message.
    if (!r.inRange) return false;
    PrintResult(12, 18, 0, 11, "VCF           =      ", "#.####", r.vcf, "");
    PrintResult(13, 18, 0, 11, "Net Volume    =   ", "##,###.##", r.netVolume,
                Cp437(" Barrels @ 60 °F").str());
    PrintResult(14, 18, 0, 11, "Mass per Vol. =     ", "#.#####", r.massPerBarrel,
                Cp437(" tonnes/bbl @ 60 °F").str());
    PrintResult(16, 17, 15, 1, " Quantity      =   ", "##,###.##", r.tonnesInAir,
                " tonnes   [in Air] ");
    return true;
  };
  RunVolumeScreen(spec, fields);
}

}  // namespace fuelcalc

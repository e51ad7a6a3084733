// Table 24B: a delivered volume in barrels corrected to 60 °F from its
// relative density 60/60 °F and temperature in °F, and turned into tonnes in air.
#include "fuelcalc/calc_screen.h"
#include "fuelcalc/volume_correction.h"
#include "fuelcalc/volume_screen_parts.h"
#include "fuelcalc/volume_screens.h"
#include "platform/codepage437.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

namespace {

using platform::Cp437;

// Index is the field's place in the array Table24B builds. Nothing is refused here: a value that
// cannot be rounded is just not reprinted, and the results step decides on the range.
void Accept24B(NumberField& f, int index) {
  std::optional<float> v = TypedNumber(f.text);
  if (!v) return;  // beyond single precision: the text stays, the range message follows
  switch (index) {
    case 0: {
      // d.relative can differ from the typed number: above 100 it counts as kg/m3 and is divided
      // by 1000, so 991.6 shows as 0.9916. The unit is reprinted whether or not the density fits.
      Density24B d = RoundDensity24B(v);
      if (d.fits) PrintMasked(f, "#.####", d.relative);
      runtime::PrintAt(f.unitRow, f.unitCol, f.unit);
      break;
    }
    case 1:
      // The rounding only tests the fit: 116.04 is shown as 116.04, though the correction computes
      // with 116.0.
      if (RoundTemperature24B(v).fits) PrintMasked(f, "###.##", *v);
      break;
    case 2: PrintMasked(f, "######.#", *v); break;
  }
}

}  // namespace

void Table24B() {
  const std::string unit = Cp437("60/60°F").str();
  // Density, temperature, volume: the cases of Accept24B and f[0] to f[2] in the results rely on
  // this order.
  NumberField fields[3] = {
      VolumeField(6, 45, 6, "0.9916", ".", Cp437("Spec.Grav. 60/60°F   =  ").str(), 21, unit, 53,
                  0),
      VolumeField(7, 45, 6, "116.00", ".-", " Oil Temperature  = ", 20, Cp437("°F").str(), 53, 39),
      VolumeField(8, 43, 8, " 1500.00", "", " Gross Volume     = ", 20, "barrels", 53, 41),
  };
  VolumeScreenSpec spec;
  spec.table = "24B";
  spec.title = Cp437(" Table 24B - Correct Volume to 60 °F ").str();
  spec.prompt = "Enter Relative Density (S.G.), Temp. & Gross Vol.";
  spec.promptCol = 16;
  spec.accepted = Accept24B;
  spec.results = [](std::span<NumberField> f) {
    Result24B r =
        CorrectVolume24B(TypedNumber(f[0].text), TypedNumber(f[1].text), TypedNumber(f[2].text));
    // Returning before the first PrintResult leaves the result rows empty, and false makes
    // RunVolumeScreen show the range message.
    if (!r.inRange) return false;
    PrintResult(12, 18, 0, 11, "VCF           =       ", "#.####", r.vcf, "");
    PrintResult(13, 18, 0, 11, "Net Volume    = ", "##,###,###.#", r.netVolume,
                Cp437(" barrels @ 60 °F").str());
    PrintResult(14, 18, 0, 11, "Mass per Vol. =      ", "#.#####", r.massPerBarrel,
                Cp437(" tonnes/bbl @ 60 °F").str());
    PrintResult(16, 17, 15, 1, " Quantity      =    ", "##,###.##", r.tonnesInAir,
                " tonnes [in Air] ");
    return true;
  };
  RunVolumeScreen(spec, fields);
}

}  // namespace fuelcalc

// Table 54B: a delivered volume in litres corrected to 15 °C from its density
// at 15 °C and temperature, and turned into tonnes in vacuo and in air.
#include "fuelcalc/calc_screen.h"
#include "fuelcalc/volume_correction.h"
#include "fuelcalc/volume_screen_parts.h"
#include "fuelcalc/volume_screens.h"
#include "platform/codepage437.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

namespace {

using platform::Cp437;

// Shows an accepted field's value; a value the table cannot take keeps the
// text as typed, and the range message follows after the last field.
void Accept54B(NumberField& f, int index) {
  std::optional<float> v = TypedNumber(f.text);
  switch (index) {
    case 0: {
      if (!v) break;
      Density54B d = RoundDensity54B(v);
      if (!d.fits) break;
      switch (DensityUnitOf(*v)) {
        case DensityUnit::KgPerLitre:
          PrintMasked(f, "#.####", *v);
          f.unit = "kg/l ";
          break;
        case DensityUnit::KgPerCubicMetre:
          f.unit = "kg/m3 ";
          PrintMasked(f, "####.#", *v);
          break;
        case DensityUnit::AsTyped: PrintMasked(f, "##.#", *v); break;
      }
      runtime::PrintAt(f.unitRow, f.unitCol, f.unit);
      break;
    }
    case 1:
      if (v && RoundTemperature54B(v).fits) PrintMasked(f, "###.##", *v);
      break;
    case 2:
      if (v) PrintMasked(f, "########.#", *v);
      break;
  }
}

}  // namespace

void Table54B() {
  NumberField fields[3] = {
      VolumeField(6, 45, 6, " 991.0", ".", Cp437("Density @ 15 °C  =  ").str(), 21, "kg/m3", 53, 0),
      VolumeField(7, 45, 6, " 45.00", ".-", " Oil Temperature  = ", 20, Cp437("°C").str(), 53, 39),
      VolumeField(8, 41, 10, "  250000.0", "", " Gross Volume     = ", 20, "litres", 53, 39),
  };
  VolumeScreenSpec spec;
  spec.table = "54B";
  spec.title = Cp437(" Table 54B - Correct Volume to 15 °C ").str();
  spec.prompt = "Enter Density, Temperature & Gross Volume";
  spec.promptCol = 20;
  spec.accepted = Accept54B;
  spec.results = [](std::span<NumberField> f) {
    Result54B r =
        CorrectVolume54B(TypedNumber(f[0].text), TypedNumber(f[1].text), TypedNumber(f[2].text));
    if (!r.inRange) return false;
    PrintResult(12, 18, 0, 11, "VCF          =       ", "#.####", r.vcf, "");
    PrintResult(13, 18, 0, 11, "Net Volume   = ", "##,###,###.#", r.netVolume,
                Cp437(" litres @ 15 °C").str());
    PrintResult(14, 18, 0, 11, "Mass/Volume  =       ", "#.####", r.massPerVolume,
                Cp437(" tonnes/m3 @ 15 °C").str());
    PrintResult(15, 18, 0, 11, "Dens. x Vol. =    ", "##,###.##", r.tonnesInVacuo,
                " tonnes [in Vacuo]");
    PrintResult(16, 17, 15, 1, " Quantity     =    ", "##,###.##", r.tonnesInAir,
                " tonnes   [in Air] ");
    return true;
  };
  RunVolumeScreen(spec, fields);
}

}  // namespace fuelcalc

// The entry screens of the blending screens: the two components and the target.
#include <array>
#include <functional>

#include "fuelcalc/blend_screen_parts.h"
#include "fuelcalc/calc_screen.h"
#include "fuelcalc/volume_screen_parts.h"
#include "platform/codepage437.h"
#include "platform/machine.h"
#include "runtime/real.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

namespace {

using Fields = std::array<NumberField, 2>;

// A viscosity row and a density row under it, placed from the column of the
// viscosity label; the density unit starts as "kg/m3".
Fields EntryFields(int row, int labelCol, const char* temperature, int viscosityWidth,
                   const char* viscosityText, int densityCol, const char* densityText) {
  const int eraseCol = labelCol - 2;
  NumberField viscosity =
      VolumeField(row, labelCol + 23, viscosityWidth, viscosityText, "",
                  std::string("Viscosity @ ") + temperature + platform::Cp437(" °C").str(),
                  labelCol, "=          cSt", labelCol + 20, 36);
  viscosity.eraseCol = eraseCol;
  viscosity.mask = viscosityWidth == 4 ? "###.#" : "####.#";
  NumberField density = VolumeField(row + 1, densityCol, 6, densityText, ".",
                                    platform::Cp437("Density @ 15 °C   =").str(), labelCol + 2,
                                    "kg/m3", labelCol + 31, 37);
  density.eraseCol = eraseCol;
  return {viscosity, density};
}

// The accepted viscosity, shown through the field's mask.
float AcceptViscosity(NumberField& f) {
  float v = FieldNumber(f);
  PrintMasked(f, f.mask, v);
  return v;
}

// The accepted density in kg/l: below 2 as typed in kg/l, above 500 typed in
// kg/m3, in between taken as typed and left as it stands.
float AcceptDensity(NumberField& f) {
  float v = FieldNumber(f);
  float rho = v;
  switch (DensityUnitOf(v)) {
    case DensityUnit::KgPerLitre:
      PrintMasked(f, "#.####", v);
      f.unit = "kg/l  ";
      break;
    case DensityUnit::KgPerCubicMetre:
      rho = runtime::StoreSingle(double(v) / 1000);
      PrintMasked(f, "####.#", v);
      f.unit = "kg/m3 ";
      break;
    case DensityUnit::AsTyped: break;
  }
  runtime::PrintAt(f.unitRow, f.unitCol, f.unit);
  return rho;
}

// The viscosity and the density of one screen, each density followed by the
// pause; false on Esc in the viscosity field.
bool EnterPair(Fields& fields, const std::function<void(float)>& viscosity,
               const std::function<void(float)>& density) {
  return EntrySequence(fields, kDoneAttr, [&](NumberField& f, int k) {
    if (k == 0) {
      viscosity(AcceptViscosity(f));
      return;
    }
    density(AcceptDensity(f));
    BlendPause();
  });
}

// One component's screen: its window, heading and entries.
bool EnterComponent(BlendData& d, const char* heading, Fields& fields,
                    void (*setViscosity)(BlendData&, float),
                    void (*setDensity)(BlendData&, float)) {
  screenkit::WindowSpec w;
  BlendWindow(w, 20, 4, 60, 11, " Enter Component Data ", " Esc To Exit ");
  runtime::PrintAt(5, CentredColumn(heading), heading);
  BlendSeparator(7);
  return EnterPair(
      fields, [&](float v) { setViscosity(d, v); }, [&](float rho) { setDensity(d, rho); });
}

}  // namespace

void BlendWindow(screenkit::WindowSpec& w, int left, int top, int right, int bottom,
                 const std::string& title, const std::string& footer) {
  DrawMainWindow(w,
                 {int16_t(left), int16_t(top), int16_t(right), int16_t(bottom), 4, title, footer});
}

void BlendSeparator(int row) { runtime::PrintAt(row, 19, Separator(41)); }

void BlendPause() { platform::PC().Sleep(1); }

void ComponentEntry(BlendData& d) {
  for (;;) {
    Fields flux = EntryFields(9, 23, "40", 4, " 6.5", 45, " 895.0");
    if (!EnterComponent(d, "FLUX COMPONENT - [LOWER VISCOSITY]", flux, SetFluxViscosity,
                        SetFluxDensity)) {
      return;
    }
    Fields resid = EntryFields(9, 23, "50", 6, " 450.0", 46, " 996.0");
    if (EnterComponent(d, "RESID COMPONENT - [HIGHER VISCOSITY]", resid, SetResidViscosity,
                       SetResidDensity)) {
      return;
    }
  }
}

bool TargetEntry(BlendData& d) {
  screenkit::WindowSpec w;
  BlendWindow(w, 15, 7, 65, 10, " Enter Target Blend Data ", "");
  Fields target = EntryFields(8, 21, "50", 6, " 180.0", 44, " 991.0");
  bool entered = EnterPair(
      target, [&d](float v) { d.TargetV50 = v; }, [&d](float rho) { d.TargetDensity = rho; });
  if (entered) runtime::Cls();
  return entered;
}

}  // namespace fuelcalc

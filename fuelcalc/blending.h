// Two-component viscosity blending: a low-viscosity flux mixed into a
// high-viscosity resid to reach a target viscosity at 50 °C, limited by a
// target density, with the blend's CCAI; and the viscosity and gravity
// scales each component is shown in.
//
// Values are double precision, constants single-precision values widened; a
// typed value arrives as single and is widened. Logarithms and powers of ten
// are formed from the natural ones. Every step is checked arithmetic: a value
// no formula can take (a flux viscosity below 1 cSt, a resid of 0.3 cSt or
// less, a density of 0) is the run-time failure the hub's trap takes over.
#pragma once

namespace fuelcalc {

// The values of one visit of the blending screens; all zero at its start.
// Viscosities in cSt, densities in kg/l at 15 °C.
struct BlendData {
  double FluxV40 = 0;  // at 40 °C; a blend result replaces it by the back-conversion
  double FluxV50 = 0;  // not zero once component data was entered
  double FluxSsu = 0;  // Saybolt Universal seconds at 100 °F
  double FluxDensity = 0;
  double FluxApi = 0;  // at 60 °F
  double FluxSg = 0;   // 60/60 °F
  double ResidV50 = 0;
  double ResidSsf = 0;  // Saybolt Furol seconds at 122 °F
  float ResidV80 = 0;   // held in single precision
  double ResidV100 = 0;
  double ResidDensity = 0;
  double ResidApi = 0;
  double ResidSg = 0;
  double TargetV50 = 0;
  double TargetDensity = 0;
};

// The flux viscosity at 40 °C as accepted (exactly 1 becomes 1.000001), and
// the scales converted from it: at 50 °C and in Saybolt Universal seconds.
void SetFluxViscosity(BlendData& d, float v40);
// The resid viscosity at 50 °C, and its Saybolt Furol seconds and its
// viscosities at 80 °C and 100 °C.
void SetResidViscosity(BlendData& d, float v50);
// A component's density with its API gravity and specific gravity.
void SetFluxDensity(BlendData& d, float rho);
void SetResidDensity(BlendData& d, float rho);
// The sample components: only their viscosities at 50 °C and densities.
void LoadSampleData(BlendData& d);

// The flux viscosity at 40 °C of a viscosity at 50 °C.
double FluxV40Of(double v50);

// log10(log10(v + 0.6)) / 0.394 + 3.2927: the blending index of a viscosity.
double BlendIndex(double v);

enum class BlendCase {
  Viscosity,   // the flux share that gives the target viscosity
  Density,     // the target density limits the share; the viscosity is lower
  ResidLimit,  // the target is at or beyond the resid: no flux
};

struct BlendResult {
  BlendCase kind = BlendCase::Viscosity;
  double phi = 0;   // the flux's share of the blend by volume
  double rhoB = 0;  // the blend's density
  double v = 0;     // the blend's viscosity at 50 °C
  double v1 = 0;    // v to one decimal, halves to even
  double ccai = 0;
};

// The blend of the two components of `d` for its target viscosity and density.
BlendResult Blend(const BlendData& d);

}  // namespace fuelcalc

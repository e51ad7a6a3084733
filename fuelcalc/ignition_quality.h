// Ignition quality of a residual fuel from its viscosity at a temperature and
// its density at 15 °C: the viscosity at 50 °C on the way, and the three
// indices CCAI (Shell), CII (BP) and CNp (DnV). Single precision: each value
// is stored back as single; a viscosity of 0.3 cSt or less or a temperature
// of -273 °C or less leaves a logarithm undefined ("Illegal function call").
#pragma once

namespace fuelcalc {

struct IgnitionIndices {
  float v50 = 0;  // cSt at 50 °C
  float ccai = 0;
  float cii = 0;
  float cnp = 0;
};

// `temperature` in °C, `viscosity` in cSt at that temperature, `density` at
// 15 °C in kg/l.
IgnitionIndices IgnitionQualityOf(float temperature, float viscosity, float density);

}  // namespace fuelcalc

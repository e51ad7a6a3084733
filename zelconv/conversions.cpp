#include "zelconv/conversions.h"

#include "runtime/real.h"

namespace zelconv {

namespace {

// The formula constants, each the single nearest its decimal.
constexpr double kRatio = 1.8f;   // Fahrenheit or Rankine degrees to a Celsius or kelvin degree
constexpr double kIce = 273.15f;  // 0 °C in kelvin
constexpr double kRankineZero = 459.67f;  // 0 °F in Rankine
constexpr double kRankineIce = 491.67f;   // 0 °C in Rankine
constexpr double kFahrenheitIce = 32.0f;

double TemperatureOf(Formula f, double v) {
  switch (f) {
    case Formula::CelsiusToKelvin: return kIce + v;
    case Formula::CelsiusToFahrenheit: return kRatio * v + kFahrenheitIce;
    case Formula::CelsiusToRankine: return kRatio * v + kRankineIce;
    case Formula::FahrenheitToKelvin: return (kRankineZero + v) / kRatio;
    case Formula::FahrenheitToCelsius: return (-kFahrenheitIce + v) / kRatio;
    case Formula::FahrenheitToRankine: return kRankineZero + v;
    case Formula::KelvinToCelsius: return -kIce + v;
    case Formula::KelvinToFahrenheit: return v * kRatio + (-kRankineZero);
    case Formula::RankineToCelsius: return v / kRatio + (-kIce);
    case Formula::RankineToFahrenheit: return -kRankineZero + v;
    case Formula::RankineToKelvin: return (1 / kRatio) * v;
    case Formula::None: break;
  }
  return v;
}

}  // namespace

float EquivalentValue(const UnitEquivalent& line, float value) {
  double v = value;
  if (line.formula == Formula::None) return runtime::StoreSingle(double(line.factor) * v);
  return runtime::StoreSingle(TemperatureOf(line.formula, v));
}

}  // namespace zelconv

/*
 * Both functions use the same line, one solved for temperature and the other for viscosity, and
 * share its stored terms so that they round alike.
 */
#include "fuelcalc/preheating.h"

#include "fuelcalc/decimal_logs.h"
#include "runtime/real.h"

namespace fuelcalc {

namespace {

using runtime::StoreSingle;

constexpr float kSlope = 3.55f;
constexpr float kAnchor = 323.0f;  // 50 °C in kelvin
constexpr float kKelvin = 273.0f;
constexpr float kOffset = 0.7f;
// Dividing by this makes Exp yield a power of ten: exp(x / 1.5417454) is 10^(x / 3.55).
constexpr float kSlopeByLn10 = 1.5417454f;  // 3.55 / ln(10)

// log10(log10(x)), stored.
float DoubleLog(double x) { return StoreSingle(Log10(Log10(x))); }

// C = 3.55 × log10(323), the line's value at the anchor.
float AnchorTerm() { return StoreSingle(double(kSlope) * Log10(kAnchor)); }

}  // namespace

float PreheatTemperature(float v50, float target) {
  float a = DoubleLog(double(v50) + kOffset);
  float b = DoubleLog(double(target) + kOffset);
  float c = AnchorTerm();
  return StoreSingle(runtime::Exp((double(a) - b + c) / kSlopeByLn10) - kKelvin);
}

float InjectionViscosity(float v50, float preheat) {
  float a = DoubleLog(double(v50) + kOffset);
  float c = AnchorTerm();
  // At 50 °C the last two terms cancel, which gives v50 back.
  float d = StoreSingle(double(a) + c - double(kSlope) * Log10(double(preheat) + kKelvin));
  return StoreSingle(PowerOfTen(PowerOfTen(d)) - kOffset);
}

}  // namespace fuelcalc

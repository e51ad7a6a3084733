/*
 * Checks both preheating functions against the same line worked out in double precision, and as
 * the masks show them on the screen. The table runs each pair in the direction its expected text
 * names. The last test covers inputs for which no single value exists and expects the kind of
 * failure, not just that one occurs.
 */
#include "fuelcalc/preheating.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display_mask.h"
#include "runtime/failure.h"

namespace fuelcalc {
namespace {

// The Walther line through (323 K, v50) with slope 3.55, in plain double.
double WaltherTemperature(double v50, double target) {
  // The anchor cancels out in this form: 180 to 11.2 cSt gives (0.3535 - 0.0316) / 3.55 = 0.0907,
  // and 323 × 10^0.0907 - 273 is about 125.
  double a = std::log10(std::log10(v50 + 0.7)), b = std::log10(std::log10(target + 0.7));
  return 323.0 * std::pow(10.0, (a - b) / 3.55) - 273.0;
}
double WaltherViscosity(double v50, double celsius) {
  double d = std::log10(std::log10(v50 + 0.7)) - 3.55 * std::log10((celsius + 273.0) / 323.0);
  return std::pow(10.0, std::pow(10.0, d)) - 0.7;
}

TEST(Preheating, TemperatureAndViscosityOnTheWaltherLine) {
  struct Case {
    float v50, other;         // target viscosity, or preheat temperature
    const char* temperature;  // "###.#" of PreheatTemperature(v50, other)
    const char* viscosity;    // "###.#" of InjectionViscosity(v50, other)
  } cases[] = {
      {180, 11.2f, "125.0", nullptr}, {380, 13, "133.9", nullptr},  {180, 180, " 50.0", nullptr},
      {180, 125, nullptr, " 11.2"},   {380, 130, nullptr, " 14.3"}, {180, 50, nullptr, "180.0"},
  };
  for (const Case& c : cases) {
    // A null text means the case is not run in that direction, since other is either a viscosity
    // or a temperature.
    if (c.temperature) {
      float t = PreheatTemperature(c.v50, c.other);
      EXPECT_EQ(runtime::FormatMask("###.#", t), c.temperature) << c.v50 << " " << c.other;
      EXPECT_NEAR(t, WaltherTemperature(c.v50, c.other), 0.01);
    }
    if (c.viscosity) {
      float v = InjectionViscosity(c.v50, c.other);
      EXPECT_EQ(runtime::FormatMask("###.#", v), c.viscosity) << c.v50 << " " << c.other;
      // The tolerance is relative, 0.1 % of the result, because the double power enlarges small
      // rounding differences as the viscosity grows.
      EXPECT_NEAR(v, WaltherViscosity(c.v50, c.other), 0.001 * v);
    }
  }
}

runtime::FailureKind FailureOf(float (*f)(float, float), float a, float b) {
  try {
    f(a, b);
  } catch (const runtime::Failure& failure) {
    return failure.kind();
  }
  ADD_FAILURE() << "no failure for " << a << " " << b;
  // No case expects this kind, so the caller's comparison fails too.
  return runtime::FailureKind::OutOfMemory;
}

TEST(Preheating, ResultsBeyondSinglePrecisionAndUndefinedLogarithmsFail) {
  using runtime::FailureKind;
  // At -128 °C the inner power is about 38.75, and 10^38.75 is beyond the largest single, about
  // 3.4e38; one degree warmer it is about 37.8, which fits.
  EXPECT_EQ(FailureOf(InjectionViscosity, 180, -128), FailureKind::Overflow);
  EXPECT_GT(InjectionViscosity(180, -127), 1e37f);  // still within the single range
  EXPECT_EQ(FailureOf(InjectionViscosity, 0.3f, 125), FailureKind::IllegalFunctionCall);
  EXPECT_EQ(FailureOf(InjectionViscosity, 180, -273), FailureKind::IllegalFunctionCall);
  EXPECT_EQ(FailureOf(PreheatTemperature, 180, 0.3f), FailureKind::IllegalFunctionCall);
  EXPECT_EQ(FailureOf(PreheatTemperature, 0, 11.2f), FailureKind::IllegalFunctionCall);
}

}  // namespace
}  // namespace fuelcalc

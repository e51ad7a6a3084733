#include "runtime/real.h"

#include <cmath>
#include <limits>

#include "runtime/failure.h"

namespace runtime {

namespace {

// Non-finite operands or results are reported as Overflow.
double Finite(double x) {
  if (!std::isfinite(x)) Fail(FailureKind::Overflow);
  return x;
}

// Round half to even without depending on the floating-point environment.
double RoundHalfEven(double x) {
  double low = std::floor(x);
  double diff = x - low;  // exact: x and floor(x) share the same binade or less
  if (diff > 0.5) return low + 1.0;
  if (diff < 0.5) return low;
  return std::fmod(low, 2.0) == 0.0 ? low : low + 1.0;
}

template <typename Int>
Int ToInteger(double x) {
  double r = RoundHalfEven(Finite(x));
  if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max())) {
    Fail(FailureKind::Overflow);
  }
  return static_cast<Int>(r);
}

}  // namespace

float StoreSingle(double x) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // Half a unit in the last place above the largest float: from here on the
  // nearest float is infinity (the tie rounds to the even mantissa, upwards).
  constexpr double kLimit = kMax + 0x1p103;
  double magnitude = std::fabs(Finite(x));
  if (magnitude >= kLimit) Fail(FailureKind::Overflow);
  if (magnitude > kMax) return static_cast<float>(std::copysign(kMax, x));
  return static_cast<float>(x);
}

double StoreDouble(double x) { return Finite(x); }

int16_t ToInt16(double x) { return ToInteger<int16_t>(x); }
int32_t ToInt32(double x) { return ToInteger<int32_t>(x); }

double Floor(double x) { return std::floor(Finite(x)); }

int32_t FloorInt32(double x) {
  double f = Floor(x);
  if (f < -0x1p31 || f >= 0x1p31) Fail(FailureKind::Overflow);
  return static_cast<int32_t>(f);
}

double Fix(double x) { return std::trunc(Finite(x)); }

double Log(double x) {
  if (std::isnan(x) || x <= 0.0) Fail(FailureKind::IllegalFunctionCall);
  return std::log(Finite(x));
}

double Exp(double x) {
  if (std::isnan(x)) Fail(FailureKind::IllegalFunctionCall);
  return Finite(std::exp(x));
}

double Sqrt(double x) {
  if (std::isnan(x) || x < 0.0) Fail(FailureKind::IllegalFunctionCall);
  return std::sqrt(Finite(x));
}

double Power(double base, double exponent) {
  Finite(base);
  Finite(exponent);
  if (base == 0.0 && exponent < 0.0) Fail(FailureKind::DivisionByZero);
  double result = std::pow(base, exponent);
  if (std::isnan(result)) Fail(FailureKind::IllegalFunctionCall);
  return Finite(result);
}

double Divide(double a, double b) {
  Finite(a);
  if (b == 0.0) Fail(FailureKind::DivisionByZero);
  return Finite(a / Finite(b));
}

}  // namespace runtime

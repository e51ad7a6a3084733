// Common logarithms and powers of ten as the fuel formulas form them: from the
// natural logarithm and the exponential with single-precision constants, so
// the results carry the same last digits as the formulas were built with.
// Both are checked: a logarithm of zero or less and an overflow are failures.
#pragma once

namespace fuelcalc {

// ln(x) / ln(10), ln(10) held in single precision.
double Log10(double x);
// e to the power (y / 0.4342945).
double PowerOfTen(double y);

}  // namespace fuelcalc

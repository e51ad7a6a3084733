/*
 * Forms common logarithms and powers of ten from the checked natural functions, using constants
 * rounded to single precision.
 */
#include "fuelcalc/decimal_logs.h"

#include "runtime/real.h"

namespace fuelcalc {

namespace {
const float kLn10 = runtime::StoreSingle(runtime::Log(10.0));
constexpr float kLog10e = 0.4342945f;
}  // namespace

double Log10(double x) { return runtime::Log(x) / kLn10; }

double PowerOfTen(double y) { return runtime::Exp(y / kLog10e); }

}  // namespace fuelcalc

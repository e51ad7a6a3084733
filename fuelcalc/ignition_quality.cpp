/*
 * Goes once from temperature, viscosity and density to v50 and the indices; v50 is stored first
 * because CNp is computed from that rounded single value.
 */
#include "fuelcalc/ignition_quality.h"

#include "fuelcalc/decimal_logs.h"
#include "runtime/real.h"

namespace fuelcalc {

IgnitionIndices IgnitionQualityOf(float temperature, float viscosity, float density) {
  using runtime::Exp;
  using runtime::Log;
  using runtime::StoreSingle;
  const double t = temperature, v = viscosity;
  // Equals 1 at 50 °C, where its logarithm is 0 and v50 comes out as the viscosity entered.
  const double kelvinRatio = (t + 273.0f) / 323.0f;  // T / 323 K
  const double d = StoreSingle(double(density) * 1000.0f);
  IgnitionIndices r;
  r.v50 = StoreSingle(Exp(Exp(Log(Log(v + 0.7f)) + Log(kelvinRatio) * 3.55f)) - 0.7f);
  r.ccai =
      StoreSingle((d - 81.0f) - Log10(Log10(v + 0.85f)) * 141.0f - Log10(kelvinRatio) * 483.0f);
  r.cii = StoreSingle((t * 0.1038f + 270.795f) - d * 0.254565f + Log10(Log10(v + 0.7f)) * 23.708f);
  r.cnp = StoreSingle(Log10(Log10(double(r.v50) + 0.85f)) * 49.1f - d * 0.348f + 361.3f);
  return r;
}

}  // namespace fuelcalc

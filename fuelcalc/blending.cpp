#include "fuelcalc/blending.h"

#include "fuelcalc/decimal_logs.h"
#include "fuelcalc/gravity_bands.h"
#include "runtime/failure.h"
#include "runtime/real.h"

namespace fuelcalc {

namespace {

using runtime::Divide;

// log10(log10(x)) and its inverse 10^(10^y): the viscosity-temperature relation.
double LogLog(double x) { return Log10(Log10(x)); }
double PowerPower(double y) { return PowerOfTen(PowerOfTen(y)); }

// The resid at another temperature, by the ASTM slope 3.55 and the stored
// ratio of 50 °C to that temperature in kelvin.
double ResidAt(double v50, float ratio) {
  constexpr double kOffset = 0.7f, kSlope = 3.55f;
  return PowerPower(LogLog(v50 + kOffset) + kSlope * Log10(ratio)) - kOffset;
}

}  // namespace

void SetFluxViscosity(BlendData& d, float v40) {
  constexpr double kShift = 0.07015f, kSsuOffset = 7, kSsuFactor = 0.276f;
  // L(1) has no value: an exact 1 is nudged just above it.
  d.FluxV40 = v40 == 1.0f ? double(1.000001f) : double(v40);
  d.FluxV50 = PowerPower(LogLog(d.FluxV40) - kShift);
  d.FluxSsu = Divide(d.FluxV40 + kSsuOffset, kSsuFactor);
}

void SetResidViscosity(BlendData& d, float v50) {
  constexpr double kSsfOffset = 0.6f, kSsfFactor = 2.12f;
  d.ResidV50 = v50;
  d.ResidSsf = Divide(d.ResidV50 + kSsfOffset, kSsfFactor);
  d.ResidV80 = runtime::StoreSingle(ResidAt(d.ResidV50, 0.91501415f));
  d.ResidV100 = ResidAt(d.ResidV50, 0.8659517f);
}

void SetFluxDensity(BlendData& d, float rho) {
  d.FluxDensity = rho;
  d.FluxApi = DensityToApi(d.FluxDensity);
  d.FluxSg = DensityToSg(d.FluxDensity);
}

void SetResidDensity(BlendData& d, float rho) {
  d.ResidDensity = rho;
  d.ResidApi = DensityToApi(d.ResidDensity);
  d.ResidSg = DensityToSg(d.ResidDensity);
}

void LoadSampleData(BlendData& d) {
  d.FluxV50 = 5.5;
  d.FluxDensity = 0.88f;
  d.ResidV50 = 550;
  d.ResidDensity = 0.995f;
}

double FluxV40Of(double v50) {
  constexpr double kShift = 0.07015f;
  return PowerPower(LogLog(v50) + kShift);
}

double BlendIndex(double v) {
  constexpr double kOffset = 0.6f, kScale = 0.394f, kBase = 3.2927f;
  return LogLog(v + kOffset) / kScale + kBase;
}

BlendResult Blend(const BlendData& d) {
  constexpr double kScale = 0.394f, kBase = 3.2927f, kViscosityOffset = 0.6f, kCcaiOffset = 0.85f;
  const double it = BlendIndex(d.TargetV50);
  const double iFlux = BlendIndex(d.FluxV50);
  const double ir = BlendIndex(d.ResidV50);
  const double r = Divide(d.FluxDensity, d.ResidDensity);

  BlendResult b;
  b.phi = ir == it ? 0 : Divide(1, Divide(r * (it - iFlux), ir - it) + 1);
  b.rhoB = d.ResidDensity - (d.ResidDensity - d.FluxDensity) * b.phi;
  bool residLimit = false;
  if (b.rhoB <= d.TargetDensity) {
    b.v = d.TargetV50;
    residLimit = b.phi <= 0;
  } else {
    double phiD = Divide(d.ResidDensity - d.TargetDensity, d.ResidDensity - d.FluxDensity);
    if (phiD <= 0) {
      residLimit = true;
    } else {
      b.kind = BlendCase::Density;
      b.phi = phiD;
      double k = Divide(1, b.phi) - 1;
      // k / r + 1 is zero exactly when the target density is, but rounding
      // can leave a trace of it behind: a blend of no density has no index.
      if (d.TargetDensity == 0) runtime::Fail(runtime::FailureKind::DivisionByZero);
      double ib = Divide(Divide(k * ir, r) + iFlux, Divide(k, r) + 1);
      b.v = PowerPower((ib - kBase) * kScale) - kViscosityOffset;
      b.rhoB = d.TargetDensity;
    }
  }
  if (residLimit) {
    b.kind = BlendCase::ResidLimit;
    b.phi = 0;
    b.v = d.ResidV50;
    b.rhoB = d.ResidDensity;
  }
  b.v1 = runtime::ToInt32(b.v * 10) / 10.0;
  b.ccai = 1000 * b.rhoB - 81 - 141 * LogLog(b.v1 + kCcaiOffset);
  return b;
}

}  // namespace fuelcalc

/*
 * Converts between gravities and densities and forms the price factors that depend on density.
 * RowOf picks the table row, whose constants then enter a short formula or are the factor itself.
 * For prices, the barrels per tonne and the weight in air are computed first, and the caller
 * passes them to ConvertPrice.
 */
#include "fuelcalc/gravity_bands.h"

#include <span>

#include "runtime/failure.h"
#include "runtime/real.h"

namespace fuelcalc {

namespace {

using runtime::Divide;
using runtime::StoreSingle;

// The last row whose lower limit is not above x; the first row below them all.
template <typename Band>
const Band& RowOf(std::span<const Band> rows, double x) {
  // Starting at the first row covers values below the table. The scan keeps the last match, so the
  // rows must stay in ascending order of `low`: 0.78695 passes 0.7393 but not 0.787 and takes the
  // former's row.
  const Band* row = &rows.front();
  for (const Band& band : rows) {
    if (x >= band.low) row = &band;
  }
  return *row;
}

// One single-precision operation: the double result stored back as single.
float Mul(float a, float b) { return StoreSingle(double(a) * b); }
float Div(float a, float b) { return StoreSingle(Divide(a, b)); }
float Add(float a, float b) { return StoreSingle(double(a) + b); }
float Trunc(float x, float scale) { return Div(StoreSingle(runtime::Floor(Mul(x, scale))), scale); }

}  // namespace

const ApiBand& ApiBandOf(double api) { return RowOf<ApiBand>(ApiDensityBands, api); }
const SgBand& SgBandOf(double sg) { return RowOf<SgBand>(SgDensityBands, sg); }
const AirWeightBand& AirWeightBandOf(double rho) {
  return RowOf<AirWeightBand>(AirWeightBands, rho);
}

float ApiToDensity15(float api) {
  const ApiBand& band = ApiBandOf(api);
  return Add(Div(band.k, Add(api, 131.5f)), band.c);
}

float SgToDensity15(float sg) {
  const SgBand& band = SgBandOf(sg);
  return Add(Mul(sg, band.f), band.c);
}

Barrels BarrelsPerTonne(float rho) {
  constexpr double kOffset = 0.0012202f;
  Barrels b;
  b.x = StoreSingle(Divide(1, rho * 1.0001506 - kOffset) * 6.292298254771521);
  b.xt = Trunc(b.x, 1000);
  return b;
}

float AirWeightFactor(float rho) { return AirWeightBandOf(rho).factor; }

float DensityInAir(float rho) { return Trunc(Mul(AirWeightFactor(rho), rho), 10000); }

ConvertedPrice ConvertPrice(int conversion, int direction, float p, float x, float xt, float t) {
  if (direction != 1 && direction != 2) runtime::Fail(runtime::FailureKind::IllegalFunctionCall);
  const bool toTonne = direction == 1;
  switch (conversion) {
    case 1:
      if (toTonne) return {Mul(p, xt), xt};
      return {Div(p, xt), Div(1, xt)};
    case 2:
      // The price uses the full x; only the displayed factor is truncated, from 6.352462 × 42 =
      // 266.803 to 266.80.
      if (toTonne) return {Mul(Mul(p, x), 42), Trunc(Mul(x, 42), 100)};
      return {Div(p, Mul(x, 42)), Div(23.809525f, x)};
    case 3:
    case 4:
    case 5:
      if (toTonne) return {Div(p, t), Div(1, t)};
      return {Mul(p, t), t};
    case 6:
      if (toTonne) return {Mul(p, 0.9842f), 0.9842f};
      return {Mul(p, 1.016f), 1.016f};
  }
  runtime::Fail(runtime::FailureKind::IllegalFunctionCall);
}

double DensityToApi(double rho) {
  constexpr double k1415 = 141.5f, k1315 = 131.5f;
  double estimate = Divide(k1415, rho) - k1315;
  if (estimate >= ApiDensityBands.back().high) return runtime::StoreDouble(estimate);
  // For 0.895 the estimate is 26.6, which selects the row from 25.8; that row's constants then
  // give 141.342 / (0.895 - 0.000511) - 131.5 = 26.5.
  const ApiBand& band = ApiBandOf(estimate);
  return Divide(band.k, rho - double(band.c)) - k1315;
}

double DensityToSg(double rho) {
  const SgBand& band = SgBandOf(rho);
  return Divide(rho - double(band.c), band.f);
}

}  // namespace fuelcalc

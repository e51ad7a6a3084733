/*
 * Computes volume correction factors, net volumes and tonnes for Tables 54B, 6B and 24B. Each
 * CorrectVolume function takes the same path: round the density and temperature, check them
 * against the table's limits, find the coefficient band, then derive alpha, the factor and the
 * quantities. Many intermediate results are rounded or stored in single precision, and later steps
 * start from those shortened values, so merging or reordering steps can change the last digit.
 * Input that is missing, out of range or overflowing comes back with inRange unset.
 */
#include "fuelcalc/volume_correction.h"

#include <cmath>

#include "runtime/failure.h"
#include "runtime/number_parse.h"
#include "runtime/real.h"

namespace fuelcalc {

namespace {

using runtime::Floor;
using runtime::StoreSingle;

// The index is the number of decimals, so n has to lie between 0 and 10; nothing checks it.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// Runs a step of checked arithmetic; false when it overflowed or divided by
// zero, which these tables answer with their range message.
template <typename Step>
bool Fits(Step&& step) {
  // The step may have written some of its results before it failed, so callers must not use them
  // when this returns false.
  try {
    step();
    return true;
  } catch (const runtime::Failure& failure) {
    if (failure.kind() == runtime::FailureKind::Overflow ||
        failure.kind() == runtime::FailureKind::DivisionByZero) {
      return false;
    }
    // Failures of other kinds are not a matter of range and go on to the caller.
    throw;
  }
}

// A typed value that arithmetic can start from.
std::optional<float> Usable(std::optional<float> v) {
  // Infinity and NaN are turned away here, before they reach the comparisons and integer
  // conversions below.
  if (v && std::isfinite(*v)) return v;
  return std::nullopt;
}

}  // namespace

// The scaled value has to fit a 32-bit integer: with 4 decimals x may reach about 214748, with 10
// only about 0.2147.
double RoundDecimals(double x, int n) {
  return runtime::ToInt32(x * kPowersOfTen[n]) / kPowersOfTen[n];
}

// The 16-bit integer leaves less room: about 3.27 with 4 decimals and 0.327 with 5. Factors,
// tonnes per cubic metre and tonnes per barrel stay below that within the tables' limits.
double RoundDecimals16(double x, int n) {
  return runtime::ToInt16(x * kPowersOfTen[n]) / kPowersOfTen[n];
}

// An open end leaves out the limit itself, so two neighbouring bands can share a limit without
// both holding it.
bool Holds(const CoefficientBand& band, float x) {
  bool aboveLow = band.lowOpen ? x > band.low : x >= band.low;
  bool belowHigh = band.highOpen ? x < band.high : x <= band.high;
  return aboveLow && belowHigh;
}

// Works out k0 / rho² + k1 / rho with a rounding after each division. With k0 = 340, k1 = 0.4, rho
// = 850 and n = 4, the first stage gives 0.4, both terms become 0.0004705882, and alpha is
// 0.0009412.
float StagedAlpha(float k0, float k1, float rho, int n) {
  double a = RoundDecimals(runtime::Divide(k0, rho), n);
  double b = RoundDecimals(runtime::Divide(a, rho), 10);
  double c = RoundDecimals(runtime::Divide(k1, rho), 10);
  return StoreSingle(RoundDecimals(b + c, 7));
}

// Rho is widened before squaring so that the square is not rounded to single precision.
float TransitionAlpha(float a, float b, float rho) {
  return StoreSingle(a + runtime::Divide(b, double(rho) * rho));
}

// The first band that holds x wins, so order matters if bands overlap. The pointer refers into the
// table itself and is null when x falls in no band.
const CoefficientBand* VolumeCorrection::Band(float x) const {
  for (const CoefficientBand& band : bands) {
    if (Holds(band, x)) return &band;
  }
  return nullptr;
}

float VolumeCorrection::Alpha(const CoefficientBand& band, float rho) const {
  if (band.transition) return TransitionAlpha(band.a, band.b, rho);
  return StagedAlpha(band.k0, band.k1, rho, firstStageDecimals);
}

// Negative below the base temperature, which makes the factor greater than 1.
float VolumeCorrection::DeltaT(float roundedTemperature) const {
  return StoreSingle(double(roundedTemperature) - baseTemperature);
}

// Evaluates exp(-a·dt·(1 + 0.8·a·dt)). For alpha 0.0009 and 30 degrees above base, a·dt is 0.027,
// the exponent -0.02758 and the factor 0.9728. Tables with twoStageVcf round to six decimals
// before four, which can differ from a single rounding.
float VolumeCorrection::Vcf(float alpha, float deltaT) const {
  constexpr double kEight = 0.8f;  // a single-precision constant like the table's own
  double a = alpha, dt = deltaT;
  double e = runtime::Exp(-a * dt * (1.0 + kEight * a * dt));
  if (!twoStageVcf) return StoreSingle(RoundDecimals(e, 4));
  float sixDecimals = StoreSingle(RoundDecimals(e, 6));
  return StoreSingle(RoundDecimals16(sixDecimals, 4));
}

std::optional<float> TypedNumber(std::string_view text) {
  float v = 0;
  if (!Fits([&] { v = runtime::ParseSingle(text); })) return std::nullopt;
  return v;
}

// ---- Table 54B

Density54B RoundDensity54B(std::optional<float> v) {
  Density54B d;
  v = Usable(v);
  if (!v) return d;
  // Rounds to the nearest 0.5 kg/m3: 991.2 gives 99120.25 / 50 = 1982.4, then 1982 and 991.0.
  d.fits = Fits([&] {
    float x = *v;
    // Below 2 the entry counts as kg/l, so 0.991 becomes 991. From 2 to 100 only the rounded
    // density is scaled; typed keeps the small number, which InRange54B then turns down.
    d.typed = x < 2 ? StoreSingle(double(x) * 1000) : x;
    if (x <= 100) x = StoreSingle(double(x) * 1000);
    // About twice the density: a 16-bit integer.
    d.rounded = StoreSingle(0.5 * runtime::ToInt16((100.0 * x + 0.25) / 50));
  });
  return d;
}

Temperature RoundTemperature54B(std::optional<float> t) {
  Temperature r;
  t = Usable(t);
  if (!t) return r;
  r.typed = *t;
  // Rounds to 0.05 °C: 45.03 becomes 45055 / 50 = 901.1, floored to 901, then 45.05.
  r.fits = Fits([&] {
    float shifted = StoreSingle(1000.0 * *t + 25);
    r.rounded = StoreSingle(Floor(shifted / 50.0) * 5 / 100);
  });
  return r;
}

bool InRange54B(float density, float temperature) {
  // 653 belongs to the range, 1075 does not. The highest temperature then rises with density: 95
  // °C up to 778.5, 125 up to 824 and 150 above.
  if (!(density >= 653 && density < 1075)) return false;
  float highest = density <= 778.5f ? 95 : density <= 824 ? 125 : 150;
  return temperature >= -18 && temperature <= highest;
}

Result54B CorrectVolume54B(std::optional<float> density, std::optional<float> temperature,
                           std::optional<float> grossVolume) {
  Result54B r;
  r.density = RoundDensity54B(density);
  r.temperature = RoundTemperature54B(temperature);
  grossVolume = Usable(grossVolume);
  if (!r.density.fits || !r.temperature.fits || !grossVolume) return r;
  // The limits apply to the values before rounding, while the band below is chosen by the rounded
  // density.
  if (!InRange54B(r.density.typed, r.temperature.typed)) return r;
  const CoefficientBand* band = kTable54B.Band(r.density.rounded);
  if (!band) return r;

  // Results go into a copy, so that a failure halfway returns r with the rounded inputs and no
  // partly computed figures.
  Result54B out = r;
  bool fits = Fits([&] {
    const double rho = r.density.rounded;
    out.band = band->number;
    out.alpha = kTable54B.Alpha(*band, r.density.rounded);
    out.vcf = kTable54B.Vcf(out.alpha, kTable54B.DeltaT(r.temperature.rounded));
    // Converts density in vacuo to tonnes per cubic metre in air: 991 kg/m3 gives 0.98993, stored
    // as 0.9899 after rounding.
    float mass = StoreSingle((rho / 1000) * 1.0001506 - 0.0012202);
    out.massPerVolume = StoreSingle(RoundDecimals16(mass, 4));
    out.netVolume = StoreSingle(double(*grossVolume) * out.vcf);
    out.tonnesInVacuo = StoreSingle(double(out.netVolume) / 1000 * rho / 1000);
    out.tonnesInAir = StoreSingle(double(out.netVolume) * out.massPerVolume / 1000);
  });
  if (!fits) return r;
  out.inRange = true;
  return out;
}

// ---- Table 6B

float RoundToHalf(float x) {
  // Floor keeps the fraction from being negative below zero too: -1.2 splits into -2 and 0.8 and
  // rounds to -1. A fraction of exactly 0.25 goes up to the half, and 0.75 up to the next whole
  // number.
  double whole = Floor(x);
  float fraction = StoreSingle(x - whole);
  if (fraction < 0.25f) return StoreSingle(whole);
  if (fraction >= 0.75f) return StoreSingle(whole + 1);
  return StoreSingle(whole + 0.5);
}

Gravity6B RoundGravity6B(std::optional<float> api) {
  Gravity6B g;
  api = Usable(api);
  if (!api) return g;
  g.typed = *api;
  g.api = RoundToHalf(*api);
  g.fits = Fits([&] {
    // 141.5 × 999.012 / (API + 131.5), to 0.01 kg/m3 with halves upward.
    float d = StoreSingle(10.0 * g.api + 1315);
    // For API 11 the divisor is 1425; the quotient 992001.4 becomes 99200 hundredths, or 992.00
    // kg/m3. API -131.5 makes the divisor zero, which leaves fits false.
    float hundredths = StoreSingle(Floor((runtime::Divide(1413601980.0, d) + 5) / 10));
    g.rho60 = StoreSingle(hundredths / 100.0);
  });
  return g;
}

Temperature RoundTemperature6B(std::optional<float> t) {
  Temperature r;
  t = Usable(t);
  if (!t) return r;
  r.typed = *t;
  r.rounded = RoundToHalf(*t);
  r.fits = true;
  return r;
}

bool InRange6B(float api, float temperature) {
  if (!(api >= 0 && api <= 85)) return false;
  // The limit falls as gravity rises: 300 °F up to API 40, 250 up to 50 and 200 up to 85.
  float highest = api <= 40 ? 300 : api <= 50 ? 250 : 200;
  return temperature >= 0 && temperature <= highest;
}

Result6B CorrectVolume6B(std::optional<float> api, std::optional<float> temperature,
                         std::optional<float> grossVolume) {
  Result6B r;
  r.gravity = RoundGravity6B(api);
  r.temperature = RoundTemperature6B(temperature);
  grossVolume = Usable(grossVolume);
  if (!r.gravity.fits || !r.temperature.fits || !grossVolume) return r;
  // Gravity is checked after rounding but temperature as typed: API 85.2 passes as 85.0, while
  // 300.1 °F fails although it would round to 300.
  if (!InRange6B(r.gravity.api, r.temperature.typed)) return r;
  const CoefficientBand* band = kTable6B.Band(r.gravity.api);
  if (!band) return r;

  Result6B out = r;
  bool fits = Fits([&] {
    out.band = band->number;
    out.alpha = kTable6B.Alpha(*band, r.gravity.rho60);
    out.vcf = kTable6B.Vcf(out.alpha, kTable6B.DeltaT(r.temperature.rounded));
    // The constants are single-precision values widened to double; writing them as plain doubles
    // could change the last digit. API 11 gives about 0.1575 tonnes a barrel.
    double perBarrel = (double(141.3847f) / (double(r.gravity.api) + 131.5f) - double(0.0012172f)) *
                       double(0.1589873f);
    out.massPerBarrel = StoreSingle(RoundDecimals16(StoreSingle(perBarrel), 5));
    out.netVolume = StoreSingle(double(*grossVolume) * out.vcf);
    out.tonnesInAir = StoreSingle(double(out.netVolume) * out.massPerBarrel);
  });
  if (!fits) return r;
  out.inRange = true;
  return out;
}

// ---- Table 24B

Density24B RoundDensity24B(std::optional<float> v) {
  Density24B d;
  v = Usable(v);
  if (!v) return d;
  d.fits = Fits([&] {
    // A value above 100 is read as a thousand times the relative density; s holds that scale for
    // both ways of typing, before any rounding.
    d.relative = *v > 100 ? StoreSingle(*v / 1000.0) : *v;
    d.s = StoreSingle(double(d.relative) * 1000);
    // To 0.0005 with halves upward, then times the density of water at 60 °F.
    float x = StoreSingle(Floor((100.0 * d.s + 25) / 50) * 0.5);
    // For 0.9916 the steps give 991.5, then 0.9915, then 990.5204, and finally a rho60 of 990.52.
    x = StoreSingle(x / 1000.0);
    x = StoreSingle(double(x) * 999.012f);
    d.rho60 = StoreSingle(Floor(100.0 * x + 0.5) / 100);
  });
  return d;
}

Temperature RoundTemperature24B(std::optional<float> t) {
  Temperature r;
  t = Usable(t);
  if (!t) return r;
  r.typed = *t;
  // Ten times a temperature above about 3276 °F exceeds the 16-bit integer, and fits is then
  // false.
  r.fits = Fits([&] {
    // Ten times the temperature: a 16-bit integer.
    r.rounded = StoreSingle(runtime::ToInt16(10.0 * *t + 0.05f) / 10.0);
  });
  return r;
}

bool InRange24B(float s, float temperature) {
  if (!(s >= 653.5f && s <= 1076 && temperature >= 0 && temperature <= 300)) return false;
  if (s <= 779.5f) return temperature <= 200;
  // Between the listed bands the higher neighbouring limit applies: 250 °F up
  // to 825 (the gap below 780 included), 300 °F above.
  if (s <= 825) return temperature <= 250;
  return true;
}

Result24B CorrectVolume24B(std::optional<float> relativeDensity, std::optional<float> temperature,
                           std::optional<float> grossVolume) {
  Result24B r;
  r.density = RoundDensity24B(relativeDensity);
  r.temperature = RoundTemperature24B(temperature);
  grossVolume = Usable(grossVolume);
  if (!r.density.fits || !r.temperature.fits || !grossVolume) return r;
  // The limits use s, the unrounded relative density times 1000, but the bands are looked up by
  // rho60 in kg/m3; the two scales must not be mixed.
  if (!InRange24B(r.density.s, r.temperature.typed)) return r;
  const CoefficientBand* band = kTable24B.Band(r.density.rho60);
  if (!band) return r;

  Result24B out = r;
  bool fits = Fits([&] {
    out.band = band->number;
    out.alpha = kTable24B.Alpha(*band, r.density.rho60);
    out.vcf = kTable24B.Vcf(out.alpha, kTable24B.DeltaT(r.temperature.rounded));
    // Starts from the unrounded s, not from rho60: 991.6 gives about 0.15733 tonnes a barrel.
    double perBarrel = (r.density.s * 0.9991854 / 1000 - 0.0012172) * 0.1589873;
    out.massPerBarrel = StoreSingle(RoundDecimals16(StoreSingle(perBarrel), 5));
    out.netVolume = StoreSingle(double(*grossVolume) * out.vcf);
    // Uses the net volume and tonnes per barrel as already rounded or stored, so the tonnes agree
    // with the figures they are made from.
    out.tonnesInAir = StoreSingle(double(out.netVolume) * out.massPerBarrel);
  });
  if (!fits) return r;
  // Set only after every step has fitted; callers rely on it before they read any result.
  out.inRange = true;
  return out;
}

}  // namespace fuelcalc

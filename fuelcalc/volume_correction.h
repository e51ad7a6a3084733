// Correcting a delivered volume of fuel to standard temperature with the
// petroleum measurement tables 54B (density at 15 °C), 6B (API gravity at
// 60 °F) and 24B (relative density 60/60 °F), and turning it into tonnes.
//
// The shared part is the volume correction: the coefficient band, the
// expansion coefficient α with its staged rounding and the volume correction
// factor. Each table adds the rounding of its typed values, its range test and
// its mass formulas. All of it is plain arithmetic on single-precision values
// computed in double and stored back through the checked helper; the screens
// only read their fields, call these and print the records.
//
// A typed value that a table cannot take (its rounding would overflow, its
// density formula would divide by zero, its results would not fit in single
// precision, or it is beyond the single range as typed) is reported as
// outside the range of the table, never as a failure.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace fuelcalc {

// x rounded to n decimals: x × 10^n to the nearest 32-bit integer (a half to
// the even neighbour), divided by 10^n. Overflow outside the 32-bit range.
double RoundDecimals(double x, int n);
// The same through a 16-bit integer. Overflow outside the 16-bit range.
double RoundDecimals16(double x, int n);

// One row of a table's coefficient list: the interval of density (or, in
// Table 6B, API gravity) it covers, and its coefficients K0 and K1, or A and B
// in the transition band.
struct CoefficientBand {
  int number = 0;  // 1 to 4, as the table lists it
  float low = 0, high = 0;
  bool lowOpen = false, highOpen = false;  // whether the bound itself is left out
  bool transition = false;                 // α = A + B / ρ²
  float k0 = 0, k1 = 0;
  float a = 0, b = 0;
};

// Whether the band's interval holds x.
bool Holds(const CoefficientBand& band, float x);

// α outside the transition band: a = R_n(K0 / ρ), b = R10(a / ρ),
// c = R10(K1 / ρ), kept in double; α = R7(b + c) stored as single.
float StagedAlpha(float k0, float k1, float rho, int n);
// α in the transition band: A + B / (ρ × ρ), stored as single, not rounded.
float TransitionAlpha(float a, float b, float rho);

// The volume correction as one table uses it.
struct VolumeCorrection {
  std::span<const CoefficientBand> bands;
  int firstStageDecimals = 8;  // n of the first stage of α
  float baseTemperature = 15;  // 15 °C or 60 °F
  bool twoStageVcf = false;    // R6 stored as single, then the 16-bit R4

  // The first band of the list that holds x; null when none does.
  const CoefficientBand* Band(float x) const;
  // α of a density in the given band.
  float Alpha(const CoefficientBand& band, float rho) const;
  // Δt = tr − the base temperature, stored as single.
  float DeltaT(float roundedTemperature) const;
  // VCF = exp(−α Δt (1 + 0.8 α Δt)) to 4 decimals, stored as single.
  float Vcf(float alpha, float deltaT) const;
};

inline constexpr float kNoLowerBound = std::numeric_limits<float>::lowest();

inline constexpr std::array<CoefficientBand, 4> kBands54B{{
    {1, 839.0f, 1075.0f, false, false, false, 186.9696f, 0.4862f, 0, 0},
    {2, 787.5f, 839.0f, true, true, false, 594.5418f, 0.0f, 0, 0},
    {3, 770.5f, 787.5f, false, false, true, 0, 0, -0.0033631f, 2680.3206f},
    {4, 653.0f, 770.5f, false, true, false, 346.4228f, 0.4388f, 0, 0},
}};
inline constexpr std::array<CoefficientBand, 4> kBands6B{{
    {1, 0.0f, 37.0f, false, true, false, 103.872f, 0.2701f, 0, 0},
    {2, 37.0f, 48.0f, false, false, false, 330.301f, 0.0f, 0, 0},
    {3, 48.0f, 52.0f, true, false, true, 0, 0, -0.0018684f, 1489.067f},
    {4, 52.0f, 85.0f, true, false, false, 192.4571f, 0.2438f, 0, 0},
}};
inline constexpr std::array<CoefficientBand, 4> kBands24B{{
    {1, 840.0f, 1076.0f, false, true, false, 103.872f, 0.2701f, 0, 0},
    {2, 788.5f, 840.0f, true, true, false, 330.301f, 0.0f, 0, 0},
    {3, 771.0f, 788.5f, false, false, true, 0, 0, -0.0018684f, 1489.067f},
    {4, kNoLowerBound, 771.0f, false, true, false, 192.4571f, 0.2438f, 0, 0},
}};

inline constexpr VolumeCorrection kTable54B{kBands54B, 8, 15.0f, false};
inline constexpr VolumeCorrection kTable6B{kBands6B, 8, 60.0f, false};
inline constexpr VolumeCorrection kTable24B{kBands24B, 9, 60.0f, true};

// A field's text as a single-precision number (no digits: 0); none when it
// names a number beyond the single range.
std::optional<float> TypedNumber(std::string_view text);

// A typed temperature and the value the table computes with.
struct Temperature {
  bool fits = false;  // false: the rounding cannot take the typed value
  float typed = 0;    // t as typed: the range tests use it
  float rounded = 0;  // tr: Δt is taken from it
};

// ---- Table 54B: density at 15 °C in kg/m3, temperature in °C, litres.

struct Density54B {
  bool fits = false;  // false: the 0.5 kg/m3 rounding cannot take the value
  float typed = 0;    // D, kg/m3 (a value below 2 is kg/l: × 1000); the range test uses it
  float rounded = 0;  // ρ, to 0.5 kg/m3 with the quarter points going up
};

// ρ from the field's value v: v of 100 or less is first taken × 1000.
Density54B RoundDensity54B(std::optional<float> v);
// tr: t to 0.05 °C, halves upward.
Temperature RoundTemperature54B(std::optional<float> t);
// The table's range, on the typed density D and the typed temperature t.
bool InRange54B(float density, float temperature);

struct Result54B {
  Density54B density;
  Temperature temperature;
  bool inRange = false;  // false: the range message; the values below stay 0
  int band = 0;
  float alpha = 0;
  float vcf = 0;
  float netVolume = 0;      // litres at 15 °C
  float massPerVolume = 0;  // tonnes per m3 at 15 °C, in air
  float tonnesInVacuo = 0;
  float tonnesInAir = 0;
};

Result54B CorrectVolume54B(std::optional<float> density, std::optional<float> temperature,
                           std::optional<float> grossVolume);

// ---- Table 6B: API gravity at 60 °F, temperature in °F, barrels.

// To the nearest 0.5, halves upward, as Table 6B rounds gravity and temperature.
float RoundToHalf(float x);

struct Gravity6B {
  bool fits = false;  // false: the density at 60 °F cannot be formed
  float typed = 0;
  float api = 0;    // rounded to 0.5 °API: range test, bands and formulas use it
  float rho60 = 0;  // density at 60 °F, kg/m3 to 0.01
};

Gravity6B RoundGravity6B(std::optional<float> api);
// tr: t to 0.5 °F, halves upward.
Temperature RoundTemperature6B(std::optional<float> t);
// The table's range, on the rounded API gravity and the typed temperature.
bool InRange6B(float api, float temperature);

struct Result6B {
  Gravity6B gravity;
  Temperature temperature;
  bool inRange = false;
  int band = 0;
  float alpha = 0;
  float vcf = 0;
  float netVolume = 0;      // barrels at 60 °F
  float massPerBarrel = 0;  // tonnes per barrel at 60 °F, in air
  float tonnesInAir = 0;
};

Result6B CorrectVolume6B(std::optional<float> api, std::optional<float> temperature,
                         std::optional<float> grossVolume);

// ---- Table 24B: relative density 60/60 °F, temperature in °F, barrels.

struct Density24B {
  bool fits = false;
  float relative = 0;  // v; a value above 100 is taken as kg/m3 and divided by 1000
  float s = 0;         // v × 1000, not rounded: range test and mass formula
  float rho60 = 0;     // from v rounded to 0.0005, kg/m3 to 0.01: bands and α
};

Density24B RoundDensity24B(std::optional<float> v);
// tr: t to 0.1 °F through a 16-bit integer, halfway points moved down by 0.005 °F.
Temperature RoundTemperature24B(std::optional<float> t);
// The table's range, on S and the typed temperature.
bool InRange24B(float s, float temperature);

struct Result24B {
  Density24B density;
  Temperature temperature;
  bool inRange = false;
  int band = 0;
  float alpha = 0;
  float vcf = 0;
  float netVolume = 0;
  float massPerBarrel = 0;
  float tonnesInAir = 0;
};

Result24B CorrectVolume24B(std::optional<float> relativeDensity, std::optional<float> temperature,
                           std::optional<float> grossVolume);

}  // namespace fuelcalc

// Gravity bands and price factors: API gravity at 60 °F or specific gravity
// 60/60 °F turned into a density at 15 °C (and back, for the blending
// screens), barrels per metric tonne, the weight of a cubic metre in air, and
// a fuel price converted between a volume (or long-ton) unit and the metric
// tonne.
//
// Densities are in kg/l at 15 °C. The price arithmetic is single precision
// operation by operation, in the order the formulas are written, through the
// checked helper; only the barrels per tonne are formed in double.
//
// A gravity or density that no row of a table holds takes the nearest row:
// below the first row the first, above the last the last. Each row reaches
// from its own lower limit up to the next row's lower limit, so a value in a
// gap between two rows takes the row below it.
#pragma once

#include <array>
#include <limits>

namespace fuelcalc {

// ρ = k / (API + 131.5) + c for an API gravity from `low` (included) to
// `high` (excluded).
struct ApiBand {
  float low = 0, high = 0;
  float k = 0, c = 0;
};

// ρ = SG × f + c for a specific gravity from `low` (included) to `high`
// (excluded).
struct SgBand {
  float low = 0, high = 0;
  float f = 0, c = 0;
};

// The weight-in-air factor of the densities from `low` to `high`, both included.
struct AirWeightBand {
  float low = 0, high = 0;
  float factor = 0;
};

inline constexpr std::array<ApiBand, 9> ApiDensityBands{{
    {std::numeric_limits<float>::lowest(), 10.0f, 141.339f, 0.000544f},
    {10.0f, 25.8f, 141.36f, 0.000394f},
    {25.8f, 30.3f, 141.342f, 0.000511f},
    {30.3f, 35.0f, 141.325f, 0.000616f},
    {35.0f, 39.0f, 141.308f, 0.000718f},
    {39.0f, 43.2f, 141.287f, 0.000842f},
    {43.2f, 47.6f, 141.265f, 0.000964f},
    {47.6f, 52.2f, 141.244f, 0.001082f},
    {52.2f, 57.1f, 141.216f, 0.001236f},
}};

// Three limits are the single-precision values just beside 0.85, 0.875 and 0.9.
inline constexpr std::array<SgBand, 7> SgDensityBands{{
    {0.79f, 0.81f, 0.998342f, 0.000964f},
    {0.81f, 0.83f, 0.998492f, 0.000842f},
    {0.83f, 0.8499999f, 0.998641f, 0.000718f},
    {0.8499999f, 0.8750001f, 0.998761f, 0.000616f},
    {0.8750001f, 0.9000001f, 0.998881f, 0.000511f},
    {0.9000001f, 1.0f, 0.999011f, 0.000394f},
    {1.0f, 1.1f, 0.998861f, 0.000544f},
}};

inline constexpr std::array<AirWeightBand, 14> AirWeightBands{{
    {0.5f, 0.5191f, 0.99775f},
    {0.5192f, 0.5421f, 0.99785f},
    {0.5422f, 0.5673f, 0.99795f},
    {0.5674f, 0.595f, 0.99805f},
    {0.5951f, 0.6255f, 0.99815f},
    {0.6256f, 0.6593f, 0.99825f},
    {0.6594f, 0.697f, 0.99835f},
    {0.6971f, 0.7392f, 0.99845f},
    {0.7393f, 0.7869f, 0.99855f},
    {0.787f, 0.8411f, 0.99865f},
    {0.8412f, 0.9034f, 0.99875f},
    {0.9035f, 0.9756f, 0.99885f},
    {0.9757f, 1.0604f, 0.99895f},
    {1.0605f, 1.1f, 0.99905f},
}};

// The row of each table that a value takes, by the rule above.
const ApiBand& ApiBandOf(double api);
const SgBand& SgBandOf(double sg);
const AirWeightBand& AirWeightBandOf(double rho);

// Density at 15 °C of an API gravity at 60 °F.
float ApiToDensity15(float api);
// Density at 15 °C of a specific gravity 60/60 °F.
float SgToDensity15(float sg);

// X: barrels per metric tonne; Xt: X truncated to 3 decimals.
struct Barrels {
  float x = 0, xt = 0;
};
Barrels BarrelsPerTonne(float rho);

// F: the weight-in-air factor of a density.
float AirWeightFactor(float rho);
// T = F × ρ truncated to 4 decimals: metric tonnes in air per cubic metre.
float DensityInAir(float rho);

// Conversion 1 $/barrel, 2 $/US gallon, 3 $/kilolitre, 4 $/cubic metre,
// 5 $/100 litres (against $/100 kg), 6 $/long ton, each against $/metric
// tonne; direction 1 towards the tonne, 2 from it. `factor` is the value the
// result line shows (barrels per tonne, tonnes per kilolitre, ...).
struct ConvertedPrice {
  float price = 0, factor = 0;
};
ConvertedPrice ConvertPrice(int conversion, int direction, float p, float x, float xt, float t);

// The inverses for the blending screens, in double: the API gravity at 60 °F
// of a density, its row chosen by the estimate 141.5 / ρ − 131.5 (an estimate
// beyond the last row is the answer itself), and the specific gravity, its
// row chosen by the density itself.
double DensityToApi(double rho);
double DensityToSg(double rho);

}  // namespace fuelcalc

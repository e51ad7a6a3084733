/*
 * Turns a fuel's inspection data into gross and net energy, prices that energy, and ranks three
 * fuels by cost. EnergyOf runs both energies through ValueOfEnergy; the caller collects the three
 * net $/GJ values for CompareCosts, and AmongLowest and LowestCost interpret the verdict it
 * returns. The functions share no state.
 */
#include "fuelcalc/specific_energy.h"

#include "runtime/real.h"

namespace fuelcalc {

namespace {

using runtime::Divide;
using runtime::StoreSingle;

// k = 1 - 0.01 × (S + W + A): the mass fraction that is hydrocarbon.
float HydrocarbonFraction(const FuelInspection& f) {
  // The sum runs in double and is rounded once, on storing: 2.5 + 0.25 + 0.05 = 2.8 % gives 0.972.
  return StoreSingle(1.0f - 0.01f * (double(f.sulfur) + f.water + f.ash));
}

}  // namespace

float GrossSpecificEnergy(const FuelInspection& f) {
  const double rho = f.density;
  return StoreSingle((52.19f - 8.802f * rho * rho) * HydrocarbonFraction(f) +
                     double(f.sulfur) * 0.01f * 9.42f);
}

float NetSpecificEnergy(const FuelInspection& f) {
  const double rho = f.density;
  return StoreSingle((46.704f - 8.802f * rho * rho + 3.167f * rho) * HydrocarbonFraction(f) +
                     (9.42f * double(f.sulfur) - 2.449f * double(f.water)) * 0.01f);
}

EnergyValue ValueOfEnergy(float q, float cost) {
  EnergyValue e;
  e.mjPerKg = q;
  e.btuPerLb = StoreSingle(double(q) * 1000.0f / 2.3258739f);
  // Built on the stored Btu/lb, so that value must be set first: 17316 × 0.55556 gives 9620.
  e.kcalPerKg = StoreSingle(double(e.btuPerLb) * 0.55556f);
  // $/tonne over MJ/kg is already $/GJ, both sides being scaled by 1000: 85 / 40.274 = 2.111.
  e.dollarsPerGj = StoreSingle(Divide(cost, q));
  e.dollarsPerMBtu = StoreSingle(Divide(double(cost) / 2.2046f * 1000.0f, e.btuPerLb));
  e.dollarsPerMKcal = StoreSingle(Divide(cost, e.kcalPerKg) * 1000.0f);
  return e;
}

FuelEnergy EnergyOf(const FuelInspection& f) {
  return {ValueOfEnergy(GrossSpecificEnergy(f), f.cost),
          ValueOfEnergy(NetSpecificEnergy(f), f.cost)};
}

// The first three tests are strict against both rivals, so a tie for the lowest falls through to
// the pairs: 2, 2, 3 gives Fuels1And2Equal, but 3, 3, 2 gives Fuel3Lowest.
Verdict CompareCosts(const std::array<float, 3>& c) {
  if (c[0] < c[1] && c[0] < c[2]) return Verdict::Fuel1Lowest;
  if (c[1] < c[0] && c[1] < c[2]) return Verdict::Fuel2Lowest;
  if (c[2] < c[0] && c[2] < c[1]) return Verdict::Fuel3Lowest;
  if (c[0] == c[1] && c[0] < c[2]) return Verdict::Fuels1And2Equal;
  if (c[0] == c[2] && c[0] < c[1]) return Verdict::Fuels1And3Equal;
  if (c[1] == c[2] && c[1] < c[0]) return Verdict::Fuels2And3Equal;
  return Verdict::AllEqual;
}

bool AmongLowest(Verdict v, int i) {
  switch (v) {
    case Verdict::Fuel1Lowest: return i == 0;
    case Verdict::Fuel2Lowest: return i == 1;
    case Verdict::Fuel3Lowest: return i == 2;
    case Verdict::Fuels1And2Equal: return i != 2;
    case Verdict::Fuels1And3Equal: return i != 1;
    case Verdict::Fuels2And3Equal: return i != 0;
    case Verdict::AllEqual: return true;
  }
  return true;
}

float LowestCost(Verdict v, const std::array<float, 3>& c) {
  for (int i = 0; i < 3; ++i) {
    // Each verdict has at least one lowest fuel, so the loop returns; tied costs are equal, so the
    // first will do.
    if (AmongLowest(v, i)) return c[std::size_t(i)];
  }
  return c[0];
}

float DiscountToMatch(float cost, float lowest, float netMjPerKg) {
  float d = StoreSingle(double(cost) - double(lowest) * netMjPerKg);
  return d < 0.01f ? 0.0f : d;
}

}  // namespace fuelcalc

// Specific energy of fuels by the ISO 8217 annex formulas, the cost of that
// energy, and the comparison of three fuels by their net cost: which is (or
// are) the lowest, and the discount per tonne that would make each dearer one
// match it. Single precision: every result is stored back as single; a zero
// energy divides by zero ("Division by zero"), a result beyond the single
// range is "Overflow".
#pragma once

#include <array>

namespace fuelcalc {

// One fuel's inspection data and price.
struct FuelInspection {
  float density = 0;  // at 15 °C, kg/l
  float sulfur = 0;   // mass %
  float water = 0;    // volume %
  float ash = 0;      // mass %
  float cost = 0;     // $ per tonne
};

// An energy in three units and what it costs in each.
struct EnergyValue {
  float mjPerKg = 0;
  float btuPerLb = 0;
  float kcalPerKg = 0;
  float dollarsPerGj = 0;
  float dollarsPerMBtu = 0;
  float dollarsPerMKcal = 0;  // $ per million kcal
};

struct FuelEnergy {
  EnergyValue gross;
  EnergyValue net;
};

// Gross and net specific energy in MJ/kg.
float GrossSpecificEnergy(const FuelInspection& f);
float NetSpecificEnergy(const FuelInspection& f);
// The energy q in MJ/kg in all units, with its cost for a price per tonne.
EnergyValue ValueOfEnergy(float q, float cost);
FuelEnergy EnergyOf(const FuelInspection& f);

// Which fuels have the lowest net cost, in the order the rules are tested.
enum class Verdict {
  Fuel1Lowest,
  Fuel2Lowest,
  Fuel3Lowest,
  Fuels1And2Equal,
  Fuels1And3Equal,
  Fuels2And3Equal,
  AllEqual,
};

// The first rule that holds on the net $/GJ values (exact comparisons); any
// three finite costs meet one of them, all equal being the last.
Verdict CompareCosts(const std::array<float, 3>& netCostPerGj);
// Whether fuel i (0 to 2) is among the lowest of the verdict.
bool AmongLowest(Verdict v, int i);
// The lowest net $/GJ: that of the first lowest fuel.
float LowestCost(Verdict v, const std::array<float, 3>& netCostPerGj);
// The discount per tonne at which a fuel costs `lowest` per GJ, cost - lowest ×
// Qnet; 0 when it comes out below 0.01 (also when negative).
float DiscountToMatch(float cost, float lowest, float netMjPerKg);

}  // namespace fuelcalc

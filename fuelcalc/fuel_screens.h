// The hub program's fuel screens besides volume correction: preheating,
// ignition quality, specific energy and price conversion.
#pragma once

namespace fuelcalc {

// Preheat temperature for an injection viscosity, or the viscosity at a
// preheat temperature, chosen from an action menu.
void FuelPreheating();
// CCAI, CII and CNp from viscosity, temperature and density.
void IgnitionQuality();
// Specific energy and energy cost of three fuels, with a print of the results.
void SpecificEnergy();
// A fuel price between a volume or long-ton unit and the metric tonne.
void PriceConversion();

}  // namespace fuelcalc

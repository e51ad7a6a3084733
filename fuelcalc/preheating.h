// Fuel preheating by the Walther relation log10(log10(v + 0.7)) = a - 3.55 ×
// log10(T in kelvin), anchored at the viscosity at 50 °C (323 K): the
// temperature that gives a wanted injection viscosity, and the viscosity at a
// given preheat temperature. Single precision throughout: every named step is
// stored back as single; a logarithm of zero or less or a result beyond the
// single range is a failure ("Illegal function call", "Overflow").
#pragma once

namespace fuelcalc {

// The temperature in °C that brings a fuel of `v50` cSt at 50 °C to `target` cSt.
float PreheatTemperature(float v50, float target);

// The viscosity in cSt of a fuel of `v50` cSt at 50 °C, heated to `preheat` °C.
float InjectionViscosity(float v50, float preheat);

}  // namespace fuelcalc

// The three volume-correction screens of the hub program's menu.
#pragma once

namespace fuelcalc {

// Litres at 15 °C from density at 15 °C, temperature and gross volume.
void Table54B();
// Barrels at 60 °F from API gravity, temperature and gross volume.
void Table6B();
// Barrels at 60 °F from relative density 60/60 °F, temperature and gross volume.
void Table24B();

}  // namespace fuelcalc

// The two-component viscosity blending screens of the hub program's menu.
#pragma once

namespace fuelcalc {

// The action menu with component entry, data check, target entry and the
// blend results; the values entered last as long as the call.
void ViscosityBlending();

}  // namespace fuelcalc

// The calculation screens' windows: a framed window with its title and footer
// at position 2 of the frame lines and the left shadow, leaving the print
// colours 7 on 0.
#pragma once

#include "screenkit/window_box.h"

namespace fuelcalc {

void CalcWindowBox(screenkit::WindowSpec& w);

}  // namespace fuelcalc

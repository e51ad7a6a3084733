// The parts of the blending screens: the windows, the component and target
// entries and the results. One visit's values live in its BlendData.
#pragma once

#include <string>
#include <string_view>

#include "fuelcalc/blending.h"
#include "screenkit/window_box.h"

namespace fuelcalc {

// Clears the screen in black on light grey, draws a black-on-cyan window of
// style 4 with its shadow, title and footer (none when empty) and leaves the
// print colours black on cyan.
void BlendWindow(screenkit::WindowSpec& w, int left, int top, int right, int bottom,
                 const std::string& title, const std::string& footer);
// ╞═══╡ across the 41 columns of a window from column 20 to 60.
void BlendSeparator(int row);
// A second's pause that a key ends early; the key stays typed.
void BlendPause();

// The flux screen, then the resid screen; Esc in the flux viscosity gives up
// (the values accepted so far stay), Esc in the resid viscosity starts over.
void ComponentEntry(BlendData& d);
// The target viscosity and density; false on Esc in the viscosity field.
bool TargetEntry(BlendData& d);
// The blend of the entered values and the prompt under it: true on Enter,
// false on Esc.
bool BlendResults(BlendData& d);

}  // namespace fuelcalc

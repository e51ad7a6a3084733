// The measurement conversions program: a menu of 75 units; the unit picked
// opens its conversion screen, and Esc in the menu ends the program.
#pragma once

#include <string>

namespace zelconv {

// One run with its command tail ("/B" forces the monochrome colours); gives
// the exit status.
int ZelConvMain(const std::string& tail);

}  // namespace zelconv

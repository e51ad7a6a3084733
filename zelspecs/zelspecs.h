// The fuel specifications program: a menu of 48 fuel grades and, for the
// grade picked, its sheet of limits until any key brings the menu back.
#pragma once

#include <string>

namespace zelspecs {

// One run of the program with its command tail; gives the exit status.
int ZelSpecsMain(const std::string& tail);

}  // namespace zelspecs

// Number conversion of typed text: the longest leading numeric text, with blanks, tabs and line
// ends skipped wherever they stand, read in the C locale whatever the process locale is.
#pragma once

#include <string_view>

namespace runtime {

// Optional sign, digits, decimal point, exponent (E, e, D or d, optional sign).
// Text without digits gives 0. Overflow beyond the double range; values too
// small for it give 0.
double ParseNumber(std::string_view text);

// ParseNumber rounded to single precision: Overflow beyond the single range.
float ParseSingle(std::string_view text);

}  // namespace runtime

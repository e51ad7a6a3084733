// Display masks: one number printed through a fixed picture such as "###.#",
// "##,###.##" or "$$#.##".
#pragma once

#include <string>
#include <string_view>

namespace runtime {

// "#" is a digit position, "." the decimal point, a "," left of the point asks
// for thousands separators and counts as a digit position, "$$" is a floating
// dollar sign taking two positions; other characters stand as they are. The
// value is rounded half away from zero to the mask's decimals and padded with
// leading blanks; a negative value takes a position for its "-". A value too
// wide for the field is printed after a "%". A mask without a digit field is
// an Illegal function call; a value that is not finite is Overflow.
std::string FormatMask(std::string_view mask, double value);

}  // namespace runtime

// The text of a number printed without a display mask: sign character ("-" or
// a blank), the significant digits in fixed form without a zero before the
// point (".5") or in exponent form ("1.234568E+07"), and one trailing blank.
#pragma once

#include <string>

namespace runtime {

// Single precision: at most 7 significant digits, exponent letter "E".
std::string PlainNumberText(float x);

// Double precision: at most 16 significant digits, exponent letter "D".
std::string PlainNumberTextDouble(double x);

}  // namespace runtime

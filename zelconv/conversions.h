// The value of a conversion screen's result line for an entered value: the
// line's factor times the value, or its temperature formula. Factors, formula
// constants and the value are singles; the arithmetic is done in double,
// left to right as the formula is written, and the result stored back as a
// single (Overflow beyond the single range).
#pragma once

#include "zelconv/conversion_table.h"

namespace zelconv {

float EquivalentValue(const UnitEquivalent& line, float value);

}  // namespace zelconv

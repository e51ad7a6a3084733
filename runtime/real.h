// Real arithmetic of the calculation screens. Values are held as float; an
// expression between held values is computed in double and stored back through
// StoreSingle. Every helper here either returns a finite number or raises the
// failure that stops the statement, so NaN and infinity never escape.
#pragma once

#include <cstdint>

namespace runtime {

// Rounds x to single precision. Overflow when the rounded value is beyond the
// single range (about 3.4028235E+38) or x is not a number; tiny values become 0
// or a denormal without a failure.
float StoreSingle(double x);

// Checks a value kept in double precision: Overflow when it is not finite.
double StoreDouble(double x);

// Nearest integer, a half to the even neighbour; Overflow outside the type.
int16_t ToInt16(double x);
int32_t ToInt32(double x);

// Largest integer not above x.
double Floor(double x);
int32_t FloorInt32(double x);  // Overflow outside the 32-bit range

// x with its fraction dropped (towards zero).
double Fix(double x);

// Natural logarithm; Illegal function call for x <= 0.
double Log(double x);
// e to the power x; Overflow when the result is too big.
double Exp(double x);
// Square root; Illegal function call for x < 0.
double Sqrt(double x);
// base to the power exponent: 0 to a negative power is Division by zero, an
// undefined result (negative base, fractional exponent) Illegal function call,
// a result too big Overflow.
double Power(double base, double exponent);
// a / b: Division by zero for b = 0, Overflow when the quotient is too big.
double Divide(double a, double b);

}  // namespace runtime

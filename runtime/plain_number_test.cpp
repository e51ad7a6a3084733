/*
 * Compares printed numbers with their exact text, sign column and trailing blank included, for
 * singles at 7 digits and doubles at 16. The tables put values on both sides of the switch between
 * fixed and exponent form and on rounding halves; the last test covers values that have no text at
 * all.
 */
#include "runtime/plain_number.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/failure.h"

namespace runtime {
namespace {

// Fixed form needs at most 7 digits before the point and 7 places after it. So 1E-07 stays fixed,
// while 1.5E-07 would need 8 places and 1E+07 has 8 digits before the point; both take the
// exponent form.
TEST(PlainNumberText, SingleUsesSevenDigitsFixedOrExponentForm) {
  struct Case {
    float x;
    const char* expected;
  };
  const Case cases[] = {
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {1.0f, " 1 "},
      {-1.0f, "-1 "},
      {0.5f, " .5 "},
      {100.0f, " 100 "},
      {12.5f, " 12.5 "},
      {274.15f, " 274.15 "},
      {-17.222222f, "-17.22222 "},
      {1234567.0f, " 1234567 "},
      {1e7f, " 1E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      {0.0000001f, " .0000001 "},
      {0.00000015f, " 1.5E-07 "},
      {0.00000001f, " 1E-08 "},
      {1.0f / 3.0f, " .3333333 "},
      {2.0f / 3.0f, " .6666667 "},
      {0.01234567f, " 1.234567E-02 "},
      {-0.0001f, "-.0001 "},
      {0.0001f, " .0001 "},         // 0.0000999999997...: seven nines carry to one place higher
      {1234566.5f, " 1234567 "},    // exactly a half on the 8th digit: up
      {0.12345675f, " .1234567 "},  // the single lies just below the half
      {3.937e-09f, " 3.937E-09 "},
      {3.785412e-03f, " 3.785412E-03 "},
      {1e10f, " 1E+10 "},
      {-3.4028235e38f, "-3.402823E+38 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlainNumberText(c.x), c.expected) << c.x;
  }
}

// The same rule with a limit of 16: 1e15 has 16 digits before the point and stays fixed, 1e16 has
// 17. The widened 180.1f shows the single's own error, which 16 digits bring to light.
TEST(PlainNumberText, DoubleUsesSixteenDigitsAndLetterD) {
  struct Case {
    double x;
    const char* expected;
  };
  const Case cases[] = {
      {0.0, " 0 "},
      {-0.0, " 0 "},
      {180.0, " 180 "},
      {static_cast<double>(180.1f), " 180.1000061035156 "},
      {0.1, " .1 "},
      {-2.5, "-2.5 "},
      {1.0 / 3.0, " .3333333333333333 "},
      {2.0 / 3.0, " .6666666666666666 "},  // 0.66666666666666662966...
      {1e15, " 1000000000000000 "},
      {1e16, " 1D+16 "},
      {1e-16, " .0000000000000001 "},
      {1.5e-17, " 1.5D-17 "},
      {1.25e100, " 1.25D+100 "},
      {0x1p50 + 0.5, " 1125899906842625 "},  // 1125899906842624.5: a half goes up
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlainNumberTextDouble(c.x), c.expected) << c.x;
  }
}

TEST(PlainNumberText, NonFiniteIsOverflow) {
  // The cast to float below keeps infinity infinite and NaN a NaN, so both functions meet the same
  // two values.
  for (double x :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    try {
      PlainNumberTextDouble(x);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::Overflow);
    }
    try {
      PlainNumberText(static_cast<float>(x));
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::Overflow);
    }
  }
}

}  // namespace
}  // namespace runtime

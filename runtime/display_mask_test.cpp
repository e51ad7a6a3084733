/*
 * Pins the text FormatMask produces, one table of mask, value and expected result for each aspect:
 * padding, rounding, signs, separators, literals and overflow. The expected strings include their
 * blanks, since padding is part of the result. The last test covers the inputs that must fail
 * instead of giving text.
 */
#include "runtime/display_mask.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/failure.h"

namespace runtime {
namespace {

struct Case {
  const char* mask;
  double value;
  const char* expected;
};

// The mask is quoted in the message so that its blanks show, and a failed row does not stop the
// rows after it.
void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(FormatMask(c.mask, c.value), c.expected) << '"' << c.mask << "\" " << c.value;
  }
}

// Leading blanks in a mask are literal text, not positions: "  ##" with 7 gives those two blanks,
// then one of padding.
TEST(FormatMask, PadsDigitsAndRoundsToTheMasksDecimals) {
  ExpectAll({
      {"##.#", 0, " 0.0"},
      {"#.####", 0, "0.0000"},
      {"###.#", 116.5, "116.5"},
      {"###.#", 11, " 11.0"},
      {"####.#", 991, " 991.0"},
      {"####.#", 1074.8, "1074.8"},
      {"#.####", 0.9785, "0.9785"},
      {"#.####", 1.00004, "1.0000"},
      {"#.###", 6.356312, "6.356"},
      {"#.#####", 0.15755, "0.15755"},
      {"##.###", 42.562, "42.562"},
      {"###.##", 45, " 45.00"},
      {"#####", 18299.4, "18299"},
      {"###", 852, "852"},
      {"  ##", 33, "  33"},
      {"  ##", 7, "   7"},
      {"##########.##", 5, "         5.00"},
      {"##########.##", 9999999999.99, "9999999999.99"},
  });
}

// Rounding works on 16 significant decimal digits. For 0.00005 no digit is kept, but the first
// dropped one is 5, so the carry creates the 1 of "0.0001".
TEST(FormatMask, RoundsHalfAwayFromZeroOnTheDecimalValue) {
  ExpectAll({
      {"#.##", 0.125, "0.13"},
      {"##.#", 0.25, " 0.3"},
      {"#####", 2.5, "    3"},
      {"#####", 10166.5, "10167"},
      {"####.#", -3.25, "  -3.3"},
      {"#.####", 0.00005, "0.0001"},
      // The double nearest 1.005 lies just below it; its 16-digit value is 1.005.
      {"#.##", 1.005, "1.01"},
      {"##.#", 9.96, "10.0"},
  });
}

// The zero before the point gives way to the sign: "#.##" has one position, which the "-" takes,
// while "##.##" has room for both.
TEST(FormatMask, NegativeTakesAPositionAndZeroNeedsOne) {
  ExpectAll({
      {"#.##", 0.5, "0.50"},
      {".##", 0.5, ".50"},
      {"#.##", -0.5, "-.50"},
      {"##.##", -0.5, "-0.50"},
      {"#.####", -0.9785, "-.9785"},
      {"###.#", -17.25, "-17.3"},
      {"#####", 0.4, "    0"},
      {"###.", 0.2, "  0."},
  });
}

// "##,###" makes six positions: "1,467" takes five and gets one blank, "-1,234" fills all six.
TEST(FormatMask, CommasGroupThousandsAndCountAsPositions) {
  ExpectAll({
      {"##,###.##", 1467.75, " 1,467.75"},
      {"##,###.##", 231.24, "   231.24"},
      {"##,###.##", 12345.678, "12,345.68"},
      {"##,###.##", -1234.5, "-1,234.50"},
      {"##,###.##", 0.5, "     0.50"},
      {"##,###,###.#", 244625.3, "   244,625.3"},
      {"##,###,###.#", 1234567.89, " 1,234,567.9"},
      {"##,###,###.#", 0.04, "         0.0"},
  });
}

// A single "$" is literal, so the padding follows it ("$ 9.00"); "$$" belongs to the field and
// floats next to the digits (" $5.50").
TEST(FormatMask, DollarSignsAndLiterals) {
  ExpectAll({
      {"$$#.##", 0, " $0.00"},
      {"$$#.##", 5.5, " $5.50"},
      {"$$#.##", 12.34, "$12.34"},
      {"$$#.##", -5, "-$5.00"},
      {"$##.##", 15, "$15.00"},
      {"$##.##", 9, "$ 9.00"},
      {"$###.## ", 95.34, "$ 95.34 "},
      {"$#.### ", 0.35, "$0.350 "},
      {"###########.## *", 8, "          8.00 *"},
  });
}

// The width is judged after rounding: 999.96 becomes 1000.0 and no longer fits "###.#". The "%"
// goes before the number, after any literal text, as in "$%1234.50 ".
TEST(FormatMask, TooWideIsPrintedInFullAfterAPercentSign) {
  ExpectAll({
      {"##.#", 250, "%250.0"},
      {"###.#", 999.96, "%1000.0"},
      {".##", 0.999, "%1.00"},
      {".##", -0.5, "%-.50"},
      {"#.####", -1.5, "%-1.5000"},
      {"##,###.##", 123456.7, "%123,456.70"},
      {"$$#.##", 123.4, "%$123.40"},
      {"$###.## ", 1234.5, "$%1234.50 "},
      {"#####", 1234567, "%1234567"},
      // Four characters more than the four of the mask still print in full.
      {"##.#", 123456.7, "%123456.7"},
  });
}

// "##.#" is four wide, so a number of up to eight characters prints in full; "1234567.8" has nine.
// With 9.96e10 the two kept digits round up to 100, so one digit is dropped and the exponent rises
// to 11.
TEST(FormatMask, FarTooWideTurnsToExponentForm) {
  ExpectAll({
      {"##.#", 1234567.8, "%1.2E+06"},
      {"##.#", 1e10, "%1.0E+10"},
      {"##.#", -1e10, "%-1.0E+10"},
      {"##.#", 9.96e10, "%1.0E+11"},
      {"##.#", 1e100, "%1.0E+100"},
      {"#.####", 123456.7, "%1.2346E+05"},
      {"###.#", 1.5e9, "%15.0E+08"},
      {"#####", 1e10, "%1000E+07"},
  });
}

// ADD_FAILURE catches a call that returns instead of throwing.
TEST(FormatMask, RejectsMasksWithoutAFieldAndNonFiniteValues) {
  try {
    FormatMask("abc", 1);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::IllegalFunctionCall);
  }
  try {
    FormatMask("##.#", std::numeric_limits<double>::quiet_NaN());
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::Overflow);
  }
}

}  // namespace
}  // namespace runtime

/*
 * Checks the conversion of text to double and to single against literals, the limits of the types
 * and the C library's strtod. Values are compared exactly, because a correctly rounded conversion
 * gives the very double the literal does. Where a failure is expected, ADD_FAILURE stands right
 * after the call, so it is reached only when nothing was thrown.
 */
#include "runtime/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "runtime/failure.h"

namespace runtime {
namespace {

// Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2. An
// exponent letter without digits counts as exponent 0 ("1e-x" is 1), and only one sign is taken,
// so "--5" has no digit where one is needed and gives 0.
TEST(ParseNumber, TakesTheLongestLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"12.5abc", 12.5},
      {"", 0},
      {"  -3.5e2", -350},
      {"1D2", 100},
      {"1d-2", 0.01},
      {"2e+3", 2000},
      {"E", 0},
      {"+", 0},
      {".", 0},
      {"-", 0},
      {"-.5", -0.5},
      {"1e", 1},
      {"1e+", 1},
      {"1e-x", 1},
      {"1.2.3", 1.2},
      {"12,5", 12},
      {"--5", 0},
      {"+-5", 0},
      {"1e2e3", 100},
      {"00012.500", 12.5},
      {"0.1", 0.1},
      {"1.00000000", 1},
      {"abc12", 0},
      {"1.5E-3", 0.0015},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ParseNumber, SkipsBlanksTabsAndLineEndsAnywhere) {
  EXPECT_EQ(ParseNumber("1 2.5"), 12.5);
  EXPECT_EQ(ParseNumber("\t- 1\r\n2 . 5 e 1"), -125);
  EXPECT_EQ(ParseNumber("  1 E - 2  x"), 0.01);
  // The length 3 keeps the NUL inside the string, and the split literal keeps "\0" and "2" from
  // being read as one octal escape.
  EXPECT_EQ(ParseNumber(std::string("1\0"
                                    "2",
                                    3)),
            1);  // other control characters end it
}

// EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign bit is tested by itself.
TEST(ParseNumber, ZeroIsNeverNegative) {
  EXPECT_FALSE(std::signbit(ParseNumber("-0")));
  EXPECT_FALSE(std::signbit(ParseNumber("-0.000e5")));
  EXPECT_FALSE(std::signbit(ParseNumber("-")));
}

TEST(ParseNumber, OverflowsBeyondDoubleRangeAndUnderflowsToZero) {
  EXPECT_EQ(ParseNumber("1E39"), 1e39);
  EXPECT_EQ(ParseNumber("1.7976931348623157E308"), std::numeric_limits<double>::max());
  EXPECT_EQ(ParseNumber("1E-400"), 0.0);
  // With no significant digit the result is 0 before the exponent is looked at.
  EXPECT_EQ(ParseNumber("0E999999999999999999"), 0.0);
  EXPECT_EQ(ParseNumber("4.9406564584124654E-324"), std::numeric_limits<double>::denorm_min());
  // "0.01E311" is 1E309: its magnitude of 310 passes the early limit of 400, and from_chars
  // reports the overflow.
  for (const char* text : {"1E309", "-1E309", "1E99999999999999999999", "0.01E311"}) {
    try {
      ParseNumber(text);
      ADD_FAILURE() << text << " gave no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::Overflow) << text;
    }
  }
}

TEST(ParseNumber, AnyLengthOfDigitsConvertsRight) {
  // Compared with the C library's conversion of the same text.
  std::string ones = "1." + std::string(100001, '1');
  std::string moreOnes = "1." + std::string(200000, '1');
  std::string longInteger = std::string(300, '9') + "." + std::string(5000, '9');
  // The 1 is the 200001st digit after the point, so the exponent 200000 brings the value back to
  // 1E-1.
  std::string farPoint = "0." + std::string(200000, '0') + "1E200000";
  // Halfway between two doubles but for a last digit far beyond the others.
  std::string halfway = "9007199254740993." + std::string(2000, '0') + "1";
  for (const std::string& text : {ones, moreOnes, longInteger, farPoint, halfway})
    EXPECT_EQ(ParseNumber(text), std::strtod(text.c_str(), nullptr)) << text.substr(0, 20);
  EXPECT_EQ(ParseNumber(farPoint), 0.1);
  // 9007199254740993 is 2^53 + 1, midway between two doubles; without the last 1 the tie would go
  // to the even one, 9007199254740992.
  EXPECT_EQ(ParseNumber(halfway), 9007199254740994.0);
  try {
    ParseNumber(std::string(400, '9') + "." + std::string(1000, '9'));
    ADD_FAILURE() << "400 digits before the point gave no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::Overflow);
  }
}

// 3.4028235E38 lies less than half a unit above the largest float and is kept as that float, while
// 3.4028236E38 lies beyond the half. "1E309" already fails in ParseNumber, "1E39" only in
// StoreSingle.
TEST(ParseSingle, RoundsToSingleAndOverflowsBeyondIt) {
  EXPECT_EQ(ParseSingle("0.1"), 0.1f);
  EXPECT_EQ(ParseSingle("-3.5e2"), -350.0f);
  EXPECT_EQ(ParseSingle("3.4028235E38"), std::numeric_limits<float>::max());
  EXPECT_EQ(ParseSingle("1E-50"), 0.0f);
  for (const char* text : {"1E39", "-1E39", "3.4028236E38", "1E309"}) {
    try {
      ParseSingle(text);
      ADD_FAILURE() << text << " gave no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::Overflow) << text;
    }
  }
}

}  // namespace
}  // namespace runtime

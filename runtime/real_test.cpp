/*
 * Checks rounding, range limits and failure kinds of the checked arithmetic. Inputs sit right at
 * the borders where a result changes: ties, the last value that fits a type and the first that
 * does not. Results are compared exactly except for Log and Exp, which are allowed a few units in
 * the last place, and every expected failure goes through ExpectFailure.
 */
#include "runtime/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "runtime/failure.h"

namespace runtime {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kFloatMax = std::numeric_limits<float>::max();

// Takes the call as a function so that it runs inside the try block. A missing or wrong failure is
// recorded without stopping the test, so the remaining values of a loop are still tried; an
// exception of another type passes through.
void ExpectFailure(FailureKind kind, const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << "no failure, expected " << FailureText(kind);
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), kind) << failure.what();
  }
}

TEST(StoreSingle, RoundsToNearestSingle) {
  EXPECT_EQ(StoreSingle(0.1), 0.1f);
  EXPECT_EQ(StoreSingle(-1234.5678), -1234.5678f);
  EXPECT_EQ(StoreSingle(1.0 + 0x1p-24), 1.0f);  // a tie goes to the even mantissa
  EXPECT_EQ(StoreSingle(1e-50), 0.0f);          // underflow is silent
  // Below the smallest normal single, about 1.18E-38, but still held as a denormal.
  EXPECT_EQ(StoreSingle(1e-40), static_cast<float>(1e-40));
}

TEST(StoreSingle, OverflowsBeyondSingleRange) {
  // Values that round to the largest single are kept; from half an ulp above it on, Overflow.
  EXPECT_EQ(StoreSingle(kFloatMax), kFloatMax);
  EXPECT_EQ(StoreSingle(3.4028235e38), kFloatMax);
  // The largest single is 2^128 - 2^104, and overflow starts half a unit above it, at 2^128 -
  // 2^103. Taking off 2^80 stays just under that border, and a double still tells the two apart,
  // its spacing there being 2^75.
  EXPECT_EQ(StoreSingle(-(0x1p128 - 0x1p103 - 0x1p80)), -kFloatMax);
  for (double x :
       {0x1p128 - 0x1p103, -(0x1p128 - 0x1p103), 3.4028236e38, 1e39, 1e300, kInf, -kInf, kNaN}) {
    ExpectFailure(FailureKind::Overflow, [x] { StoreSingle(x); });
  }
}

TEST(StoreDouble, RejectsNonFinite) {
  EXPECT_EQ(StoreDouble(1e300), 1e300);
  ExpectFailure(FailureKind::Overflow, [] { StoreDouble(kInf); });
  ExpectFailure(FailureKind::Overflow, [] { StoreDouble(kNaN); });
}

// For -2.5 the floor is -3 and the difference exactly 0.5; -3 is odd, so one is added and -2
// results.
TEST(ToInteger, RoundsHalfToEven) {
  struct Case {
    double x;
    int expected;
  };
  for (auto [x, expected] : {Case{0.5, 0},
                             {1.5, 2},
                             {2.5, 2},
                             {3.5, 4},
                             {-0.5, 0},
                             {-1.5, -2},
                             {-2.5, -2},
                             {2.4999999, 2},
                             {2.5000001, 3},
                             {-2.6, -3},
                             {7.0, 7}}) {
    EXPECT_EQ(ToInt16(x), expected) << x;
    EXPECT_EQ(ToInt32(x), expected) << x;
  }
}

TEST(ToInteger, OverflowsOutsideItsType) {
  // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 goes to the
  // even 32768 and overflows.
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_EQ(ToInt16(-32768.5), -32768);  // the even neighbour is still in range
  EXPECT_EQ(ToInt32(2147483647.4), 2147483647);
  // Written as a subtraction because 2147483648 does not fit in an int.
  EXPECT_EQ(ToInt32(-2147483648.5), -2147483647 - 1);
  for (double x : {32767.5, -32768.6, 1e10, kNaN, kInf}) {
    ExpectFailure(FailureKind::Overflow, [x] { ToInt16(x); });
  }
  for (double x : {2147483647.5, -2147483648.6, 1e10, -1e300, kNaN}) {
    ExpectFailure(FailureKind::Overflow, [x] { ToInt32(x); });
  }
}

TEST(FloorAndFix, GoDownAndTowardsZero) {
  EXPECT_EQ(Floor(2.7), 2.0);
  EXPECT_EQ(Floor(-2.2), -3.0);
  EXPECT_EQ(Floor(-3.0), -3.0);
  EXPECT_EQ(Floor(1e20), 1e20);
  EXPECT_EQ(FloorInt32(-0.5), -1);
  // The fraction is gone before the range check, so anything below 2147483648 passes.
  EXPECT_EQ(FloorInt32(2147483647.9), 2147483647);
  EXPECT_EQ(FloorInt32(-2147483648.0), -2147483647 - 1);
  EXPECT_EQ(Fix(2.7), 2.0);
  EXPECT_EQ(Fix(-2.7), -2.0);
  ExpectFailure(FailureKind::Overflow, [] { FloorInt32(2147483648.0); });
  // Goes down to -2147483649 and overflows, although ToInt32 rounds the same value to -2147483648
  // and accepts it.
  ExpectFailure(FailureKind::Overflow, [] { FloorInt32(-2147483648.5); });
  ExpectFailure(FailureKind::Overflow, [] { Floor(kNaN); });
  ExpectFailure(FailureKind::Overflow, [] { Fix(kInf); });
}

TEST(CheckedFunctions, ComputeInRange) {
  EXPECT_DOUBLE_EQ(Log(std::exp(2.0)), 2.0);
  EXPECT_DOUBLE_EQ(Exp(1.0), std::exp(1.0));
  // A result too small for a double becomes 0, which is finite and no failure.
  EXPECT_EQ(Exp(-1000.0), 0.0);
  EXPECT_EQ(Sqrt(2.25), 1.5);
  EXPECT_EQ(Sqrt(0.0), 0.0);
  // A negative base is accepted when the exponent is whole; -8 to the power 0.5 below has no real
  // result.
  EXPECT_EQ(Power(-2.0, 3.0), -8.0);
  EXPECT_EQ(Power(0.0, 0.0), 1.0);
  EXPECT_EQ(Power(4.0, -0.5), 0.5);
  EXPECT_EQ(Divide(7.0, -2.0), -3.5);
}

TEST(CheckedFunctions, FailLikeTheRunTime) {
  struct Case {
    const char* what;
    std::function<void()> call;
    FailureKind kind;
  };
  // The order of the checks decides the kind. A zero divisor is caught before dividing, so 0 / 0
  // is no undefined result, and 0 ^ -1 is caught before std::pow could give an infinity that would
  // count as Overflow.
  const Case cases[] = {
      {"log 0", [] { Log(0.0); }, FailureKind::IllegalFunctionCall},
      {"log -1", [] { Log(-1.0); }, FailureKind::IllegalFunctionCall},
      {"exp 710", [] { Exp(710.0); }, FailureKind::Overflow},
      {"sqrt -1", [] { Sqrt(-1.0); }, FailureKind::IllegalFunctionCall},
      {"-8 ^ 0.5", [] { Power(-8.0, 0.5); }, FailureKind::IllegalFunctionCall},
      {"0 ^ -1", [] { Power(0.0, -1.0); }, FailureKind::DivisionByZero},
      {"10 ^ 400", [] { Power(10.0, 400.0); }, FailureKind::Overflow},
      {"1 / 0", [] { Divide(1.0, 0.0); }, FailureKind::DivisionByZero},
      {"0 / 0", [] { Divide(0.0, 0.0); }, FailureKind::DivisionByZero},
      {"1e300 / 1e-300", [] { Divide(1e300, 1e-300); }, FailureKind::Overflow},
  };
  for (const Case& c : cases) {
    // Adds the case's name to the messages, since the call itself cannot be printed.
    SCOPED_TRACE(c.what);
    ExpectFailure(c.kind, c.call);
  }
}

}  // namespace
}  // namespace runtime

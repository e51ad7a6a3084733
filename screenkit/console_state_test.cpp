#include <gtest/gtest.h>

#include "screenkit/console.h"
#include "screenkit/console_test_bench.h"

namespace screenkit {
namespace {

using testing::Bench;

TEST(ConsoleScope, EachRunHasAStateOfItsOwn) {
  ConsoleState* outside = &Console();
  EXPECT_EQ(&Console(), outside);  // the process-wide state without a scope
  {
    Bench bench;  // VGA, with a scope of its own
    EXPECT_NE(&Console(), outside);
    ASSERT_EQ(DetectAdapter(), 7);
    {
      // A child run on the same PC starts from zero and detects afresh.
      ConsoleScope child;
      EXPECT_EQ(Console().adapterCode, 0);
      EXPECT_EQ(Console().videoSegment, 0);
      bench.memory().SetBda(platform::bda::kCrtcPort, 0xB4);
      EXPECT_EQ(DetectAdapter(), 6);
      Console().ioErrorCode = 5;
    }
    EXPECT_EQ(Console().adapterCode, 7);
    EXPECT_EQ(Console().videoSegment, 0xB800);
    EXPECT_EQ(Console().ioErrorCode, 0);
  }
  EXPECT_EQ(&Console(), outside);
}

TEST(DosVersion, FiveHundredAndClearsTheErrorCode) {
  Bench bench;
  Console().ioErrorCode = 83;
  EXPECT_EQ(DosVersion(), 500);
  EXPECT_EQ(Console().ioErrorCode, 0);
}

TEST(Helpers, MinIntAndFastLen) {
  struct Case {
    int16_t a, b, min;
  };
  const Case cases[] = {{-3, 2, -3}, {4, 4, 4}, {2, -3, -3}, {-32768, 32767, -32768}};
  for (Case c : cases) EXPECT_EQ(MinInt(c.a, c.b), c.min) << c.a << "," << c.b;
  std::string s = "Zelva";
  EXPECT_EQ(FastLen(s), 5);
  s.clear();
  EXPECT_EQ(FastLen(s), 0);
}

TEST(Helpers, LastNonEmpty) {
  std::vector<std::string> a = {"zero", "A", "", "C", "", ""};
  struct Case {
    int index;
    int16_t n, result;
  };
  const Case cases[] = {
      {5, 5, 3},             // the example: A, empty, C, empty, empty
      {2, 2, 1}, {0, 0, 0},  // N = 0
      {9, 9, 3},             // elements past the array count as empty
      {4, 3, 2},             // element 4 stands for element 3: elements 2 to 4 are numbered 1 to 3
  };
  for (Case c : cases) EXPECT_EQ(LastNonEmpty(a, c.index, c.n), c.result) << c.index << "," << c.n;
  std::vector<std::string> onlyZero = {"zero", "", ""};
  int16_t n = 2;
  EXPECT_EQ(LastNonEmpty(onlyZero, 2, n), 0);  // element 0 is not examined
}

}  // namespace
}  // namespace screenkit

/*
 * Runs the string helpers on small inputs with results worked out by hand. The filter test sends
 * one byte string through both filters and, as a copy, through the second alone. The rotation test
 * carries `spare` from one downward rotation into the next, so its steps depend on their order.
 */
#include "zelview/string_helpers.h"

#include <gtest/gtest.h>

namespace zelview {
namespace {

TEST(StringHelpers, CountMatches) {
  struct Case {
    std::string text, pattern;
    int count;
  };
  // Cases are copied because CountMatches takes non-const references, which the list's const
  // elements cannot bind to.
  for (Case c : {Case{"aXbXc", "X", 2}, Case{"aaaa", "aa", 2}, Case{"aaa", "aa", 1},
                 Case{"abc", "?", 3}, Case{"abcab", "a?", 2}, Case{"abc", "", 0}, Case{"", "a", 0},
                 Case{"ab", "abc", 0}, Case{"a?b", "?", 3}}) {
    EXPECT_EQ(CountMatches(c.text, c.pattern), c.count) << c.text << " / " << c.pattern;
  }
}

TEST(StringHelpers, FiltersForPlainText) {
  std::string s("A\x01\t\x1F \xC1\xFF", 7);
  std::string copy = s, none, dot = ".x";
  StripHighBits(s);
  EXPECT_EQ(s, std::string("A\x01\t\x1F \x41\x7F", 7));
  ReplaceControlChars(s, none);
  EXPECT_EQ(s, "A    A\x7F");
  // The copy still has its high bits, so C1h and FFh must come through unchanged.
  ReplaceControlChars(copy, dot);
  EXPECT_EQ(copy, std::string("A... \xC1\xFF", 7));
}

TEST(StringHelpers, Rotations) {
  std::vector<std::string> a{"1", "2", "3"};
  int16_t two = 2, zero = 0;
  RotateStringsUp(a, 0, two);
  EXPECT_EQ(a, (std::vector<std::string>{"2", "3", "1"}));
  RotateStringsUp(a, 0, zero);
  EXPECT_EQ(a, (std::vector<std::string>{"2", "3", "1"}));

  std::vector<std::string> b{"1", "2", "3"};
  std::string spare = "S";
  RotateStringsDown(b, 0, spare, two);
  EXPECT_EQ(b, (std::vector<std::string>{"S", "1", "2"}));
  EXPECT_EQ(spare, "3");
  // From an element other than the first, as the viewer's rows 1 to 17 are used.
  std::vector<std::string> c{"-", "1", "2", "3", "4"};
  int16_t three = 3;
  // `spare` still holds the "3" pushed out above, which is why "3" enters at c[1].
  RotateStringsDown(c, 1, spare, three);
  EXPECT_EQ(c, (std::vector<std::string>{"-", "3", "1", "2", "3"}));
  EXPECT_EQ(spare, "4");
  // 2 + 3 is 5, one past the last index of the five strings.
  EXPECT_THROW(RotateStringsUp(c, 2, three), std::out_of_range);
}

}  // namespace
}  // namespace zelview

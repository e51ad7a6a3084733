#include "zelconv/conversions.h"

#include <gtest/gtest.h>

#include "runtime/failure.h"
#include "runtime/plain_number.h"

namespace zelconv {
namespace {

// Screen n's line i (1-based) for the entered value, as printed.
std::string Shown(int n, int i, float value) {
  return runtime::PlainNumberText(EquivalentValue(
      ConversionScreens()[std::size_t(n - 1)].equivalents[std::size_t(i - 1)], value));
}

// Expected texts from the documented examples, or worked out with the single
// nearest each constant and the exact product or quotient rounded to single.
TEST(EquivalentValue, FactorsAndFormulas) {
  struct Case {
    int screen, line;
    float value;
    const char* shown;
  };
  const Case cases[] = {
      {1, 1, 1, " 3.937E-09 "},
      {1, 2, 1, " .0001 "},
      {1, 3, 1, " 1E-08 "},
      {1, 4, 1, " 1E-10 "},
      {6, 1, 1, " 278.7163 "},
      {6, 2, 1, " 66.5702 "},
      {33, 1, 1, " 3.785412E-03 "},
      {12, 1, 1, " 1.315789E-02 "},
      // The single nearest 0.26417205 is 0.264172047...: six digits are left.
      {55, 4, 1, " .264172 "},
      {42, 3, 1, " 6.944444E-03 "},
      {43, 1, 1, " 1.638706E-05 "},
      {11, 1, -2, "-.0656168 "},
      // Celsius.
      {18, 1, 1, " 274.15 "},
      {18, 2, 1, " 33.8 "},
      {18, 3, 1, " 493.47 "},
      {18, 1, 0, " 273.15 "},
      {18, 2, 0, " 32 "},
      {18, 3, 0, " 491.67 "},
      {18, 2, -40, "-40 "},
      {18, 2, 100, " 212 "},
      // Fahrenheit.
      {19, 1, 1, " 255.9278 "},
      {19, 2, 1, "-17.22222 "},
      {19, 3, 1, " 460.67 "},
      {19, 2, -40, "-40 "},
      {19, 1, 0, " 255.3722 "},
      // Kelvin: Rankine is the plain factor 1.8; the singles 273.15 and 459.67 show at 300.
      {20, 1, 300, " 26.85001 "},
      {20, 2, 300, " 80.32997 "},
      {20, 3, 1, " 1.8 "},
      {20, 1, 1, "-272.15 "},
      // Rankine: 1 / 1.8 first, then times the value.
      {21, 3, 1.8f, " 1 "},
      {21, 3, 1000, " 555.5555 "},
      {21, 1, 1, "-272.5945 "},
      {21, 2, 1, "-458.67 "},
      {21, 1, 1.8f, "-272.15 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(c.screen, c.line, c.value), c.shown)
        << c.screen << "/" << c.line << " " << c.value;
  }
}

TEST(EquivalentValue, BeyondSingleIsOverflowTinyIsZero) {
  try {
    Shown(57, 1, 1e30f);  // 1E+10 angstrom to the metre
    ADD_FAILURE() << "no failure";
  } catch (const runtime::Failure& f) {
    EXPECT_EQ(f.kind(), runtime::FailureKind::Overflow);
  }
  EXPECT_EQ(Shown(1, 4, 1e-37f), " 0 ");  // 1E-47 is below the smallest denormal
  EXPECT_EQ(Shown(1, 4, -0.0f), " 0 ");
}

}  // namespace
}  // namespace zelconv

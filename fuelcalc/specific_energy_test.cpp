/*
 * Checks the energy and cost figures of the specific energy code against fixed numbers. EnergyOf
 * takes a fuel's five inputs and yields a gross and a net row, which Shown turns into one masked
 * string, so that a single comparison covers six figures. ValueOfEnergy is tried with no energy at
 * all. The cost comparison is followed in the order a caller uses it: CompareCosts gives a
 * verdict, and LowestCost and AmongLowest interpret that verdict. DiscountToMatch is checked on
 * its own.
 */
#include "fuelcalc/specific_energy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display_mask.h"
#include "runtime/failure.h"

namespace fuelcalc {
namespace {

// One energy row as the results screen masks it.
std::string Shown(const EnergyValue& e) {
  using runtime::FormatMask;
  // The masks pad on the left, so 9620 in a five-place mask brings its own blank and appears after
  // two spaces in the expected text.
  return FormatMask("##.###", e.mjPerKg) + " " + FormatMask("#####", e.btuPerLb) + " " +
         FormatMask("#####", e.kcalPerKg) + " " + FormatMask("#.###", e.dollarsPerGj) + " " +
         FormatMask("#.###", e.dollarsPerMBtu) + " " + FormatMask("##.###", e.dollarsPerMKcal);
}

TEST(SpecificEnergy, TheDefaultFuel) {
  // The last input is the price: 85 / 42.562 gives the 1.997 $/GJ of the gross row, and 85 /
  // 40.274 the 2.111 of the net row.
  FuelEnergy e = EnergyOf({0.991f, 2.5f, 0.25f, 0.05f, 85.0f});
  EXPECT_EQ(Shown(e.gross), "42.562 18299 10166 1.997 2.107  8.361");
  EXPECT_EQ(Shown(e.net), "40.274 17316  9620 2.111 2.227  8.836");
}

TEST(SpecificEnergy, ZeroEnergyDividesByZero) {
  try {
    ValueOfEnergy(0, 85);
    // Reached only when nothing was thrown; without it a missing failure would let the test pass.
    ADD_FAILURE() << "no failure";
  } catch (const runtime::Failure& f) {
    EXPECT_EQ(f.kind(), runtime::FailureKind::DivisionByZero);
  }
  // 100 % ash: 0.01 held in single times 100 is just below 1, so k and the
  // energy are tiny but not zero; the costs stay finite.
  FuelEnergy ash = EnergyOf({0.991f, 0, 0, 100, 85});
  EXPECT_GT(ash.gross.mjPerKg, 0.0f);
  EXPECT_LT(ash.gross.mjPerKg, 1e-6f);
  EXPECT_TRUE(std::isfinite(ash.gross.dollarsPerMKcal));
}

TEST(SpecificEnergy, VerdictIsTheFirstRuleThatHolds) {
  struct Case {
    std::array<float, 3> c;
    Verdict v;
    float lowest;
    bool among[3];
  } cases[] = {
      {{1, 2, 3}, Verdict::Fuel1Lowest, 1, {true, false, false}},
      {{2, 1, 3}, Verdict::Fuel2Lowest, 1, {false, true, false}},
      {{3, 2, 1}, Verdict::Fuel3Lowest, 1, {false, false, true}},
      {{1, 1, 3}, Verdict::Fuels1And2Equal, 1, {true, true, false}},
      {{1, 3, 1}, Verdict::Fuels1And3Equal, 1, {true, false, true}},
      {{3, 1, 1}, Verdict::Fuels2And3Equal, 1, {false, true, true}},
      {{2, 2, 2}, Verdict::AllEqual, 2, {true, true, true}},
      // Exact comparison: one unit in the last place decides.
      {{2.111f, std::nextafter(2.111f, 3.0f), 2.111f},
       Verdict::Fuels1And3Equal,
       2.111f,
       {true, false, true}},
  };
  for (const Case& c : cases) {
    Verdict v = CompareCosts(c.c);
    EXPECT_EQ(v, c.v) << c.c[0] << " " << c.c[1] << " " << c.c[2];
    EXPECT_EQ(LowestCost(v, c.c), c.lowest);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(AmongLowest(v, i), c.among[i]) << i;
  }
}

TEST(SpecificEnergy, DiscountToMatchTheLowestCost) {
  // 100 $/t at 40 MJ/kg against 2 $/GJ: 100 - 80.
  EXPECT_FLOAT_EQ(DiscountToMatch(100, 2, 40), 20);
  // Singles near 80 lie about 0.000008 apart, so 80.02 is not held exactly and the difference
  // needs a tolerance.
  EXPECT_NEAR(DiscountToMatch(80.02f, 2, 40), 0.02f, 1e-5);
  EXPECT_EQ(DiscountToMatch(80.005f, 2, 40), 0.0f);  // below 0.01
  EXPECT_EQ(DiscountToMatch(70, 2, 40), 0.0f);       // negative
}

}  // namespace
}  // namespace fuelcalc

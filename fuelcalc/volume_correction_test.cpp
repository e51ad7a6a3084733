/*
 * Checks the three volume correction tables, from the rounding helpers and band lists up to the
 * full CorrectVolume calls, by comparing results with numbers worked out beforehand. Most tests
 * walk an array of cases set on or just beside a rounding point, a band bound or a range limit,
 * where a small change in arithmetic shows up. Stored singles are compared exactly, while tonnes
 * are compared as the text a display would show. StraightVcf gives the factor without staged
 * rounding, so that a case can prove that the stages change its result. The tests share only
 * constants and pure helpers, so they can run in any order.
 */
#include "fuelcalc/volume_correction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "runtime/failure.h"

namespace fuelcalc {
namespace {

// As a gross volume this overflows as soon as it is multiplied by a VCF above 1, yet still fits
// when the VCF is below 1.
constexpr float kMaxSingle = std::numeric_limits<float>::max();

// A value as a display mask with this many decimals shows it.
std::string Shown(double v, int decimals) {
  // The largest single has 39 digits before the point, which leaves room here for a sign and some
  // twenty decimals. Longer text would be cut at 63 characters, not written past the end.
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// The same equation without any staged rounding: α = K0/ρ² + K1/ρ kept in
// double, 0.8 in double, the exponential rounded once to 4 decimals.
double StraightVcf(const CoefficientBand& band, double rho, double dt) {
  // This is the staged formula multiplied out: (K0/ρ + K1)/ρ. It covers only bands with K0 and K1,
  // because in the transition band both are 0 and the factor would come out as 1.
  double alpha = double(band.k0) / (rho * rho) + double(band.k1) / rho;
  // nearbyint follows the current rounding mode, by default a half to the even neighbour, so the
  // only differences from the table's factor are the stages and the width of 0.8.
  return std::nearbyint(std::exp(-alpha * dt * (1 + 0.8 * alpha * dt)) * 1e4) / 1e4;
}

// 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to 12 and 38. At four
// decimals the 16-bit limits lie at 3.2767 and -3.2768: 3.2768 becomes 32768, which only the
// 32-bit version can hold.
TEST(RoundDecimals, HalvesGoToTheEvenNeighbourAndSixteenBitsOverflow) {
  EXPECT_EQ(RoundDecimals(0.125, 2), 0.12);
  EXPECT_EQ(RoundDecimals(0.375, 2), 0.38);
  EXPECT_EQ(RoundDecimals(-2.5, 0), -2.0);
  EXPECT_EQ(RoundDecimals16(3.2767, 4), 3.2767);
  EXPECT_EQ(RoundDecimals(3.2768, 4), 3.2768);
  EXPECT_THROW(RoundDecimals16(3.2768, 4), runtime::Failure);
  EXPECT_THROW(RoundDecimals16(-3.2769, 4), runtime::Failure);
  EXPECT_THROW(RoundDecimals(0.3, 10), runtime::Failure);  // 3e9 is beyond 32 bits
}

// The values sit on each bound and just beside it, because neighbouring bands share a bound and
// only the open flags decide who owns it. In Table 54B 787.5 belongs to band 3 and 839 to band 1,
// since band 2 is open at both ends.
TEST(CoefficientBand, TheFirstBandHoldingTheValue) {
  struct Case {
    const VolumeCorrection& table;
    float x;
    int band;  // 0: none
  } cases[] = {
      {kTable54B, 652.5f, 0},   {kTable54B, 653, 4},     {kTable54B, 770, 4},
      {kTable54B, 770.5f, 3},   {kTable54B, 787.5f, 3},  {kTable54B, 788, 2},
      {kTable54B, 838.5f, 2},   {kTable54B, 839, 1},     {kTable54B, 1075, 1},
      {kTable54B, 1075.5f, 0},  {kTable6B, -0.5f, 0},    {kTable6B, 0, 1},
      {kTable6B, 36.5f, 1},     {kTable6B, 37, 2},       {kTable6B, 48, 2},
      {kTable6B, 48.5f, 3},     {kTable6B, 52, 3},       {kTable6B, 52.5f, 4},
      {kTable6B, 85, 4},        {kTable6B, 85.5f, 0},    {kTable24B, 652.85f, 4},
      {kTable24B, 770.99f, 4},  {kTable24B, 771, 3},     {kTable24B, 788.5f, 3},
      {kTable24B, 788.51f, 2},  {kTable24B, 839.99f, 2}, {kTable24B, 840, 1},
      {kTable24B, 1075.99f, 1}, {kTable24B, 1076, 0},
  };
  for (const Case& c : cases) {
    // Band returns null outside the list, so the pointer is tested before its number is read, and
    // 0 stands for no band.
    const CoefficientBand* band = c.table.Band(c.x);
    EXPECT_EQ(band ? band->number : 0, c.band) << c.x;
  }
}

// The comparison is exact between singles, so a digit changed in one of these entries fails here
// even where the rounded results would hide it.
TEST(CoefficientBand, ConstantsAsTheTablesGiveThem) {
  EXPECT_EQ(kBands54B[2].a, -0.0033631f);  // five significant digits, as published
  EXPECT_EQ(kBands54B[2].b, 2680.3206f);
  EXPECT_EQ(kBands54B[0].k0, 186.9696f);
  EXPECT_EQ(kBands6B[2].a, -0.0018684f);
  EXPECT_EQ(kBands24B[3].k0, 192.4571f);
  EXPECT_EQ(kTable24B.firstStageDecimals, 9);
}

TEST(VolumeCorrection, AlphaIsRoundedInStages) {
  // K0/ρ rounded to n decimals, the two terms to 10: at 991.85 they add up to
  // 0.00068025000000000001 (straight 0.00068024999); at 881.95 the first
  // stage's n decides between 0.00079164990 and 0.00079165000000000001.
  struct Case {
    float rho;
    int n;
    float alpha;
  } cases[] = {{991.85f, 8, 0.0006803f}, {881.95f, 8, 0.0007916f}, {881.95f, 9, 0.0007917f}};
  // At 991.85 the two terms are 0.0001900549 and 0.0004901951. At 881.95 the first stage gives
  // 0.21199569 with 8 decimals and 0.211995694 with 9. Divided by ρ these fall on either side of a
  // tie, 0.0002403715 against 0.0002403716, and that last digit moves α from 0.0007916 to
  // 0.0007917.
  for (const Case& c : cases) {
    EXPECT_EQ(StagedAlpha(186.9696f, 0.4862f, c.rho, c.n), c.alpha) << c.rho << " " << c.n;
  }
  double rho = 991.85f;
  double straight = double(186.9696f) / (rho * rho) + double(0.4862f) / rho;
  EXPECT_EQ(Shown(straight, 7), "0.0006802");
}

TEST(VolumeCorrection, PointEightIsASingleConstant) {
  // Exponentials within 1e-10 of a rounding point: 0.92534999996 and
  // 0.91714949998 with 0.8 held as single (0.800000012); 0.8 in double would
  // push them over to 0.9254 and 0.9172.
  EXPECT_EQ(kTable54B.Vcf(0.0007893f, kTable54B.DeltaT(107.85f)), 0.9253f);
  // Here the sixth decimal decides, because Table 24B rounds twice: 0.91714949998 goes to 0.917149
  // and then 0.9171. Just past the tie it would go to 0.917150 and then 0.9172.
  EXPECT_EQ(kTable24B.Vcf(0.0007993f, kTable24B.DeltaT(161.6f)), 0.9171f);
  // The same two factors are reached from typed input, which also proves that 884 and 0.667 lead
  // to the α values used above.
  EXPECT_EQ(CorrectVolume54B(884, 107.85f, 1000).vcf, 0.9253f);
  EXPECT_EQ(CorrectVolume24B(0.667f, 161.6f, 1000).vcf, 0.9171f);
}

// ---- Table 54B

TEST(Table54B, TheDefaultsGiveTheKnownResults) {
  // Δt is 30 and α Δt is 0.02043, so the exponential is about 0.97945017, barely above the tie to
  // 0.9795. The net volume is 250000 × 0.9795 = 244875 litres, and 244.875 × 0.9899 gives the
  // 242.40 tonnes in air.
  Result54B r = CorrectVolume54B(991.0f, 45.00f, 250000.0f);
  // Stops the test here if the input is refused, since the remaining fields would then be 0 and
  // each check below would fail for the same reason.
  ASSERT_TRUE(r.inRange);
  EXPECT_EQ(r.density.rounded, 991.0f);
  EXPECT_EQ(r.temperature.rounded, 45.0f);
  EXPECT_EQ(r.band, 1);
  EXPECT_EQ(r.alpha, 0.000681f);
  EXPECT_EQ(r.vcf, 0.9795f);
  EXPECT_EQ(r.netVolume, 244875.0f);
  EXPECT_EQ(r.massPerVolume, 0.9899f);
  EXPECT_EQ(Shown(r.tonnesInVacuo, 2), "242.67");
  EXPECT_EQ(Shown(r.tonnesInAir, 2), "242.40");
}

// Two thresholds are at work. Below 2 the typed density is scaled too, so 0.9915 is 991.5 in both
// fields, while 10 stays 10 for the range test but rounds as 10000. The last row is 32767 half
// kilograms, the most a 16-bit integer holds.
TEST(Table54B, DensityRoundsToHalfKilogramWithQuarterPointsUp) {
  struct Case {
    float v, typed, rounded;
  } cases[] = {
      {991.24f, 991.24f, 991.0f},     {991.25f, 991.25f, 991.5f}, {991.74f, 991.74f, 991.5f},
      {991.75f, 991.75f, 992.0f},     {0.9915f, 991.5f, 991.5f},  // kg/l
      {1074.8f, 1074.8f, 1075.0f},    {10.0f, 10.0f, 10000.0f},   // as typed, rounded × 1000
      {16383.5f, 16383.5f, 16383.5f},
  };
  for (const Case& c : cases) {
    Density54B d = RoundDensity54B(c.v);
    EXPECT_TRUE(d.fits) << c.v;
    EXPECT_EQ(d.typed, c.typed) << c.v;
    EXPECT_EQ(d.rounded, c.rounded) << c.v;
  }
}

TEST(Table54B, TemperatureRoundsToFiveHundredthsWithHalvesUp) {
  struct Case {
    float t, rounded;
  } cases[] = {
      {45.02f, 45.00f},
      {45.03f, 45.05f},
      {-0.02f, 0.00f},
      {-0.03f, -0.05f},
      {45.025f, 45.05f},
      {150.02f, 150.0f},
      // Typed halves that single precision holds a little low: 1000 t + 25
      // stored as single lands on the multiple of 50, so they still go up.
      {10.025f, 10.05f},
      {2.975f, 3.00f},
  };
  for (const Case& c : cases) {
    Temperature t = RoundTemperature54B(c.t);
    EXPECT_TRUE(t.fits);
    EXPECT_EQ(t.typed, c.t);
    EXPECT_EQ(t.rounded, c.rounded) << c.t;
  }
  // Without the stored step the same formula goes down.
  EXPECT_EQ(std::floor((1000.0 * 10.025f + 25) / 50) * 5 / 100, 10.0);
  EXPECT_EQ(std::floor((1000.0 * 2.975f + 25) / 50) * 5 / 100, 2.95);
}

// The upper temperature limit rises with density: 95 at 653 and 778.5, 125 from 778.6 to 824, and
// 150 at 824.1. Testing the rounded density would break two rows: 778.6 would become 778.5 and
// lose its higher limit, and 1074.8 would become 1075, which is refused although band 1 holds it.
// A typed 2 is not below 2, so it counts as 2 kg/m3.
TEST(Table54B, RangeIsTestedOnTheTypedValues) {
  struct Case {
    float density, temperature;
    bool inRange;
  } cases[] = {
      {653, 95, true},       {653, 95.01f, false},  {652.9f, 45, false}, {653, -18, true},
      {653, -18.01f, false}, {778.5f, 96, false},   {778.6f, 96, true},  {778.6f, 125, true},
      {824, 125, true},      {824, 125.01f, false}, {824.1f, 150, true}, {991, 150, true},
      {991, 150.02f, false}, {1074.8f, 45, true},   {1075, 45, false},   {0.9915f, 45, true},
      {2, 45, false},        {500, 45, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CorrectVolume54B(c.density, c.temperature, 1000).inRange, c.inRange)
        << c.density << " at " << c.temperature;
  }
}

// In the transition band 787.5 gives 2680.3206 / 787.5² - 0.0033631, about 0.0043220 - 0.0033631 =
// 0.0009589. The last row lies below the base temperature, so Δt is -33 and the factor exceeds 1.
TEST(Table54B, ExpansionCoefficientAndCorrectionFactor) {
  struct Case {
    float density, temperature;
    int band;
    float alpha, vcf;
  } cases[] = {
      {653, 95, 4, 0.0014844f, 0.8781f},
      {778.6f, 96, 3, 0.00105941680f, 0.9124f},  // rounds to 778.5, the transition band
      {787.5f, 45, 3, 0.00095890835f, 0.9710f},  // A + B/ρ², not rounded to 7 decimals
      {788, 45, 2, 0.0009575f, 0.9710f},
      {1074.8f, 45, 1, 0.0006141f, 0.9815f},
      {991, -18, 1, 0.000681f, 1.0223f},
  };
  for (const Case& c : cases) {
    Result54B r = CorrectVolume54B(c.density, c.temperature, 1000);
    ASSERT_TRUE(r.inRange) << c.density;
    EXPECT_EQ(r.band, c.band) << c.density;
    EXPECT_EQ(r.alpha, c.alpha) << c.density;
    EXPECT_EQ(r.vcf, c.vcf) << c.density;
  }
  // Fails if the transition α is ever passed through the 7-decimal rounding that the other bands
  // use.
  EXPECT_NE(CorrectVolume54B(787.5f, 45, 1000).alpha, 0.0009589f);
}

// At 900 and 100 °C α is 0.0007710 in stages and 0.00077105 straight. With Δt = 85 the
// exponentials are about 0.9333539 and 0.9333496, on either side of the tie, so the factors are
// 0.9334 and 0.9333.
TEST(Table54B, StagedRoundingOfAlphaShowsInTheFactor) {
  struct Case {
    float density, temperature, vcf;
  } cases[] = {{900, 100, 0.9334f}, {800, 102, 0.9175f}};
  for (const Case& c : cases) {
    Result54B r = CorrectVolume54B(c.density, c.temperature, 1000);
    ASSERT_TRUE(r.inRange);
    EXPECT_EQ(r.vcf, c.vcf) << c.density;
    // The raw density and temperature can be used here because these inputs are already multiples
    // of the table's rounding steps.
    double straight = StraightVcf(*kTable54B.Band(c.density), c.density, c.temperature - 15.0);
    EXPECT_NE(Shown(straight, 4), Shown(c.vcf, 4)) << c.density;
  }
}

TEST(Table54B, ValuesTheTableCannotTakeGiveTheRangeMessage) {
  struct Case {
    std::optional<float> density, temperature, gross;
    bool densityFits, temperatureFits;
  } cases[] = {
      {16.39f, 45, 1000, false, true},         // × 1000 before a 16-bit rounding
      {100, 45, 1000, false, true},            //
      {16384, 45, 1000, false, true},          //
      {-16.4f, 45, 1000, false, true},         //
      {-1e38f, 45, 1000, false, true},         // × 1000 beyond single
      {1e30f, 45, 1000, false, true},          //
      {std::nullopt, 45, 1000, false, true},   // typed beyond single
      {991, 1e36f, 1000, true, false},         // 1000 t + 25 beyond single
      {991, -kMaxSingle, 1000, true, false},   //
      {991, std::nullopt, 1000, true, false},  //
      {991, 45, std::nullopt, true, true},     //
      {991, -18, kMaxSingle, true, true},      // VCF above 1: net volume beyond single
      {16.38f, 45, 1000, true, true},          // the rounding takes it; outside the table
  };
  for (const Case& c : cases) {
    Result54B r;
    // The record is declared outside the macro because the statement runs in a block of its own
    // and the checks below still need the result.
    EXPECT_NO_THROW(r = CorrectVolume54B(c.density, c.temperature, c.gross));
    EXPECT_FALSE(r.inRange);
    EXPECT_EQ(r.density.fits, c.densityFits) << c.density.value_or(0);
    EXPECT_EQ(r.temperature.fits, c.temperatureFits) << c.temperature.value_or(0);
    // This holds even in the net volume row, where a factor of 1.0223 can be formed before the
    // product overflows: a refused input must not leave partial results in the record.
    EXPECT_EQ(r.vcf, 0.0f);
  }
  // Below 1 the same gross volume still fits.
  Result54B big = CorrectVolume54B(991, 45, kMaxSingle);
  EXPECT_TRUE(big.inRange);
}

TEST(TypedNumber, BeyondTheSingleRangeIsNone) {
  EXPECT_EQ(TypedNumber("991.0"), 991.0f);
  EXPECT_EQ(TypedNumber(""), 0.0f);
  EXPECT_EQ(TypedNumber("3.4E38"), 3.4e38f);
  EXPECT_EQ(TypedNumber("1E39"), std::nullopt);
  EXPECT_EQ(TypedNumber("-1E+999"), std::nullopt);
  // An absent number can be passed straight on from the field; it ends as outside the range, with
  // no check needed in between.
  EXPECT_FALSE(CorrectVolume54B(TypedNumber("9E99"), 45, 1000).inRange);
}

// ---- Table 6B

TEST(Table6B, TheDefaultsGiveTheKnownResults) {
  // 11.20 rounds to 11.0, and 141.5 × 999.012 / 142.5 gives 992.00. With Δt = 56.5 the factor is
  // 0.9785, and 1467.75 barrels × 0.15755 is 231.24 tonnes.
  Result6B r = CorrectVolume6B(11.20f, 116.30f, 1500.00f);
  ASSERT_TRUE(r.inRange);
  EXPECT_EQ(r.gravity.api, 11.0f);
  EXPECT_EQ(r.temperature.rounded, 116.5f);
  EXPECT_EQ(r.gravity.rho60, 992.00f);
  EXPECT_EQ(r.band, 1);
  EXPECT_EQ(r.alpha, 0.0003778f);
  EXPECT_EQ(r.vcf, 0.9785f);
  EXPECT_EQ(r.netVolume, 1467.75f);
  EXPECT_EQ(r.massPerBarrel, 0.15755f);
  EXPECT_EQ(Shown(r.tonnesInAir, 2), "231.24");
}

TEST(Table6B, GravityAndTemperatureRoundToHalfWithHalvesUp) {
  struct Case {
    float x, rounded;
  } cases[] = {
      {11.25f, 11.5f}, {11.75f, 12.0f}, {11.2f, 11.0f},  {116.3f, 116.5f}, {-0.2f, 0.0f},
      {-0.3f, -0.5f},  {36.74f, 36.5f}, {36.75f, 37.0f}, {85.25f, 85.5f},  {-131.3f, -131.5f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToHalf(c.x), c.rounded) << c.x;
    EXPECT_EQ(RoundTemperature6B(c.x).rounded, c.rounded) << c.x;
  }
  // The fraction of -0.25000003 is 0.74999997, which single precision holds
  // as 0.75: the value goes up to 0, where the unstored fraction would give -0.5.
  float x = -0.25000003f;
  EXPECT_LT(x - std::floor(double(x)), 0.75);
  EXPECT_EQ(RoundToHalf(x), 0.0f);
  // The stored fraction matters to the user here: rounded to 0 the value is the lowest gravity of
  // the table, rounded to -0.5 it would be refused.
  EXPECT_TRUE(CorrectVolume6B(x, 60, 1000).inRange);
}

TEST(Table6B, DensityAt60FIsTheWaterRatioToHundredths) {
  // 141.5 × 999.012 / (API + 131.5) to 0.01 kg/m3, halves up, over the whole table.
  for (int half = 0; half <= 170; ++half) {
    double api = half / 2.0;
    // Kept as a whole number of hundredths, so the single division by 100 below gives the nearest
    // single to compare with.
    long hundredths = std::lround(std::floor(141.5 * 999.012 / (api + 131.5) * 100 + 0.5));
    Gravity6B g = RoundGravity6B(float(api));
    ASSERT_TRUE(g.fits);
    EXPECT_EQ(g.rho60, float(hundredths / 100.0)) << api;
  }
  EXPECT_EQ(RoundGravity6B(0.0f).rho60, 1074.98f);
  EXPECT_EQ(RoundGravity6B(85.0f).rho60, 652.93f);
}

// Gravity is rounded before both the band and the limit are chosen, so 36.75 moves to 37.0 and
// band 2, and 40.2 keeps the 300 °F limit of 40.0 where 40.5 has only 250. Refused rows expect
// band 0.
TEST(Table6B, BandsAndRangeFollowTheRoundedGravity) {
  struct Case {
    float api, temperature;
    bool inRange;
    int band;
  } cases[] = {
      {36.74f, 100, true, 1}, {36.75f, 100, true, 2}, {48.0f, 100, true, 2},
      {48.25f, 100, true, 3}, {52.25f, 100, true, 4}, {85, 200, true, 4},
      {85, 200.1f, false, 0}, {85.25f, 60, false, 0}, {-0.2f, 60, true, 1},
      {-0.3f, 60, false, 0},  {30, 300, true, 1},     {30, 300.2f, false, 0},
      {40, 300, true, 2},     {40.5f, 250, true, 2},  {40.5f, 250.1f, false, 0},
      {50, 250, true, 3},     {50.5f, 200, true, 3},  {50.5f, 200.1f, false, 0},
      {30, -0.1f, false, 0},  // used as 0.0 °F, but the typed value is tested
      {40.2f, 300, true, 2},  // used as 40.0
  };
  for (const Case& c : cases) {
    Result6B r = CorrectVolume6B(c.api, c.temperature, 1000);
    EXPECT_EQ(r.inRange, c.inRange) << c.api << " at " << c.temperature;
    EXPECT_EQ(r.band, c.band) << c.api << " at " << c.temperature;
  }
  Result6B transition = CorrectVolume6B(48.25f, 100, 1000);
  // 48.25 rounds to 48.5, which gives a density of 785.33 and α = 1489.067 / 785.33² - 0.0018684,
  // kept unrounded.
  EXPECT_EQ(transition.alpha, 0.000546003459f);
  EXPECT_EQ(transition.vcf, 0.9780f);
}

TEST(Table6B, StagedRoundingOfAlphaShowsInTheFactor) {
  Result6B r = CorrectVolume6B(11.2f, 118, 1000);
  ASSERT_TRUE(r.inRange);
  EXPECT_EQ(r.vcf, 0.9780f);
  // 992.0 and 58 are the rounded density and Δt of the call above, so only the rounding of α
  // differs: 0.0003778 against 0.00037783, with exponentials of about 0.9779502 and 0.9779483.
  EXPECT_EQ(Shown(StraightVcf(kBands6B[0], 992.0, 58), 4), "0.9779");
}

TEST(Table6B, ValuesTheTableCannotTakeGiveTheRangeMessage) {
  struct Case {
    std::optional<float> api, temperature, gross;
    bool gravityFits;
  } cases[] = {
      {-131.5f, 60, 1000, false},  // the density formula divides by zero
      {-131.3f, 60, 1000, false},  // rounds to -131.5
      {1e38f, 60, 1000, false},    // 10 × API beyond single
      {std::nullopt, 60, 1000, false},
      {-131.0f, 60, 1000, true},  // outside the table, but computable
      {11, 1e38f, 1000, true},
      {11, std::nullopt, 1000, true},
      {11, 0, kMaxSingle, true},  // VCF above 1: net volume beyond single
  };
  for (const Case& c : cases) {
    Result6B r;
    EXPECT_NO_THROW(r = CorrectVolume6B(c.api, c.temperature, c.gross));
    EXPECT_FALSE(r.inRange);
    EXPECT_EQ(r.gravity.fits, c.gravityFits) << c.api.value_or(0);
  }
  // The rounded gravity is still stored when the density cannot be formed, so fits has to be read
  // before the other fields are used.
  EXPECT_EQ(RoundGravity6B(-131.3f).api, -131.5f);
}

// ---- Table 24B

TEST(Table24B, TheDefaultsGiveTheKnownResults) {
  // 991.6 is above 100 and is divided by 1000, so both ways of typing must meet in the same
  // record. The relative density rounds to 0.9915 for ρ60 (0.9915 × 999.012 = 990.52), while S
  // keeps the typed 991.6.
  for (float typed : {0.9916f, 991.6f}) {
    Result24B r = CorrectVolume24B(typed, 116.00f, 1500.00f);
    ASSERT_TRUE(r.inRange);
    EXPECT_EQ(r.density.relative, 0.9916f);
    EXPECT_EQ(r.density.s, 991.6f);
    EXPECT_EQ(r.density.rho60, 990.52f);
    EXPECT_EQ(r.temperature.rounded, 116.0f);
    EXPECT_EQ(r.band, 1);
    EXPECT_EQ(r.alpha, 0.0003786f);
    EXPECT_EQ(r.vcf, 0.9787f);
    EXPECT_EQ(r.massPerBarrel, 0.15733f);
    EXPECT_EQ(Shown(r.tonnesInAir, 2), "230.97");
  }
}

// S and ρ60 differ by about 0.1 percent, so the band has to be looked up with ρ60. At 1.076 this
// also matters at the top: S is 1076, which band 1 leaves out, but ρ60 is 1074.94, which it holds.
TEST(Table24B, DensityAt60FFromTheRoundedRelativeDensity) {
  struct Case {
    float v, s, rho60;
    int band;
  } cases[] = {
      {0.6535f, 653.5f, 652.85f, 4},
      {0.8405f, 840.5f, 839.67f, 2},  // S above 840, ρ60 below it
      {0.78f, 780.0f, 779.23f, 3},
      {1.076f, 1076.0f, 1074.94f, 1},
      // 0.916 × 999.012 is 915.094992, but 999.012 held as single is
      // 999.01202: 915.09502, up to 915.10.
      {0.916f, 916.0f, 915.10f, 1},
      // 0.997 stored as single (0.99699998) before the product gives
      // 996.01495; the unstored quotient would give 996.01499 and 996.02.
      {0.997f, 997.0f, 996.01f, 1},
  };
  for (const Case& c : cases) {
    Result24B r = CorrectVolume24B(c.v, 100, 1000);
    ASSERT_TRUE(r.inRange) << c.v;
    EXPECT_EQ(r.density.s, c.s) << c.v;
    EXPECT_EQ(r.density.rho60, c.rho60) << c.v;
    EXPECT_EQ(r.band, c.band) << c.v;
  }
  // The same product in plain double gives 915.09, which proves that the 0.916 row depends on the
  // single-precision constant.
  EXPECT_EQ(Shown(std::floor(0.916 * 999.012 * 100 + 0.5) / 100, 2), "915.09");
}

// Equivalent to adding 0.005 and taking the nearest tenth: 116.046 becomes 1160.51 tenths and goes
// up. -3276.85 becomes -32768.45 and still fits as -32768, while 3276.75 becomes 32767.55, rounds
// to 32768 and does not.
TEST(Table24B, TemperatureToTenthsThroughSixteenBits) {
  struct Case {
    float t;
    bool fits;
    float rounded;
  } cases[] = {
      {116.04f, true, 116.0f},  {116.046f, true, 116.1f}, {-0.04f, true, 0.0f},
      {3276.7f, true, 3276.7f}, {3276.75f, false, 0},     {-3276.85f, true, -3276.8f},
      {-3276.9f, false, 0},     {1e30f, false, 0},
  };
  for (const Case& c : cases) {
    Temperature t = RoundTemperature24B(c.t);
    EXPECT_EQ(t.fits, c.fits) << c.t;
    // Without a fit there is no rounded value to rely on, so only the flag is checked.
    if (c.fits) {
      EXPECT_EQ(t.rounded, c.rounded) << c.t;
    }
  }
}

// Both ends of the density range are included, 653.5 and 1076. The temperature limit climbs from
// 200 through 250 to 300 as S grows, and the typed temperature counts, so -0.01 is refused
// although it rounds to 0.0.
TEST(Table24B, RangeOnSAndTheTypedTemperature) {
  struct Case {
    float v, temperature;
    bool inRange;
  } cases[] = {
      {0.6535f, 200, true},
      {0.6534f, 60, false},
      {0.6535f, 200.1f, false},
      {1.076f, 300, true},
      {1.0761f, 60, false},
      {1.076f, 300.01f, false},
      {0.9916f, -0.01f, false},
      {0.7795f, 200, true},
      {0.7795f, 200.5f, false},
      {0.78f, 250, true},
      {0.78f, 250.1f, false},
      {0.825f, 250, true},
      {0.825f, 250.5f, false},
      {0.8256f, 300, true},
      // Between the listed bands the higher of the two neighbouring limits applies.
      {0.7797f, 250, true},
      {0.7797f, 251, false},
      {0.8252f, 300, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CorrectVolume24B(c.v, c.temperature, 1000).inRange, c.inRange)
        << c.v << " at " << c.temperature;
  }
}

// The two stages can move the result either way. 0.99165035 rounded once is 0.9917, but cut to
// 0.991650 first it gives 0.9916; 0.97774994 rounded once is 0.9777, but 0.977750 gives 0.9778.
TEST(Table24B, TheFactorIsRoundedToSixDecimalsThenFour) {
  struct Case {
    float v, temperature, vcf;
    double exponential;  // the unrounded exponential of the case
  } cases[] = {
      // 1.009050 stored as single is 1.00905001: up, where rounding the
      // exponential once (and even the exact tie) gives 1.0090.
      {0.6535f, 49.0f, 1.0091f, 1.00904982},
      {0.9916f, 82.0f, 0.9916f, 0.99165035},
      {0.9916f, 118.4f, 0.9778f, 0.97774994},
  };
  for (const Case& c : cases) {
    Result24B r = CorrectVolume24B(c.v, c.temperature, 1000);
    ASSERT_TRUE(r.inRange) << c.v;
    EXPECT_EQ(r.vcf, c.vcf) << c.v << " at " << c.temperature;
    // Δt and α are taken from the record, so the exponential is the one the table itself rounded.
    double dt = double(r.temperature.rounded) - 60;
    double e = std::exp(-double(r.alpha) * dt * (1 + 0.8 * double(r.alpha) * dt));
    // Guards the case itself: if α or the rounded temperature changed, the exponential would move
    // off the tie and the row would no longer test the two stages.
    EXPECT_NEAR(e, c.exponential, 1e-8);
    EXPECT_NE(Shown(std::nearbyint(e * 1e4) / 1e4, 4), Shown(c.vcf, 4)) << c.v;
  }
}

// -1e38 is not above 100, so it is not divided first and its product with 1000 overflows. The
// largest single is divided first, so it fits and is refused only by the range. At 0 °F Δt is -60,
// which puts the factor above 1.
TEST(Table24B, ValuesTheTableCannotTakeGiveTheRangeMessage) {
  struct Case {
    std::optional<float> v, temperature, gross;
    bool densityFits, temperatureFits;
  } cases[] = {
      {0.9916f, 3276.75f, 1000, true, false},
      {0.9916f, -1e30f, 1000, true, false},
      {0.9916f, std::nullopt, 1000, true, false},
      {-1e38f, 116, 1000, false, true},  // × 1000 beyond single
      {std::nullopt, 116, 1000, false, true},
      {kMaxSingle, 116, 1000, true, true},
      {0.9916f, 0, kMaxSingle, true, true},  // VCF above 1: net volume beyond single
  };
  for (const Case& c : cases) {
    Result24B r;
    EXPECT_NO_THROW(r = CorrectVolume24B(c.v, c.temperature, c.gross));
    EXPECT_FALSE(r.inRange);
    EXPECT_EQ(r.density.fits, c.densityFits);
    EXPECT_EQ(r.temperature.fits, c.temperatureFits);
  }
}

}  // namespace
}  // namespace fuelcalc

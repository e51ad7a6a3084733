#include "fuelcalc/gravity_bands.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/failure.h"

namespace fuelcalc {
namespace {

// Barrels per tonne straight in double: 6.2923 barrels in a cubic metre, the
// density in vacuo turned into tonnes per cubic metre in air.
double StraightBarrels(double rho) { return 6.292298254771521 / (rho * 1.0001506 - 0.0012202); }

TEST(GravityBands, PriceFactorsOfADensity) {
  struct Case {
    float rho;
    double x;  // to 7 digits
    float xt, f, t;
    double gallonFactor;  // X × 42 truncated to 2 decimals
  } cases[] = {
      {0.9916f, 6.352462, 6.352f, 0.99895f, 0.9905f, 266.80},
      {0.991f, 6.356312, 6.356f, 0.99895f, 0.9899f, 266.96},    // 266.965 is not rounded up
      {0.5191f, 12.14828, 12.148f, 0.99775f, 0.5179f, 510.22},  // the air rows are closed
      {1.1f, 5.725760, 5.725f, 0.99905f, 1.0989f, 240.48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rho);
    Barrels b = BarrelsPerTonne(c.rho);
    EXPECT_NEAR(b.x, StraightBarrels(c.rho), 5e-7 * b.x);
    EXPECT_NEAR(b.x, c.x, 5e-7 * c.x);
    EXPECT_EQ(b.xt, c.xt);
    EXPECT_EQ(AirWeightFactor(c.rho), c.f);
    EXPECT_EQ(DensityInAir(c.rho), c.t);
    EXPECT_NEAR(ConvertPrice(2, 1, 1, b.x, b.xt, 0).factor, c.gallonFactor, 1e-4);
  }
}

TEST(GravityBands, DensityOfAGravity) {
  struct Case {
    bool api;  // API gravity, else specific gravity
    float gravity;
    double rho;
    double tolerance;
  } cases[] = {
      {true, 11.2f, 0.991004, 5e-7},
      {true, 10.0f, 141.36 / 141.5 + 0.000394, 1e-7},    // the second row starts at 10
      {true, 9.99f, 141.339 / 141.49 + 0.000544, 1e-7},  // below 10 the first row
      {true, -20.0f, 141.339 / 111.5 + 0.000544, 1e-7},
      {true, 57.0f, 141.216 / 188.5 + 0.001236, 1e-7},
      {true, 60.0f, 141.216 / 191.5 + 0.001236, 1e-7},  // beyond the table: the last row
      {false, 0.9916f, 0.991013, 5e-7},
      {false, 0.875f, 0.875 * 0.998761 + 0.000616, 1e-7},  // below the stored 0.8750001
      {false, 0.85f, 0.85 * 0.998761 + 0.000616, 1e-7},    // above the stored 0.8499999
      {false, 0.9f, 0.9 * 0.998881 + 0.000511, 1e-7},      // below the stored 0.9000001
      {false, 0.7f, 0.7 * 0.998342 + 0.000964, 1e-7},      // beyond the table: the first row
      {false, 1.1f, 1.1 * 0.998861 + 0.000544, 1e-7},      // beyond the table: the last row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gravity);
    float rho = c.api ? ApiToDensity15(c.gravity) : SgToDensity15(c.gravity);
    EXPECT_NEAR(rho, c.rho, c.tolerance);
  }
  EXPECT_EQ(BarrelsPerTonne(ApiToDensity15(11.2f)).xt, 6.356f);
  EXPECT_EQ(BarrelsPerTonne(SgToDensity15(0.9916f)).xt, 6.356f);
}

TEST(GravityBands, AirWeightRowsOutsideAndBetweenTheLimits) {
  struct Case {
    float rho, f;
  } cases[] = {
      {0.5f, 0.99775f},    {0.5192f, 0.99785f}, {0.78695f, 0.99855f},  // a gap: the row below
      {0.7869f, 0.99855f}, {0.787f, 0.99865f},  {0.4f, 0.99775f},      // beyond the table
      {0.0f, 0.99775f},    {1.2f, 0.99905f},
  };
  for (const Case& c : cases) EXPECT_EQ(AirWeightFactor(c.rho), c.f) << c.rho;
}

TEST(GravityBands, PricesBothWays) {
  Barrels b = BarrelsPerTonne(0.9916f);
  float t = DensityInAir(0.9916f);
  struct Case {
    int conversion, direction;
    float p;
    double price, factor;
  } cases[] = {
      {1, 1, 15.0f, 95.28, 6.352},
      {1, 2, 95.28f, 15.0, 1 / 6.352},
      {2, 1, 0.35f, 0.35 * 6.352462 * 42, 266.80},  // 93.38
      {2, 2, 93.38f, 93.38 / (6.352462 * 42), 23.809525 / 6.352462},
      {3, 1, 100.0f, 100 / 0.9905, 1 / 0.9905},
      {4, 2, 100.0f, 99.05, 0.9905},
      {5, 1, 20.0f, 20 / 0.9905, 1 / 0.9905},
      {5, 2, 20.0f, 19.81, 0.9905},
      {6, 1, 90.0f, 88.578, 0.9842},
      {6, 2, 90.0f, 91.44, 1.016},
      {3, 1, 0.0f, 0, 1 / 0.9905},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.conversion << "/" << c.direction);
    ConvertedPrice r = ConvertPrice(c.conversion, c.direction, c.p, b.x, b.xt, t);
    EXPECT_NEAR(r.price, c.price, 1e-6 * c.price + 1e-9);
    EXPECT_NEAR(r.factor, c.factor, 1e-6 * c.factor);
  }
  EXPECT_NEAR(ConvertPrice(2, 1, 0.35f, b.x, b.xt, t).price, 93.38, 0.005);
  // Conversion 6 takes no gravity at all.
  EXPECT_NEAR(ConvertPrice(6, 1, 90.0f, 0, 0, 0).price, 88.578, 1e-4);
  EXPECT_THROW(ConvertPrice(3, 1, 1.0f, 0, 0, 0), runtime::Failure);  // T = 0
  EXPECT_THROW(ConvertPrice(7, 1, 1.0f, b.x, b.xt, t), runtime::Failure);
}

TEST(GravityBands, GravitiesOfADensity) {
  struct Case {
    double rho;
    double api, sg;
  } cases[] = {
      // The estimate 141.5 / ρ − 131.5 picks the API row, ρ itself the SG row.
      {double(0.895f), 141.342 / (double(0.895f) - 0.000511) - 131.5,
       (double(0.895f) - 0.000511) / 0.998881},
      {double(0.996f), 141.36 / (double(0.996f) - 0.000394) - 131.5,
       (double(0.996f) - 0.000394) / 0.999011},
      {1.0, 141.36 / (1.0 - 0.000394) - 131.5, (1.0 - 0.000544) / 0.998861},  // estimate 10
      {1.05, 141.339 / (1.05 - 0.000544) - 131.5, (1.05 - 0.000544) / 0.998861},
      {double(0.875f), 141.325 / (double(0.875f) - 0.000616) - 131.5,
       (double(0.875f) - 0.000616) / 0.998761},
      // Beyond the tables: the estimate itself, the nearest SG row.
      {0.7, 141.5 / 0.7 - 131.5, (0.7 - 0.000964) / 0.998342},
      {0.001236, 141.5 / 0.001236 - 131.5, (0.001236 - 0.000964) / 0.998342},
      {1.2, 141.339 / (1.2 - 0.000544) - 131.5, (1.2 - 0.000544) / 0.998861},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rho);
    EXPECT_NEAR(DensityToApi(c.rho), c.api, 1e-4);  // the constants are single precision
    EXPECT_NEAR(DensityToSg(c.rho), c.sg, 1e-6);
  }
  // The data check's figures for the default components.
  EXPECT_NEAR(DensityToApi(0.895f), 26.5, 0.05);
  EXPECT_NEAR(DensityToSg(0.895f), 0.8955, 0.00005);
  EXPECT_NEAR(DensityToApi(0.996f), 10.5, 0.05);
  EXPECT_NEAR(DensityToSg(0.996f), 0.9966, 0.00005);
  EXPECT_THROW(DensityToApi(0), runtime::Failure);
}

}  // namespace
}  // namespace fuelcalc

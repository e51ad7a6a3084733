/*
 * Calls IgnitionQualityOf without a screen, comparing results as the display masks round them and
 * then trying inputs at the edge of the logarithms' range.
 */
#include "fuelcalc/ignition_quality.h"

#include <gtest/gtest.h>

#include "runtime/display_mask.h"
#include "runtime/failure.h"

namespace fuelcalc {
namespace {

TEST(IgnitionQuality, IndicesAsTheirMasksShowThem) {
  struct Case {
    float t, v, rho;
    const char *v50, *ccai, *cii, *cnp;
  } cases[] = {
      {50, 380, 0.991f, "380.0", " 852", "  33", "  37"},
      {80, 100, 0.975f, "555.8", " 833", "  38", "  44"},
  };
  for (const Case& c : cases) {
    IgnitionIndices r = IgnitionQualityOf(c.t, c.v, c.rho);
    EXPECT_EQ(runtime::FormatMask("###.#", r.v50), c.v50) << c.t;
    EXPECT_EQ(runtime::FormatMask("####", r.ccai), c.ccai) << c.t;
    EXPECT_EQ(runtime::FormatMask("  ##", r.cii), c.cii) << c.t;
    EXPECT_EQ(runtime::FormatMask("  ##", r.cnp), c.cnp) << c.t;
  }
}

TEST(IgnitionQuality, UndefinedLogarithmsFail) {
  // 0.3f + 0.7f is 1, whose logarithm is 0, and the logarithm of that fails.
  EXPECT_THROW(IgnitionQualityOf(50, 0.3f, 0.991f), runtime::Failure);
  // Here the kelvin ratio is 0; one degree warmer it is 1/323, still positive.
  EXPECT_THROW(IgnitionQualityOf(-273, 380, 0.991f), runtime::Failure);
  EXPECT_NO_THROW(IgnitionQualityOf(-272, 380, 0.991f));
}

}  // namespace
}  // namespace fuelcalc

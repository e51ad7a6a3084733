/*
 * Checks the blending calculations against displayed figures, against formulas worked out again in
 * the test, and against expected run-time failures. Components and WithTarget build a BlendData
 * from single-precision values, which is then read field by field or handed to Blend. Many figures
 * are compared as text through display masks, so both the rounding and the padding must match. The
 * failure cases are closures, because each has to start inside the try block that catches it.
 */
#include "fuelcalc/blending.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/display_mask.h"
#include "runtime/failure.h"

namespace fuelcalc {
namespace {

using runtime::FailureKind;
using runtime::FormatMask;

// The components as the entry screens take them, typed values in single precision.
BlendData Components(float fluxV40, float fluxDensity, float residV50, float residDensity) {
  BlendData d;
  SetFluxViscosity(d, fluxV40);
  SetFluxDensity(d, fluxDensity);
  SetResidViscosity(d, residV50);
  SetResidDensity(d, residDensity);
  return d;
}

BlendData Defaults() { return Components(6.5f, 0.895f, 450.0f, 0.996f); }

TEST(Blending, ComponentScalesOfTheDefaults) {
  BlendData d = Defaults();
  struct Case {
    const char* name;
    const char* mask;
    double value;
    const char* shown;
  } cases[] = {
      {"flux cSt 40", "##.#", d.FluxV40, " 6.5"},
      {"flux SSU", "##.#", d.FluxSsu, "48.9"},
      {"flux cSt 50", "##.#", d.FluxV50, " 4.9"},
      {"flux density", "#.####", d.FluxDensity, "0.8950"},
      {"flux API", "##.#", d.FluxApi, "26.5"},
      {"flux SG", "#.####", d.FluxSg, "0.8955"},
      {"resid cSt 50", "####.#", d.ResidV50, " 450.0"},
      {"resid SSF", "###.#", d.ResidSsf, "212.5"},
      {"resid cSt 80", "###.#", d.ResidV80, " 85.6"},
      {"resid cSt 100", "##.#", d.ResidV100, "38.4"},
      {"resid density", "#.####", d.ResidDensity, "0.9960"},
      {"resid API", "##.#", d.ResidApi, "10.5"},
      {"resid SG", "#.####", d.ResidSg, "0.9966"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMask(c.mask, c.value), c.shown) << c.name;

  // The straight relations: log10 log10 v shifted by 0.07015 between 40 °C
  // and 50 °C; the resid by the slope 3.55 against log10 of the kelvin ratio.
  EXPECT_NEAR(d.FluxV50, std::pow(10, std::pow(10, std::log10(std::log10(6.5)) - 0.07015)), 1e-5);
  // Worked for 80 °C: 450 + 0.7 gives l = 0.4239; the kelvin ratio 323/353 (50 and 80 °C plus 273)
  // adds 3.55 × -0.0386 = -0.1369; undoing both logarithms gives 86.34, and less 0.7 that is the
  // 85.6 shown above.
  double l = std::log10(std::log10(450.7));
  EXPECT_NEAR(d.ResidV80, std::pow(10, std::pow(10, l + 3.55 * std::log10(323.0 / 353))) - 0.7,
              1e-3);
  EXPECT_NEAR(d.ResidV100, std::pow(10, std::pow(10, l + 3.55 * std::log10(323.0 / 373))) - 0.7,
              1e-3);
  EXPECT_EQ(d.ResidV80, float(d.ResidV80));
}

TEST(Blending, FluxViscosityOfExactlyOneIsNudged) {
  BlendData d;
  // The logarithm of 1 is zero, which the second logarithm cannot take, so the accepted value has
  // to lie just above 1 for the 50 °C conversion to have a result.
  SetFluxViscosity(d, 1.0f);
  EXPECT_EQ(d.FluxV40, double(1.000001f));
  EXPECT_EQ(FormatMask("##.#", d.FluxV50), " 1.0");
  EXPECT_EQ(FormatMask("##.#", d.FluxSsu), "29.0");
  SetFluxViscosity(d, 1.5f);
  EXPECT_EQ(d.FluxV40, 1.5);
}

TEST(Blending, SampleDataSetsOnlyViscositiesAt50AndDensities) {
  BlendData d;
  LoadSampleData(d);
  EXPECT_EQ(d.FluxV50, 5.5);
  EXPECT_EQ(d.FluxDensity, double(0.88f));
  EXPECT_EQ(d.ResidV50, 550);
  EXPECT_EQ(d.ResidDensity, double(0.995f));
  EXPECT_EQ(d.FluxV40, 0);
  EXPECT_EQ(d.FluxSsu, 0);
  EXPECT_EQ(d.FluxApi, 0);
  EXPECT_EQ(d.ResidV80, 0);
  EXPECT_EQ(d.TargetV50, 0);
}

BlendData WithTarget(BlendData d, float v50, float density) {
  d.TargetV50 = v50;
  d.TargetDensity = density;
  return d;
}

BlendData Sample() {
  BlendData d;
  LoadSampleData(d);
  return d;
}

// With the defaults, a target of 180 gives a blend of 0.9819, under the limit of 0.991, so
// viscosity decides. Under a limit of 0.975 that blend would be too dense, so the share rises to
// 20.8 % and the viscosity falls to 119.8. A target of 3, thinner than the flux at 4.9, shows that
// the share is not capped at 100 %.
TEST(Blending, BlendCases) {
  struct Case {
    const char* name;
    BlendData d;
    BlendCase kind;
    const char* phi;  // × 100 through "###.#"
    const char* rhoB;
    const char* ccai;
    const char* v;  // "###.#"
  } cases[] = {
      {"defaults", WithTarget(Defaults(), 180, 0.991f), BlendCase::Viscosity, " 13.9", "0.9819",
       "851", "180.0"},
      {"sample", WithTarget(Sample(), 180, 0.991f), BlendCase::Viscosity, " 17.2", "0.9752", "844",
       "180.0"},
      {"target density 975", WithTarget(Defaults(), 180, 0.975f), BlendCase::Density, " 20.8",
       "0.9750", "849", "119.8"},
      {"500 and 1000", WithTarget(Defaults(), 500, 1.0f), BlendCase::ResidLimit, "  0.0", "0.9960",
       "855", "450.0"},
      // φ comes out negative, but the blend is denser than the target.
      {"500 and 991", WithTarget(Defaults(), 500, 0.991f), BlendCase::Density, "  5.0", "0.9910",
       "854", "320.6"},
      // Ir = It: φ = 0 without a division, then the density limit.
      {"target = resid", WithTarget(Defaults(), 450, 0.991f), BlendCase::Density, "  5.0", "0.9910",
       "854", "320.6"},
      {"target below the flux", WithTarget(Defaults(), 3, 0.991f), BlendCase::Viscosity, "119.8",
       "0.8750", "827", "  3.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlendResult b = Blend(c.d);
    EXPECT_EQ(b.kind, c.kind);
    // In the density case the share follows from the densities alone: (0.996 - 0.975) / (0.996 -
    // 0.895) = 0.2079, shown as " 20.8"; a limit of 0.991 gives 0.005 / 0.101 = 0.0495, shown as "
    // 5.0".
    EXPECT_EQ(FormatMask("###.#", b.phi * 100), c.phi);
    EXPECT_EQ(FormatMask("#.####", b.rhoB), c.rhoB);
    EXPECT_EQ(FormatMask("###", b.ccai), c.ccai);
    EXPECT_EQ(FormatMask("###.#", b.v), c.v);
    // In the default rounding mode nearbyint takes halves to even, as v1 must; std::round would
    // take them away from zero.
    EXPECT_EQ(b.v1, std::nearbyint(b.v * 10) / 10);
  }
  EXPECT_EQ(FormatMask("##.#", FluxV40Of(Sample().FluxV50)), " 7.4");
  EXPECT_EQ(FormatMask("##.#", FluxV40Of(Defaults().FluxV50)), " 6.5");
}

TEST(Blending, HeavyResidKeepsItsCcai) {
  // V × 10 beyond 16 bits is rounded in 32.
  BlendData d = WithTarget(Components(6.5f, 0.895f, 5000.0f, 0.996f), 6000, 1.0f);
  // 5000 × 10 = 50000 is more than a signed 16-bit integer holds (32767). The target of 6000 lies
  // beyond the resid and 1.0 above its density, so the blend is the resid alone, with a CCAI of
  // 996 - 81 - 80.1 = 834.9.
  BlendResult b = Blend(d);
  EXPECT_EQ(b.kind, BlendCase::ResidLimit);
  EXPECT_EQ(b.v1, 5000);
  EXPECT_NEAR(b.ccai, 996 - 81 - 141 * std::log10(std::log10(5000.85)), 1e-3);
}

TEST(Blending, FailuresTheTrapTakesOver) {
  auto fluxOf = [](float v) {
    return [v] {
      BlendData d;
      SetFluxViscosity(d, v);
    };
  };
  auto residOf = [](float v) {
    return [v] {
      BlendData d;
      SetResidViscosity(d, v);
    };
  };
  auto blendOf = [](BlendData d) { return [d] { Blend(d); }; };
  // The blend inputs below start from the defaults with targets 180 and 0.991, which blend
  // normally in BlendCases, and differ in one value, so that value accounts for the failure.
  BlendData noResid = WithTarget(Defaults(), 180, 0.991f);
  noResid.ResidV50 = 0;
  BlendData sameDensities = WithTarget(Components(6.5f, 0.996f, 450, 0.996f), 180, 0.991f);
  BlendData zeroResidDensity = WithTarget(Defaults(), 180, 0.991f);
  zeroResidDensity.ResidDensity = 0;
  // The illegal calls are logarithms without a value: the first logarithm of 0.99 is already
  // negative, and a resid of 0 leads to log10(0.6), also negative, so the second logarithm fails.
  struct Case {
    const char* name;
    std::function<void()> run;
    FailureKind kind;
  } cases[] = {
      {"flux below 1", fluxOf(0.99f), FailureKind::IllegalFunctionCall},
      {"flux 0", fluxOf(0), FailureKind::IllegalFunctionCall},
      {"resid 0.3", residOf(0.3f), FailureKind::IllegalFunctionCall},
      {"density 0",
       [] {
         BlendData d;
         SetFluxDensity(d, 0);
       },
       FailureKind::DivisionByZero},
      {"target 0.3", blendOf(WithTarget(Defaults(), 0.3f, 0.991f)),
       FailureKind::IllegalFunctionCall},
      {"resid never entered", blendOf(noResid), FailureKind::IllegalFunctionCall},
      {"resid density 0", blendOf(zeroResidDensity), FailureKind::DivisionByZero},
      {"equal densities", blendOf(sameDensities), FailureKind::DivisionByZero},
      {"target density 0", blendOf(WithTarget(Defaults(), 180, 0)), FailureKind::DivisionByZero},
      // k/r + 1 is zero for any components once the target density is; with
      // these two the arithmetic leaves a trace of 1e-16 behind.
      {"target density 0, 850 and 980",
       blendOf(WithTarget(Components(6.5f, 0.85f, 450, 0.98f), 180, 0)),
       FailureKind::DivisionByZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.run();
      // Reached only when nothing was thrown; the failure is non-fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "no failure";
    } catch (const runtime::Failure& f) {
      EXPECT_EQ(f.kind(), c.kind);
    }
  }
}

}  // namespace
}  // namespace fuelcalc

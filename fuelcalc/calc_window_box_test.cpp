/*
 * Draws one box on a headless machine and checks its frame, its shadow and the state left behind.
 */
#include "fuelcalc/calc_window_box.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "runtime/program.h"
#include "runtime/screen_text.h"

namespace fuelcalc {
namespace {

TEST(CalcWindowBoxTest, TitleAndFooterAtPositionTwoLeftShadowAndPrintColours) {
  platform::headless::HeadlessBackend backend;
  platform::Machine pc{backend};
  runtime::ProgramScope run{""};
  runtime::Color(7, 7);
  runtime::Cls();
  screenkit::WindowSpec w{25, 21, 55, 21, 15, 1, 4, 1, "Title", "Foot"};
  CalcWindowBox(w);
  // The spec gives the inner area, here only row 21 from column 25, so the frame lies one cell
  // outside it, on rows 20 and 22 from column 24.
  EXPECT_EQ(backend.Cut(20, 24, 32), "╒╡Title╞═");
  EXPECT_EQ(backend.Cut(22, 24, 31), "╘╡Foot╞═");
  EXPECT_EQ(backend.Attr(22, 22), 0x00);  // the shadow, to the lower left
  EXPECT_EQ(backend.Attr(21, 21), 0x77);
  EXPECT_EQ(w.shadow, 0);
  EXPECT_EQ(runtime::Program().foreground, 7);
  EXPECT_EQ(runtime::Program().background, 0);
}

}  // namespace
}  // namespace fuelcalc

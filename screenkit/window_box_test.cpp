/*
 * Draws windows, the backdrop and the key legend on a headless screen and reads characters and
 * attributes back from its cells; the screen configuration tests need no machine and compare plain
 * values. Each Screen test gets its own backend, machine and program scope, so nothing drawn in
 * one is seen by the next.
 */
#include "screenkit/window_box.h"

#include <gtest/gtest.h>

#include "platform/codepage437.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/program_bench.h"
#include "platform/machine.h"
#include "runtime/program.h"
#include "runtime/screen_text.h"
#include "screenkit/screen_config.h"
#include "screenkit/wallpaper.h"

namespace screenkit {
namespace {

using platform::headless::Repeat;

// The order of the members matters: the machine is built on the backend, the program scope comes
// after both, and they are torn down in reverse.
struct Screen : testing::Test {
  platform::headless::HeadlessBackend backend;
  platform::Machine pc{backend};
  runtime::ProgramScope run{""};
  std::string Cut(int row, int from, int to) { return backend.Cut(row, from, to); }
};

TEST_F(Screen, LeftShadowFallsToTheLowerLeft) {
  // Grey on grey gives attribute 77h, which tells untouched cells apart from the shadow's 00h.
  runtime::Color(7, 7);
  runtime::Cls();
  WindowSpec w{25, 21, 55, 21, 15, 1, 4, 1, "", ""};
  WindowBox(w, 2, 2, kLeftShadow);
  EXPECT_EQ(Cut(20, 24, 56), "╒" + Repeat("═", 31) + "╕");
  EXPECT_EQ(Cut(21, 24, 56), "│" + std::string(31, ' ') + "│");
  EXPECT_EQ(backend.Char(22, 24), 0xD4);
  EXPECT_EQ(backend.Char(22, 56), 0xBE);
  EXPECT_EQ(backend.Attr(21, 30), 0x1F);
  // The run starts at 25 - 3 = 22 and is 55 - 25 + 3 = 33 cells long, so it ends at 54; beside the
  // box only columns 22 and 23 show.
  for (int row : {21, 22})
    for (int col : {22, 23}) EXPECT_EQ(backend.Attr(row, col), 0x00) << row << "," << col;
  EXPECT_EQ(backend.Attr(23, 22), 0x00);
  EXPECT_EQ(backend.Attr(23, 54), 0x00);
  EXPECT_EQ(backend.Attr(23, 55), 0x77);
  EXPECT_EQ(backend.Attr(21, 21), 0x77);
  EXPECT_EQ(w.shadow, 0);
}

TEST_F(Screen, TitleAndFooterAreSetInOnlyWhenTheTitleFits) {
  struct Case {
    std::string title, footer;
    std::string top, bottom;  // positions 1 to 16 of the frame lines
  };
  // The last two titles sit on either side of the limit: 40 + 2 - 5 = 37 characters fit, 38 do
  // not. In the second and third cases the missing title also keeps the footer out.
  const Case cases[] = {
      {"Twelve chars", "Foot", "┌┤Twelve chars├─", "└┤Foot├─────────"},
      {"", "Foot", "┌───────────────", "└───────────────"},
      {std::string(38, 'T'), "Foot", "┌───────────────", "└───────────────"},
      {std::string(37, 'T'), "", "┌┤TTTTTTTTTTTTTT", "└───────────────"},
  };
  for (const Case& c : cases) {
    WindowSpec w{10, 5, 49, 6, 0, 7, 1, 0, c.title, c.footer};  // 40 wide
    WindowBox(w, 2, 2, kLeftShadow);
    EXPECT_EQ(Cut(4, 9, 24), c.top) << c.title;
    EXPECT_EQ(Cut(7, 9, 24), c.bottom) << c.title;
  }
}

TEST_F(Screen, BlockShadowFallsToTheLowerRight) {
  WindowSpec w{24, 4, 54, 4, 15, 4, 4, 1, "", ""};
  // The blocks start at 24 + 1 = 25 and run 54 - 24 + 3 = 33 cells to column 57, two past the
  // frame's right edge at 55.
  WindowBox(w, 3, 17, BlockShadow(1, 3));
  EXPECT_EQ(backend.Char(4, 56), 0xDB);
  EXPECT_EQ(backend.Attr(4, 57), 0x70);
  EXPECT_EQ(backend.Char(4, 58), 0x20);
  EXPECT_EQ(backend.Char(6, 25), 0xDB);
  EXPECT_EQ(backend.Char(6, 24), 0x20);
  EXPECT_EQ(backend.Char(3, 23), 0xD5);
  EXPECT_EQ(w.shadow, 1);
}

TEST_F(Screen, WallpaperAndKeyBar) {
  Wallpaper();
  EXPECT_EQ(backend.Row(1), "╔" + Repeat("═", 78) + "╗");
  EXPECT_EQ(Cut(2, 1, 16), "║ Zelva Marine Z");
  EXPECT_EQ(Cut(3, 1, 16), "║Zelva Marine Ze");
  EXPECT_EQ(Cut(24, 1, 16), "║ Zelva Marine Z");
  EXPECT_EQ(backend.Char(25, 80), 0xBC);
  EXPECT_EQ(backend.AttrRow(13), Repeat("70", 80));
  // The legend is eight characters long, so it covers columns 26 to 33 and column 34 keeps the
  // backdrop's 70h.
  KeyBar("\xB3 Exit \xB3", 26, 15, 4);
  EXPECT_EQ(Cut(25, 26, 33), "│ Exit │");
  EXPECT_EQ(backend.Attr(25, 26), 0x4F);
  EXPECT_EQ(backend.Attr(25, 34), 0x70);
}

TEST(ScreenConfigTest, ColourAndMonochromeSets) {
  struct Case {
    int16_t code;
    bool mono;
    int16_t frame, text, bar, cursorLine;
  };
  // Codes 4 and 10 lie between colour codes but take the monochrome set; code 3 appears twice to
  // show that mono overrides a colour adapter.
  const Case cases[] = {
      {3, false, 0x31, 0x30, 0x1F, 7},   {3, true, 0x70, 0x70, 0x0F, 7},
      {1, false, 0x70, 0x70, 0x0F, 12},  {2, false, 0x70, 0x70, 0x0F, 12},
      {4, false, 0x70, 0x70, 0x0F, 7},   {10, false, 0x70, 0x70, 0x0F, 12},
      {11, false, 0x31, 0x30, 0x1F, 12}, {5, false, 0x31, 0x30, 0x1F, 7},
      {6, false, 0x31, 0x30, 0x1F, 12},
  };
  for (const Case& c : cases) {
    ScreenConfig s = MakeScreenConfig(c.code, c.mono, SpareColours::Mixed);
    EXPECT_EQ(s.adapterCode, c.code);
    EXPECT_EQ(s.frameAttr, c.frame) << c.code;
    EXPECT_EQ(s.textAttr, c.text) << c.code;
    EXPECT_EQ(s.barAttr, c.bar) << c.code;
    EXPECT_EQ(s.cursorLine, c.cursorLine) << c.code;
  }
  ScreenConfig mixed = MakeScreenConfig(7, false, SpareColours::Mixed);
  ScreenConfig yellow = MakeScreenConfig(7, false, SpareColours::YellowOnBlue);
  EXPECT_EQ((std::array{mixed.spareAttr1, mixed.spareAttr2, mixed.spareAttr3, mixed.spareAttr4}),
            (std::array<int16_t, 4>{0x30, 0x34, 0x40, 0x0E}));
  EXPECT_EQ(
      (std::array{yellow.spareAttr1, yellow.spareAttr2, yellow.spareAttr3, yellow.spareAttr4}),
      (std::array<int16_t, 4>{0x30, 0x1E, 0x1E, 0x1E}));
  // The choice of spare colours has no effect in the monochrome set.
  ScreenConfig mono = MakeScreenConfig(1, false, SpareColours::YellowOnBlue);
  EXPECT_EQ((std::array{mono.spareAttr1, mono.spareAttr2, mono.spareAttr3, mono.spareAttr4}),
            (std::array<int16_t, 4>{0x70, 0x70, 0x50, 0x07}));
}

TEST(ScreenConfigTest, MonoSwitchAnywhereInTheTail) {
  EXPECT_TRUE(HasMonoSwitch("/B"));
  EXPECT_TRUE(HasMonoSwitch("  XX/BYY"));
  EXPECT_FALSE(HasMonoSwitch(" /A B"));
  EXPECT_FALSE(HasMonoSwitch(""));
}

}  // namespace
}  // namespace screenkit

/*
 * Draws the title banners over the wallpaper on a headless screen and reads cells back to check
 * frame corners, texts, colours and shadow extents. Each test starts from a freshly papered
 * screen, so a cell outside the box and its shadow still shows wallpaper. The Zel14 banner is not
 * covered here.
 */
#include "screenkit/title_banner.h"

#include <gtest/gtest.h>

#include "platform/codepage437.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "runtime/program.h"
#include "screenkit/console.h"
#include "screenkit/wallpaper.h"

namespace screenkit {
namespace {

struct Banner : testing::Test {
  // Members are built in this order and destroyed in reverse: the machine is constructed on the
  // backend, so the backend has to come first.
  platform::headless::HeadlessBackend backend;
  platform::Machine pc{backend};
  runtime::ProgramScope run{""};
  ConsoleScope console;
  void SetUp() override { Wallpaper(); }
  std::string Cut(int row, int from, int to) { return backend.Cut(row, from, to); }
  // Columns whose cells show the block shadow (a full block in 70h) on a row.
  std::pair<int, int> ShadowSpan(int row) {
    // The wallpaper is 70h as well, so it is the full block character that marks a shadow cell. A
    // row without shadow gives {0, 0}; a gap between the first and last hit goes unnoticed.
    int first = 0, last = 0;
    for (int c = 1; c <= 80; ++c)
      if (backend.Char(row, c) == 0xDB && backend.Attr(row, c) == 0x70) {
        if (!first) first = c;
        last = c;
      }
    return {first, last};
  }
};

TEST_F(Banner, Specifications) {
  SpecsBanner();
  EXPECT_EQ(backend.Char(3, 14), 0xD5);
  EXPECT_EQ(backend.Char(3, 66), 0xB8);
  EXPECT_EQ(Cut(4, 19, 60), " INTERNATIONAL MARINE FUEL SPECIFICATIONS ");
  EXPECT_EQ(Cut(5, 48, 63), "╡  August 1995 ╞");
  // The shadow run starts at 15 + 1 = 16 and is 65 - 15 + 2 = 52 cells wide, so it ends at 67. The
  // box covers it up to column 66 on row 4, while row 6 lies below the box and shows it whole.
  EXPECT_EQ(ShadowSpan(4), std::make_pair(67, 67));
  EXPECT_EQ(ShadowSpan(6), std::make_pair(16, 67));
  EXPECT_EQ(backend.Attr(4, 30), 0x4F);
}

TEST_F(Banner, Conversions) {
  ConvBanner();
  EXPECT_EQ(backend.Char(3, 23), 0xD5);
  EXPECT_EQ(backend.Char(5, 55), 0xBE);
  EXPECT_EQ(Cut(4, 28, 50), "MEASUREMENT CONVERSIONS");
  EXPECT_EQ(ShadowSpan(5), std::make_pair(56, 57));
  EXPECT_EQ(ShadowSpan(6), std::make_pair(25, 57));
}

TEST_F(Banner, SafetyData) {
  MsdsBanner();
  EXPECT_EQ(backend.Char(3, 11), 0xD5);
  EXPECT_EQ(backend.Char(3, 69), 0xB8);
  EXPECT_EQ(Cut(4, 18, 60), " ZELVA MARINE PRODUCT HEALTH & SAFETY DATA ");
  EXPECT_EQ(backend.Attr(4, 18), 0x2F);
  EXPECT_EQ(ShadowSpan(4), std::make_pair(70, 71));
  EXPECT_EQ(ShadowSpan(6), std::make_pair(14, 71));
  EXPECT_EQ(Cut(5, 45, 50), "══════");  // no date tag
}

}  // namespace
}  // namespace screenkit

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

TEST_F(Banner, BoxTextsAndBlockShadow) {
  constexpr auto tag = platform::Cp437("╡ 1995 ╞");
  const BannerText texts[] = {{4, 30, 15, 4, " A TITLE "}, {5, 48, 14, 1, tag}};
  TitleBanner({15, 65, 4, BlockShadow(1, 2), 0, texts});
  EXPECT_EQ(Cut(3, 14, 16), "╒══");
  EXPECT_EQ(Cut(3, 65, 66), "═╕");
  EXPECT_EQ(Cut(4, 14, 39), "│" + std::string(15, ' ') + " A TITLE " + " ");
  EXPECT_EQ(backend.Attr(4, 20), 0x4F);  // the box's interior
  EXPECT_EQ(backend.Attr(4, 30), 0x4F);
  EXPECT_EQ(Cut(5, 46, 57), "══╡ 1995 ╞══");
  EXPECT_EQ(backend.Attr(5, 48), 0x1E);
  EXPECT_EQ(backend.Attr(5, 47), 0x4F);
  // The shadow from column 16, 52 cells wide, on rows 4 to 6; the box covers it but for column 67.
  EXPECT_EQ(ShadowSpan(4), std::make_pair(67, 67));
  EXPECT_EQ(ShadowSpan(5), std::make_pair(67, 67));
  EXPECT_EQ(ShadowSpan(6), std::make_pair(16, 67));
}

TEST_F(Banner, ShadePaintedUnderTheBoxLeavesTheBackdropsWords) {
  const std::string row6 = Cut(6, 1, 80);
  const BannerText texts[] = {{4, 22, 15, 4, " NAME "}};
  TitleBanner({20, 60, 4, {}, 0x08, texts});
  EXPECT_EQ(Cut(4, 19, 28), "│" + std::string(2, ' ') + " NAME " + " ");
  // One row down and two columns right of the frame (rows 3-5, columns 19-61).
  for (int col : {62, 63}) EXPECT_EQ(backend.Attr(4, col), 0x08) << col;
  for (int col = 21; col <= 63; ++col) EXPECT_EQ(backend.Attr(6, col), 0x08) << col;
  for (int col : {20, 64}) EXPECT_EQ(backend.Attr(6, col), 0x70) << col;
  EXPECT_EQ(Cut(6, 1, 80), row6);
  EXPECT_EQ(ShadowSpan(6), std::make_pair(0, 0));
}

}  // namespace
}  // namespace screenkit

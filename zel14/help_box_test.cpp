#include "zel14/help_box.h"

#include <gtest/gtest.h>

#include "platform/codepage437.h"
#include "screenkit/msg_box.h"
#include "zel14/popup_test_bench.h"

namespace zel14 {
namespace {

using platform::headless::Script;

// A frame row of the help box as the screen shows it.
std::string Rule(char left, char right) {
  return platform::Cp437ToUtf8(left + std::string(67, '\xCD') + right);
}

// The help over the stars.
struct Help : ::testing::Test, testing::PopupBench {
  screenkit::ScreenConfig cfg{.frameAttr = 0x31, .textAttr = 0x30};
  void Run(Script script) {
    PopupBench::Run(std::move(script), [&] { HelpBox(cfg); });
  }
};

TEST_F(Help, TheTextWrapsIntoItsLines) {
  const std::vector<std::string> lines = screenkit::WrapMsgText(HelpText(), 65);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], ".... Zelva Marine FUELBENCH-SUITE .... The Tables consist of an");
  EXPECT_EQ(lines[1].substr(0, 23), "Zelva contacts listing;");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 4), " Two");
  EXPECT_EQ(lines[10], "A Mouse can also be used.");
  EXPECT_EQ(lines[11], std::string(65, '.'));
  EXPECT_EQ(lines[12], "FOR ASSISTANCE or reporting problems, contact the author:     ");
  for (std::size_t i = 13; i < lines.size(); ++i) {
    EXPECT_NE(lines[i][0], ' ') << i;
    EXPECT_LE(lines[i].size(), 65u) << i;
  }
  EXPECT_EQ(lines.back().back(), '.');  // the last contact line has no padding after it
}

TEST_F(Help, BoxFromColumnSixToSeventyFourUntilAKey) {
  Run(Script());
  EXPECT_EQ(Cut(3, 5, 75), "*" + Rule('\xC9', '\xBB') + "*");
  EXPECT_EQ(Cut(4, 6, 74), "║ .... Zelva Marine FUELBENCH-SUITE .... The Tables consist of an   ║");
  EXPECT_EQ(Cut(15, 8, 72), std::string(65, '.'));
  EXPECT_EQ(Cut(16, 6, 74),
            "║ FOR ASSISTANCE or reporting problems, contact the author:         ║");
  EXPECT_EQ(Cut(20, 6, 74), Rule('\xC8', '\xBC'));
  EXPECT_EQ(backend->Attrs(4, 6, 8), "313130");
  EXPECT_EQ(backend->Attrs(4, 70, 72), "303131");  // line 1 ends at column 70
  // The shadow: two columns right of the box, one row below from column 8.
  EXPECT_EQ(backend->Attrs(4, 75, 77), "080821");
  EXPECT_EQ(backend->Attrs(21, 7, 9), "210808");
  EXPECT_EQ(backend->Attrs(21, 76, 77), "0821");
  EXPECT_EQ(Cut(21, 8, 10), "***");
  EXPECT_EQ(backend->CursorRow(), 3);
  EXPECT_EQ(backend->CursorCol(), 1);
}

TEST_F(Help, AKeyTakesTheBoxAwayAndTheScreenComesBack) {
  Run(Script().Wait(1).Type("x"));
  ExpectStars();
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace zel14

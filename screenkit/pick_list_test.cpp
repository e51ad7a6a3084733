#include "screenkit/pick_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/codepage437.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/program_bench.h"
#include "platform/machine.h"
#include "runtime/program.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/screen_config.h"

namespace screenkit {
namespace {

using platform::headless::HeadlessBackend;
using platform::headless::Repeat;
using platform::headless::Script;
using platform::headless::ScriptExhausted;

const char* const kMainMenu[] = {
    "ADDRESSES......", "API TABLE 6B...", "API TABLE 24B..", "API TABLE 54B..", "BLENDING.......",
    "CALCULATOR.....", "CALENDAR.......", "CCAI/CII/CNp...", "ENERGY VALUE...", "FUEL QUALITY...",
    "HEALTH/SAFETY..", "HELP INFO......", "ISO SPECS......", "LUBE TYPICALS..", "MEASUREMENT....",
    "PREHEAT........", "SYSTEM [DOS]...", "VOLUME/WEIGHT..",
};

// Items 1 to n (element 0 unused): the main menu's first n, or numbered ones past it.
std::vector<std::string> Items(int n = 18) {
  std::vector<std::string> items(1);
  for (int i = 1; i <= n; ++i)
    items.push_back(i <= 18 ? kMainMenu[i - 1] : "ITEM " + std::to_string(i));
  return items;
}

constexpr double kNoon = 12 * 3600.0;

// One run of a menu program on the test PC: a screen of "x" in 70h, the main
// menu's items and geometry, the colour set, a mouse driver.
struct Bench {
  HeadlessBackend backend;
  platform::Machine pc{backend};
  runtime::ProgramScope run{""};
  ConsoleScope console;
  PickListScope picks;
  ScreenConfig cfg = MakeScreenConfig(7, false, SpareColours::Mixed);
  std::vector<std::string> items = Items();
  int16_t choice = 12, maxLen = 14, boxBot = 20, action = 0;
  std::string key = "?";

  // The script starts once the mouse driver has been reset.
  explicit Bench(Script script = {}, double startTime = kNoon) {
    backend.SetTimeOfDay(startTime);
    int16_t present;
    MouseReset(present);
    runtime::Color(0, 7);
    for (int row = 1; row <= 24; ++row) {
      runtime::Locate(row, 1);
      runtime::Print(std::string(80, 'x'), false);
    }
    backend.SetScript(std::move(script));
  }

  void Run() {
    runtime::Locate(10, 30);
    runtime::ShowCursor(false);
    PickList(items, choice, maxLen, boxBot, key, action, cfg);
  }
  // For a menu left waiting: the script is played, then the screen is looked at.
  void RunToEndOfScript() { EXPECT_THROW(Run(), ScriptExhausted); }

  std::string Cut(int row, int from, int to) { return backend.Cut(row, from, to); }
  std::string ItemOnRow(int row) { return Cut(row, 32, 46); }
  // The row of the one thumb in the scroll bar of the main menu, 0 if not exactly one.
  int ThumbRow() {
    int found = 0, count = 0;
    for (int row = 12; row <= 18; ++row)
      if (backend.Char(row, 47) == 0x08) found = row, ++count;
    return count == 1 ? found : 0;
  }
  // The row whose item cells carry the bar attribute, 0 if not exactly one.
  int BarRow() {
    int found = 0, count = 0;
    for (int row = 11; row <= 19; ++row) {
      bool bar = true;
      for (int col = 31; col <= 46; ++col) bar = bar && backend.Attr(row, col) == 0x1F;
      if (bar)
        found = row, ++count;
      else
        for (int col = 32; col <= 46; ++col) EXPECT_EQ(backend.Attr(row, col), 0x30) << row;
    }
    return count == 1 ? found : 0;
  }
};

TEST(PickList, DrawsTheMainMenuBoxWithScrollBarShadowAndBar) {
  Bench m;
  m.RunToEndOfScript();
  const std::string rule = Repeat("═", 16);
  EXPECT_EQ(m.Cut(10, 29, 50), "x╔" + rule + "╗xxx");
  EXPECT_EQ(m.Cut(11, 30, 47), "║ API TABLE 54B..↑");  // choice 12 stands on the last row
  for (int row = 12; row <= 18; ++row) {
    EXPECT_EQ(m.Cut(row, 30, 46), "║ " + std::string(kMainMenu[row - 8])) << row;
    EXPECT_EQ(m.backend.Char(row, 47), row == 16 ? 0x08 : 0xB2) << row;
  }
  EXPECT_EQ(m.Cut(19, 30, 47), "║ HELP INFO......↓");
  EXPECT_EQ(m.Cut(20, 29, 50), "x╚" + rule + "╝xxx");
  EXPECT_EQ(m.Cut(21, 29, 50), std::string(22, 'x'));

  EXPECT_EQ(m.backend.Attr(10, 30), 0x31);
  EXPECT_EQ(m.backend.Attr(10, 47), 0x31);
  EXPECT_EQ(m.backend.Attr(11, 30), 0x31);
  EXPECT_EQ(m.backend.Attr(11, 31), 0x31);
  EXPECT_EQ(m.backend.Attr(20, 40), 0x31);
  for (int row : {11, 14, 19}) EXPECT_EQ(m.backend.Attr(row, 47), 0x13) << row;
  EXPECT_EQ(m.backend.Attr(16, 47), 0x31);  // the thumb
  EXPECT_EQ(m.BarRow(), 19);
  EXPECT_EQ(m.backend.Attr(19, 30), 0x31);
  EXPECT_EQ(m.backend.Attr(19, 47), 0x13);

  // The shadow darkens the cells and keeps their characters.
  for (int row = 11; row <= 20; ++row)
    for (int col : {48, 49}) EXPECT_EQ(m.backend.Attr(row, col), 0x08) << row << "," << col;
  for (int col = 32; col <= 49; ++col) EXPECT_EQ(m.backend.Attr(21, col), 0x08) << col;
  for (auto [row, col] : {std::pair{10, 48}, {10, 29}, {21, 31}, {21, 50}, {22, 32}, {11, 50}})
    EXPECT_EQ(m.backend.Attr(row, col), 0x70) << row << "," << col;

  EXPECT_EQ(m.choice, 12);
  EXPECT_EQ(m.backend.CursorRow(), 19);
  EXPECT_EQ(m.backend.CursorCol(), 32);
}

TEST(PickList, FirstChoiceAndLowestBorderRow) {
  struct Case {
    int16_t choice, boxBot;
    int16_t choiceOut, boxBotOut;
    int firstShown, barRow;
  };
  const Case cases[] = {
      {0, 20, 1, 20, 1, 11},   {19, 20, 1, 20, 1, 11}, {9, 20, 9, 20, 1, 19},
      {10, 20, 10, 20, 2, 19}, {12, 0, 12, 24, 1, 22}, {18, 30, 18, 24, 6, 23},
  };
  for (const Case& c : cases) {
    Bench m;
    m.choice = c.choice;
    m.boxBot = c.boxBot;
    m.RunToEndOfScript();
    SCOPED_TRACE(testing::Message() << "choice " << c.choice << ", bottom " << c.boxBot);
    EXPECT_EQ(m.choice, c.choiceOut);
    EXPECT_EQ(m.boxBot, c.boxBotOut);
    EXPECT_EQ(m.backend.Char(c.boxBotOut, 30), 0xC8);  // "╚"
    EXPECT_EQ(m.ItemOnRow(11), kMainMenu[c.firstShown - 1]);
    EXPECT_EQ(m.backend.Attr(c.barRow, 40), 0x1F);
  }
}

TEST(PickList, ListThatFitsHasNoScrollBarAndWraps) {
  struct Case {
    const char* keys;
    int16_t choice;
  };
  const Case cases[] = {{"Up", 5},       {"Down", 2}, {"Up Down", 1},  {"End", 5},
                        {"End Down", 1}, {"PgDn", 1}, {"End PgUp", 5}, {"End Home", 1}};
  for (const Case& c : cases) {
    Bench m(Script().Press(c.keys));
    m.items = Items(5);
    m.choice = 1;
    m.RunToEndOfScript();
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(m.choice, c.choice);
    for (int row = 11; row <= 15; ++row) {
      EXPECT_EQ(m.Cut(row, 30, 47), "║ " + std::string(kMainMenu[row - 11]) + "║");
      EXPECT_EQ(m.backend.Attr(row, 40), row == 10 + c.choice ? 0x1F : 0x30);
    }
    EXPECT_EQ(m.Cut(16, 30, 47), "╚" + Repeat("═", 16) + "╝");
    EXPECT_EQ(m.backend.Attr(17, 40), 0x08);
  }
}

TEST(PickList, KeysMoveTheBarAndScrollTheWindow) {
  struct Case {
    int16_t start;
    const char* keys;
    int16_t choice;
    int firstShown, barRow, thumbRow;
  };
  const Case cases[] = {
      {12, "Down", 13, 5, 19, 16},
      {12, "Up", 11, 4, 18, 15},
      {12, "Up Up Up Up Up Up Up Up Up", 3, 3, 11, 13},
      {12, "PgUp", 9, 1, 19, 15},
      {12, "PgDn", 18, 10, 19, 18},
      {12, "Home", 1, 1, 11, 12},
      {12, "End", 18, 10, 19, 18},
      {12, "End Up", 17, 10, 18, 18},
      {12, "F1 Left Right Del", 12, 4, 19, 16},
      {1, "Up", 1, 1, 11, 12},  // a scrolling list does not wrap
      {1, "PgUp", 1, 1, 11, 12},
      {18, "Down", 18, 10, 19, 18},
      {1, "PgDn", 10, 10, 11, 15},
      {1, "Down Down Down Down Down Down Down Down Down", 10, 2, 19, 15},
  };
  for (const Case& c : cases) {
    Bench m(Script().Press(c.keys));
    m.choice = c.start;
    m.RunToEndOfScript();
    SCOPED_TRACE(testing::Message() << c.start << ": " << c.keys);
    EXPECT_EQ(m.choice, c.choice);
    EXPECT_EQ(m.ItemOnRow(11), kMainMenu[c.firstShown - 1]);
    EXPECT_EQ(m.ItemOnRow(19), kMainMenu[c.firstShown + 7]);
    EXPECT_EQ(m.BarRow(), c.barRow);
    EXPECT_EQ(m.ThumbRow(), c.thumbRow);
    EXPECT_EQ(m.backend.CursorRow(), c.barRow);
  }
}

TEST(PickList, FirstLetterSearchWrapsToTheTopOnce) {
  struct Case {
    const char* typed;
    int16_t choice;
    int firstShown, barRow;
  };
  const Case cases[] = {
      {"h", 11, 4, 18},  // HEALTH/SAFETY only from the top, after HELP INFO
      {"H", 11, 4, 18}, {"hh", 12, 4, 19},
      {"c", 6, 4, 13},  {"s", 17, 9, 19},  // below the window: it scrolls to the last row
      {"a", 1, 1, 11},                     // above it: to the top row
      {"x", 12, 4, 19}, {"1", 12, 4, 19},
  };
  for (const Case& c : cases) {
    Bench m(Script().Type(c.typed));
    m.RunToEndOfScript();
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(m.choice, c.choice);
    EXPECT_EQ(m.ItemOnRow(11), kMainMenu[c.firstShown - 1]);
    EXPECT_EQ(m.BarRow(), c.barRow);
  }
}

TEST(PickList, WaitingModeTakesTheBoxAwayAndShowsTheCursor) {
  struct Case {
    const char* keys;
    const char* key;
    int16_t choice;
  };
  const Case cases[] = {{"Down Enter", "\r", 13}, {"Up Esc", "\x1B", 11}};
  for (const Case& c : cases) {
    Bench m(Script().Press(c.keys));
    m.Run();
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(m.key, c.key);
    EXPECT_EQ(m.choice, c.choice);
    for (int row = 9; row <= 22; ++row) {
      EXPECT_EQ(m.backend.Row(row), std::string(80, 'x')) << row;
      EXPECT_EQ(m.backend.AttrRow(row), Repeat("70", 80)) << row;
    }
    EXPECT_TRUE(m.backend.CursorVisible());
    EXPECT_EQ(m.backend.CursorRow(), c.choice == 13 ? 19 : 18);  // where the bar stood
    EXPECT_EQ(m.backend.CursorCol(), 32);
    EXPECT_EQ(runtime::Program().foreground, 0);
    EXPECT_EQ(runtime::Program().background, 0);
  }
}

TEST(PickList, MenuReopensWithTheChoiceItWasLeftOn) {
  Bench m(Script().Press("Enter"));
  m.Run();
  m.backend.SetScript(Script());
  m.RunToEndOfScript();
  EXPECT_EQ(m.BarRow(), 19);
  EXPECT_EQ(m.ThumbRow(), 16);
  EXPECT_EQ(m.ItemOnRow(11), kMainMenu[3]);
}

TEST(PickList, PollingModesKeepTheBoxUntilTheCallerRemovesIt) {
  Bench m;
  m.action = 1;
  m.Run();
  EXPECT_EQ(m.action, 3);
  EXPECT_EQ(m.key, "");
  EXPECT_EQ(m.Cut(10, 30, 30), "╔");
  EXPECT_FALSE(m.backend.CursorVisible());

  auto poll = [&](Script script) {
    m.backend.SetScript(std::move(script));
    PickList(m.items, m.choice, m.maxLen, m.boxBot, m.key, m.action, m.cfg);
  };
  poll(Script().Type("h"));
  EXPECT_EQ(m.key, "H");
  EXPECT_EQ(m.choice, 11);
  EXPECT_EQ(m.action, 3);
  poll(Script().Press("Down"));
  EXPECT_EQ(m.key, std::string("\0P", 2));
  EXPECT_EQ(m.choice, 12);
  EXPECT_EQ(m.BarRow(), 19);

  // The caller moves the choice and has the list drawn again.
  m.choice = 5;
  m.action = 2;
  poll(Script());
  EXPECT_EQ(m.action, 3);
  EXPECT_EQ(m.BarRow(), 12);
  EXPECT_EQ(m.ItemOnRow(11), kMainMenu[3]);

  poll(Script().Press("Enter"));
  EXPECT_EQ(m.key, "\r");
  EXPECT_EQ(m.action, 4);
  EXPECT_EQ(m.Cut(10, 30, 30), "╔");
  EXPECT_TRUE(m.backend.CursorVisible());
  EXPECT_EQ(m.backend.CursorRow(), 12);
  EXPECT_EQ(runtime::Program().foreground, 0);

  runtime::Color(7, 1);
  runtime::Locate(3, 3);
  m.action = 5;
  poll(Script());
  EXPECT_EQ(m.action, 5);
  for (int row = 10; row <= 21; ++row) EXPECT_EQ(m.backend.Row(row), std::string(80, 'x'));
  EXPECT_EQ(m.backend.CursorRow(), 3);
  EXPECT_EQ(runtime::Program().foreground, 7);
}

TEST(PickList, ClickChoosesAndDoubleClickEntersTheFirstClicksChoice) {
  struct Case {
    double start, gap;
    bool entered;
    int16_t choice;
  };
  const Case cases[] = {
      {kNoon, 0.2, true, 5},
      {kNoon, 0.7, false, 7},
      {86399.8, 0.3, true, 5},  // across midnight
      {86399.8, 0.7, false, 7},
  };
  for (const Case& c : cases) {
    Bench m(Script().Click(12, 35).Wait(c.gap).Click(14, 35), c.start);
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.gap);
    if (c.entered) {
      m.Run();
      EXPECT_EQ(m.key, "\r");
    } else {
      m.RunToEndOfScript();
      EXPECT_EQ(m.BarRow(), 14);
    }
    EXPECT_EQ(m.choice, c.choice);
  }
}

TEST(PickList, RightDoublePressAnywhereIsEsc) {
  auto press = [](Script& s) -> Script& { return s.MouseDown(3, 5, 2).Wait(0.1).MouseUp(3, 5, 2); };
  struct Case {
    double start;
    double gap;  // between the presses; 0: one press held for a second
    bool esc;
  };
  const Case cases[] = {{kNoon, 0.3, true},
                        {kNoon, 0.8, false},
                        {86399.8, 0.3, true},
                        {86399.7, 0.8, false},
                        {kNoon, 0, false}};
  for (const Case& c : cases) {
    Script s;
    if (c.gap > 0)
      press(press(s).Wait(c.gap - 0.1));
    else
      s.MouseDown(3, 5, 2).Wait(1.0).MouseUp(3, 5, 2);
    Bench m(s, c.start);
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.gap);
    if (c.esc) {
      m.Run();
      EXPECT_EQ(m.key, "\x1B");
    } else {
      m.RunToEndOfScript();
    }
    EXPECT_EQ(m.choice, 12);
  }
}

TEST(PickList, HeldRightButtonStillMovesTheBar) {
  // After a click on item 5, a right press counts (and does nothing else on
  // that poll); moved with the button still held, the pointer chooses item 9.
  Bench m(Script()
              .Click(12, 35)
              .Wait(0.7)
              .MouseDown(12, 35, 2)
              .Wait(0.1)
              .MouseMove(16, 35)
              .Wait(0.1)
              .MouseUp(16, 35, 2));
  m.RunToEndOfScript();
  EXPECT_EQ(m.choice, 9);
  EXPECT_NE(m.key, "\x1B");
}

TEST(PickList, DraggingTheThumbChoosesInProportion) {
  struct Case {
    int row;
    int16_t choice;
    int thumbRow, firstShown, barRow;
  };
  const Case cases[] = {
      {12, 1, 12, 1, 11},   {13, 3, 13, 3, 11},   {14, 6, 14, 6, 11},
      {15, 9, 15, 9, 11},   {16, 12, 16, 10, 13}, {17, 15, 17, 10, 16},
      {18, 18, 18, 10, 19}, {5, 1, 12, 1, 11},  // the pointer is held on the track
  };
  for (const Case& c : cases) {
    Bench m(Script().MouseDown(16, 47).Wait(0.1).MouseMove(c.row, 47).Wait(0.1).MouseUp(c.row, 47));
    m.RunToEndOfScript();
    SCOPED_TRACE(c.row);
    EXPECT_EQ(m.choice, c.choice);
    EXPECT_EQ(m.ThumbRow(), c.thumbRow);
    EXPECT_EQ(m.ItemOnRow(11), kMainMenu[c.firstShown - 1]);
    EXPECT_EQ(m.BarRow(), c.barRow);
  }
}

TEST(PickList, TrackClickPagesTowardsThePointer) {
  struct Case {
    int row;
    int16_t choice;
    int firstShown;
  };
  const Case cases[] = {{18, 18, 10}, {13, 9, 1}, {16, 12, 4}};  // below, above, on the thumb
  for (const Case& c : cases) {
    Bench m(Script().Click(c.row, 47));
    m.RunToEndOfScript();
    SCOPED_TRACE(c.row);
    EXPECT_EQ(m.choice, c.choice);
    EXPECT_EQ(m.ItemOnRow(11), kMainMenu[c.firstShown - 1]);
  }
}

TEST(PickList, ArrowsAndBordersStepTheChoice) {
  struct Case {
    int row, col;
    int16_t choice;
    int firstShown, barRow;
  };
  const Case cases[] = {
      {19, 47, 13, 5, 19},  // down arrow: the bar is on the last row already, so it scrolls
      {11, 47, 4, 4, 11},   // up arrow: first to the top row of the window
      {20, 35, 13, 5, 19},  // bottom border
      {10, 35, 11, 4, 18},  // top border
  };
  for (const Case& c : cases) {
    Bench m(Script().MouseDown(c.row, c.col).Wait(0.1).MouseUp(c.row, c.col));
    m.RunToEndOfScript();
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    EXPECT_EQ(m.choice, c.choice);
    EXPECT_EQ(m.ItemOnRow(11), kMainMenu[c.firstShown - 1]);
    EXPECT_EQ(m.BarRow(), c.barRow);
  }
}

TEST(PickList, HeldArrowRepeatsAfterAPause) {
  // Held on the down arrow of a 40-item list from item 1: the first step puts
  // the bar on item 9 (the last row), each further step adds one. Steps come
  // at once, about 0.25 s later, then every 0.05 s; the bounds allow for the
  // clock's hundredths and the polls (2 ms of virtual time each here).
  struct Case {
    double start, hold;
    int minSteps, maxSteps;
  };
  const Case cases[] = {
      {kNoon, 0.2, 1, 1},
      {kNoon, 0.4, 4, 5},
      {kNoon, 1.0, 13, 17},
      {86399.5, 1.0, 13, 17},  // across midnight
  };
  for (const Case& c : cases) {
    Bench m(Script().MouseDown(19, 47).Wait(c.hold).MouseUp(19, 47), c.start);
    m.backend.SetStep(0.002);
    m.items = Items(40);
    m.choice = 1;
    m.RunToEndOfScript();
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.hold);
    int steps = m.choice - 8;
    EXPECT_GE(steps, c.minSteps);
    EXPECT_LE(steps, c.maxSteps);
  }
}

TEST(PickList, PressOutsideTheBoxIsLeftToTheCaller) {
  int16_t left = 1, buttons, count, x, y;
  {
    // A poll that sees the press hands it back: the caller reads it next. The
    // next outside press seen after that is taken as the one handed back, and
    // dropped; the one after it is handed back again.
    Bench m;
    m.action = 1;
    const int expected[] = {1, 0, 1};
    for (int n = 0; n < 3; ++n) {
      m.backend.SetScript(Script().Click(3, 5 + n));
      m.Run();  // set-up and a poll, then polls
      MousePresses(left, buttons, count, x, y);
      EXPECT_EQ(count, expected[n]) << n;
      if (count == 1) {
        EXPECT_EQ(x, (4 + n) * 8);
        EXPECT_EQ(y, 2 * 8);
      }
    }
  }
  {
    // A press inside is the menu's own.
    Bench m(Script().Click(13, 35));
    m.action = 1;
    m.Run();
    MousePresses(left, buttons, count, x, y);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(m.choice, 6);
  }
  {
    // While the menu waits, the press handed back comes round again and is dropped.
    Bench m(Script().Click(3, 5).Wait(0.2).Press("Enter"));
    m.Run();
    EXPECT_EQ(m.key, "\r");
    EXPECT_EQ(m.choice, 12);
    MousePresses(left, buttons, count, x, y);
    EXPECT_EQ(count, 0);
  }
}

TEST(PickList, PressOutsideAfterADragDoesNothingWhereverInThePollItArrives) {
  // The thumb dragged from row 16 to row 13 (item 3 on the top row, with the
  // bar), then, without a move first, a click far to the right of the box on
  // an item row and on both border rows. A poll reads the press count, then
  // the position, with an empty poll's 10 ms of virtual time after each; the
  // three gaps put the press before, between and after the two reads.
  for (int row : {16, 20, 10}) {
    for (double gap : {0.60, 0.61, 0.62}) {
      Bench m(Script()
                  .MouseDown(16, 47)
                  .Wait(0.1)
                  .MouseMove(13, 47)
                  .Wait(0.1)
                  .MouseUp(13, 47)
                  .Wait(gap)
                  .MouseDown(row, 70)
                  .Wait(0.06)
                  .MouseUp(row, 70));
      m.RunToEndOfScript();
      SCOPED_TRACE(testing::Message() << "row " << row << " after " << gap);
      EXPECT_EQ(m.choice, 3);
      EXPECT_EQ(m.ItemOnRow(11), kMainMenu[2]);
      EXPECT_EQ(m.BarRow(), 11);
      EXPECT_EQ(m.ThumbRow(), 13);
    }
  }
}

TEST(PickList, SeparatorsAreSteppedOverAndCannotBeChosen) {
  struct Case {
    Script script;
    int16_t choice;
  };
  Case cases[] = {
      {Script().Press("Down"), 3}, {Script().Press("Down Up"), 1}, {Script().Press("End Up Up"), 1},
      {Script().Click(12, 35), 1}, {Script().Click(13, 35), 3},
  };
  for (Case& c : cases) {
    Bench m(c.script);
    m.items = {"", "ONE", platform::Cp437("──────").str(), "TWO", "THREE"};
    m.choice = 1;
    m.RunToEndOfScript();
    EXPECT_EQ(m.choice, c.choice);
  }
}

TEST(PickList, ScrollingWindowNeedsFourRows) {
  Bench m;
  m.boxBot = 14;  // item rows 11 to 13
  EXPECT_THROW(m.Run(), std::logic_error);
  m.boxBot = 15;
  m.RunToEndOfScript();
  EXPECT_EQ(m.backend.Char(14, 47), 0x19);  // "↓"
}

TEST(PickList, StateBelongsToOneRunOfAProgram) {
  Bench m;
  m.action = 1;
  m.Run();
  ASSERT_TRUE(PickListMemory().holdsScreen);
  {
    PickListScope child;
    EXPECT_FALSE(PickListMemory().holdsScreen);
    EXPECT_EQ(PickListMemory().barRow, 0);
  }
  EXPECT_TRUE(PickListMemory().holdsScreen);
  EXPECT_EQ(PickListMemory().barRow, 19);
}

}  // namespace
}  // namespace screenkit

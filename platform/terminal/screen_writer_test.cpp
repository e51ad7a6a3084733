#include "platform/terminal/screen_writer.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

// The control strings of xterm's terminfo entry.
TerminalControls Xterm() {
  TerminalControls c;
  c.cup = "\x1b[%i%p1%d;%p2%dH";
  c.hpa = "\x1b[%i%p1%dG";
  c.vpa = "\x1b[%i%p1%dd";
  c.cub1 = "\b";
  c.cuf1 = "\x1b[C";
  c.cuu1 = "\x1b[A";
  c.cub = "\x1b[%p1%dD";
  c.cuf = "\x1b[%p1%dC";
  c.cuu = "\x1b[%p1%dA";
  c.cud = "\x1b[%p1%dB";
  c.sgr0 = "\x1b(B\x1b[m";
  c.bold = "\x1b[1m";
  c.blink = "\x1b[5m";
  c.smul = "\x1b[4m";
  c.rev = "\x1b[7m";
  c.setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  c.setab = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  c.clear = "\x1b[H\x1b[2J";
  c.autoMargins = c.eatsNewline = c.movesInStandout = true;
  return c;
}

struct Screen {
  Frame frame;
  Screen() { frame.fill(0x0720); }
  void Put(int row, int col, std::string_view text, uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i)
      frame[std::size_t(row * kColumns + col) + i] = uint16_t(attr << 8 | uint8_t(text[i]));
  }
};

class Writer : public ::testing::Test {
 protected:
  Writer() : w(Xterm(), ColourMode::Colour16) { w.SetSize(25, 80); }
  // What showing `next` sends after the frame that `damage` saw last.
  std::string Update(const Frame& next) {
    std::string out;
    w.Cells(damage.Update(next), next, out);
    return out;
  }
  ScreenWriter w;
  Damage damage;
};

TEST_F(Writer, StartsWithAResetAndKeepsTheAttributesBetweenUpdates) {
  Screen s;
  std::string first;
  w.Clear(first);
  damage.Update(s.frame);
  EXPECT_EQ(first, "\x1b(B\x1b[0;37;40m\x1b[H\x1b[2J");
  // Yellow on blue at row 3, column 10 (0-based): only the colours change.
  s.Put(3, 10, "ab", 0x1E);
  EXPECT_EQ(Update(s.frame), "\x1b[4;11H\x1b[93;44mab");
  // The next update finds the terminal as the last one left it.
  s.Put(3, 12, "c", 0x1E);
  EXPECT_EQ(Update(s.frame), "c");
  s.Put(4, 10, "d", 0x1E);
  EXPECT_EQ(Update(s.frame), "\x1b[5;11Hd");
  // After someone else had the terminal, the first change resets it.
  w.Forget();
  s.Put(4, 11, "e", 0x1E);
  EXPECT_EQ(Update(s.frame), "\x1b[5;12H\x1b(B\x1b[0;93;44me");
}

TEST_F(Writer, AnAttributeGoesOffThroughAReset) {
  struct Case {
    ColourMode mode;
    uint8_t from, to;
    const char* bytes;
  };
  const Case cases[] = {
      // Blink off: reset, then both colours again.
      {ColourMode::Colour16, 0x8F, 0x0F, "\x1b(B\x1b[0;97;40mx"},
      // Blink on: just that.
      {ColourMode::Colour16, 0x0F, 0x8F, "\x1b[5mx"},
      // Eight colours: bright through bold, and bold goes off through a reset.
      {ColourMode::Colour8, 0x0E, 0x06, "\x1b(B\x1b[0;33;40mx"},
      {ColourMode::Colour8, 0x06, 0x0E, "\x1b[1mx"},
      // Monochrome: no colours; underline off, reverse on.
      {ColourMode::Monochrome, 0x01, 0x70, "\x1b(B\x1b[0;7mx"},
      // A hidden cell is a blank in plain attributes.
      {ColourMode::Monochrome, 0x07, 0x00, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(c.from) << "->" << int(c.to));
    ScreenWriter writer(Xterm(), c.mode);
    writer.SetSize(25, 80);
    Damage d;
    d.Update(Screen().frame);  // the cleared screen
    Screen s;
    s.Put(0, 0, "x", c.from);
    std::string out;
    writer.Clear(out);
    writer.Cells(d.Update(s.frame), s.frame, out);
    writer.MoveTo(0, 0, out);
    out.clear();
    s.Put(0, 0, "x", c.to);
    writer.Cells(d.Update(s.frame), s.frame, out);
    EXPECT_EQ(out, c.bytes);
  }
}

TEST_F(Writer, ColoursInThePcsOrderWhereTheTerminalNumbersThemSo) {
  TerminalControls c = Xterm();
  c.setaf = "<f%p1%d>";
  c.setab = "<b%p1%d>";
  c.pcColourOrder = true;
  ScreenWriter writer(c, ColourMode::Colour16);
  writer.SetSize(25, 80);
  Screen s;
  s.Put(0, 0, "x", 0x1E);  // yellow on blue
  Damage d;
  d.Update(Screen().frame);
  std::string out;
  writer.Cells(d.Update(s.frame), s.frame, out);
  EXPECT_EQ(out, "\x1b[1;1H\x1b(B\x1b[m<f14><b1>x");
}

TEST_F(Writer, TakesTheShortestMotionAndWritesShortGapsAgain) {
  Screen s;
  s.Put(10, 0, std::string(80, 'a'), 0x07);
  std::string out;
  w.Clear(out);
  Update(s.frame);
  w.MoveTo(10, 40, out);
  out.clear();
  // One back: a backspace; a gap of two unchanged cells of the same colours:
  // written again; a long gap: to the column.
  s.Put(10, 39, "B", 0x07);
  s.Put(10, 42, "C", 0x07);
  s.Put(10, 70, "D", 0x07);
  EXPECT_EQ(Update(s.frame), "\bBaaC\x1b[71GD");
  // Up several rows in the same column: to the row.
  s.Put(2, 71, "E", 0x07);
  EXPECT_EQ(Update(s.frame), "\x1b[3dE");
  // The right margin leaves the cursor where terminals disagree: a full move.
  s.Put(20, 79, "F", 0x07);
  s.Put(21, 79, "G", 0x07);
  EXPECT_EQ(Update(s.frame), "\x1b[21;80HF\x1b[22;80HG");
}

TEST_F(Writer, TheLastCellStaysWhereWritingItWouldScroll) {
  TerminalControls c = Xterm();
  c.eatsNewline = false;
  ScreenWriter writer(c, ColourMode::Monochrome);
  writer.SetSize(25, 80);
  Screen s;
  s.Put(24, 78, "yz", 0x07);
  Damage d;
  d.Update(Screen().frame);
  std::string out;
  writer.Cells(d.Update(s.frame), s.frame, out);
  EXPECT_EQ(out, "\x1b[25;79H\x1b(B\x1b[my");
  // On a larger terminal the cell is no corner.
  writer.SetSize(26, 80);
  s.Put(24, 78, "zy", 0x07);
  out.clear();
  writer.Cells(d.Update(s.frame), s.frame, out);
  EXPECT_EQ(out, "\bzy");
}

TEST_F(Writer, TheLastCellIsPutInByInsertingWhereTheTerminalCan) {
  // Written one cell to the left, then pushed into the corner by the glyph of
  // that cell inserted in front of it: in insert mode, or by inserting a blank.
  struct Case {
    const char *smir, *rmir, *ich1, *ich;
    const char* bytes;
  };
  const Case cases[] = {
      {"\x1b[4h", "\x1b[4l", "", "\x1b[%p1%d@", "\x1b[25;79H\x1b(B\x1b[mz\b\x1b[4hy\x1b[4l"},
      {"", "", "\x1b[@", "\x1b[%p1%d@", "\x1b[25;79H\x1b(B\x1b[mz\b\x1b[@y"},
      {"", "", "", "\x1b[%p1%d@", "\x1b[25;79H\x1b(B\x1b[mz\b\x1b[1@y"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.bytes);
    TerminalControls c = Xterm();
    c.eatsNewline = false;
    c.smir = k.smir;
    c.rmir = k.rmir;
    c.ich1 = k.ich1;
    c.ich = k.ich;
    ScreenWriter writer(c, ColourMode::Monochrome);
    writer.SetSize(25, 80);
    Screen s;
    s.Put(24, 78, "yz", 0x07);
    Damage d;
    d.Update(Screen().frame);
    std::string out;
    writer.Cells(d.Update(s.frame), s.frame, out);
    EXPECT_EQ(out, k.bytes);
    // The cursor stands in the corner now, and the writer knows it.
    out.clear();
    writer.MoveTo(24, 0, out);
    EXPECT_EQ(out, "\x1b[1G");
  }
}

}  // namespace
}  // namespace platform::terminal

/*
 * Checks how PC attribute bytes become terminal styles: first the colour numbers alone, then whole
 * styles from a table of attribute and mode pairs.
 */
#include "platform/terminal/cell_style.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

// Terminal colour numbers.
constexpr int kBlack = 0, kRed = 1, kYellow = 3, kBlue = 4, kCyan = 6, kWhite = 7;

TEST(CellStyle, PcColourOrderIsMapped) {
  // PC: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey, +8 bright.
  const int want[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // The mapping swaps bits 0 and 2 and keeps bit 3, so brown 6 gives 3 and yellow 14 gives 11.
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(TerminalColour(pc), want[pc]) << pc;
}

struct StyleCase {
  uint8_t attribute;
  ColourMode mode;
  // Rows fill this by position (fg, bg, bold, blink, underline, reverse, hidden); fields left out
  // are expected at their defaults, so reordering CellStyle's flags would silently change the
  // rows' meaning.
  CellStyle want;
};

TEST(CellStyle, AttributesByMode) {
  // 0x88 in monochrome has foreground 8 and background 0; without the intensity bit both are 0, so
  // the cell is hidden and its blink bit is ignored.
  const StyleCase cases[] = {
      // Bright white on blue; yellow on red; blinking bright white on black.
      {0x1F, ColourMode::Colour16, {kWhite + 8, kBlue}},
      {0x4E, ColourMode::Colour16, {kYellow + 8, kRed}},
      {0x8F, ColourMode::Colour16, {kWhite + 8, kBlack, false, true}},
      {0x30, ColourMode::Colour16, {kBlack, kCyan}},
      // Eight colours: the bright foregrounds through bold.
      {0x1F, ColourMode::Colour8, {kWhite, kBlue, true}},
      {0x08, ColourMode::Colour8, {kBlack, kBlack, true}},
      {0x47, ColourMode::Colour8, {kWhite, kRed}},
      // The monochrome adapter.
      {0x07, ColourMode::Monochrome, {}},
      {0x0F, ColourMode::Monochrome, {7, 0, true}},
      {0x01, ColourMode::Monochrome, {7, 0, false, false, true}},
      {0x09, ColourMode::Monochrome, {7, 0, true, false, true}},
      {0x70, ColourMode::Monochrome, {7, 0, false, false, false, true}},
      {0xF0, ColourMode::Monochrome, {7, 0, false, true, false, true}},
      {0x87, ColourMode::Monochrome, {7, 0, false, true}},
      {0x00, ColourMode::Monochrome, {7, 0, false, false, false, false, true}},
      {0x08, ColourMode::Monochrome, {7, 0, false, false, false, false, true}},
      {0x80, ColourMode::Monochrome, {7, 0, false, false, false, false, true}},
      {0x88, ColourMode::Monochrome, {7, 0, false, false, false, false, true}},
  };
  // The cast to int makes a failure print the attribute as a number, not a character.
  for (const StyleCase& c : cases)
    EXPECT_EQ(StyleOf(c.attribute, c.mode), c.want)
        << std::hex << int(c.attribute) << " mode " << int(c.mode);
}

}  // namespace
}  // namespace platform::terminal

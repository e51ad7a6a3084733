/*
 * Computes month layouts from a running day number and draws them as a framed box over the text
 * screen. CalendarBox saves the cells underneath before DrawMonth overwrites them, and a later
 * call with flag 0 puts them back. The saved cells live in one buffer shared by all calls, so one
 * box can be held at a time.
 */
#include "zel14/calendar.h"

#include <string>
#include <vector>

#include "platform/codepage437.h"
#include "runtime/real.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace zel14 {

namespace {

using platform::Cp437Char;

const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

// The cells under the box while it is up; empty when none are held.
std::vector<uint16_t> saved;

// C++ division rounds toward zero; this rounds down, which years below 0 need: FloorDiv(-1, 4) is
// -1, not 0.
int32_t FloorDiv(int32_t a, int32_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// A year as decimal text with a leading blank, or "-" when negative.
std::string YearText(int16_t year) {
  return (year < 0 ? "-" : " ") + std::to_string(year < 0 ? -int(year) : int(year));
}

void DrawMonth(int16_t month, int16_t day, int16_t year, int r, int c, int16_t frameAttr,
               int16_t textAttr) {
  const std::string rule(22, Cp437Char("═"));
  screenkit::PutText(r, c, Cp437Char("╔") + rule + Cp437Char("╗"), frameAttr);
  for (int i : {1, 3, 5, 6, 7, 8, 9, 10})
    screenkit::PutText(r + i, c, Cp437Char("║") + std::string(22, ' ') + Cp437Char("║"), frameAttr);
  screenkit::PutText(r + 2, c, Cp437Char("╠") + rule + Cp437Char("╣"), frameAttr);
  screenkit::PutText(r + 4, c, Cp437Char("╠") + rule + Cp437Char("╣"), frameAttr);
  screenkit::PutText(r + 11, c, Cp437Char("╚") + rule + Cp437Char("╝"), frameAttr);

  const MonthLayout layout = CalendarMonthLayout(month, year);
  // `month` must be 1 to 12. The title is 1 + 10 + 5 + 4 = 20 cells for a four-digit year and ends
  // just inside the frame; a fifth digit pushes its last blank onto the frame.
  std::string name = kMonthNames[month - 1];
  name.resize(10, ' ');
  screenkit::PutText(r + 1, c + 3, " " + name + YearText(year) + "    ", textAttr);
  screenkit::PutText(r + 3, c + 1, " Su Mo Tu We Th Fr Sa", textAttr);

  // Swaps foreground and background, then clears bit 7 so that a bright foreground does not set
  // the blink bit: 0Fh gives F0h, then 70h.
  const int16_t marked = int16_t(((textAttr & 0x70) / 16 + (textAttr & 0x0F) * 16) & 0x7F);
  int w = layout.firstWeekday;
  int row = r + 5, col = c + 1;
  if (w != 7) {
    screenkit::PutText(row, col, std::string(std::size_t(3 * w), ' '), frameAttr);
    col += 3 * w;
  }
  for (int d = 1; d <= layout.days; ++d) {
    screenkit::PutText(row, col, " ", textAttr);
    const std::string number = " " + std::to_string(d);
    screenkit::PutText(row, col + 1, number.substr(number.size() - 2),
                       d == day ? marked : textAttr);
    col += 3;
    // A Sunday start has w = 7 and wraps after seven days at 14; a Saturday start has w = 6 and
    // wraps after one.
    if (++w % 7 == 0) {
      ++row;
      col = c + 1;
    }
  }
}

}  // namespace

// January and February count as months 14 and 15 of the year before, which puts the leap day last.
// Month 13 also gives m = 14 but keeps `year`, so December 32767 needs no year 32768.
int32_t CalendarDayNumber(int month, int16_t year) {
  int32_t m, y;
  if (month > 2) {
    m = month + 1;
    y = year;
  } else {
    m = month + 13;
    y = runtime::ToInt16(double(year) - 1);
  }
  // Whole years of 365.25 days and months of 30.6, less the century years
  // that are not leap years.
  return FloorDiv(y * 1461, 4) - 693975 + m * 306 / 10 - FloorDiv(y, 100) + FloorDiv(y, 400) + 15;
}

// Day numbers divisible by 7 are Mondays. January 2000 starts at 36587, remainder 5, so weekday 6,
// a Saturday; February starts at 36618, giving 31 days.
MonthLayout CalendarMonthLayout(int16_t month, int16_t year) {
  const int32_t first = CalendarDayNumber(month, year);
  return {int(first - FloorDiv(first, 7) * 7 + 1), int(CalendarDayNumber(month + 1, year) - first)};
}

void CalendarBox(int16_t& month, int16_t& day, int16_t& year, int16_t& row, int16_t& col,
                 int16_t& frameAttr, int16_t& textAttr, int16_t& flag) {
  const int cursorRow = runtime::CursorRow(), cursorCol = runtime::CursorCol();
  // The buffer does not record where its cells came from: flag 0 must come with the same `row` and
  // `col` as the call that drew the box.
  int16_t top = row, left = col, bottom = int16_t(row + 11), right = int16_t(col + 23);
  if (flag == 0) {
    if (!saved.empty()) screenkit::RestoreRect(top, left, bottom, right, saved);
    saved.clear();
  } else {
    saved.assign(std::size_t(screenkit::RectCells(top, left, bottom, right)), 0);
    screenkit::SaveRect(top, left, bottom, right, saved);
    DrawMonth(month, day, year, row, col, frameAttr, textAttr);
  }
  runtime::Locate(cursorRow, cursorCol);
  runtime::ShowCursor(false);
}

}  // namespace zel14

// The hub's month calendar box: a framed month grid with the weekday names,
// one day marked in the text attribute's colours exchanged, drawn over the
// screen and taken away again. Day numbers follow the Gregorian calendar
// (proleptic, with a year 0) over every 16-bit year.
#pragma once

#include <cstdint>

namespace zel14 {

// The first weekday of a month (1 Monday to 7 Sunday) and its number of days.
struct MonthLayout {
  int firstWeekday;
  int days;
};

// The day number of the first of `month` (1 to 12, or 13 for January of the
// next year) in `year`: consecutive days have consecutive numbers. The year
// before a January or February is a 16-bit value: "Overflow" below -32768.
int32_t CalendarDayNumber(int month, int16_t year);

MonthLayout CalendarMonthLayout(int16_t month, int16_t year);

// The box of 12 rows and 24 columns from (`row`, `col`) on page 0, frame and
// filler blanks in `frameAttr`, title, weekday line and days in `textAttr`,
// the day `day` marked. `flag` 1 or 2: saves the cells under the box in place
// of any saved before and draws the month; 0: puts the saved cells back and
// drops them (nothing when none are held). The text cursor stays where it
// was, made invisible. No argument is changed.
void CalendarBox(int16_t& month, int16_t& day, int16_t& year, int16_t& row, int16_t& col,
                 int16_t& frameAttr, int16_t& textAttr, int16_t& flag);

}  // namespace zel14

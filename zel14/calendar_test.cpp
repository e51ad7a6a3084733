/*
 * Checks the month arithmetic against the standard chrono calendar, then the calendar menu item
 * through scripted keys on a chosen date. The fixture's Run sets the machine's date before the
 * checks read title, grid and colours from the screen. The box has its top left corner at row 10,
 * column 27, so the title is on row 11 and the weeks start on row 15.
 */
#include "zel14/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

#include "runtime/failure.h"
#include "zel14/popup_test_bench.h"
#include "zel14/zel14.h"

namespace zel14 {
namespace {

using platform::headless::Script;
namespace chrono = std::chrono;

TEST(CalendarMonths, EveryMonthOfEverySixteenBitYearIsGregorian) {
  // The loop starts at -32767 because that is the smallest year chrono can hold, and January of
  // -32768 would fail in any case. iso_encoding() numbers Monday 1 to Sunday 7, just as
  // firstWeekday does.
  for (int year = -32767; year <= 32767; ++year) {
    for (unsigned month = 1; month <= 12; ++month) {
      const chrono::year_month_day first{chrono::year(year), chrono::month(month), chrono::day(1)};
      const chrono::year_month_day_last last{chrono::year(year),
                                             chrono::month_day_last(chrono::month(month))};
      const MonthLayout layout = CalendarMonthLayout(int16_t(month), int16_t(year));
      const unsigned weekday = chrono::weekday(chrono::sys_days(first)).iso_encoding();
      ASSERT_EQ(layout.firstWeekday, int(weekday)) << year << "-" << month;
      ASSERT_EQ(layout.days, int(unsigned(last.day()))) << year << "-" << month;
    }
  }
}

TEST(CalendarMonths, TheYearBeforeJanuaryStaysSixteenBit) {
  // March uses its own year, so the lowest year still works; January has to step back to -32769,
  // which does not fit in 16 bits.
  EXPECT_EQ(CalendarMonthLayout(3, -32768).days, 31);
  try {
    CalendarDayNumber(1, -32768);
    ADD_FAILURE() << "no failure";
  } catch (const runtime::Failure& f) {
    EXPECT_EQ(f.kind(), runtime::FailureKind::Overflow);
  }
}

// The calendar item over the stars on a set date.
struct Calendar : ::testing::Test, testing::PopupBench {
  void Run(int month, int day, int year, Script script) {
    PopupBench::Run(std::move(script), DefaultActions()[7].run,
                    [&](platform::Machine&) { backend->SetDate(month, day, year); });
  }
  // The 20 title cells of a four-digit year, without the frame and the two filler blanks before
  // them.
  std::string Title() { return Cut(11, 30, 49); }
};

TEST_F(Calendar, OpensOnTheFifteenthOfJanuary2000) {
  Run(1, 15, 2000, Script());
  EXPECT_EQ(Cut(4, 20, 60), "* Use Arrow Keys To Change Month & Year *");
  EXPECT_EQ(backend->Attr(4, 21), 0x1F);
  EXPECT_EQ(backend->Attr(4, 59), 0x1F);
  EXPECT_EQ(Cut(10, 26, 51), "*╔══════════════════════╗*");
  EXPECT_EQ(Cut(11, 27, 50), "║   January    2000    ║");
  EXPECT_EQ(Cut(12, 27, 50), "╠══════════════════════╣");
  EXPECT_EQ(Cut(13, 27, 50), "║ Su Mo Tu We Th Fr Sa ║");
  EXPECT_EQ(Cut(14, 27, 50), "╠══════════════════════╣");
  EXPECT_EQ(Cut(15, 27, 50), "║                    1 ║");
  EXPECT_EQ(Cut(16, 27, 50), "║  2  3  4  5  6  7  8 ║");
  EXPECT_EQ(Cut(17, 27, 50), "║  9 10 11 12 13 14 15 ║");
  EXPECT_EQ(Cut(18, 27, 50), "║ 16 17 18 19 20 21 22 ║");
  EXPECT_EQ(Cut(19, 27, 50), "║ 23 24 25 26 27 28 29 ║");
  EXPECT_EQ(Cut(20, 27, 50), "║ 30 31                ║");
  EXPECT_EQ(Cut(21, 27, 50), "╚══════════════════════╝");
  EXPECT_EQ(Cut(22, 26, 51), std::string(26, '*'));
  // Frame and filler in 02h, texts and days in 0Fh, the 15th in 70h.
  std::string filler;
  // The 19 cells are the left frame and six empty weekdays of three cells each, as the month
  // starts on a Saturday. The day's own three cells, one filler blank and the right frame complete
  // the 24.
  for (int i = 0; i < 19; ++i) filler += "02";
  EXPECT_EQ(backend->Attrs(15, 27, 50), filler + "0F0F0F0202");
  // Column 46 is the blank before the number; the marking covers just the two digit cells.
  EXPECT_EQ(backend->Attrs(17, 46, 48), "0F7070");
  EXPECT_EQ(backend->Attrs(11, 29, 31), "020F0F");
  EXPECT_EQ(backend->Attrs(11, 49, 50), "0F02");
  EXPECT_EQ(backend->Attrs(20, 34, 35), "0202");  // interior after the last day
  EXPECT_FALSE(backend->CursorVisible());
  EXPECT_EQ(backend->CursorRow(), 5);
  EXPECT_EQ(backend->CursorCol(), 1);
}

TEST_F(Calendar, KeysStepMonthsAndYears) {
  struct Case {
    Script keys;
    std::string title;
  };
  // Down and Up step the month and carry into the year; Right and Left step the year. The capitals
  // P, H, M and K act as the arrows because they equal the scan codes of Down, Up, Right and Left.
  // Lower-case letters and other keys change nothing.
  Case cases[] = {
      {Script(), " December   1995    "},
      {Script().Press("Down"), " January    1996    "},
      {Script().Press("Down Up"), " December   1995    "},
      {Script().Type("P"), " January    1996    "},
      {Script().Type("H"), " November   1995    "},
      {Script().Type("M"), " December   1996    "},
      {Script().Type("K"), " December   1994    "},
      {Script().Press("Right Right Left"), " December   1996    "},
      {Script().Type("phmkx ").Press("F1 Enter PgDn"), " December   1995    "},
      {Script().Press("Up Up Up Up Up Up Up Up Up Up Up Up"), " December   1994    "},
  };
  for (Case& c : cases) {
    Run(12, 25, 1995, c.keys);
    EXPECT_EQ(Title(), c.title);
  }
  // December 1995 begins on a Friday; the 25th is marked.
  Run(12, 25, 1995, Script());
  // Friday follows five filler columns of three cells; two more blanks, the separator and the
  // padding of the single digit, make 17.
  EXPECT_EQ(Cut(15, 28, 49), std::string(17, ' ') + "1  2 ");
  EXPECT_EQ(backend->Attrs(19, 32, 33), "7070");
  // February 2000: a Tuesday and 29 days, the 25th marked again.
  Run(1, 25, 2000, Script().Press("Down"));
  EXPECT_EQ(Cut(15, 28, 49), "        1  2  3  4  5 ");
  EXPECT_EQ(Cut(19, 28, 49), " 27 28 29             ");
  EXPECT_EQ(backend->Attrs(18, 44, 45), "7070");
  // February 2100 has 28 days.
  Run(2, 1, 2100, Script());
  // 2100 is divisible by 100 but not by 400, so there is no 29th; the 28th falls on a Sunday and
  // stands alone in its row.
  EXPECT_EQ(Cut(19, 28, 49), " 28                   ");
}

TEST_F(Calendar, AFiveDigitYearPutsTheTitlesLastBlankOnTheFrame) {
  Run(1, 1, 9999, Script().Press("Right"));
  EXPECT_EQ(Cut(11, 27, 50), "║   January    10000    ");
  // Year 0 counts as a year, so three steps back from 1 go through 0 and -1 to -2. The minus sign
  // takes the place of the leading blank.
  Run(1, 1, 1, Script().Press("Left Left Left"));
  EXPECT_EQ(Cut(11, 27, 50), "║   January   -2       ║");
}

TEST_F(Calendar, EscTakesTheBoxAway) {
  Run(1, 15, 2000, Script().Press("Esc"));
  EXPECT_TRUE(closed);
  ExpectStars(5, 24);  // the prompt on row 4 stays for the redraw of the menu
}

}  // namespace
}  // namespace zel14

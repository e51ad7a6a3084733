#include <gtest/gtest.h>

#include "screenkit/console.h"
#include "screenkit/console_test_bench.h"

namespace screenkit {
namespace {

using testing::Bench;

TEST(PrinterReady, SendsABlankAndABackspace) {
  Bench bench;
  int16_t lpt1 = 1;
  EXPECT_EQ(PrinterReady(lpt1), 0);  // nothing attached: time-out
  bench.pc().printer().AttachMemory();
  EXPECT_EQ(PrinterReady(lpt1), -1);
  EXPECT_EQ(bench.pc().printer().Printed(), " \b");
  int16_t lpt2 = 2;  // there is no second printer
  EXPECT_EQ(PrinterReady(lpt2), 0);
  EXPECT_EQ(bench.pc().printer().Printed(), " \b");
  EXPECT_EQ(lpt1, 1);
}

// What the printer should get from `rows` rows of 80 cells from `segment`:
// the character bytes in full, CR LF after each row.
std::string RowsText(Bench& bench, uint16_t segment, int rows) {
  std::string s;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < 80; ++c) s += char(bench.memory().Read(segment, uint16_t(r * 160 + c * 2)));
    s += "\r\n";
  }
  return s;
}

TEST(ScreenPrint, PrintsEveryCharacterOfThePage) {
  Bench bench;
  bench.pc().printer().AttachMemory();
  bench.Cursor(0, 1, 1);
  std::string s = "Specific energy";
  int16_t attr = 0x1F;
  PrintAttr(s, attr);
  bench.Cursor(0, 25, 80);
  s = "#";
  PrintAttr(s, attr);
  int16_t printer = 1, page = 0;
  ScreenPrint(printer, page);
  const std::string& out = bench.pc().printer().Printed();
  ASSERT_EQ(out.size(), 25u * 82);
  EXPECT_EQ(out.substr(0, 82), "Specific energy" + std::string(65, ' ') + "\r\n");
  EXPECT_EQ(out.substr(out.size() - 3), "#\r\n");  // no form feed after the page
  EXPECT_EQ(printer, 1);
}

TEST(ScreenPrint, ActivePageAndRowCountByAdapter) {
  struct Case {
    int adapter;
    int rows;  // with the BIOS reporting 43 rows
  };
  const Case cases[] = {{7, 43}, {4, 43}, {3, 25}, {2, 25}};
  for (Case c : cases) {
    SCOPED_TRACE("adapter " + std::to_string(c.adapter));
    Bench bench(c.adapter);
    bench.pc().printer().AttachMemory();
    bench.memory().SetBda(platform::bda::kRowsMinusOne, 42);
    bench.Fill(1, 'p', 0x07);
    bench.Fill(2, 'q', 0x07);
    bench.ActivePage(1);
    int16_t printer = 1, page = -1;
    ScreenPrint(printer, page);
    // Rows past the 25th run on into the rest of the page's 4096 bytes and page 2.
    uint16_t page1 = uint16_t(bench.pc().video().TextSegment() + 4096 / 16);
    const std::string& out = bench.pc().printer().Printed();
    EXPECT_EQ(out, RowsText(bench, page1, c.rows));
    EXPECT_EQ(out.substr(0, 82), std::string(80, 'p') + "\r\n");
    EXPECT_EQ(out.find('q') != std::string::npos, c.rows > 25);
  }
}

TEST(ScreenPrint, StopsAtTheFirstRefusal) {
  Bench bench;
  int16_t printer = 1, page = 0;
  ScreenPrint(printer, page);
  EXPECT_EQ(printer, -1);
}

}  // namespace
}  // namespace screenkit

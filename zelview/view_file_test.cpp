#include "zelview/view_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/codepage437.h"
#include "platform/headless/program_bench.h"
#include "platform/headless/test_folder.h"
#include "runtime/screen_text.h"
#include "screenkit/program_run.h"
#include "screenkit/wallpaper.h"
#include "zelview/zelview.h"

namespace zelview {
namespace {

namespace fs = std::filesystem;
using platform::headless::Repeat;
using platform::headless::Script;
using platform::headless::ScriptExhausted;

// A document as the suite keeps them: lines ended by CR LF, a final Ctrl-Z.
std::string Document(const std::vector<std::string>& lines, bool ctrlZ = true) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return ctrlZ ? out + "\x1A" : out;
}

// Zelview run in a folder of its own on the headless backend.
struct Viewer : testing::Test, platform::headless::ProgramBench {
  platform::headless::TestFolder work{"view"};
  int status = -1;  // the exit status, -1 while the viewer still waits

  void TearDown() override { pc.reset(); }
  static void Write(const std::string& name, const std::string& bytes,
                    std::ios::openmode mode = std::ios::trunc) {
    std::ofstream(name, std::ios::binary | mode) << bytes;
  }
  // Runs "Zelview tail" with the keys until it ends or waits for more.
  void Run(const std::string& keys, const std::string& tail = " doc") {
    Start(keys.empty() ? Script() : Script().Press(keys));
    status = -1;
    Play([&] { status = ZelviewMain(tail); });
  }
  // Text row i (1 to 17) of the window, all 70 columns.
  std::string TextRow(int i) { return Cut(4 + i, 6, 75); }
  // `s` (UTF-8) padded with blanks to the 70 columns of a text row.
  static std::string Padded(const std::string& s) {
    std::size_t chars = 0;
    for (char c : s) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return s + std::string(70 - chars, ' ');
  }
  // Shows DOC in a window kept between two calls (mode 1, then 3): the keys
  // `first`, then `change` alters the document while it is shown, then the
  // keys `then`. Gives the 17 text rows before the window is taken away.
  std::vector<std::string> ShownAfterChange(const std::string& first,
                                            const std::function<void()>& change,
                                            const std::string& then) {
    std::vector<std::string> shown;
    Start(Script().Press(first));
    screenkit::RunScreenProgram("", [&] {
      std::string path = "DOC";
      int16_t width = 70, rows = 17, attr = 0x30, filter = 0, state = 1;
      runtime::Locate(4, 5);
      ViewFile(path, width, rows, attr, filter, state);
      EXPECT_EQ(state, 3);
      change();
      backend->SetScript(Script().Press(then));
      ViewFile(path, width, rows, attr, filter, state);
      for (int i = 1; i <= 17; ++i) shown.push_back(TextRow(i));
      state = 5;
      ViewFile(path, width, rows, attr, filter, state);
    });
    return shown;
  }
  // The row of the vertical thumb, the column of the horizontal one (0 if none).
  int VerticalThumb() {
    for (int row = 6; row <= 20; ++row)
      if (backend->Char(row, 76) == 0x04) return row;
    return 0;
  }
  int HorizontalThumb() {
    for (int col = 7; col <= 74; ++col)
      if (backend->Char(22, col) == 0x04) return col;
    return 0;
  }
};

TEST_F(Viewer, FirstScreenRowByRow) {
  Write("DOC", Document({"alpha", "beta"}));
  Run("");
  EXPECT_EQ(status, -1);  // waiting for a key
  // Backdrop around the window and the key bar.
  EXPECT_EQ(backend->Row(1), platform::Cp437ToUtf8(screenkit::WallpaperLine(1)));
  EXPECT_EQ(Cut(4, 1, 4), "║ Ze");
  EXPECT_EQ(Cut(4, 77, 80), "ine║");
  EXPECT_EQ(Cut(25, 1, 7), "╚══════");
  EXPECT_EQ(Cut(25, 8, 73), "│ Esc to Exit │ To View - Use ↑↓, PgUp, PgDn, Home, or Ctrl-left │");
  EXPECT_EQ(Attrs(25, 8, 73), Repeat("4F", 66));
  EXPECT_EQ(backend->Attr(25, 74), 0x70);
  // Top border with the title cell and its label.
  EXPECT_EQ(Cut(4, 5, 76), "╔" + Repeat("═", 27) + "╡ F2 TO PRINT ╞" + Repeat("═", 28) + "╗");
  EXPECT_EQ(Attrs(4, 5, 76), Repeat("30", 29) + Repeat("0B", 13) + Repeat("30", 30));
  // Text rows, the left border and the vertical bar.
  EXPECT_EQ(Cut(5, 5, 76), "║" + Padded("alpha") + "↑");
  EXPECT_EQ(Cut(6, 5, 76), "║" + Padded("beta") + "♦");
  EXPECT_EQ(Cut(7, 5, 76), "║" + Padded("") + "▒");  // the Ctrl-Z line, shown empty
  EXPECT_EQ(Cut(21, 5, 76), "║" + Padded("") + "↓");
  for (int row = 5; row <= 21; ++row) {
    EXPECT_EQ(Attrs(row, 5, 75), Repeat("30", 71)) << row;
    EXPECT_EQ(backend->Attr(row, 76), 0x03) << row;
  }
  for (int row = 8; row <= 20; ++row) EXPECT_EQ(Cut(row, 76, 76), "▒") << row;
  // Bottom border: only its corners keep the window's colours.
  EXPECT_EQ(Cut(22, 5, 76), "╚←♦" + Repeat("▒", 67) + "→╝");
  EXPECT_EQ(Attrs(22, 5, 76), "30" + Repeat("03", 70) + "30");
  EXPECT_EQ(Cut(22, 77, 80), "ine║");
  EXPECT_FALSE(backend->CursorVisible());
}

TEST_F(Viewer, ShortDocumentStaysPut) {
  std::vector<std::string> lines{"one", "two", "three", "four", "five"};
  Write("DOC", Document(lines));
  Run("Down PgDn Up PgUp Home Down");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(TextRow(i), Padded(lines[std::size_t(i - 1)])) << i;
  for (int i = 6; i <= 17; ++i) EXPECT_EQ(TextRow(i), Padded("")) << i;
  EXPECT_EQ(VerticalThumb(), 6);
  // The first key moved the horizontal thumb although the view stays at
  // column 1: T = INT(1 / 5 x 68) = 13.
  EXPECT_EQ(HorizontalThumb(), 7 + 13);
  EXPECT_EQ(Cut(22, 7, 7), "▒");
}

// 40 lines of 10 characters, but for line 3 (with tabs), line 5 (82
// characters) and line 6 (100 characters, the last one a "Z").
struct LongDocument : Viewer {
  std::vector<std::string> lines;
  void SetUp() override {
    Viewer::SetUp();
    for (int k = 1; k <= 40; ++k) {
      char text[16];
      std::snprintf(text, sizeof text, "L%02d-------", k);
      lines.push_back(text);
    }
    lines[2] = "a\tb\tc";
    lines[4] = std::string(82, 'x');
    lines[5] = std::string(99, 'y') + "Z";
    Write("DOC", Document(lines));
  }
  // The window shows lines first, first + 1, ... (0 = the empty Ctrl-Z line).
  void ExpectWindowFrom(int first, const std::string& when) {
    for (int i = 1; i <= 17; ++i) {
      int k = first + i - 1;
      std::string want = k <= 40 ? lines[std::size_t(k - 1)] : "";
      if (k == 3) want = "a       b       c";
      if (want.size() > 70) want.resize(70);
      EXPECT_EQ(TextRow(i), Padded(want)) << when << ": row " << i;
    }
  }
};

TEST_F(LongDocument, PagingDownToTheEndAndBack) {
  Run("");
  ExpectWindowFrom(1, "start");  // the 82- and 100-byte lines read whole; tabs to 9 and 17
  Run("PgDn");
  ExpectWindowFrom(18, "PgDn");
  // Line 18 starts at byte 361 of 638: V = INT(362 / 638 x 15) = 8.
  EXPECT_EQ(VerticalThumb(), 6 + 8);
  Run("PgDn PgDn");
  // At the end the last page is read again: lines 25 to 40 and the Ctrl-Z line.
  ExpectWindowFrom(25, "PgDn PgDn");
  EXPECT_EQ(VerticalThumb(), 6 + 10);  // line 25 at byte 445: INT(446 / 638 x 15)
  Run("PgDn PgDn PgDn");
  ExpectWindowFrom(25, "PgDn at the end");
  Run("PgDn PgDn Up");
  ExpectWindowFrom(24, "Up");
  Run("PgDn PgDn Up PgUp");
  ExpectWindowFrom(7, "PgUp");
  Run("PgDn PgDn Up PgUp PgUp");
  ExpectWindowFrom(1, "PgUp to the top");
  EXPECT_EQ(VerticalThumb(), 6);
  Run("PgDn PgDn Up PgUp PgUp Up Down");
  ExpectWindowFrom(2, "Up at the top, then Down");
  Run("PgDn Home");
  ExpectWindowFrom(1, "Home");
  Run("Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down "
      "Down Down Down Down Down Down");
  ExpectWindowFrom(25, "Down to the end");
  Run("Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down "
      "Down Down Down Down Down Down Down Down");
  ExpectWindowFrom(25, "Down past the end");
}

TEST_F(LongDocument, RightStopsOnePastTheLongestLine) {
  Run(Repeat("Right ", 99));
  // Position 100: the "Z" of line 6 in the first column, nothing of the others.
  EXPECT_EQ(TextRow(6), Padded("Z"));
  EXPECT_EQ(TextRow(1), Padded(""));
  EXPECT_EQ(HorizontalThumb(), 7 + 67);  // position 99 was the last to move it: INT(99 / 100 x 68)
  Run(Repeat("Right ", 120));
  EXPECT_EQ(TextRow(6), Padded(""));  // position 101: blanks only
  EXPECT_EQ(HorizontalThumb(), 7 + 67);
  Run(Repeat("Right ", 120) + "Left Left");
  EXPECT_EQ(TextRow(6), Padded("yZ"));
  Run(Repeat("Right ", 120) + "Ctrl-Left");
  ExpectWindowFrom(1, "Ctrl-Left");
  EXPECT_EQ(HorizontalThumb(), 7);
  Run("Right Right Right Home");
  ExpectWindowFrom(1, "Home");
  Run("Left Left");
  ExpectWindowFrom(1, "Left at column 1");
}

TEST_F(LongDocument, OtherKeysAreDroppedAndEscRestoresTheScreen) {
  Run("End F1 Enter Space x");
  ExpectWindowFrom(1, "other keys");
  Run("PgDn Esc");
  EXPECT_EQ(status, 0);
  for (int row = 1; row <= 24; ++row)
    EXPECT_EQ(backend->Row(row), platform::Cp437ToUtf8(screenkit::WallpaperLine(row))) << row;
  EXPECT_EQ(Cut(25, 8, 73), "│ Esc to Exit │ To View - Use ↑↓, PgUp, PgDn, Home, or Ctrl-left │");
}

TEST_F(LongDocument, F2PrintsTheFileByteForByte) {
  Start(Script().Press("PgDn F2"));
  pc->printer().AttachMemory();
  EXPECT_THROW(ZelviewMain(" doc"), ScriptExhausted);
  std::ifstream in("DOC", std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(pc->printer().Printed(), bytes);
  ExpectWindowFrom(18, "after F2");  // viewing goes on
  // Nothing attached: nothing shown, viewing goes on, no file "prn" made.
  Run("F2 PgDn");
  ExpectWindowFrom(18, "F2 without a printer");
  EXPECT_EQ(Cut(4, 33, 47), "╡ F2 TO PRINT ╞");
  EXPECT_FALSE(fs::exists("prn") || fs::exists("PRN"));
}

// A row keeps 32767 characters of its line: line 1 has 40000, its last kept
// one a "K"; line 2 is 5000 tabs and a "T", 40001 characters once expanded.
TEST_F(Viewer, ARowKeepsAtMost32767Characters) {
  const std::string first = std::string(32766, 'a') + "K" + std::string(7233, 'X');
  Write("DOC", Document({first, std::string(5000, '\t') + "T", "next"}));
  Run("");
  EXPECT_EQ(TextRow(1), std::string(70, 'a'));
  EXPECT_EQ(TextRow(2), Padded(""));
  EXPECT_EQ(TextRow(3), Padded("next"));  // the line after starts where it should
  // Right stops one past the kept length: one Left back shows its last character.
  Run(Repeat("Right ", 32800) + "Left");
  EXPECT_EQ(TextRow(1), Padded("K"));
  EXPECT_EQ(TextRow(2), Padded(""));
  // Position 32766 was the last to move the thumb: INT(32766 / 32767 x 68).
  EXPECT_EQ(HorizontalThumb(), 7 + 67);
}

// A last line past the kept length, a whole number of 82-byte pieces long,
// without a CR: its last read finds the end of the file, as reading it all in
// 82-byte pieces does, so that what the document grows by is line 4.
TEST_F(Viewer, ALongLastLineEndsAsIn82BytePieces) {
  Write("DOC", "A\r\nB\r\n" + std::string(82 * 500, 'x'));
  std::string more = "\r\n";
  for (int k = 1; k <= 30; ++k) more += "L" + std::to_string(k) + "\r\n";
  // PgDn shows lines 4 to 20; Up brings line 3 back on top.
  std::vector<std::string> shown = ShownAfterChange(
      "Esc", [&] { Write("DOC", more, std::ios::app); }, "PgDn Up Esc");
  ASSERT_EQ(shown.size(), 17u);
  EXPECT_EQ(shown[0], std::string(70, 'x'));
  EXPECT_EQ(shown[1], Padded(""));
  for (int i = 3; i <= 17; ++i)
    EXPECT_EQ(shown[std::size_t(i - 1)], Padded("L" + std::to_string(i - 2)));
}

// A document past 2 GiB (sparse): a first line of 2 GiB and a byte of NULs,
// then "text line 2" to "text line 41", "end line" and the final Ctrl-Z.
TEST_F(Viewer, ADocumentPastTwoGiB) {
  constexpr int64_t kFirst = (int64_t(1) << 31) + 1;
  std::vector<std::string> lines{""};
  for (int k = 2; k <= 41; ++k) lines.push_back("text line " + std::to_string(k));
  lines.push_back("end line");
  platform::headless::WriteSparse("DOC", "", kFirst, Document(lines));
  // Down to the end, where Down does nothing.
  Run("PgDn PgDn Down Down");
  for (int i = 1; i <= 15; ++i)
    EXPECT_EQ(TextRow(i), Padded("text line " + std::to_string(26 + i))) << i;
  EXPECT_EQ(TextRow(16), Padded("end line"));
  EXPECT_EQ(TextRow(17), Padded(""));
  // Line 27 starts 2 GiB + 328 bytes in, of 2 GiB + 367: INT(0.99... x 15) = 14.
  EXPECT_EQ(VerticalThumb(), 6 + 14);
}

// The index reaches line 16383. A PgDn that fills it in mid-page shows the
// last 17 lines it reaches, in order, as at the end of a document.
TEST_F(Viewer, PagingIntoTheIndexLimitKeepsTheLinesInOrder) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 16400; ++k) lines.push_back("line " + std::to_string(k));
  Write("DOC", Document(lines));
  auto expectFrom = [&](int first, const std::string& when) {
    for (int i = 1; i <= 17; ++i)
      EXPECT_EQ(TextRow(i), Padded("line " + std::to_string(first + i - 1)))
          << when << " row " << i;
  };
  // 962 pages put lines 16355 to 16371 in the window; the next one meets the limit.
  Run(Repeat("PgDn ", 962));
  expectFrom(16355, "962 PgDn");
  Run(Repeat("PgDn ", 963));
  expectFrom(16367, "963 PgDn");
  Run(Repeat("PgDn ", 965) + "Down");
  expectFrom(16367, "PgDn and Down at the limit");
  Run(Repeat("PgDn ", 963) + "Up");
  expectFrom(16366, "Up");
  Run(Repeat("PgDn ", 963) + "Up Down Down");
  expectFrom(16367, "Down back to the limit");
}

TEST_F(Viewer, MissingDocumentClearsTheScreenQuietly) {
  Run("Esc", " nothing");
  EXPECT_EQ(status, 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(backend->Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(backend->Attr(1, 1) & 0xF0, 0x00);  // black background
  EXPECT_FALSE(backend->ScriptDone());          // it ended without reading a key
}

TEST_F(Viewer, NameIsUpperCasedAndTakenFromTheCurrentDirectory) {
  EXPECT_EQ(DocumentName("  address  "), "ADDRESS");
  EXPECT_EQ(DocumentName("MSDS-030"), "MSDS-030");
  EXPECT_EQ(DocumentName("   "), "");
  Write("ADDRESS", Document({"desk"}));
  Run("", "   address ");
  EXPECT_EQ(TextRow(1), Padded("desk"));
  Run("Esc", "");  // no name: the current directory itself does not open
  EXPECT_EQ(backend->Row(5), std::string(80, ' '));
}

TEST_F(Viewer, EmptyAndOneByteDocuments) {
  Write("DOC", "");
  Run("Home PgUp PgDn Down Up Right");
  for (int i = 1; i <= 17; ++i) EXPECT_EQ(TextRow(i), Padded("")) << i;
  EXPECT_EQ(VerticalThumb(), 6);
  Run("Home Esc");
  EXPECT_EQ(status, 0);
  // One byte: after Home the thumb would stand on the down arrow; it stays on the track.
  Write("DOC", "x");
  Run("Home");
  EXPECT_EQ(TextRow(1), Padded("x"));
  EXPECT_EQ(VerticalThumb(), 20);
  EXPECT_EQ(Cut(21, 76, 76), "↓");
}

TEST_F(Viewer, ControlBytesShowAsGlyphs) {
  Write("DOC", Document({"a\x01\x1B[2Jb", std::string("n\0\tt\xE1", 5)}));
  Run("");
  // ESC shows as an arrow; a NUL as a blank that keeps the tab's stops.
  EXPECT_EQ(TextRow(1), Padded("a☺←[2Jb"));
  EXPECT_EQ(TextRow(2), Padded("n       tß"));
}

TEST_F(Viewer, CtrlZInsideTheDocumentDoesNotShiftTheLaterLines) {
  // A Ctrl-Z that ends the first 82-byte piece of line 1 and one that ends
  // line 2 are dropped from the text but not from the index.
  std::vector<std::string> lines{std::string(81, 'c') +
                                     "\x1A"
                                     "d",
                                 "e\x1A"};
  for (int k = 3; k <= 25; ++k) lines.push_back("M" + std::to_string(k));
  Write("DOC", Document(lines));
  Run("PgDn");  // to the end: lines 10 to 25 and the final Ctrl-Z line
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(TextRow(i), Padded("M" + std::to_string(9 + i))) << i;
  EXPECT_EQ(TextRow(17), Padded(""));
  Run("PgDn PgUp PgUp");
  EXPECT_EQ(TextRow(1), Padded(std::string(70, 'c')));
  EXPECT_EQ(TextRow(2), Padded("e"));
  Run(Repeat("Right ", 81));
  EXPECT_EQ(TextRow(1), Padded("d"));
}

TEST_F(Viewer, ExpandTabs) {
  struct Case {
    std::string line, expanded;
  };
  for (Case c : {Case{"ab\tc", "ab      c"}, Case{"\tx", "        x"}, Case{"plain", "plain"},
                 Case{"1234567\t8", "1234567 8"}, Case{"12345678\t9", "12345678        9"},
                 Case{std::string("a\0\tb", 4), std::string("a\0      b", 9)}, Case{"", ""}}) {
    int16_t width = 8;
    EXPECT_EQ(ExpandTabs(c.line, width), c.expanded) << c.line;
  }
  int16_t four = 4, filter = 1, none = 0;
  std::string line = "a\tb";
  EXPECT_EQ(ExpandTabs(line, four), "a   b");
  std::string raw("\xE1\t\x01z", 4), copy = raw;
  PrepareLine(raw, filter);
  EXPECT_EQ(raw, "a       \x20z");
  PrepareLine(copy, none);
  EXPECT_EQ(copy, "\xE1       \x01z");
}

// The modes that keep the window between calls: 1 views and keeps it, 3
// views again where it was, 2 draws the frame again first, 5 takes it away.
TEST_F(LongDocument, ModesKeepTheWindowBetweenCalls) {
  Start(Script().Press("Down Esc"));
  std::vector<std::string> atFive;
  screenkit::RunScreenProgram("", [&] {
    screenkit::Wallpaper();
    std::string path = "DOC";
    int16_t width = 70, rows = 17, attr = 0x30, filter = 0, state = 1;
    runtime::Locate(4, 5);
    ViewFile(path, width, rows, attr, filter, state);
    EXPECT_EQ(state, 3);
    ExpectWindowFrom(2, "mode 1");
    backend->SetScript(Script().Press("Down Esc"));
    ViewFile(path, width, rows, attr, filter, state);
    ExpectWindowFrom(3, "mode 3");
    runtime::Color(7, 0);
    runtime::Cls();
    state = 2;
    backend->SetScript(Script().Press("Esc"));
    ViewFile(path, width, rows, attr, filter, state);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(Cut(4, 5, 76), "╔" + Repeat("═", 27) + "╡ F2 TO PRINT ╞" + Repeat("═", 28) + "╗");
    ExpectWindowFrom(3, "mode 2");
    state = 5;
    ViewFile(path, width, rows, attr, filter, state);
    for (int row = 4; row <= 22; ++row) atFive.push_back(Cut(row, 5, 76));
    state = 3;  // nothing is held any more: returns at once
    ViewFile(path, width, rows, attr, filter, state);
  });
  // Mode 5 put back what lay under the window when mode 1 set it up, though
  // the screen around it was cleared since.
  for (int row = 4; row <= 22; ++row)
    EXPECT_EQ(atFive[std::size_t(row - 4)],
              platform::Cp437ToUtf8(screenkit::WallpaperLine(row).substr(4, 72)))
        << row;
  EXPECT_TRUE(backend->ScriptDone());
}

// A document that grows while it is shown: the window is kept between two
// calls (mode 1, then 3) and lines are added in between.
TEST_F(Viewer, DocumentThatGrows) {
  auto lines = [](int from, int to) {
    std::string out;
    for (int k = from; k <= to; ++k) out += "L" + std::to_string(k) + "\r\n";
    return out;
  };
  struct Case {
    std::string before;             // keys before the document grows
    int added;                      // lines added after the first five
    std::vector<std::string> rows;  // then after PgDn, the first rows of the window
  };
  const Case cases[] = {
      // PgUp put N at 18 with only seven lines indexed: PgDn indexes the new lines first.
      // (The empty read at the old end counted as line 6, so line k is now "L" k - 1.)
      {"PgUp Esc", 30, {"L17", "L18", "L19"}},
      // PgDn finds the end after a short page: N - 17 would lie below line 1.
      {"Esc", 3, {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", ""}},
  };
  for (const Case& c : cases) {
    Write("DOC", lines(1, 5));
    std::vector<std::string> shown = ShownAfterChange(
        c.before, [&] { Write("DOC", lines(6, 5 + c.added), std::ios::app); }, "PgDn Esc");
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(shown[i], Padded(c.rows[i])) << c.before << " row " << i + 1;
  }
}

// A document cut short while it is shown (kept between two calls): PgDn
// finds its end and shows nothing that is no longer in it.
TEST_F(Viewer, DocumentCutShortWhileShown) {
  std::string before, after = "new 1\r\nnew 2\r\n";
  for (int k = 1; k <= 40; ++k) before += "old " + std::to_string(k) + "\r\n";
  Write("DOC", before);
  std::vector<std::string> shown = ShownAfterChange(
      "Down Esc", [&] { Write("DOC", after); }, "PgDn Esc");
  ASSERT_EQ(shown.size(), 17u);
  for (int i = 1; i <= 17; ++i)
    EXPECT_EQ(shown[std::size_t(i - 1)], Padded("old " + std::to_string(i + 1))) << i;
}

}  // namespace
}  // namespace zelview

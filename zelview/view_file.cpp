#include "zelview/view_file.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/codepage437.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "zelview/file_routines.h"
#include "zelview/string_helpers.h"

namespace zelview {

namespace {

using platform::Cp437;
using platform::Cp437Char;

constexpr int32_t kIndexEntries = 16384;
constexpr std::size_t kReadPiece = 82;
// A row keeps at most this much of its line: the longest text the original
// run-time could hold. The rest of a longer line is read past in pieces of
// many read pieces at once, so that the line ends where reading in pieces of
// 82 bytes would end it.
constexpr std::size_t kLongestRow = 32767;
constexpr std::size_t kSkipPiece = kReadPiece * 800;
constexpr std::size_t kCopyBuffer = 4096;
constexpr int16_t kLineContinues = 83;

constexpr char kUp = Cp437Char("↑"), kDown = Cp437Char("↓"), kRight = Cp437Char("→"),
               kLeft = Cp437Char("←");
constexpr char kThumb = Cp437Char("♦"), kTrack = Cp437Char("▒");

namespace key {
constexpr int kEsc = 27;
constexpr int kF2 = 0x3C;
constexpr int kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B, kRight = 0x4D;
constexpr int kDown = 0x50, kPgDn = 0x51, kCtrlLeft = 0x73;
}  // namespace key

// What the window keeps between keys (and between calls in the modes that
// keep it).
struct Window {
  bool held = false;  // set up and not freed
  int16_t top = 0, left = 0;
  int16_t width = 0, rows = 0, attr = 0, filter = 0;
  int16_t scrollAttr = 0;
  std::vector<std::string> lines;  // rows 1 to `rows` as shown
  std::vector<int64_t> index;      // entry k (1 to 16384) at k - 1: 1 + the byte position of line k
  int32_t known = 0;               // entries 1 to `known` are set
  int32_t next = 1;                // N: the window shows lines N - rows to N - 1
  int32_t column = 1;              // horizontal position shown in the first text column
  int32_t longest = 0;
  int64_t length = 0;  // of the file, once the first page is loaded
  int32_t thumbH = 0, thumbV = 0, lastColumn = 0;
  std::string readBuffer;
  std::string skipBuffer;       // for the part of a line past the longest row, once needed
  std::vector<uint16_t> saved;  // the screen under the frame
  int16_t handle = -1;

  int16_t Bottom() const { return int16_t(top + rows + 1); }
  int16_t Right() const { return int16_t(left + width + 1); }
};

Window& Current() {
  static Window window;
  return window;
}

void SetUp(Window& w, int16_t width, int16_t rows, int16_t attr, int16_t filter) {
  if (w.held && w.handle >= 0) FileClose(w.handle);  // a window kept by mode 1
  w = Window{};
  w.held = true;
  w.width = width;
  w.rows = rows;
  w.attr = attr;
  w.filter = filter;
  w.readBuffer.assign(kReadPiece, ' ');
  w.lines.assign(std::size_t(rows) + 1, "");
  w.index.assign(kIndexEntries, 0);
  w.top = int16_t(runtime::CursorRow());
  w.left = int16_t(runtime::CursorCol());
  runtime::ShowCursor(false);
  int16_t fg = 0, bg = 0;
  screenkit::SplitAttr(attr, fg, bg);
  w.scrollAttr = screenkit::MakeAttr(bg, fg);
  int16_t top = w.top, left = w.left, bottom = w.Bottom(), right = w.Right();
  w.saved.assign(std::size_t(screenkit::RectCells(top, left, bottom, right)) + 2, 0);
  screenkit::SaveRect(top, left, bottom, right, w.saved);
  screenkit::ClearRect(top, left, bottom, right, attr);
}

void DrawFrame(const Window& w) {
  screenkit::PutText(
      w.top, w.left,
      Cp437Char("╔") + std::string(std::size_t(w.width), Cp437Char("═")) + Cp437Char("╗"), w.attr);
  // The title cell and its label stand at fixed places of the screen.
  runtime::PrintAt(4, 33, 0, 11, Cp437("╡             ╞"));
  runtime::PrintAt(4, 34, 11, 0, " F2 TO PRINT ");
  for (int i = 1; i <= w.rows; ++i) {
    screenkit::PutText(w.top + i, w.left, Cp437("║"), w.attr);
    if (w.rows > 2) {
      char bar = i == 1 ? kUp : i == w.rows ? kDown : i == 2 ? kThumb : kTrack;
      screenkit::PutText(w.top + i, w.Right(), std::string(1, bar), w.scrollAttr);
    } else {
      screenkit::PutText(w.top + i, w.Right(), Cp437("║"), w.attr);
    }
  }
  std::string bottom = Cp437("╚").str() + kLeft + kThumb +
                       std::string(std::size_t(w.width - 3), kTrack) + kRight + Cp437("╝").str();
  screenkit::PutText(w.Bottom(), w.left, bottom, w.attr);
  int16_t row = w.Bottom(), from = int16_t(w.left + 1), to = int16_t(w.left + w.width);
  int16_t scroll = w.scrollAttr;
  screenkit::PaintAttr(row, from, row, to, scroll);
}

// Index entry k. Held without an entry 0, so that a line number below 1 is
// caught by the library's checks in the checked builds.
int64_t& Entry(Window& w, int32_t k) { return w.index[std::size_t(k - 1)]; }

void SeekToEntry(Window& w, int32_t entry) {
  int64_t pos = Entry(w, entry) - 1;
  FileSeek(w.handle, pos);
}

// Reads past one piece of a line that is not kept; gives the piece's length.
// A piece that meets the end of the file after a whole number of 82-byte
// pieces is followed by the empty read that reading in such pieces makes.
int64_t SkipPiece(Window& w) {
  if (w.skipBuffer.empty()) w.skipBuffer.assign(kSkipPiece, ' ');  // only long lines need it
  int64_t from = FilePosition(w.handle);
  int64_t length = int64_t(FileReadLine(w.handle, w.skipBuffer).size());
  if (IoErrorCode() != 0) return length;
  int64_t read = FilePosition(w.handle) - from;
  // Without a CR the file pointer moved by the piece, or by one more for a
  // dropped Ctrl-Z; past a CR it moved by two or three more.
  bool noCr = from >= 0 && read >= length && read - length <= 1;
  if (noCr && read % int64_t(kReadPiece) == 0)
    length += int64_t(FileReadLine(w.handle, w.readBuffer).size());
  return length;
}

// The line at the file pointer, its pieces joined and at most kLongestRow
// characters of it kept; `code` gets the error code the read left, `length`
// the length of all its pieces.
std::string ReadWhole(Window& w, int16_t& code, int64_t& length) {
  std::string line = FileReadLine(w.handle, w.readBuffer);
  while (IoErrorCode() == kLineContinues && line.size() < kLongestRow)
    line += FileReadLine(w.handle, w.readBuffer);
  length = int64_t(line.size());
  if (line.size() > kLongestRow) line.resize(kLongestRow);
  while (IoErrorCode() == kLineContinues) length += SkipPiece(w);
  code = IoErrorCode();
  return line;
}

std::string ReadWhole(Window& w, int16_t& code) {
  int64_t length = 0;
  return ReadWhole(w, code, length);
}

void Prepare(Window& w, std::string& row, bool raise) {
  PrepareLine(row, w.filter);
  if (row.size() > kLongestRow) row.resize(kLongestRow);  // tabs expanded past it
  if (raise) w.longest = std::max(w.longest, int32_t(row.size()));
}

// Reads line n, which starts at the file pointer, into `row` and sets the
// index entry of line n + 1 to where the read ended in the file (so a Ctrl-Z
// dropped from a piece does not shift the later lines). Gives the read's code.
int16_t ReadLine(Window& w, int32_t n, std::string& row, bool raise) {
  int16_t code = 0;
  int64_t length = 0;
  std::string raw = ReadWhole(w, code, length);
  int64_t at = FilePosition(w.handle);
  if (n + 1 <= kIndexEntries) {
    Entry(w, n + 1) = at >= 0 ? at + 1 : Entry(w, n) + length + 2;
    w.known = std::max(w.known, n + 1);
  }
  row = std::move(raw);
  Prepare(w, row, raise);
  return code;
}

// Makes index entry n known, reading on from the last known line when the
// file has grown since; false when the file ends first.
bool EnsureEntry(Window& w, int32_t n) {
  while (w.known < n) {
    SeekToEntry(w, w.known);
    if (FileAtEnd(w.handle) != 0) return false;
    std::string scratch;
    ReadLine(w, w.known, scratch, false);
  }
  return true;
}

bool MoreData(Window& w) { return FileAtEnd(w.handle) == 0; }

// Opens the file and reads the first page; false when it does not open.
bool LoadFirstPage(Window& w, std::string& path) {
  FileOpen(path, w.handle);
  if (IoErrorOccurred()) return false;
  Entry(w, 1) = 1;
  w.known = 1;
  w.next = 1;
  int16_t code = 0;
  while (w.next <= w.rows && code == 0) {
    code = ReadLine(w, w.next, w.lines[std::size_t(w.next)], true);
    ++w.next;
  }
  w.length = FileSize(w.handle);
  return true;
}

// Reads lines from the file pointer into rows 1 to `rows`, stopping at the
// end of the file; rows not reached keep their text.
void ReadPage(Window& w, bool raise) {
  for (int i = 1; i <= w.rows && MoreData(w); ++i) {
    int16_t code = 0;
    w.lines[std::size_t(i)] = ReadWhole(w, code);
    Prepare(w, w.lines[std::size_t(i)], raise);
  }
}

void LineDown(Window& w) {
  if (w.next >= kIndexEntries || !MoreData(w) || !EnsureEntry(w, w.next)) return;
  int16_t n = int16_t(w.rows - 1);
  RotateStringsUp(w.lines, 1, n);
  SeekToEntry(w, w.next);
  ReadLine(w, w.next, w.lines[std::size_t(w.rows)], true);
  ++w.next;
}

void PageDown(Window& w) {
  if (!MoreData(w)) return;
  for (int i = 1; i <= w.rows; ++i) {
    if (w.next >= kIndexEntries || !MoreData(w) || !EnsureEntry(w, w.next)) continue;
    SeekToEntry(w, w.next);
    ReadLine(w, w.next, w.lines[std::size_t(i)], true);
    ++w.next;
  }
  if (w.next < kIndexEntries && MoreData(w)) return;
  // At the end, or where the index is full: the last page again, so that the
  // window ends on the last line it can reach, its rows in order.
  w.next = std::max(w.next - w.rows, int32_t(1));
  for (int i = 1; i <= w.rows; ++i) {
    SeekToEntry(w, w.next);
    ReadLine(w, w.next, w.lines[std::size_t(i)], false);
    ++w.next;
  }
}

void LineUp(Window& w) {
  if (w.next - w.rows <= 1) return;
  --w.next;
  SeekToEntry(w, w.next - w.rows);
  int16_t code = 0;
  std::string spare = ReadWhole(w, code);
  Prepare(w, spare, true);
  int16_t n = int16_t(w.rows - 1);
  RotateStringsDown(w.lines, 1, spare, n);
}

void PageUp(Window& w) {
  w.next = std::max(w.next - w.rows, int32_t(w.rows + 1));
  SeekToEntry(w, w.next - w.rows);
  ReadPage(w, true);
}

void Home(Window& w) {
  w.next = w.rows + 1;
  int64_t start = 0;
  FileSeek(w.handle, start);
  ReadPage(w, false);
  w.column = 1;
}

void DocumentPrint(std::string& path) {
  std::string printer = "prn";
  std::string buffer(kCopyBuffer, ' ');
  int16_t stage = 0;
  FileCopy(path, printer, buffer, stage);
}

void Act(Window& w, int code, std::string& path) {
  switch (code) {
    case key::kF2: DocumentPrint(path); break;
    case key::kDown: LineDown(w); break;
    case key::kPgDn: PageDown(w); break;
    case key::kUp: LineUp(w); break;
    case key::kPgUp: PageUp(w); break;
    case key::kHome: Home(w); break;
    case key::kLeft:
      if (w.column > 1) --w.column;
      break;
    case key::kRight:
      if (w.longest >= w.column) ++w.column;
      break;
    case key::kCtrlLeft: w.column = 1; break;
    default: break;
  }
}

// The integer part of part / whole x track, from 0 to `most` (whole above 0);
// exact for any file position, the product taken in 128 bits.
int32_t Scaled(int64_t part, int64_t whole, int32_t track, int32_t most) {
  using Wide = unsigned __int128;
  if (part <= 0) return 0;
  Wide t = Wide(uint64_t(part)) * uint32_t(track) / uint64_t(whole);
  return int32_t(std::min(t, Wide(uint32_t(most))));
}

// The thumbs after a key: the horizontal one when the position moved (and
// some line reaches past it), the vertical one when the window is below the
// first page. Both stay on their tracks whatever the file's length.
void UpdateThumbs(Window& w) {
  if (w.column != w.lastColumn) {
    if (w.longest > w.column) {
      int32_t t = int32_t(int64_t(w.column) * (w.width - 2) / w.longest);
      screenkit::PutText(w.Bottom(), w.left + 2 + w.thumbH, std::string(1, kTrack), w.scrollAttr);
      screenkit::PutText(w.Bottom(), w.left + 2 + t, std::string(1, kThumb), w.scrollAttr);
      w.thumbH = t;
    }
    w.lastColumn = w.column;
  }
  if (w.next > w.rows && w.length > 0 && w.rows > 2) {
    int32_t v = Scaled(Entry(w, w.next - w.rows), w.length, w.rows - 2, w.rows - 3);
    if (v != w.thumbV) {
      screenkit::PutText(w.top + 2 + w.thumbV, w.Right(), std::string(1, kTrack), w.scrollAttr);
      screenkit::PutText(w.top + 2 + v, w.Right(), std::string(1, kThumb), w.scrollAttr);
      w.thumbV = v;
    }
  }
}

void ShowRows(Window& w) {
  runtime::Locate(w.top + 1, w.left + 1);
  // Rows as seen from the horizontal position, which may lie past 16 bits.
  std::vector<std::string> shown(std::size_t(w.rows) + 1);
  for (int i = 1; i <= w.rows; ++i) {
    const std::string& line = w.lines[std::size_t(i)];
    if (std::size_t(w.column - 1) < line.size())
      shown[std::size_t(i)] = line.substr(std::size_t(w.column - 1), std::size_t(w.width));
  }
  int16_t count = w.rows, from = 1, width = w.width, attr = w.attr;
  screenkit::PrintTextBlock(shown, 1, count, from, width, attr);
}

// Waits for Esc or an extended key, dropping every other key; gives 27 or the scan code.
int NextKey() {
  for (;;) {
    std::string k = runtime::Inkey();
    if (k == "\x1B" || k.size() == 2) return static_cast<unsigned char>(k.back());
  }
}

void View(Window& w, std::string& path) {
  for (;;) {
    ShowRows(w);
    int code = NextKey();
    Act(w, code, path);
    UpdateThumbs(w);
    if (code == key::kEsc) return;
  }
}

void Free(Window& w) {
  int16_t top = w.top, left = w.left, bottom = w.Bottom(), right = w.Right();
  screenkit::RestoreRect(top, left, bottom, right, w.saved);
  FileClose(w.handle);
  w = Window{};
}

}  // namespace

std::string ExpandTabs(std::string& line, int16_t& tabWidth) {
  if (line.find('\t') == std::string::npos || tabWidth < 1) return line;
  std::string out;
  for (char c : line) {
    if (c == '\t')
      out.append(std::size_t(tabWidth) - out.size() % std::size_t(tabWidth), ' ');
    else
      out += c;
  }
  return out;
}

void PrepareLine(std::string& line, int16_t& filter) {
  if (!line.empty()) {
    int16_t tabWidth = 8;
    line = ExpandTabs(line, tabWidth);
  }
  if (filter != 0) {
    StripHighBits(line);
    std::string none;
    ReplaceControlChars(line, none);
  }
}

void ViewFile(std::string& path, int16_t& width, int16_t& rows, int16_t& attr, int16_t& filter,
              int16_t& state) {
  Window& w = Current();
  if (state == 5) {
    if (w.held) Free(w);
    return;
  }
  if (state < 2)
    SetUp(w, width, rows, attr, filter);
  else if (!w.held)
    return;
  if (state < 3) DrawFrame(w);
  if (state < 2 && !LoadFirstPage(w, path)) return;
  if (state != 0) state = 3;
  View(w, path);
  if (state == 0) Free(w);
}

}  // namespace zelview

// The document viewer over any file contents, with the viewer's keys as a
// second input, on the test backend. Input: a byte of rows and filter, a byte
// of width and printer, a byte of how often the file's bytes repeat, a count
// of key bytes and the key bytes, then the file's bytes.
//
// Before every key and at the end, every text row of the window must be a
// piece of one of the file's lines as the reader cuts them (CR ends a line
// and the byte after it is skipped, a 1Ah ending a piece of up to 82 bytes is
// dropped), tabs expanded and, with the filter, bytes made 7-bit and control
// characters blanks; blanks fill the rest of a row, and all rows start at one
// position. A line number below 1 would read outside the index, which the
// library's checks catch. F2 prints the whole file byte for byte; leaving
// gives back the screen under the frame.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "fuzzing/check.h"
#include "fuzzing/screen_fuzz.h"
#include "platform/machine.h"
#include "runtime/screen_text.h"
#include "screenkit/program_run.h"
#include "screenkit/wallpaper.h"
#include "zelview/view_file.h"

using platform::headless::HeadlessBackend;
using platform::headless::Script;

namespace {

constexpr int kTop = 4, kLeft = 1;
constexpr std::size_t kPiece = 82;
// So that a run stays within the time-out: keys, repeats of the file's bytes,
// and the places of a row that are kept to compare with the other rows.
constexpr std::size_t kMostKeys = 1024;
constexpr int kMostRepeats = 64;
constexpr std::size_t kMostOffsets = 64;

// The lines of a file as the viewer's reader cuts them, pieces joined.
std::vector<std::string> ReaderLines(std::string_view file) {
  std::vector<std::string> lines;
  std::size_t p = 0;
  while (p < file.size()) {
    std::string line;
    for (;;) {
      const std::size_t n = std::min(kPiece, file.size() - p);
      std::string piece(file.substr(p, n));
      const std::size_t cr = piece.find('\r');
      if (cr != std::string::npos) {
        piece.resize(cr);
        p += cr + 2;
      } else {
        p += n;
      }
      if (!piece.empty() && piece.back() == '\x1A') piece.pop_back();
      line += piece;
      if (cr != std::string::npos || n < kPiece || p >= file.size()) break;
    }
    lines.push_back(line);
  }
  return lines;
}

// A line as the window shows it: tabs to the next multiple of 8, then the filter.
std::string Shown(const std::string& line, bool filter) {
  std::string out;
  for (char c : line) {
    if (c == '\t')
      out.append(8 - out.size() % 8, ' ');
    else
      out += c;
  }
  if (filter)
    for (char& c : out) c = (c & 0x7F) < 0x20 ? ' ' : char(c & 0x7F);
  return out;
}

// The offsets o at which `row` is line.substr(o, row's width) filled up with
// blanks, for some line: none when it is no such piece, nothing at all
// (no constraint) when it is found at more than kMostOffsets places.
std::optional<std::set<std::size_t>> Offsets(const std::string& row,
                                             const std::unordered_set<std::string>& lines) {
  std::set<std::size_t> offsets;
  const std::size_t text = row.find_last_not_of(' ') + 1;
  const std::string_view head(row.data(), text);
  for (const std::string& line : lines) {
    for (std::size_t at = line.find(head); at != std::string::npos; at = line.find(head, at + 1)) {
      const std::size_t end = std::min(line.size(), at + row.size());
      if (!std::all_of(line.begin() + long(at + text), line.begin() + long(end),
                       [](char c) { return c == ' '; }))
        continue;
      offsets.insert(at);
      if (offsets.size() > kMostOffsets) return std::nullopt;
    }
  }
  return offsets;
}

// The viewer keys; a key byte's low 4 bits pick one, its high 3 bits repeat it
// 1, 2, 4 ... 128 times.
platform::KeyWord ViewerKey(uint8_t b) {
  using platform::MakeKey;
  static constexpr platform::KeyWord kKeys[16] = {
      MakeKey(0, 0x48), MakeKey(0, 0x50),  MakeKey(0, 0x49), MakeKey(0, 0x51),
      MakeKey(0, 0x47), MakeKey(0, 0x4B),  MakeKey(0, 0x4D), MakeKey(0, 0x73),
      MakeKey(0, 0x3C), MakeKey(27, 0x01), MakeKey(0, 0x3F), MakeKey(9, 0x0F),
      MakeKey(0, 0x50), MakeKey(0, 0x51),  MakeKey(0, 0x4D), MakeKey(0, 0x50)};
  return kKeys[b & 15];
}
constexpr platform::KeyWord kF2 = platform::MakeKey(0, 0x3C);
constexpr platform::KeyWord kEsc = platform::MakeKey(27, 0x01);

struct Cells {
  std::vector<uint8_t> chars, attrs;
  bool operator==(const Cells&) const = default;
};

Cells FrameCells(const HeadlessBackend& b, int rows, int width) {
  Cells c;
  for (int r = kTop; r <= kTop + rows + 1; ++r)
    for (int col = kLeft; col <= kLeft + width + 1; ++col) {
      c.chars.push_back(b.Char(r, col));
      c.attrs.push_back(b.Attr(r, col));
    }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  int16_t rows = int16_t(1 + (data[0] & 0x7F) % 20), filter = data[0] >> 7;
  int16_t width = int16_t(3 + (data[1] & 0x7F) % 76), attr = 0x30, state = 0;
  const bool printer = data[1] >> 7;
  const int repeat = std::min(1 << (data[2] % 10), kMostRepeats);
  const std::size_t keyBytes = std::min<std::size_t>(data[3], size - 4);
  std::vector<platform::KeyWord> typed;
  std::vector<bool> firstOfRun;  // the screen is checked before the first key of each run
  for (std::size_t i = 0; i < keyBytes && typed.size() < kMostKeys; ++i) {
    const std::size_t n = std::size_t(1) << (data[4 + i] >> 5);
    typed.insert(typed.end(), n, ViewerKey(data[4 + i]));
    firstOfRun.push_back(true);
    firstOfRun.insert(firstOfRun.end(), n - 1, false);
  }
  Script keys;
  std::size_t prints = 0;
  bool left = false;
  for (platform::KeyWord key : typed) {
    keys.Key(key);
    prints += !left && key == kF2;
    left = left || key == kEsc;
  }
  const std::string_view tail(reinterpret_cast<const char*>(data) + 4 + keyBytes,
                              size - 4 - keyBytes);
  std::string file;
  for (int i = 0; i < repeat; ++i) file += tail;

  static const std::string path = "/tmp/zel-fuzz-view-" + std::to_string(::getpid());
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  } else {
    return 0;
  }
  std::unordered_set<std::string> lines;
  for (const std::string& line : ReaderLines(file)) lines.insert(Shown(line, filter != 0));

  std::size_t taken = 0;
  bool atEnd = false;
  fuzzing::CheckedBackend backend(keys, [&](const HeadlessBackend& b) {
    if (!atEnd && !firstOfRun[taken++]) return;
    // Every row that is not blank shows its line from the same horizontal position.
    std::optional<std::set<std::size_t>> common;
    for (int i = 1; i <= rows; ++i) {
      std::string row;
      for (int col = kLeft + 1; col <= kLeft + width; ++col) row += char(b.Char(kTop + i, col));
      if (row.find_first_not_of(' ') == std::string::npos) continue;
      std::optional<std::set<std::size_t>> offsets = Offsets(row, lines);
      if (!offsets) continue;  // found at too many places to tell
      if (common)
        std::erase_if(*common, [&](std::size_t o) { return !offsets->contains(o); });
      else
        common = std::move(offsets);
      FUZZ_CHECK(!common->empty());
    }
  });
  platform::Machine pc{backend};
  if (printer) pc.printer().AttachMemory();
  Cells before;
  bool viewing = true;
  screenkit::RunScreenProgram("", [&] {
    screenkit::Wallpaper();
    before = FrameCells(backend, rows, width);
    std::string name = path;
    runtime::Locate(kTop, kLeft);
    try {
      zelview::ViewFile(name, width, rows, attr, filter, state);
      viewing = false;
    } catch (const platform::headless::ScriptExhausted&) {
      atEnd = true;
      backend.Check();
      int16_t free = 5;
      zelview::ViewFile(name, width, rows, attr, filter, free);
    }
    FUZZ_CHECK(FrameCells(backend, rows, width) == before);
  });
  FUZZ_CHECK(viewing != left);
  if (printer) {
    std::string printed;
    for (std::size_t i = 0; i < prints; ++i) printed += file;
    FUZZ_CHECK(pc.printer().Printed() == printed);
  }
  std::remove(path.c_str());
  return 0;
}

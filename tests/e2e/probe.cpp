// A small program for the end-to-end tests of the terminal backend: draws a
// known pattern through the console library, shows and logs every key word it
// reads, moves a highlight bar, and starts the command shell or a child.
//   F10 ends it; F9 runs the command shell; F8 runs the command in PROBE_CHILD;
//   'h' moves the highlight bar one row down; 'b', 'u' and 'n' make the cursor
//   a block, an underline, or hide it; '!' switches Num Lock.
// With PROBE_LOG set, every key word is appended to that file as four hex
// digits, and "ready" is written when the screen is drawn.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/machine.h"
#include "platform/terminal/run_on_terminal.h"
#include "screenkit/console.h"

using platform::PC;

namespace {

// Writes straight into the text buffer of the adapter found.
void Put(int row, int col, const std::string& text, uint8_t attr) {
  std::string s = text;
  int16_t a = attr, monitor = int16_t(-screenkit::DetectAdapter()), r = int16_t(row),
          c = int16_t(col);
  screenkit::PrintAttrAt(s, a, monitor, r, c);
}

void Fill(int row, uint8_t ch, uint8_t attr) {
  for (int c = 1; c <= 80; ++c) Put(row, c, std::string(1, char(ch)), attr);
}

void Log(const std::string& line) {
  if (const char* path = std::getenv("PROBE_LOG")) {
    std::ofstream out(path, std::ios::app);
    out << line << "\n";
  }
}

constexpr int kBarTop = 14, kBarRows = 6;

void DrawBar(int at) {
  for (int i = 0; i < kBarRows; ++i) {
    int row = kBarTop + i;
    uint8_t attr = i == at ? 0x70 : 0x1F;
    std::string text = " Menu item " + std::to_string(i + 1) + "  ";
    text.resize(30, '.');
    Put(row, 20, text, attr);
  }
}

void DrawPattern() {
  for (int r = 1; r <= 25; ++r) Fill(r, ' ', 0x07);
  // Row 1: a double frame line in bright white on blue.
  Put(1, 1, "\xC9\xCD\xCD\xCD\xBB", 0x1F);
  // Row 2: text in yellow on red, blinking text in bright white on black.
  Put(2, 1, "Hello", 0x4E);
  Put(2, 10, "Blink", 0x8F);
  // Row 3: shades, block, arrows; row 4: the glyphs 01h-1Fh.
  Put(3, 1, "\xB0\xB1\xB2\xDB\x18\x19\x1A\x1B", 0x07);
  std::string low;
  for (int c = 1; c < 32; ++c) low += char(c);
  Put(4, 1, low, 0x07);
  // Row 5: the 16 foregrounds on black as 'A'..'P'; row 6: the 8 backgrounds.
  for (int fg = 0; fg < 16; ++fg) Put(5, 1 + fg, std::string(1, char('A' + fg)), uint8_t(fg));
  for (int bg = 0; bg < 8; ++bg) Put(6, 1 + bg, "x", uint8_t(bg << 4 | 0x0F));
  // Row 7: the monochrome adapter's attributes: normal, underline, bright, reverse, hidden.
  Put(7, 1, "N", 0x07);
  Put(7, 2, "U", 0x01);
  Put(7, 3, "B", 0x0F);
  Put(7, 4, "R", 0x70);
  Put(7, 5, "H", 0x00);
  Put(8, 1, PC().video().profile().colour ? "colour" : "mono", 0x07);
  DrawBar(0);
}

void ShowKey(platform::KeyWord key) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%04X", key);
  Put(10, 1, std::string("Key ") + hex + "  ", 0x07);
  Log(hex);
}

void ShellScreen() {
  for (int r = 1; r <= 25; ++r) Fill(r, ' ', 0x70);
  Put(5, 20, " To Return, Type EXIT and Press Enter ", 0x1F);
  PC().video().SetCursorPosition(0, 5, 0);
}

int Probe(const std::string& tail) {
  (void)tail;
  platform::Regs r;
  r.ax = 0;
  PC().Interrupt(0x33, r);
  r = {};
  r.ax = 1;
  PC().Interrupt(0x33, r);
  DrawPattern();
  PC().video().SetCursorPosition(0, 9, 10);
  PC().backend().Present();
  Log("ready " + std::to_string(::getpid()));
  int bar = 0;
  std::string lastMouse;
  for (;;) {
    r = {};
    r.ax = 3;
    PC().Interrupt(0x33, r);
    std::string mouse = "Mouse " + std::to_string(r.cx / 8 + 1) + " " +
                        std::to_string(r.dx / 8 + 1) + " " + std::to_string(r.bx) + "   ";
    if (mouse != lastMouse) {
      Put(11, 1, mouse, 0x07);
      lastMouse = mouse;
    }
    auto key = PC().ReadKeyNoWait();
    if (!key) continue;
    ShowKey(*key);
    if (*key == 0x4400) return 0;            // F10
    if (*key == 0x4300 || *key == 0x4200) {  // F9: the shell; F8: a child
      if (*key == 0x4300) {
        ShellScreen();
        PC().dos().RunShell();
      } else {
        const char* child = std::getenv("PROBE_CHILD");
        PC().dos().RunCommand(child ? child : "true");
      }
      DrawPattern();
      DrawBar(bar);
      Log("back");
    }
    if ((*key & 0xFF) == '!') {
      auto& m = PC().memory();
      m.SetBda(platform::bda::kShiftFlags,
               m.Bda(platform::bda::kShiftFlags) ^ platform::kNumLockBit);
    }
    if ((*key & 0xFF) == 'b') PC().video().SetShape({0, 7});
    if ((*key & 0xFF) == 'u') PC().video().SetShape({6, 7});
    if ((*key & 0xFF) == 'n') PC().video().SetShape({0x20, 7});
    if ((*key & 0xFF) == 'h') {
      bar = (bar + 1) % kBarRows;
      DrawBar(bar);
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return platform::terminal::RunOnTerminal(argc, argv, Probe); }

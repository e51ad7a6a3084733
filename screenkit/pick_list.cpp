#include "screenkit/pick_list.h"

#include <algorithm>
#include <stdexcept>

#include "platform/codepage437.h"
#include "platform/machine.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace screenkit {

namespace {

constexpr double kDoubleClick = 0.5;  // two clicks or right presses closer than this
constexpr double kRepeat = 0.05;      // arrow and border steps while the button is held
constexpr double kFirstRepeat = 0.2;  // extra wait before the second step of a press
constexpr int16_t kShadowAttr = 0x08;
constexpr int16_t kCharsOnly = 255;
constexpr uint8_t kSeparator = uint8_t(platform::Cp437Char("─"));

const std::string kEnter = "\r";
const std::string kEsc = "\x1B";
constexpr char kUp = 72, kDown = 80, kPgUp = 73, kPgDn = 81, kHome = 71, kEnd = 79;

constexpr auto kTopLeft = platform::Cp437("╔");
constexpr auto kTopRight = platform::Cp437("╗");
constexpr auto kBottomLeft = platform::Cp437("╚");
constexpr auto kBottomRight = platform::Cp437("╝");
constexpr auto kHorizontal = platform::Cp437("═");
constexpr auto kVertical = platform::Cp437("║");
constexpr auto kTrack = platform::Cp437("▓");
constexpr auto kArrowUp = platform::Cp437("↑");
constexpr auto kArrowDown = platform::Cp437("↓");
constexpr auto kThumb = platform::Cp437("◘");

std::string Extended(char scan) { return std::string{'\0', scan}; }

double Now() { return platform::PC().TimeOfDay(); }

// The arguments of one call, with the state they work on.
struct Menu {
  std::vector<std::string>& items;
  int16_t& choice;
  std::string& key;
  ScreenConfig& cfg;
  PickListState& s;

  uint8_t FirstChar(int i) const {
    if (i < 0 || i >= int(items.size()) || items[i].empty()) return 0;
    return uint8_t(items[i][0]);
  }
  bool Separator(int i) const { return FirstChar(i) == kSeparator; }
};

// ---- Drawing ----

// Writes straight into the video memory of the monitor type; the cursor stays.
void PutOnMonitor(int16_t row, int16_t col, std::string text, int16_t attr, int16_t monitor) {
  PrintAttrAt(text, attr, monitor, row, col);
}

void Paint(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t attr) {
  PaintAttrActive(top, left, bottom, right, attr);
}

void FreePointer(const PickListState& s) {
  int16_t one = 1, rows = s.screenRows, cols = 80;
  MouseLimits(one, one, rows, cols);
}

// Moves the bar to the choice, the thumb with it, and leaves the cursor on the bar.
void DrawBar(Menu& m) {
  PickListState& s = m.s;
  int16_t row = int16_t(s.first + m.choice - s.offset - 1);
  int16_t from = int16_t(s.left + 1), to = int16_t(s.left + s.maxLen + 2);
  if (s.barRow != 0 && s.barRow != row) Paint(s.barRow, from, s.barRow, to, m.cfg.textAttr);
  Paint(row, from, row, to, m.cfg.barAttr);
  s.barRow = row;
  if (s.scrolls) {
    double q = double(m.choice) / double(s.count - 1);
    int16_t thumb = int16_t(s.first + 1 + int(q * (s.height - 3)));
    if (thumb != s.thumbRow) {
      if (s.thumbRow != 0) PutTextActive(s.thumbRow, s.right, kTrack, s.scrollAttr);
      PutTextActive(thumb, s.right, kThumb, m.cfg.frameAttr);
      s.thumbRow = thumb;
    }
  }
  runtime::Locate(row, s.left + 2);
}

// Rewrites the item texts of the window (characters only, so the bar stays),
// first scrolling up to the choice when it lies above the window.
void RedrawList(Menu& m) {
  PickListState& s = m.s;
  if (m.choice <= s.offset) s.offset = int16_t(m.choice - 1);
  runtime::Locate(s.first, s.left + 2);
  int16_t rows = s.height, fromCol = 1, width = int16_t(s.maxLen + 1), attr = kCharsOnly, page = -1;
  PrintTextBlockOnPage(m.items, s.offset + 1, rows, fromCol, width, attr, page);
}

void RestoreScreen(PickListState& s) {
  int16_t bottom = int16_t(s.last + 2), edge = int16_t(s.right + 2);
  RestoreRectActive(s.top, s.left, bottom, edge, s.saved);
  s.saved.clear();
  s.holdsScreen = false;
}

// Takes the geometry from the cursor and the screen, saves what lies under the
// box and draws it.
void SetUp(Menu& m, int16_t& maxLen, int16_t& boxBot) {
  PickListState& s = m.s;
  int16_t mode, page, pageSize, rows, cols;
  GetVideoState(mode, page, pageSize, rows, cols);
  s.screenRows = rows;
  FreePointer(s);
  bool tall = rows > 43;
  bool dos10 = DosVersion() == 1000;
  s.pixelsPerRow = tall && dos10 ? 7 : 8;

  int16_t lowest = int16_t(rows - 1);
  if (boxBot == 0) boxBot = lowest;
  boxBot = MinInt(boxBot, lowest);

  int16_t upper = int16_t(m.items.size()) - 1;
  s.count = LastNonEmpty(m.items, upper, upper);
  s.top = int16_t(runtime::CursorRow());
  s.left = int16_t(runtime::CursorCol());
  s.first = int16_t(s.top + 1);
  s.last = int16_t(s.first + s.count - 1);
  s.scrolls = s.last >= boxBot;
  if (s.scrolls) s.last = int16_t(boxBot - 1);
  s.height = int16_t(s.last - s.first + 1);
  s.maxLen = maxLen;
  s.right = int16_t(s.left + maxLen + 3);
  // The thumb moves over the track rows between the arrows: V - 3 of them.
  if (s.count < 1) throw std::logic_error("PickList: no items");
  if (s.scrolls && s.height < 4)
    throw std::logic_error("PickList: a scrolling window needs at least four rows");

  int16_t bottom = int16_t(s.last + 2), edge = int16_t(s.right + 2);
  s.saved.assign(std::size_t(uint16_t(RectCells(s.top, s.left, bottom, edge))), 0);
  SaveRectActive(s.top, s.left, bottom, edge, s.saved);
  s.holdsScreen = true;

  s.offset = 0;
  if (m.choice < 1 || m.choice > s.count) m.choice = 1;
  if (m.choice > s.height) s.offset = int16_t(m.choice - s.height);
  s.barRow = s.thumbRow = 0;
  int16_t frame = m.cfg.frameAttr;
  s.scrollAttr = int16_t(((frame & 15) & 7) * 16 + frame / 16);

  MouseHide();
  int16_t monitor = int16_t(-m.cfg.adapterCode);
  std::string rule;
  for (int i = 0; i < maxLen + 2; ++i) rule += kHorizontal.str();
  PutOnMonitor(s.top, s.left, kTopLeft.str() + rule + kTopRight.str(), frame, monitor);
  for (int16_t row = s.first; row <= s.last; ++row) {
    int item = s.offset + row - s.first + 1;
    std::string text = m.items[item].substr(0, std::size_t(maxLen + 1));
    text.resize(std::size_t(maxLen + 1), ' ');
    PutOnMonitor(row, s.left, kVertical.str() + " ", frame, monitor);
    PutOnMonitor(row, int16_t(s.left + 2), text, m.cfg.textAttr, monitor);
    if (!s.scrolls)
      PutOnMonitor(row, s.right, kVertical.str(), frame, monitor);
    else
      PutOnMonitor(row, s.right,
                   row == s.first  ? kArrowUp.str()
                   : row == s.last ? kArrowDown.str()
                                   : kTrack.str(),
                   s.scrollAttr, monitor);
  }
  PutOnMonitor(int16_t(s.last + 1), s.left, kBottomLeft.str() + rule + kBottomRight.str(), frame,
               monitor);
  Paint(s.first, int16_t(s.right + 1), int16_t(s.last + 1), int16_t(s.right + 2), kShadowAttr);
  Paint(int16_t(s.last + 2), int16_t(s.left + 2), int16_t(s.last + 2), int16_t(s.right + 2),
        kShadowAttr);
  MouseShow();
  DrawBar(m);
}

// ---- Keys ----

void ScrollToChoice(Menu& m) {
  PickListState& s = m.s;
  if (m.choice > s.offset + s.height) {
    s.offset = int16_t(m.choice - s.height);
    RedrawList(m);
  } else if (m.choice <= s.offset) {
    RedrawList(m);
  }
}

// The next item from the choice on that starts with `letter` (upper-cased),
// once more from the top when none below does.
void FirstLetter(Menu& m, uint8_t letter) {
  int n = m.s.count;
  uint8_t lower = letter >= 'A' && letter <= 'Z' ? uint8_t(letter + 32) : letter;
  auto search = [&](int from) {
    for (int i = from; i <= n; ++i)
      if (m.FirstChar(i) == letter || m.FirstChar(i) == lower) return i;
    return 0;
  };
  int start = m.choice + 1 > n ? 1 : m.choice + 1;
  int found = search(start);
  if (found == 0 && m.choice > 1) found = search(1);
  if (found == 0) return;
  m.choice = int16_t(found);
  ScrollToChoice(m);
  DrawBar(m);
}

void ExtendedKey(Menu& m, char scan) {
  PickListState& s = m.s;
  int16_t n = s.count, v = s.height;
  int16_t barItem = int16_t(s.barRow - s.first + 1);
  switch (scan) {
    case kUp:
      if (m.choice > 1) {
        int c = m.choice - 1;
        while (c > 1 && m.Separator(c)) --c;
        m.choice = int16_t(c);
        ScrollToChoice(m);
      } else if (!s.scrolls) {
        m.choice = n;
      }
      break;
    case kDown:
      if (m.choice < n) {
        int c = m.choice + 1;
        while (c < n && m.Separator(c)) ++c;
        m.choice = int16_t(c);
        ScrollToChoice(m);
      } else if (!s.scrolls) {
        m.choice = 1;
      }
      break;
    case kPgUp:
      if (s.offset > 0) {
        s.offset = int16_t(std::max(s.offset - v, 0));
        m.choice = int16_t(s.offset + barItem);
        RedrawList(m);
      }
      break;
    case kPgDn:
      s.offset = int16_t(s.offset + 2 * v < n ? s.offset + v : n - v);
      m.choice = int16_t(s.offset + barItem);
      RedrawList(m);
      break;
    case kHome:
      m.choice = 1;
      s.offset = 0;
      RedrawList(m);
      break;
    case kEnd:
      m.choice = n;
      s.offset = int16_t(n - v);
      RedrawList(m);
      break;
    default: break;
  }
  DrawBar(m);
}

void HandleKey(Menu& m) {
  const std::string& k = m.key;
  if (k.size() == 1 && k[0] >= '!' && k[0] <= 'z') FirstLetter(m, uint8_t(k[0]));
  if (k.size() == 2 && k[0] == '\0') ExtendedKey(m, k[1]);
}

// ---- Mouse ----

// Whether an arrow or border step is due; if so the repeat mark moves on.
bool RepeatDue(PickListState& s, bool newPress) {
  double now = Now();
  if (s.repeatMark >= 0 && platform::SecondsBetween(s.repeatMark, now) <= kRepeat + s.repeatHold)
    return false;
  s.repeatMark = now;
  s.repeatHold = newPress ? kFirstRepeat : 0;
  return true;
}

// The thumb held at `row`: the choice in proportion, on the top row of the
// window where the list allows.
void Drag(Menu& m, int16_t row) {
  PickListState& s = m.s;
  int16_t r = std::clamp<int16_t>(row, int16_t(s.first + 1), int16_t(s.last - 1));
  double f = double(r - s.first - 1) / double(s.height - 3);
  m.choice = int16_t(int(f * (s.count - 1)) + 1);
  s.offset = std::min<int16_t>(int16_t(m.choice - 1), int16_t(s.count - s.height));
  RedrawList(m);
  DrawBar(m);
}

void DriverCall(int16_t function, std::vector<uint8_t>& buffer, int16_t* size = nullptr) {
  int16_t ax = function, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx, buffer);
  if (size) *size = bx;
}

// One poll of the mouse driver. May set the key (Enter, Esc, Up, Down, PgUp,
// PgDn), which is then handled like a typed one.
void MouseSteps(Menu& m) {
  PickListState& s = m.s;
  // The driver's state as it is before this poll reads it, so that a press
  // meant for the caller can be given back.
  if (s.driverState.empty()) {
    int16_t size = 0;
    DriverCall(21, s.driverState, &size);
    s.driverState.assign(uint16_t(size), 0);
  }
  DriverCall(22, s.driverState);

  int16_t button = 1, buttons = 0, presses = 0, x = 0, y = 0;
  MousePresses(button, buttons, presses, x, y);
  // The buttons are the ones the press count came with. Read again with the
  // position, they could show a press that reached the driver in between as a
  // button held down since the last press seen here (one inside the box, say);
  // so such a press waits for the next poll, which sees it as a new press.
  if (presses == 0) {
    int16_t buttonsNow;
    MouseStatus(x, y, buttonsNow);
  }
  int16_t row = int16_t(y / s.pixelsPerRow + 1), col = int16_t(x / 8 + 1);
  bool newPress = presses > 0;

  if (newPress) {
    int16_t lastCol = s.scrolls ? s.right : int16_t(s.right - 1);
    s.inside = row >= s.top && row <= s.last + 1 && col > s.left && col <= lastCol;
    if (s.inside) {
      int16_t top = s.top, left = int16_t(s.left + 1), bottom = int16_t(s.last + 1);
      MouseLimits(top, left, bottom, lastCol);
    }
  }

  // Two right presses in quick succession leave the menu; a press held down
  // counts once, and the poll that counts it does nothing else.
  if (buttons == 0) s.upSinceRight = true;
  if ((buttons & 2) && s.upSinceRight) {
    double now = Now();
    if (s.rightTime >= 0 && platform::SecondsBetween(s.rightTime, now) < kDoubleClick) m.key = kEsc;
    s.rightTime = now;
    s.upSinceRight = false;
    return;
  }

  // A press outside the box belongs to the caller: hand it back once.
  if (newPress && !s.inside) {
    if (s.putBack) {
      s.putBack = false;
    } else {
      DriverCall(23, s.driverState);
      s.putBack = true;
    }
  }

  if (s.inside) {
    // A press the driver reports counts as a button down on this poll, even
    // when it was let go again before the poll: a quick click still chooses.
    int16_t held = int16_t(buttons | (newPress ? 1 : 0));
    bool leftDown = buttons & 1;
    bool anyDown = held != 0;
    bool moved = row != s.mouseRow || col != s.mouseCol;
    if (newPress) {
      s.pressed = true;
      if (s.scrolls && col == s.right && row > s.first && row < s.last) {
        s.trackPress = true;
        if (row == s.thumbRow) {
          s.dragging = true;
          int16_t top = int16_t(s.first + 1), bottom = int16_t(s.last - 1);
          MouseLimits(top, s.right, bottom, s.right);
        }
      }
    }
    if (s.trackPress) {
      if (!leftDown) {
        if (s.thumbRow < row) m.key = Extended(kPgDn);
        if (s.thumbRow > row) m.key = Extended(kPgUp);
        s.trackPress = s.dragging = s.pressed = false;
        FreePointer(s);
      } else if (s.dragging && row != s.mouseRow) {
        Drag(m, row);
      }
    } else if (anyDown && s.scrolls && col == s.right && (row == s.first || row == s.last)) {
      // The arrows: the first step takes the bar to the end of the window,
      // further steps scroll by one item.
      if (RepeatDue(s, newPress)) {
        if (row == s.first) {
          if (m.choice > s.offset + 1) m.choice = int16_t(s.offset + 2);
          m.key = Extended(kUp);
        } else {
          if (m.choice < s.offset + s.height - 1) m.choice = int16_t(s.offset + s.height - 1);
          m.key = Extended(kDown);
        }
      }
    } else if (held == 1 && s.scrolls && (row == s.top || row == s.last + 1)) {
      if (RepeatDue(s, newPress)) m.key = Extended(row == s.top ? kUp : kDown);
    } else if (anyDown && (newPress || moved) && row >= s.first && row <= s.last) {
      int item = s.offset + row - s.first + 1;
      if (!m.Separator(item)) {
        m.choice = int16_t(item);
        DrawBar(m);
      }
    } else if (s.pressed && !leftDown) {
      if (row >= s.first && row <= s.last && col > s.left && col < s.right) {
        double now = Now();
        if (s.clickTime >= 0 && platform::SecondsBetween(s.clickTime, now) < kDoubleClick) {
          m.key = kEnter;
          m.choice = s.clickChoice;
        } else {
          s.clickTime = now;
          s.clickChoice = m.choice;
        }
      }
      s.pressed = false;
      FreePointer(s);
    }
  }
  s.mouseRow = row;
  s.mouseCol = col;
}

// One poll: a key without waiting, the mouse, then the key. True when the
// call ends (Enter or Esc).
bool Poll(Menu& m) {
  m.key = runtime::Inkey();
  if (m.key.size() == 1 && m.key[0] >= 'a' && m.key[0] <= 'z') m.key[0] = char(m.key[0] - 32);
  if (Console().mousePresent != 0) MouseSteps(m);
  HandleKey(m);
  return m.key == kEnter || m.key == kEsc;
}

}  // namespace

PickListState& PickListMemory() { return PickListScope::Current(); }

void PickList(std::vector<std::string>& items, int16_t& choice, int16_t& maxLen, int16_t& boxBot,
              std::string& key, int16_t& action, ScreenConfig& cfg) {
  PickListState& s = PickListMemory();
  Menu m{items, choice, key, cfg, s};
  if (action == 5 && s.holdsScreen) {
    RestoreScreen(s);
    return;
  }
  bool setUp = action == 0 || action == 1 || action == 4;
  if (!setUp && s.count == 0) throw std::logic_error("PickList: no box has been set up");
  // The first poll of every call asks the driver how big its state is.
  s.driverState.clear();
  if (setUp) {
    SetUp(m, maxLen, boxBot);
  } else if (action == 2) {
    if (choice < 1 || choice > s.count) choice = 1;
    if (choice > s.offset + s.height) s.offset = int16_t(choice - s.height);
    RedrawList(m);
    DrawBar(m);
  }

  bool ended = true;
  if (action == 0) {
    while (!Poll(m)) {
    }
    RestoreScreen(s);
  } else {
    ended = Poll(m);
    action = ended ? 4 : 3;
  }
  if (ended) {
    runtime::Locate(s.barRow, s.left + 2);
    runtime::ShowCursor(true);
    runtime::Color(0, 0);
  } else {
    s.driverState.clear();
  }
}

}  // namespace screenkit

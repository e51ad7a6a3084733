#include "platform/terminal/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "platform/adapter.h"
#include "platform/codepage437.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_guard.h"
#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/type_ahead.h"

// Last: the curses header defines macros with common names.
#include <ncursesw/curses.h>

namespace platform::terminal {

namespace {

// An empty poll waits for input, a signal or the next deadline of the key
// decoder or the mouse. A program that read the clock or asked the printer
// within its last kClockWaits waits is waiting for the time or the printer:
// its waits end after kIdleMs.
constexpr int kIdleMs = 10;
constexpr int kClockWaits = 8;
constexpr int kUntilInput = -1;
// A poll that finds input presents at most this often, so that a screen being
// drawn between polls does not reach the terminal in pieces; an empty poll,
// a wait or a read of the clock presents at once.
constexpr auto kPollPresentInterval = std::chrono::milliseconds(20);
// Keys the backend holds beyond this many (a runaway paste) are dropped.
constexpr std::size_t kMaxQueuedKeys = 4096;
// How long a job hung up after its command shell died may take to end.
constexpr int kHungUpGraceMs = 2000;

constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
// Alt sends Esc before the key (xterm's metaSendsEscape), saved and restored.
constexpr const char* kMetaOn = "\x1b[?1036s\x1b[?1036h";
constexpr const char* kMetaOff = "\x1b[?1036r";

// A terminfo string without its padding ("$<5>", a delay for terminals of
// old, not bytes to send).
std::string Cap(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  std::string cap = s;
  for (std::size_t at = 0; (at = cap.find("$<", at)) != std::string::npos;) {
    std::size_t end = cap.find('>', at);
    if (end == std::string::npos || cap.find_first_not_of("0123456789.*/", at + 2) != end ||
        end == at + 2) {
      at += 2;
      continue;
    }
    cap.erase(at, end - at + 1);
  }
  return cap;
}

void EnsureUtf8Locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset && std::strcmp(codeset, "UTF-8") == 0) return;
  // The glyphs need UTF-8; terminals today speak it even where the locale is plain C.
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

// Waits a while for process group `group` to end.
void AwaitGroupEnd(pid_t group) {
  for (int waited = 0; waited < kHungUpGraceMs && ::kill(-group, 0) == 0; waited += 10) {
    timespec tick{0, 10 * 1000 * 1000};
    ::nanosleep(&tick, nullptr);
  }
}

int MsUntil(std::chrono::steady_clock::time_point t) {
  auto left =
      std::chrono::duration_cast<std::chrono::microseconds>(t - std::chrono::steady_clock::now());
  // Rounded up, since a wait cut short would end the poll too early: 1500 microseconds left give 2
  // ms, and 1 gives 1 ms.
  return left.count() <= 0 ? 0 : int((left.count() + 999) / 1000);
}

// The shorter of two waits, kUntilInput being the longest.
int Sooner(int a, int b) { return a == kUntilInput ? b : b == kUntilInput ? a : std::min(a, b); }

}  // namespace

TerminalBackend::TerminalBackend() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    throw std::runtime_error("standard input and output must be a terminal");
  if (!guard::Begin(STDIN_FILENO)) throw std::runtime_error("cannot read the terminal's modes");
  EnsureUtf8Locale();
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') throw std::runtime_error("TERM is not set");
  SCREEN* screen = newterm(term, stdout, stdin);
  if (!screen) throw std::runtime_error(std::string("unknown terminal type \"") + term + "\"");
  // The screen is drawn by placing the cursor; a terminal that cannot is refused.
  if (Cap("cup").empty() || Cap("clear").empty()) {
    endwin();
    delscreen(screen);
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &guard::OriginalModes());
    throw std::runtime_error(std::string("the terminal type \"") + term +
                             "\" cannot place the cursor or clear the screen");
  }
  open_ = true;
  guard::SetTakenOver(true);
  raw();
  noecho();
  nonl();
  // Bytes arrive exactly as typed: no CR/LF translation, no flow control.
  termios modes{};
  ::tcgetattr(STDIN_FILENO, &modes);
  modes.c_iflag &= ~tcflag_t(ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
  def_prog_mode();
  guard::SetProgramModes(modes);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  idlok(stdscr, FALSE);

  if (!NoColourRequested(std::getenv("NO_COLOR")) && has_colors()) {
    start_color();
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    mode_ = COLORS >= 16 && COLOR_PAIRS >= 128 ? ColourMode::Colour16 : ColourMode::Colour8;
  } else {
    mode_ = ColourMode::Monochrome;
  }
  // The curses library takes the terminal over and clears it once; the cells
  // are drawn by the writer.
  TerminalControls controls;
  controls.cup = Cap("cup");
  controls.hpa = Cap("hpa");
  controls.vpa = Cap("vpa");
  controls.cub1 = Cap("cub1");
  controls.cuf1 = Cap("cuf1");
  controls.cuu1 = Cap("cuu1");
  controls.cub = Cap("cub");
  controls.cuf = Cap("cuf");
  controls.cuu = Cap("cuu");
  controls.cud = Cap("cud");
  controls.sgr0 = Cap("sgr0");
  controls.bold = Cap("bold");
  controls.blink = Cap("blink");
  controls.smul = Cap("smul");
  controls.rev = Cap("rev");
  controls.setaf = Cap("setaf");
  controls.setab = Cap("setab");
  if (controls.setaf.empty() && !Cap("setf").empty()) {
    controls.setaf = Cap("setf");
    controls.setab = Cap("setb");
    controls.pcColourOrder = true;
  }
  controls.smir = Cap("smir");
  controls.rmir = Cap("rmir");
  controls.ich1 = Cap("ich1");
  controls.ich = Cap("ich");
  controls.clear = Cap("clear");
  controls.autoMargins = tigetflag("am") > 0;
  controls.eatsNewline = tigetflag("xenl") > 0;
  controls.movesInStandout = tigetflag("msgr") > 0;
  writer_ = ScreenWriter(std::move(controls), mode_);

  std::string name = term;
  mouse_ = TerminalHasMouse(name, !Cap("kmous").empty());
  civis_ = Cap("civis");
  cnorm_ = Cap("cnorm");
  cursorStyle_ = Cap("Ss");
  if (cursorStyle_.empty() && TakesCursorStyle(name)) cursorStyle_ = "\x1b[%p1%d q";
  std::string resetStyle;
  if (!cursorStyle_.empty()) {
    resetStyle = Cap("Se");
    if (resetStyle.empty()) resetStyle = "\x1b[0 q";
  }
  std::string extrasOn = Cap("smkx"), extrasOff;
  if (mouse_) {
    extrasOn += std::string(kMouseOn) + kMetaOn;
    extrasOff = std::string(kMouseOff) + kMetaOff;
  }
  handOver_ = extrasOff + resetStyle + Cap("sgr0") + cnorm_ + Cap("rmkx");
  enter_ = Cap("smcup") + extrasOn;
  leave_ = handOver_ + Cap("rmcup");
  guard::SetSequences(enter_, leave_, Cap("smcup"));

  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  CheckSize();
  guard::Write(extrasOn);
  TakeHandedKeys();
}

void TerminalBackend::TakeHandedKeys() {
  const char* entry = std::getenv(kTypeAheadVariable);
  if (entry == nullptr) return;
  // The sender encodes the keys with its own process number, so the receiver decodes them with its
  // parent's.
  for (KeyWord key : DecodeTypeAhead(entry, int(::getppid()))) keys_.push_back(key);
  ::unsetenv(kTypeAheadVariable);  // not for our own children
}

void TerminalBackend::HandKeysToChild() {
  std::vector<InputEvent> events;
  if (decoder_.Pending()) decoder_.Expire(events);
  Deliver(events);
  // What the program has not read yet: the PC's type-ahead first, then what
  // came from the terminal after it.
  std::vector<KeyWord> held;
  if (machine_)
    while (auto key = machine_->keyboard().Take()) held.push_back(*key);
  held.insert(held.end(), keys_.begin(), keys_.end());
  keys_.clear();
  if (!held.empty())
    ::setenv(kTypeAheadVariable, EncodeTypeAhead(int(::getpid()), held).c_str(), 1);
}

TerminalBackend::~TerminalBackend() { Close(); }

int TerminalBackend::AdapterCode() const {
  return mode_ == ColourMode::Monochrome ? kMonochromeAdapter : kDefaultAdapter;
}

void TerminalBackend::Close() {
  if (!open_) return;
  open_ = false;
  FinishShell();
  // The curses library ends by clearing the last line from where it believes
  // the cursor is, the start of a line; the writer moved it, so it goes there
  // first (a terminal without a screen of its own for programs keeps the line).
  std::string out;
  if (rows_ > 0) writer_.MoveTo(rows_ - 1, 0, out);
  guard::Write(out + handOver_);
  endwin();
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &guard::OriginalModes());
  guard::SetTakenOver(false);
}

void TerminalBackend::CheckSize() {
  winsize ws{};
  int rows = LINES, cols = COLS;
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    rows = ws.ws_row;
    cols = ws.ws_col;
  }
  if (rows == rows_ && cols == cols_) return;
  if (rows != LINES || cols != COLS) resizeterm(rows, cols);
  rows_ = rows;
  cols_ = cols;
  writer_.SetSize(rows, cols);
  fits_ = rows >= kRows && cols >= kColumns;
  Redraw();
  if (!fits_) DrawSizeMessage();
}

void TerminalBackend::Redraw() {
  damage_.Invalidate();
  lastWrites_ = ~uint64_t(0);
  haveCursor_ = false;
  writer_.Forget();
  clear_ = true;
}

void TerminalBackend::DrawSizeMessage() {
  char need[64], have[64];
  std::snprintf(need, sizeof need, "This screen needs %d x %d characters;", kColumns, kRows);
  std::snprintf(have, sizeof have, "the terminal has %d x %d.", cols_, rows_);
  std::string out;
  writer_.Clear(out);
  clear_ = false;
  int top = std::max(0, rows_ / 2 - 1);
  int row = top;
  for (std::string_view line : {std::string_view(need), std::string_view(have)}) {
    int len = int(line.size());
    int col = std::max(0, (cols_ - len) / 2);
    if (row < rows_)
      writer_.Text(row, col, line.substr(0, std::size_t(std::max(0, cols_ - col))), out);
    ++row;
  }
  writer_.MoveTo(std::min(top, rows_ - 1), 0, out);
  out += civis_;
  guard::Write(out);
  haveCursor_ = false;
}

void TerminalBackend::HandleSignals() {
  if (guard::TakeContinued()) {
    guard::DrainWake();
    // The modes may have changed while we were stopped, so they are set again before anything is
    // drawn.
    guard::Retake();
    rows_ = cols_ = 0;  // look at the size again and send everything
    CheckSize();
  }
  if (guard::TakeResized()) {
    guard::DrainWake();
    CheckSize();
  }
}

std::string TerminalBackend::CursorShapeBytes(bool block) const {
  if (cursorStyle_.empty()) return {};
  const char* s = tparm(cursorStyle_.c_str(), block ? 1 : 3);  // blinking, as on the PC
  return s ? std::string(s) : std::string();
}

void TerminalBackend::ShowCursor(const CursorView& cursor, std::string& out) {
  if (!haveCursor_ || cursor.visible != lastCursor_.visible)
    out += cursor.visible ? cnorm_ : civis_;
  if (cursor.visible && (!haveCursor_ || !lastCursor_.visible || cursor.block != lastCursor_.block))
    out += CursorShapeBytes(cursor.block);
  lastCursor_ = cursor;
  haveCursor_ = true;
}

void TerminalBackend::Present() {
  if (!open_ || machine_ == nullptr) return;
  lastPresent_ = Clock::now();
  HandleSignals();
  if (!fits_) return;
  Machine& m = *machine_;
  Mouse& mouse = m.mouse();
  auto pointer = std::make_tuple(mouse.PointerShown(), mouse.X(), mouse.Y(), mouse.ScreenMask(),
                                 mouse.PointerMask(), m.video().ActivePage());
  std::string out;
  if (clear_) {
    writer_.Clear(out);
    clear_ = false;
  }
  if (m.memory().VideoWrites() != lastWrites_ || pointer != lastPointer_) {
    lastWrites_ = m.memory().VideoWrites();
    lastPointer_ = pointer;
    Frame frame = ComposeFrame(m);
    writer_.Cells(damage_.Update(frame), frame, out);
  }
  CursorView cursor = CursorOf(m.video());
  if (out.empty() && haveCursor_ && cursor == lastCursor_) return;
  // A hidden cursor stays where the cells left it until it shows again; where
  // the terminal cannot hide it, it stands where the program put it.
  if (cursor.visible || civis_.empty())
    writer_.MoveTo(std::clamp(cursor.row, 0, kRows - 1), std::clamp(cursor.col, 0, kColumns - 1),
                   out);
  ShowCursor(cursor, out);
  guard::Write(out);
}

void TerminalBackend::ReadInput(int timeoutMs) {
  HandleSignals();
  std::vector<InputEvent> events = std::move(held_);
  held_.clear();
  if (!events.empty()) timeoutMs = Sooner(timeoutMs, MsUntil(releaseAfter_));
  auto deadline = pendingSince_ + std::chrono::milliseconds(decoder_.PendingDelayMs());
  if (decoder_.Pending()) {
    if (Clock::now() >= deadline) {
      decoder_.Expire(events);
    } else {
      timeoutMs = Sooner(timeoutMs, MsUntil(deadline));
    }
  }
  // What is decoded already goes to the program before any wait.
  if (!events.empty() && Clock::now() >= releaseAfter_) timeoutMs = 0;
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {guard::WakeFd(), POLLIN, 0}};
  int n = ::poll(fds, guard::WakeFd() >= 0 ? 2 : 1, timeoutMs);
  // A handler's wake-up is read away here: the flag it set is handled below.
  if (n > 0 && (fds[1].revents & POLLIN)) guard::DrainWake();
  if (n > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
    char buf[4096];
    ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
    if (got > 0) {
      if (decoder_.Pending() && Clock::now() >= deadline) decoder_.Expire(events);
      if (machine_) decoder_.SetNumLock(machine_->keyboard().NumLock());
      decoder_.Feed(std::string_view(buf, std::size_t(got)), events);
      pendingSince_ = Clock::now();
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      // The terminal has gone away: end as a hang-up does.
      ::raise(SIGHUP);
      guard::Restore();
      std::_Exit(129);
    }
  } else if (decoder_.Pending() && Clock::now() >= deadline) {
    decoder_.Expire(events);
  }
  HandleSignals();  // the terminal's size decides where the input goes
  Deliver(events);
}

void TerminalBackend::Deliver(const std::vector<InputEvent>& events) {
  if (!events.empty() && Clock::now() < releaseAfter_) {
    held_ = events;  // a quick click's release: the button stays down a little longer
    return;
  }
  std::size_t now =
      machine_ ? EventsBeforeUnseenRelease(events, machine_->mouse().Buttons()) : events.size();
  held_.assign(events.begin() + std::ptrdiff_t(now), events.end());
  if (!held_.empty()) releaseAfter_ = Clock::now() + kShortestClick;
  for (std::size_t i = 0; i < now; ++i) {
    const InputEvent& e = events[i];
    if (!fits_) {
      // Typed blind while the notice is shown: dropped. A button held since
      // before may still be let go, where the pointer was.
      if (e.kind == InputEvent::Kind::Mouse && machine_) {
        Mouse& mouse = machine_->mouse();
        mouse.HardwareButtons(mouse.Buttons() & e.mouse.buttons);
      }
    } else if (e.kind == InputEvent::Kind::Key) {
      if (keys_.size() < kMaxQueuedKeys) keys_.push_back(e.key);
    } else if (machine_) {
      machine_->mouse().HardwareMove((e.mouse.col - 1) * 8, (e.mouse.row - 1) * 8);
      machine_->mouse().HardwareButtons(e.mouse.buttons);
    }
  }
}

std::size_t TerminalBackend::HeldKeys() const { return keys_.size(); }

std::optional<KeyWord> TerminalBackend::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  KeyWord k = keys_.front();
  keys_.pop_front();
  return k;
}

void TerminalBackend::DiscardTypedKeys() {
  keys_.clear();
  // Mouse reports stay, because losing a held release would leave the button down.
  std::erase_if(held_, [](const InputEvent& e) { return e.kind == InputEvent::Kind::Key; });
}

void TerminalBackend::Poll() {
  ReadInput(0);
  if (Clock::now() - lastPresent_ >= kPollPresentInterval) Present();
}

void TerminalBackend::Idle() {
  Present();
  ReadInput(clockWaits_ > 0 ? kIdleMs : kUntilInput);
  if (clockWaits_ > 0) --clockWaits_;
}

void TerminalBackend::PrinterAsked() { clockWaits_ = kClockWaits; }

void TerminalBackend::IdleInPause() {
  Present();
  ReadInput(kIdleMs);
}

double TerminalBackend::TimeOfDay() {
  Present();
  // A program reading the clock in a loop is waiting: give the time slice back.
  auto now = Clock::now();
  ReadInput(now - lastClockRead_ < std::chrono::milliseconds(2) ? 1 : 0);
  lastClockRead_ = Clock::now();
  clockWaits_ = kClockWaits;
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  ::localtime_r(&ts.tv_sec, &local);
  int hundredths = int(ts.tv_nsec / 10000000);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + hundredths / 100.0;
}

std::string TerminalBackend::Date() {
  std::time_t t = std::time(nullptr);
  tm local{};
  ::localtime_r(&t, &local);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return buf;
}

void TerminalBackend::Sound(int hertz, double seconds) {
  // The terminal has only its bell: one ring for a tune, none for silence.
  if (hertz < 37 || hertz > 20000 || seconds <= 0) return;
  auto now = Clock::now();
  // Skipped notes do not move lastBell_: after a ring at 0 ms, notes at 100 and 200 ms are silent
  // and one at 300 ms rings.
  if (now - lastBell_ < std::chrono::milliseconds(300)) return;
  lastBell_ = now;
  std::string bell = Cap("bel");
  guard::Write(bell.empty() ? std::string("\a") : bell);
}

void TerminalBackend::SuspendForChild() {
  Present();
  // Must come before the child starts, which inherits the variable set here.
  HandKeysToChild();
  guard::Write(handOver_);
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &guard::OriginalModes());
  guard::SetTakenOver(false);
  guard::SetChildRunning(true);
}

void TerminalBackend::ResumeAfterChild() {
  guard::SetChildRunning(false);
  ::unsetenv(kTypeAheadVariable);  // the keys were the child's, used or not
  // A child that changed the foreground process group and died leaves us in
  // the background, where reading the terminal would stop us; what it left in
  // the foreground (a job of a command shell) is hung up, as a closed
  // terminal would; what it writes on its way out (a full-screen program
  // leaves its screen) comes before our screen is drawn again.
  pid_t group = ::getpgrp();
  if (pid_t left = ::tcgetpgrp(STDIN_FILENO); left != group) {
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGTTOU, &ignore, &old);
    ::tcsetpgrp(STDIN_FILENO, group);
    ::sigaction(SIGTTOU, &old, nullptr);
    if (left > 0) {
      ::kill(-left, SIGHUP);
      ::kill(-left, SIGCONT);  // a stopped job takes the hang-up too
      AwaitGroupEnd(left);
    }
  }
  FinishShell();
  guard::TakeContinued();
  guard::Retake();
  rows_ = cols_ = 0;
  CheckSize();
  Present();
}

void TerminalBackend::ChildStarted(int pid) { guard::SetChild(pid); }

void TerminalBackend::PrepareShell(std::string& shell, std::vector<std::string>& args) {
  shell_.Prepare(shell, args);
  // guard gets its own copy of the paths, so that the handler of an ending signal can remove the
  // files.
  guard::SetTemporaryFiles(shell_.Folder(), shell_.Files());
}

void TerminalBackend::FinishShell() {
  // Removed before the signal handler forgets them: a signal in between only
  // finds them gone already, instead of leaving them behind.
  shell_.Finish();
  guard::SetTemporaryFiles({}, {});
}

}  // namespace platform::terminal

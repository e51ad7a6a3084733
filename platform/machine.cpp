/*
 * Joins the emulated devices to a backend and sends each software interrupt to the device that
 * answers it. Input is pulled: a keyboard or mouse call first polls the backend, then asks the
 * device, and a poll that finds nothing goes through IdleUnlessInput, which decides whether the
 * backend may let time pass. PC() gives the machine built last, and a destroyed machine hands that
 * place back to the one before it.
 */
#include "platform/machine.h"

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
Machine* current = nullptr;
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

double SecondsBetween(double from, double to) {
  // Adds one day when the clock has wrapped: from 86399.5 to 0.25 gives 0.75.
  double d = to - from;
  return d < 0 ? d + kSecondsPerDay : d;
}

Machine& PC() {
  if (!current) throw std::logic_error("no machine has been built");
  return *current;
}

bool HaveMachine() { return current != nullptr; }

Machine::Machine(Backend& backend, int adapterCode, std::optional<std::string> printerPath)
    : backend_(&backend),
      video_(memory_, ProfileFor(adapterCode)),
      keyboard_(memory_),
      printer_(std::move(printerPath)),
      dos_(backend),
      previous_(current) {
  current = this;
  video_.Reset();
  keyboard_.Reset();
  bool mouse = backend.HasMouse();
  // The driver's interrupt vector 33h (0000:00CCh) is set only when it is installed.
  memory_.WriteWord(0, 0xCC, mouse ? 0x0100 : 0);
  memory_.WriteWord(0, 0xCE, mouse ? 0xC800 : 0);
  mouse_.Install(mouse);
  backend.Attach(*this);
  // Taken after the resets, so that what they wrote to the screen does not count as drawing by the
  // program.
  lastMark_ = waitMark_ = Mark();
}

Machine::~Machine() {
  if (current == this) current = previous_;
}

void Machine::FeedKeyboard() {
  if (!keyboard_.Empty()) return;
  if (auto key = backend_->TakeKey()) keyboard_.Put(*key);
}

Machine::InputMark Machine::Mark() {
  return {memory_.BdaWord(bda::kKbdHead), memory_.BdaWord(bda::kKbdTail), backend_->HeldKeys(),
          mouse_.Unreported(), memory_.VideoWrites()};
}

void Machine::IdleUnlessInput() {
  InputMark mark = Mark();
  bool waiting = !keyboard_.Empty() || mark.held > 0 || mark.mouse > 0;
  // SameInput leaves out the screen writes, so a loop that draws on each pass still uses up its
  // quick polls. With a key left waiting, eight polls return at once and the ninth waits.
  if (!mark.SameInput(lastMark_)) quickPolls_ = 0;
  lastMark_ = mark;
  // Input that came or went, or a screen drawn, since the last wait: the
  // program has not finished the pass that deals with it.
  bool moved = mark != waitMark_;
  if ((waiting || moved) && quickPolls_ < kQuickPolls) {
    ++quickPolls_;
    return;
  }
  // Marked before the wait, so that whatever changes during it counts as moved at the next empty
  // poll.
  waitMark_ = mark;
  backend_->Idle();
}

void Machine::Interrupt(uint8_t number, Regs& r, std::span<uint8_t> buffer) {
  switch (number) {
    case 0x10: video_.Interrupt(r); break;
    case 0x16: {
      uint8_t fn = r.ah();
      if (fn == 0x00 || fn == 0x10) {
        r.ax = WaitKey();
        break;
      }
      if (fn == 0x01 || fn == 0x11) {
        backend_->Poll();
        FeedKeyboard();
        keyboard_.Interrupt(r);
        if (r.zf) IdleUnlessInput();
        break;
      }
      keyboard_.Interrupt(r);
      break;
    }
    case 0x17:
      printer_.Interrupt(r);
      backend_->PrinterAsked();
      break;
    case 0x21:
      if (r.ah() == 0x30) {
        r.ax = uint16_t(dos_.Minor() << 8 | dos_.Major());
        r.bx = r.cx = 0;
      }
      break;
    case 0x33: {
      // Kept from before the call, because the driver answers in ax: function 5 returns the button
      // state there.
      uint16_t fn = r.ax;
      if (fn != 0) backend_->Poll();  // what arrives before a reset belongs after it
      mouse_.Interrupt(r, buffer);
      // A poll that finds no press gives the time slice back.
      bool empty = (fn == 3 && r.bx == 0) || ((fn == 5 || fn == 6) && r.bx == 0);
      if (empty) IdleUnlessInput();
      break;
    }
    default: break;
  }
}

uint8_t Machine::In(uint16_t port) { return video_.In(port); }
void Machine::Out(uint16_t port, uint8_t value) { video_.Out(port, value); }

std::optional<KeyWord> Machine::ReadKeyNoWait() {
  backend_->Poll();
  FeedKeyboard();
  auto key = keyboard_.Take();
  if (!key) IdleUnlessInput();
  return key;
}

KeyWord Machine::WaitKey() {
  for (;;) {
    if (auto key = ReadKeyNoWait()) return *key;
  }
}

void Machine::FlushTypeAhead() {
  // The order matters: due bursts are brought in first, then both stores are emptied, so none of
  // those keys turns up afterwards.
  backend_->Poll();
  backend_->DiscardTypedKeys();
  keyboard_.Flush();
}

double Machine::TimeOfDay() { return backend_->TimeOfDay(); }
std::string Machine::Date() { return backend_->Date(); }

void Machine::Sleep(int seconds) {
  if (seconds <= 0) return;
  double start = TimeOfDay();
  for (;;) {
    backend_->Poll();
    FeedKeyboard();
    // Checked before the clock, so a key that already waits ends the pause at once.
    if (!keyboard_.Empty()) return;
    if (SecondsBetween(start, TimeOfDay()) >= seconds) return;
    backend_->IdleInPause();
  }
}

void Machine::Sound(int hertz, double seconds) { backend_->Sound(hertz, seconds); }

void Machine::Warning() {
  // A quarter note lasts 0.5 seconds at this tempo, and a sixteenth is a fourth of it.
  constexpr double kSixteenth = 0.125;  // at 120 quarter notes a minute
  Sound(311, kSixteenth);
  Sound(247, kSixteenth);
}

}  // namespace platform

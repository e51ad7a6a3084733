// The emulated PC: memory, display adapter, keyboard, mouse driver, printer,
// clock and operating system, connected to the world through a backend.
// One machine exists per process; programs reach it through PC().
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/adapter.h"
#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/mouse.h"
#include "platform/printer.h"
#include "platform/regs.h"
#include "platform/video.h"

namespace platform {

class Machine {
 public:
  // Builds the PC around a backend with the display adapter of `adapterCode`
  // and the printer named by `printerPath` (none when empty); it becomes PC().
  Machine(Backend& backend, int adapterCode = kDefaultAdapter,
          std::optional<std::string> printerPath = std::nullopt);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // Software interrupts: 10h display, 16h keyboard, 17h printer, 21h DOS
  // (30h version), 33h mouse (ES:DX buffers of functions 22 and 23 are `buffer`).
  void Interrupt(uint8_t number, Regs& r, std::span<uint8_t> buffer = {});
  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value);

  // Keyboard, as the BIOS calls give it, with the time slice handed back on an
  // empty poll: the next key without waiting, or waiting for one.
  std::optional<KeyWord> ReadKeyNoWait();
  KeyWord WaitKey();
  // Empties the type-ahead and the keys the backend holds (what was typed so far).
  void FlushTypeAhead();

  // Clock: seconds since midnight (hundredths), the date "MM-DD-YYYY", a wait of
  // whole seconds that ends early when a key is typed (the key stays), a tone.
  double TimeOfDay();
  std::string Date();
  void Sleep(int seconds);
  void Sound(int hertz, double seconds);
  // The two-note warning: two sixteenth notes, D sharp above middle C and the
  // B four semitones below it.
  void Warning();

  Memory& memory() { return memory_; }
  Video& video() { return video_; }
  Keyboard& keyboard() { return keyboard_; }
  Mouse& mouse() { return mouse_; }
  Printer& printer() { return printer_; }
  Dos& dos() { return dos_; }
  Backend& backend() { return *backend_; }

  // Feeds the type-ahead from the backend when it is empty.
  void FeedKeyboard();

 private:
  // After an empty poll: gives the time slice back, unless input waits that
  // the program can take on its next poll (keys held by the backend or in the
  // type-ahead, presses or releases the driver has not reported), or input
  // came or went or the screen was drawn since the last wait (the program is
  // still in the pass that deals with it). A loop that never takes what waits
  // (it polls the mouse while keys wait) waits all the same once it has polled
  // kQuickPolls times with no input coming or going, so that it does not spin.
  void IdleUnlessInput();
  struct InputMark {
    uint16_t head = 0, tail = 0;
    std::size_t held = 0;
    int mouse = 0;
    uint64_t video = 0;  // writes to the video memory
    bool SameInput(const InputMark& o) const {
      return head == o.head && tail == o.tail && held == o.held && mouse == o.mouse;
    }
    bool operator==(const InputMark&) const = default;
  };
  InputMark Mark();
  static constexpr int kQuickPolls = 8;
  InputMark lastMark_, waitMark_;  // at the last empty poll, at the last wait
  int quickPolls_ = 0;

  Backend* backend_;
  Memory memory_;
  Video video_;
  Keyboard keyboard_;
  Mouse mouse_;
  Printer printer_;
  Dos dos_;
  Machine* previous_;
};

// Seconds from the time of day `from` to the time of day `to`, right across
// midnight, where the clock starts again at 0.
double SecondsBetween(double from, double to);

// The machine of this process.
Machine& PC();
bool HaveMachine();

// The printer path from the environment (ZEL_PRINTER), if set and not empty.
std::optional<std::string> PrinterFromEnvironment();

}  // namespace platform

// What connects the emulated PC to the world: a real terminal, or a test script.
// The machine calls these; nothing above the platform sees them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Machine;

// A typed key as the keyboard BIOS stores it: scan code in the high byte,
// ASCII code in the low byte (0 for an extended key).
using KeyWord = uint16_t;
constexpr KeyWord MakeKey(uint8_t ascii, uint8_t scan) { return KeyWord(scan << 8 | ascii); }

class Backend {
 public:
  virtual ~Backend() = default;

  // Called once when the machine is built on this backend.
  virtual void Attach(Machine& machine) { machine_ = &machine; }

  // The next key the user typed, if one is waiting. The machine asks only when
  // the type-ahead is empty, so keys that arrive together enter it one by one.
  virtual std::optional<KeyWord> TakeKey() = 0;
  // Forget the keys typed so far and not yet taken (the type-ahead is emptied too).
  virtual void DiscardTypedKeys() = 0;
  // How many keys the backend holds for the type-ahead (typed, not yet taken).
  virtual std::size_t HeldKeys() const { return 0; }

  // Take in whatever input has arrived (mouse reports, keys) without waiting.
  virtual void Poll() {}
  // The program found nothing to do on a poll: show the screen, and give the
  // time slice back until input arrives (or advance a virtual clock). The
  // machine calls it only while no input waits for the program; a program that
  // read the clock since its last waits still sees the time pass.
  virtual void Idle() = 0;
  // The same inside a timed pause: the program waits for the clock, not only
  // for input.
  virtual void IdleInPause() { Idle(); }
  // Bring the screen up to date now.
  virtual void Present() {}
  // The program asked the printer, which no wait watches: a loop that waits
  // for it to become ready polls it again soon, as one that reads the clock.
  virtual void PrinterAsked() {}

  // Time of day in seconds since midnight, in hundredths.
  virtual double TimeOfDay() = 0;
  // The date as "MM-DD-YYYY".
  virtual std::string Date() = 0;
  // The speaker: a tone of the given frequency for the given seconds.
  virtual void Sound(int hertz, double seconds) = 0;

  // Whether a mouse can report here (decides whether the driver is installed).
  virtual bool HasMouse() const = 0;

  // Hand the terminal to a child program, and take it back afterwards.
  virtual void SuspendForChild() {}
  // The child started (between the two calls above) is process `pid`.
  virtual void ChildStarted(int /*pid*/) {}
  virtual void ResumeAfterChild() {}
  // Before the interactive command interpreter `shell` starts: lets the backend
  // add arguments or environment so that the interpreter knows EXIT.
  virtual void PrepareShell(std::string& /*shell*/, std::vector<std::string>& /*args*/) {}

 protected:
  Machine* machine_ = nullptr;
};

}  // namespace platform

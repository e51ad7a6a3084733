// Turns the bytes a terminal sends into the PC's key words and into mouse
// reports: plain and UTF-8 characters, Esc and Alt-letters, CSI and SS3
// sequences of xterm, screen, rxvt and the Linux console, and xterm mouse
// reports (SGR and the older X10 form). Unknown sequences are swallowed whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform::terminal {

// Mouse state after a report: the cell under the pointer (1-based) and the
// PC's button bits (bit 0 left, bit 1 right, bit 2 middle).
struct MouseReport {
  int col = 1, row = 1;
  int buttons = 0;
  bool operator==(const MouseReport&) const = default;
};

struct InputEvent {
  enum class Kind { Key, Mouse } kind = Kind::Key;
  KeyWord key = 0;
  MouseReport mouse;
  bool operator==(const InputEvent&) const = default;
};

// How many of `events` go to the mouse driver and the keyboard now, with the
// driver's buttons at `buttonsBefore`: a report that lets go of a button
// pressed by an earlier report of the same events, and all after it, wait for
// a later read, so that the program sees the button down at least once.
std::size_t EventsBeforeUnseenRelease(const std::vector<InputEvent>& events, int buttonsBefore);

class KeyDecoder {
 public:
  // Decodes `bytes` after whatever was pending; complete keys and reports are
  // appended to `out`. A sequence that is still incomplete stays pending.
  void Feed(std::string_view bytes, std::vector<InputEvent>& out);
  // No more bytes came within the delay: a lone Esc is the Esc key, Esc with
  // one byte an Alt key, anything longer is dropped.
  void Expire(std::vector<InputEvent>& out);
  bool Pending() const { return !pending_.empty(); }
  // How long to wait for the rest of the pending bytes, in milliseconds: short
  // while they may be a key typed by hand (Esc, Alt-O), longer inside a sequence.
  int PendingDelayMs() const;

  // Keypad keys reported apart (application keypad): digits with Num Lock on,
  // cursor keys with it off.
  void SetNumLock(bool on) { numLock_ = on; }

  // Bytes still waiting for the rest of their sequence; never more than
  // kLongestSequence, as a longer unfinished sequence is garbage and dropped.
  std::size_t PendingBytes() const { return pending_.size(); }
  static constexpr std::size_t kLongestSequence = 64;

  static constexpr int kEscDelayMs = 25;
  static constexpr int kSequenceDelayMs = 150;

 private:
  // Decodes one item at the start of `s`; returns the bytes it used, or 0 when
  // `s` holds only the beginning of an item.
  std::size_t DecodeOne(std::string_view s, std::vector<InputEvent>& out);
  std::size_t DecodeCsi(std::string_view s, std::vector<InputEvent>& out);
  std::size_t DecodeSs3(std::string_view s, std::vector<InputEvent>& out);
  std::size_t DecodeUtf8(std::string_view s, std::vector<InputEvent>& out);
  void Mouse(int code, int col, int row, bool release, bool sgr, std::vector<InputEvent>& out);
  void Keypad(char final, std::vector<InputEvent>& out);

  // A sequence that ran past kLongestSequence is dropped with the rest of its
  // parameter and intermediate bytes and its final byte, however they arrive.
  enum class Discard { None, Parameters, Intermediates, Ss3 };
  // Drops the continuation of a dropped sequence at the start of `s`; returns the bytes used.
  std::size_t Discarded(std::string_view s);

  std::string pending_;
  Discard discard_ = Discard::None;
  int buttons_ = 0;
  bool numLock_ = false;
};

}  // namespace platform::terminal

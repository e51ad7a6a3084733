// The emulated PC in a real terminal: ncursesw takes the terminal over and
// gives its control strings, the screen writer shows the active text page with
// the cursor and the mouse's text pointer, the terminal's keys and xterm mouse
// reports feed the keyboard and the mouse driver, and the terminal is handed
// to child programs and taken back.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_frame.h"
#include "platform/terminal/screen_writer.h"
#include "platform/terminal/shell_setup.h"

namespace platform::terminal {

class TerminalBackend : public Backend {
 public:
  // Takes over the terminal on standard input and output; throws
  // std::runtime_error when they are no terminal or the terminal is unknown.
  TerminalBackend();
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Colour VGA, or the monochrome adapter where the terminal shows no colours
  // or NO_COLOR is set.
  int AdapterCode() const;
  ColourMode Mode() const { return mode_; }
  // Gives the terminal back now (also done by the destructor).
  void Close();

  // Backend
  std::optional<KeyWord> TakeKey() override;
  void DiscardTypedKeys() override;
  std::size_t HeldKeys() const override;
  void Poll() override;
  void Idle() override;
  void IdleInPause() override;
  void Present() override;
  void PrinterAsked() override;
  double TimeOfDay() override;
  std::string Date() override;
  void Sound(int hertz, double seconds) override;
  bool HasMouse() const override { return mouse_; }
  void SuspendForChild() override;
  void ChildStarted(int pid) override;
  void ResumeAfterChild() override;
  void PrepareShell(std::string& shell, std::vector<std::string>& args) override;

 private:
  using Clock = std::chrono::steady_clock;
  // Waits up to `timeoutMs` (-1: no limit) for input, a signal or a deadline
  // of the decoder or the mouse, then decodes what arrived.
  void ReadInput(int timeoutMs);
  void Deliver(const std::vector<InputEvent>& events);
  void HandleSignals();
  void CheckSize();
  void Redraw();  // everything again on the next presentation
  void DrawSizeMessage();
  void ShowCursor(const CursorView& cursor, std::string& out);
  std::string CursorShapeBytes(bool block) const;
  void FinishShell();  // the command shell's start-up files removed
  // Keys typed ahead go with a child: taken from the parent at the start,
  // handed to a child when it starts (and never replayed to the program).
  void TakeHandedKeys();
  void HandKeysToChild();

  ColourMode mode_ = ColourMode::Colour16;
  bool mouse_ = false;
  bool open_ = false;
  bool fits_ = true;
  int rows_ = 0, cols_ = 0;
  std::string enter_, leave_, handOver_;
  std::string civis_, cnorm_, cursorStyle_;
  KeyDecoder decoder_;
  Clock::time_point pendingSince_{};
  std::deque<KeyWord> keys_;
  std::vector<InputEvent> held_;  // keys and reports left for a later read
  // A press and its release that came in one read reach the driver this far
  // apart, as a hand's click would, so that the program's polls see the button down.
  static constexpr std::chrono::milliseconds kShortestClick{60};
  Clock::time_point releaseAfter_{};
  Damage damage_;
  ScreenWriter writer_;
  bool clear_ = false;  // the next presentation clears the terminal first
  uint64_t lastWrites_ = ~uint64_t(0);
  std::tuple<bool, int, int, uint16_t, uint16_t, int> lastPointer_{};
  bool haveCursor_ = false;
  CursorView lastCursor_;
  Clock::time_point lastClockRead_{};
  int clockWaits_ = 0;  // waits left that end after a short time (the clock or printer was read)
  Clock::time_point lastPresent_{};
  Clock::time_point lastBell_{};
  ShellSetup shell_;
};

}  // namespace platform::terminal

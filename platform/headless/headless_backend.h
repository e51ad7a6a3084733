// The test backend: a script of keys and mouse events at virtual times, a
// virtual clock that moves only when the program idles or reads it, and dumps
// of the screen as text and attributes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/script.h"

namespace platform::headless {

// The program waited for input after the script was used up. This is how a
// scripted run ends when the script does not end the program itself; it is no
// failure of the program.
struct ScriptExhausted : std::exception {
  const char* what() const noexcept override { return "script exhausted"; }
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Script script = {});

  // Replaces what is left of the script.
  void SetScript(Script script);
  bool ScriptDone() const { return pending_.empty() && burst_.empty(); }

  // Virtual clock: every empty poll and every read of the time of day moves it
  // on by `step` seconds (10 ms by default); it wraps at midnight into the next date.
  void SetTimeOfDay(double seconds) { time_ = lastDelivery_ = seconds; }
  void SetDate(int month, int day, int year);
  void SetStep(double seconds) { step_ = seconds; }
  double Now() const { return time_; }
  // After the script is used up, the program may idle this long before the run ends.
  void SetGrace(double seconds) { grace_ = seconds; }
  void SetMouse(bool present) { mouse_ = present; }
  // Called at every read of the time of day, so a test can look at the
  // screen while a timed effect runs.
  void SetClockWatcher(std::function<void()> watcher) { watcher_ = std::move(watcher); }

  // Screen of the active page of the adapter's text buffer; rows and columns 1-based.
  std::string Row(int row) const;                      // 80 characters as UTF-8
  std::string Text() const;                            // 25 rows, each ended by "\n"
  std::string AttrRow(int row) const;                  // 80 attributes as two hex digits each
  std::string Cut(int row, int from, int to) const;    // columns from..to as UTF-8
  std::string Attrs(int row, int from, int to) const;  // their attributes in hex
  uint8_t Char(int row, int col) const;                // CP437 byte
  uint8_t Attr(int row, int col) const;
  int CursorRow() const;
  int CursorCol() const;
  bool CursorVisible() const;

  const std::vector<std::pair<int, double>>& Sounds() const { return sounds_; }

  // Backend
  std::optional<KeyWord> TakeKey() override;
  void DiscardTypedKeys() override;
  std::size_t HeldKeys() const override;
  void Poll() override;
  void Idle() override;
  void IdleInPause() override;
  double TimeOfDay() override;
  std::string Date() override;
  void Sound(int hertz, double seconds) override;
  bool HasMouse() const override { return mouse_; }

 private:
  void Advance(double seconds);
  // Delivers the mouse events and bursts that are due; keys wait for TakeKey.
  void DeliverDue();
  bool Due(const ScriptEvent& e) const { return time_ >= lastDelivery_ + e.delay - 1e-9; }
  void Delivered() { lastDelivery_ = time_; }

  std::deque<ScriptEvent> pending_;
  std::deque<KeyWord> burst_;
  double time_ = 12 * 3600.0;
  double lastDelivery_ = 12 * 3600.0;
  double step_ = 0.01;
  double grace_ = 1.0;
  int month_ = 1, day_ = 15, year_ = 2026;
  bool mouse_ = true;
  std::vector<std::pair<int, double>> sounds_;
  std::function<void()> watcher_;
};

}  // namespace platform::headless

/*
 * Plays scripted events against a counter of virtual seconds. The idle calls, TimeOfDay and Sound
 * move that counter through Advance, and an event falls due once its delay has passed since the
 * previous delivery. Poll hands due mouse events and bursts to the attached Machine, while single
 * keys stay queued until TakeKey asks for them. The functions from Char on read the Machine's
 * screen, so they need a Machine built on this backend first.
 */
#include "platform/headless/headless_backend.h"

#include <cstdio>

#include "platform/codepage437.h"
#include "platform/machine.h"

namespace platform::headless {

namespace {
constexpr double kDay = 86400.0;

int DaysIn(int month, int year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}
}  // namespace

HeadlessBackend::HeadlessBackend(Script script) { SetScript(std::move(script)); }

void HeadlessBackend::SetScript(Script script) {
  pending_.assign(script.events().begin(), script.events().end());
  lastDelivery_ = time_;
}

void HeadlessBackend::SetDate(int month, int day, int year) {
  month_ = month;
  day_ = day;
  year_ = year;
}

void HeadlessBackend::Advance(double seconds) {
  time_ += seconds;
  if (time_ >= kDay) {
    time_ -= kDay;
    // The last delivery moves back a day with the clock and may turn negative, so that waits run
    // on across midnight: 86399.5 and 86400.01 become -0.5 and 0.01, still 0.51 apart. One day at
    // most is taken off, so a single step has to be shorter than a day.
    lastDelivery_ -= kDay;
    if (++day_ > DaysIn(month_, year_)) {
      day_ = 1;
      if (++month_ > 12) {
        month_ = 1;
        ++year_;
      }
    }
  }
}

void HeadlessBackend::DeliverDue() {
  while (!pending_.empty() && Due(pending_.front())) {
    ScriptEvent& e = pending_.front();
    // A due key holds back the events behind it, which keeps the script's order: a click after a
    // key arrives once the key is taken.
    if (e.kind == ScriptEvent::Kind::Key) return;  // taken by TakeKey
    if (!machine_) return;
    switch (e.kind) {
      case ScriptEvent::Kind::Burst:
        for (KeyWord k : e.keys) burst_.push_back(k);
        break;
      case ScriptEvent::Kind::MouseMove:
        machine_->mouse().HardwareMove((e.col - 1) * 8, (e.row - 1) * 8);
        break;
      case ScriptEvent::Kind::MouseButtons:
        // The move comes first, so that the press is recorded at the event's own cell; column 31
        // gives x 240.
        machine_->mouse().HardwareMove((e.col - 1) * 8, (e.row - 1) * 8);
        machine_->mouse().HardwareButtons(e.buttons);
        break;
      case ScriptEvent::Kind::Key: break;
    }
    pending_.pop_front();
    Delivered();
  }
  // A burst enters the type-ahead at once, as far as it has room.
  while (machine_ && !burst_.empty() && machine_->keyboard().Put(burst_.front()))
    burst_.pop_front();
}

void HeadlessBackend::Poll() { DeliverDue(); }

std::optional<KeyWord> HeadlessBackend::TakeKey() {
  DeliverDue();
  if (!burst_.empty()) {
    KeyWord k = burst_.front();
    burst_.pop_front();
    return k;
  }
  if (!pending_.empty() && pending_.front().kind == ScriptEvent::Kind::Key &&
      Due(pending_.front())) {
    KeyWord k = pending_.front().keys.front();
    pending_.pop_front();
    Delivered();
    return k;
  }
  return std::nullopt;
}

void HeadlessBackend::DiscardTypedKeys() { burst_.clear(); }

std::size_t HeadlessBackend::HeldKeys() const {
  bool keyDue =
      !pending_.empty() && pending_.front().kind == ScriptEvent::Kind::Key && Due(pending_.front());
  return burst_.size() + (keyDue ? 1 : 0);
}

void HeadlessBackend::Idle() {
  Advance(step_);
  if (ScriptDone()) {
    double idle = time_ - lastDelivery_;
    if (idle < 0) idle += kDay;
    // With the default step and grace this comes after about a hundred idle calls; the exception
    // is what ends a loop such as Machine::WaitKey.
    if (idle > grace_) throw ScriptExhausted();
  }
}

// The script is not looked at here, so a pause runs to its end even after the last event.
void HeadlessBackend::IdleInPause() { Advance(step_); }

double HeadlessBackend::TimeOfDay() {
  Advance(step_);
  // The watcher sees the time already moved on. It has to read Now, because TimeOfDay would call
  // it again without end.
  if (watcher_) watcher_();
  // The clock shows hundredths; truncated, so that it never reads 86400.
  return double(int64_t(time_ * 100)) / 100;
}

std::string HeadlessBackend::Date() {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", month_, day_, year_);
  return buf;
}

void HeadlessBackend::Sound(int hertz, double seconds) {
  sounds_.emplace_back(hertz, seconds);
  Advance(seconds);
}

uint8_t HeadlessBackend::Char(int row, int col) const {
  Video& v = machine_->video();
  return v.Cell(v.ActivePage(), row - 1, col - 1) & 0xFF;
}

uint8_t HeadlessBackend::Attr(int row, int col) const {
  Video& v = machine_->video();
  return v.Cell(v.ActivePage(), row - 1, col - 1) >> 8;
}

std::string HeadlessBackend::Row(int row) const {
  std::string bytes;
  for (int c = 1; c <= 80; ++c) bytes += char(Char(row, c));
  // A character may take several bytes in UTF-8, so byte offsets in the result are not columns.
  return Cp437ToUtf8(bytes);
}

std::string HeadlessBackend::Text() const {
  std::string out;
  for (int r = 1; r <= 25; ++r) out += Row(r) + "\n";
  return out;
}

std::string HeadlessBackend::AttrRow(int row) const {
  std::string out;
  char buf[4];
  for (int c = 1; c <= 80; ++c) {
    std::snprintf(buf, sizeof buf, "%02X", Attr(row, c));
    out += buf;
  }
  return out;
}

std::string HeadlessBackend::Cut(int row, int from, int to) const {
  std::string bytes;
  for (int c = from; c <= to; ++c) bytes += char(Char(row, c));
  return Cp437ToUtf8(bytes);
}

std::string HeadlessBackend::Attrs(int row, int from, int to) const {
  // Two digits per column: columns 3 to 5 are the 6 digits from offset 4.
  return AttrRow(row).substr(std::size_t(from - 1) * 2, std::size_t(to - from + 1) * 2);
}

int HeadlessBackend::CursorRow() const {
  int r, c;
  machine_->video().CursorPosition(machine_->video().ActivePage(), r, c);
  return r + 1;
}

int HeadlessBackend::CursorCol() const {
  int r, c;
  machine_->video().CursorPosition(machine_->video().ActivePage(), r, c);
  return c + 1;
}

bool HeadlessBackend::CursorVisible() const { return machine_->video().Shape().visible(); }

}  // namespace platform::headless

// Printer 1 (LPT1): the printer BIOS status byte after every character, and
// the DOS printer device. The printer is the file or device named by
// ZEL_PRINTER, opened for appending; without it no printer is attached. A
// printer holds the program up only while it takes bytes, as a slow one on
// the PC: one that takes no byte for kTimeOutMs (a pipe that no one empties)
// is a time-out.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/regs.h"

namespace platform {

namespace printer_status {
constexpr uint8_t kTimeOut = 0x01;
constexpr uint8_t kIoError = 0x08;
constexpr uint8_t kSelected = 0x10;
constexpr uint8_t kOutOfPaper = 0x20;
constexpr uint8_t kNotBusy = 0x80;
constexpr uint8_t kReady = kSelected | kNotBusy;  // 90h
}  // namespace printer_status

class Printer {
 public:
  static constexpr int kTimeOutMs = 2000;

  // `path` empty: no printer attached.
  explicit Printer(std::optional<std::string> path = std::nullopt);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  bool Attached() const { return path_.has_value(); }
  // Printer BIOS (interrupt 17h): 00h print the character in AL, 01h
  // initialise, 02h status; AH gets the status. DX is the printer number; only
  // printer 0 exists.
  void Interrupt(Regs& r);
  // Sends one byte; returns the status byte. A printer that is busy (a full
  // pipe) is waited for until it has taken no byte for kTimeOutMs (a reader
  // still taking bytes from the pipe is no time-out); after that each byte
  // it cannot take at once is a time-out, until it takes one.
  uint8_t Send(uint8_t byte);
  uint8_t Status() const;

  // A printer that keeps what it is sent in memory (for tests); it runs out
  // of paper once it holds `paper` bytes.
  void AttachMemory(std::size_t paper = SIZE_MAX) {
    path_ = "";
    memory_ = true;
    paper_ = paper;
  }
  const std::string& Printed() const { return printed_; }

 private:
  bool Open();
  std::optional<std::string> path_;
  int fd_ = -1;
  bool pipe_ = false;  // a FIFO or socket: a write may meet no reader
  bool failed_ = false;
  // Since when the printer has taken no byte it was sent, if it is busy.
  std::optional<std::chrono::steady_clock::time_point> busySince_;
  int unread_ = -1;  // the bytes its reader had not taken at the last look, -1: unknown
  bool memory_ = false;
  std::size_t paper_ = SIZE_MAX;
  std::string printed_;
};

}  // namespace platform

#include "platform/printer.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> PrinterFromEnvironment() {
  const char* p = std::getenv("ZEL_PRINTER");
  if (!p || !*p) return std::nullopt;
  return std::string(p);
}

Printer::Printer(std::optional<std::string> path) : path_(std::move(path)) {}

Printer::~Printer() {
  if (file_) std::fclose(file_);
}

bool Printer::Open() {
  if (file_) return true;
  if (!path_ || failed_) return false;
  // "e": close-on-exec, so that child programs do not inherit the printer.
  file_ = std::fopen(path_->c_str(), "abe");
  if (!file_) failed_ = true;
  return file_ != nullptr;
}

uint8_t Printer::Status() const {
  if (!path_) return printer_status::kTimeOut;
  if (failed_) return printer_status::kIoError;
  return printer_status::kReady;
}

uint8_t Printer::Send(uint8_t byte) {
  if (!path_) return printer_status::kTimeOut;
  if (memory_) {
    if (printed_.size() >= paper_) return printer_status::kSelected | printer_status::kOutOfPaper;
    printed_ += char(byte);
    return printer_status::kReady;
  }
  if (!Open()) return printer_status::kIoError;
  if (std::fputc(byte, file_) == EOF || std::fflush(file_) != 0) {
    failed_ = true;
    std::fclose(file_);
    file_ = nullptr;
    return printer_status::kIoError;
  }
  return printer_status::kReady;
}

void Printer::Interrupt(Regs& r) {
  if (r.dx != 0) {  // only LPT1 exists
    r.set_ah(printer_status::kTimeOut);
    return;
  }
  switch (r.ah()) {
    case 0x00: r.set_ah(Send(r.al())); break;
    case 0x01:
      failed_ = false;
      r.set_ah(Status());
      break;
    case 0x02: r.set_ah(Status()); break;
    default: break;
  }
}

}  // namespace platform

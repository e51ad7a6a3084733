#include "platform/printer.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>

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

namespace {

// Opens the printer for appending, close-on-exec so that child programs do not
// inherit it. The open does not wait: a FIFO without a reader is a printer
// that is switched off. Writes then wait as a busy printer does.
std::FILE* OpenForAppending(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return nullptr;
  std::FILE* file = nullptr;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) file = ::fdopen(fd, "ab");
  if (!file) ::close(fd);
  return file;
}

// Holds SIGPIPE back while the printer is written, so that a pipe or FIFO
// whose reader went away refuses the byte instead of ending the program; the
// signal it raised is taken away again.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~PipeSignalHeld() {
    if (broken && !pendingBefore_) {
      const timespec none{};
      sigtimedwait(&pipe_, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;
  bool broken = false;  // a write found the reader gone

 private:
  sigset_t pipe_, previous_;
  bool pendingBefore_ = false;
};

}  // namespace

bool Printer::Open() {
  if (file_) return true;
  if (!path_) return false;
  // Tried again at every byte after a refusal: the printer may have been
  // switched on since.
  file_ = OpenForAppending(*path_);
  failed_ = file_ == nullptr;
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
  PipeSignalHeld held;
  if (std::fputc(byte, file_) == EOF || std::fflush(file_) != 0) {
    held.broken = errno == EPIPE;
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

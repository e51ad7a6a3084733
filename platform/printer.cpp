#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

bool Printer::Open() {
  if (file_) return true;
  if (!path_) return false;
  // Close-on-exec, so that child programs do not inherit the printer. Opened
  // without waiting: a FIFO that no one reads is a printer switched off. After
  // any refusal the printer is tried again at the next byte: it may have been
  // switched on since.
  int fd = ::open(path_->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                  0666);
  if (fd >= 0) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat st;
    pipe_ = ::fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
    file_ = ::fdopen(fd, "ab");
    if (!file_) ::close(fd);
  }
  failed_ = file_ == nullptr;
  return !failed_;
}

namespace {

// Writes one byte and flushes it; to a pipe with SIGPIPE held back, so that
// a reader that has gone is a write that fails, not the end of the program.
bool PutByte(std::FILE* file, uint8_t byte, bool pipe) {
  if (!pipe) return std::fputc(byte, file) != EOF && std::fflush(file) == 0;
  sigset_t sigpipe, previous, pending;
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  ::sigpending(&pending);
  bool wasPending = sigismember(&pending, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &sigpipe, &previous);
  bool ok = std::fputc(byte, file) != EOF && std::fflush(file) == 0;
  int err = errno;
  if (!ok && err == EPIPE && !wasPending) {
    struct timespec now = {0, 0};
    while (::sigtimedwait(&sigpipe, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = err;
  return ok;
}

}  // namespace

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
  if (!PutByte(file_, byte, pipe_)) {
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

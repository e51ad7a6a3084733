#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  if (fd_ >= 0) ::close(fd_);
}

bool Printer::Open() {
  if (fd_ >= 0) return true;
  if (!path_) return false;
  // Close-on-exec, so that child programs do not inherit the printer. Opened
  // and written without waiting: a FIFO that no one reads is a printer
  // switched off, one that is full a busy printer. After any refusal the
  // printer is tried again at the next byte: it may have been switched on since.
  fd_ = ::open(path_->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
               0666);
  if (fd_ >= 0) {
    struct stat st;
    pipe_ = ::fstat(fd_, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
  }
  failed_ = fd_ < 0;
  busySince_.reset();
  unread_ = -1;
  return !failed_;
}

namespace {

// Writes one byte without waiting: 1 written, 0 busy (the printer cannot take
// it now), -1 failed. To a pipe with SIGPIPE held back, so that a reader that
// has gone is a write that fails, not the end of the program.
int PutByte(int fd, uint8_t byte, bool pipe) {
  sigset_t sigpipe, previous, pending;
  bool wasPending = false;
  if (pipe) {
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    ::sigpending(&pending);
    wasPending = sigismember(&pending, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &sigpipe, &previous);
  }
  ssize_t n;
  do {
    n = ::write(fd, &byte, 1);
  } while (n < 0 && errno == EINTR);
  int err = errno;
  if (pipe) {
    if (n < 0 && err == EPIPE && !wasPending) {
      struct timespec now = {0, 0};
      while (::sigtimedwait(&sigpipe, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }
  errno = err;
  if (n == 1) return 1;
  return n < 0 && (err == EAGAIN || err == EWOULDBLOCK) ? 0 : -1;
}

// The bytes in the pipe that its reader has not taken yet; -1 when unknown.
int Unread(int fd) {
  int n = 0;
  return ::ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

// How often a busy printer is looked at for bytes taken meanwhile.
constexpr int kLookMs = 100;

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
  using Clock = std::chrono::steady_clock;
  for (;;) {
    int put = PutByte(fd_, byte, pipe_);
    if (put > 0) {
      busySince_.reset();
      return printer_status::kReady;
    }
    if (put < 0) {
      failed_ = true;
      ::close(fd_);
      fd_ = -1;
      return printer_status::kIoError;
    }
    // Busy: wait until it can take a byte, as long as the time-out allows. A
    // reader that takes bytes from a full pipe (a slow printer) is no
    // time-out, though the pipe has room again only once a page is taken.
    int unread = pipe_ ? Unread(fd_) : -1;
    if (!busySince_ || (unread >= 0 && unread < unread_)) busySince_ = Clock::now();
    unread_ = unread;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        *busySince_ + std::chrono::milliseconds(kTimeOutMs) - Clock::now());
    if (left.count() <= 0) return printer_status::kTimeOut;
    pollfd p{fd_, POLLOUT, 0};
    ::poll(&p, 1, std::min(int(left.count()) + 1, kLookMs));
  }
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

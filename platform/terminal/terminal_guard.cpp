#include "platform/terminal/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform::terminal::guard {

namespace {

constexpr std::size_t kMaxSequence = 1024;

int ttyFd = -1;
termios original{};
termios program{};
bool haveProgram = false;
char enterBytes[kMaxSequence];
std::size_t enterLength = 0;
char leaveBytes[kMaxSequence];
std::size_t leaveLength = 0;
volatile sig_atomic_t takenOver = 0;
volatile sig_atomic_t childRunning = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;
volatile pid_t childPid = 0;
int wakePipe[2] = {-1, -1};

// Temporary files and their folder as null-ended paths.
constexpr int kMaxTemporary = 4;
char temporaryFiles[kMaxTemporary][kMaxSequence];
char temporaryFolder[kMaxSequence];
volatile sig_atomic_t temporaryCount = -1;  // files, -1: none and no folder either

// How long a child may take to end after the signal was passed on to it.
constexpr int kChildGraceMs = 2000;

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
struct sigaction previous[65];

void Wake() {
  if (wakePipe[1] >= 0) {
    char c = 1;
    [[maybe_unused]] ssize_t n = ::write(wakePipe[1], &c, 1);
  }
}

void RemoveTemporaryFiles() {
  int count = temporaryCount;
  temporaryCount = -1;
  if (count < 0) return;
  for (int i = 0; i < count; ++i) ::unlink(temporaryFiles[i]);
  ::rmdir(temporaryFolder);
}

// Passes the signal on to the child's process group (only to the child when
// it shares ours) and to the terminal's foreground group when that is another
// one (a job of a command shell), waits a while for the child to end, then
// kills what is left.
void EndChild(int sig) {
  pid_t pid = childPid;
  if (pid <= 0) return;
  pid_t group = ::getpgid(pid);
  pid_t target = group > 0 && group != ::getpgrp() ? -group : pid;
  pid_t job = ttyFd >= 0 ? ::tcgetpgrp(ttyFd) : -1;
  if (job <= 0 || job == ::getpgrp() || -job == target) job = 0;
  ::kill(target, sig);
  if (job > 0) ::kill(-job, sig);
  int status = 0;
  for (int waited = 0; waited < kChildGraceMs; waited += 10) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno != EINTR)) return;
    timespec tick{0, 10 * 1000 * 1000};
    ::nanosleep(&tick, nullptr);
  }
  ::kill(target, SIGKILL);
  if (job > 0) ::kill(-job, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// After a child: the terminal in our process group again, the way in undone
// whatever the child left, the original modes.
void GiveBackAfterChild() {
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  ::sigprocmask(SIG_BLOCK, &ttou, &old);
  if (ttyFd >= 0 && ::tcgetpgrp(ttyFd) != ::getpgrp()) ::tcsetpgrp(ttyFd, ::getpgrp());
  Write(leaveBytes, leaveLength);
  if (ttyFd >= 0) ::tcsetattr(ttyFd, TCSADRAIN, &original);
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
  takenOver = 0;
}

void OnEnd(int sig, siginfo_t* info, void*) {
  // While a child runs, Ctrl-C typed at the terminal is the child's key, and
  // so is SIGQUIT (Ctrl-\); a SIGINT sent by another process ends the run.
  bool fromTerminal = info != nullptr && info->si_code == SI_KERNEL;
  if (childRunning && (sig == SIGQUIT || (sig == SIGINT && fromTerminal))) return;
  int saved = errno;
  if (childRunning) {
    EndChild(sig);
    GiveBackAfterChild();
  } else {
    Restore();
  }
  RemoveTemporaryFiles();
  ::sigaction(sig, &previous[sig], nullptr);
  ::raise(sig);  // delivered with the previous disposition once this returns
  errno = saved;
}

void OnFatal(int sig, siginfo_t* info, void*) {
  Restore();
  ::sigaction(sig, &previous[sig], nullptr);
  // A fault raised by the hardware repeats when the handler returns and then
  // reaches the previous handler with its own details; a sent one is raised.
  if (info == nullptr || info->si_code <= 0 || sig == SIGABRT) ::raise(sig);
}

void OnStop(int) {
  int saved = errno;
  bool mine = !childRunning;
  if (mine) Restore();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  struct sigaction self {};
  ::sigaction(SIGTSTP, &dfl, &self);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  ::raise(SIGTSTP);  // stops here until continued
  ::sigaction(SIGTSTP, &self, nullptr);
  if (mine) {
    continued = 1;
    Wake();
  }
  errno = saved;
}

void OnContinue(int) {
  if (childRunning) return;
  int saved = errno;
  continued = 1;
  Wake();
  errno = saved;
}

void OnWinch(int) {
  int saved = errno;
  resized = 1;
  Wake();
  errno = saved;
}

void Handle(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(sig, &sa, &previous[sig]);
}

void AtExit() { Restore(); }

void Copy(const std::string& from, char* to, std::size_t& length) {
  length = std::min(from.size(), kMaxSequence);
  std::memcpy(to, from.data(), length);
}

}  // namespace

bool Begin(int fd) {
  if (::tcgetattr(fd, &original) != 0) return false;
  ttyFd = fd;
  static bool installed = false;
  if (installed) return true;
  installed = true;
  if (::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  for (int sig : kEndSignals) {
    struct sigaction sa {};
    sa.sa_sigaction = OnEnd;
    sigemptyset(&sa.sa_mask);
    for (int other : kEndSignals) sigaddset(&sa.sa_mask, other);  // one ending at a time
    sa.sa_flags = SA_SIGINFO | SA_RESTART;
    ::sigaction(sig, &sa, &previous[sig]);
    if (previous[sig].sa_handler == SIG_IGN) ::sigaction(sig, &previous[sig], nullptr);  // nohup
  }
  for (int sig : kFatalSignals) {
    struct sigaction sa {};
    sa.sa_sigaction = OnFatal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_SIGINFO;
    ::sigaction(sig, &sa, &previous[sig]);
  }
  Handle(SIGTSTP, OnStop);
  Handle(SIGCONT, OnContinue);
  Handle(SIGWINCH, OnWinch);
  std::atexit(AtExit);
  return true;
}

void SetSequences(const std::string& enter, const std::string& leave) {
  Copy(enter, enterBytes, enterLength);
  Copy(leave, leaveBytes, leaveLength);
}

void SetProgramModes(const termios& modes) {
  program = modes;
  haveProgram = true;
}

const termios& OriginalModes() { return original; }

void Write(const char* bytes, std::size_t length) {
  while (length > 0 && ttyFd >= 0) {
    ssize_t n = ::write(STDOUT_FILENO, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= std::size_t(n);
  }
}

void Restore() {
  if (!takenOver) return;
  takenOver = 0;
  Write(leaveBytes, leaveLength);
  ::tcsetattr(ttyFd, TCSADRAIN, &original);
}

void Retake() {
  if (haveProgram) ::tcsetattr(ttyFd, TCSADRAIN, &program);
  Write(enterBytes, enterLength);
  takenOver = 1;
}

void SetTakenOver(bool taken) { takenOver = taken ? 1 : 0; }
void SetChildRunning(bool running) {
  childRunning = running ? 1 : 0;
  if (!running) childPid = 0;
}

void SetChild(pid_t pid) { childPid = pid; }

void SetTemporaryFiles(const std::string& folder, const std::vector<std::string>& files) {
  temporaryCount = -1;  // a handler sees no half-written list
  if (folder.empty() || folder.size() >= kMaxSequence) return;
  std::memcpy(temporaryFolder, folder.c_str(), folder.size() + 1);
  int count = 0;
  for (const std::string& f : files) {
    if (count == kMaxTemporary || f.size() >= kMaxSequence) break;
    std::memcpy(temporaryFiles[count++], f.c_str(), f.size() + 1);
  }
  temporaryCount = count;
}

bool TakeResized() {
  bool r = resized;
  resized = 0;
  return r;
}

bool TakeContinued() {
  bool c = continued;
  continued = 0;
  return c;
}

int WakeFd() { return wakePipe[0]; }

void DrainWake() {
  char buf[64];
  while (wakePipe[0] >= 0 && ::read(wakePipe[0], buf, sizeof buf) > 0) {
  }
}

}  // namespace platform::terminal::guard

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
char screenBytes[kMaxSequence];
std::size_t screenLength = 0;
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

// The child's process group when it leads one of its own (a command shell
// with job control), else the child alone: it shares ours.
pid_t ChildTarget(pid_t pid) {
  pid_t group = ::getpgid(pid);
  return group > 0 && group != ::getpgrp() ? -group : pid;
}

// The terminal's foreground group when it is neither ours nor the child's: a
// job of the command shell (0: none).
pid_t ChildJob(pid_t target) {
  pid_t job = ttyFd >= 0 ? ::tcgetpgrp(ttyFd) : -1;
  return job <= 0 || job == ::getpgrp() || -job == target ? 0 : job;
}

void Pause10Ms() {
  timespec tick{0, 10 * 1000 * 1000};
  ::nanosleep(&tick, nullptr);
}

// Passes the signal on to the child's process group (only to the child when
// it shares ours) and to the terminal's foreground group when that is another
// one (a job of a command shell), waits a while for the child to end, then
// kills what is left.
void EndChild(int sig) {
  pid_t pid = childPid;
  if (pid <= 0) return;
  pid_t target = ChildTarget(pid);
  pid_t job = ChildJob(target);
  ::kill(target, sig);
  if (job > 0) ::kill(-job, sig);
  int status = 0;
  for (int waited = 0; waited < kChildGraceMs; waited += 10) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno != EINTR)) return;
    Pause10Ms();
  }
  ::kill(target, SIGKILL);
  if (job > 0) ::kill(-job, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// The state letter of process `pid` from /proc ('T' stopped, 'Z' ended, ...;
// 0 when it cannot be read): a job of the command shell is no child of ours.
char StateOf(pid_t pid) {
  char path[32] = "/proc/";
  char digits[16];
  int n = 0;
  for (pid_t v = pid; v > 0 && n < 15; v /= 10) digits[n++] = char('0' + v % 10);
  std::size_t at = 6;
  while (n > 0) path[at++] = digits[--n];
  std::memcpy(path + at, "/stat", 6);
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char buf[512];
  ssize_t got = ::read(fd, buf, sizeof buf);
  ::close(fd);
  // "pid (name) S ...": the state follows the last parenthesis.
  for (ssize_t i = got - 1; i > 0; --i)
    if (buf[i] == ')') return i + 2 < got ? buf[i + 2] : 0;
  return 0;
}

bool IsStopped(char state) { return state == 'T' || state == 't'; }

// Waits a while for our child `pid` to stop (or end); whether it did, with
// its status.
bool AwaitStop(pid_t pid, int& status) {
  for (int waited = 0; waited < kChildGraceMs; waited += 10) {
    pid_t r = ::waitpid(pid, &status, WNOHANG | WUNTRACED);
    if (r == pid) return true;
    if (r < 0 && errno != EINTR) return true;  // ended and gone
    Pause10Ms();
  }
  return false;
}

// What a stop while a child runs stopped, to be continued alike.
struct StoppedRun {
  pid_t child = 0;       // 0: nothing was stopped
  pid_t target = 0;      // the child's group (negative) or the child alone
  pid_t job = 0;         // the command shell's job in the foreground, or 0
  pid_t foreground = 0;  // the terminal's foreground group at the stop
  bool haveModes = false;
  termios modes{};
};
StoppedRun stoppedRun;

// Whether our parent is in our session but not in our process group (a
// job-control shell): then a stop of ours is not discarded and it can
// continue us.
bool ShellAbove() {
  pid_t parent = ::getppid();
  return ::getsid(parent) == ::getsid(0) && ::getpgid(parent) != ::getpgrp();
}

// A stop from outside while a child runs: the child stops as a job does, the
// command shell before its job (so that it does not see the job stop and take
// the terminal); a program that takes no keyboard stop within the grace is
// stopped by force. Then the terminal goes back to our process group, off the
// program's screen with the original modes, as when the programs stop alone,
// whatever the child did: a program that takes the stop as it comes (or one
// of ours that has not taken the terminal yet) leaves the terminal as it is.
void StopChild(StoppedRun& run) {
  run = StoppedRun{};
  pid_t pid = childPid;
  if (pid <= 0 || ttyFd < 0) return;
  run.child = pid;
  run.foreground = ::tcgetpgrp(ttyFd);
  run.haveModes = ::tcgetattr(ttyFd, &run.modes) == 0;
  run.target = ChildTarget(pid);
  run.job = ChildJob(run.target);
  // A command shell with job control ignores the keyboard stop; our programs
  // take it and give the terminal back themselves.
  ::kill(run.target, run.target < 0 ? SIGSTOP : SIGTSTP);
  int status = 0;
  if (!AwaitStop(pid, status)) {
    ::kill(run.target, SIGSTOP);
    AwaitStop(pid, status);
  }
  if (run.job > 0) {
    // Watched through its leader, whose process number is the group's.
    ::kill(-run.job, SIGTSTP);
    char state = StateOf(run.job);
    for (int waited = 0; waited < kChildGraceMs && state != 0 && state != 'Z' && !IsStopped(state);
         waited += 10) {
      Pause10Ms();
      state = StateOf(run.job);
    }
    if (!IsStopped(state)) ::kill(-run.job, SIGSTOP);
  }
  if (run.foreground != ::getpgrp()) ::tcsetpgrp(ttyFd, ::getpgrp());
  Write(leaveBytes, leaveLength);  // the program's screen, where it ran
  ::tcsetattr(ttyFd, TCSADRAIN, &original);
}

// After the continue: the terminal goes back to the group that had it, and
// what was stopped continues, the job before the command shell. The program's
// screen comes back with the modes the terminal had; one of our programs then
// takes the terminal again by itself and draws its screen.
void ContinueChild(const StoppedRun& run) {
  if (run.child <= 0) return;
  if (run.foreground > 0 && run.foreground != ::getpgrp()) ::tcsetpgrp(ttyFd, run.foreground);
  Write(screenBytes, screenLength);
  if (run.haveModes) ::tcsetattr(ttyFd, TCSADRAIN, &run.modes);
  if (run.job > 0) ::kill(-run.job, SIGCONT);
  ::kill(run.target, SIGCONT);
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
  // While a child runs, Ctrl-C and Ctrl-\ typed at the terminal are the
  // child's keys; a SIGINT or SIGQUIT sent by another process ends the run.
  bool fromTerminal = info != nullptr && info->si_code == SI_KERNEL;
  if (childRunning && fromTerminal && (sig == SIGQUIT || sig == SIGINT)) return;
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

void OnStop(int, siginfo_t* info, void*) {
  int saved = errno;
  bool mine = !childRunning;
  // A stop typed at the terminal while a child runs has reached the child
  // already (it shares our process group, the terminal's foreground).
  bool passOn = !mine && childPid > 0 && !(info != nullptr && info->si_code == SI_KERNEL);
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  ::sigprocmask(SIG_BLOCK, &ttou, &old);  // the terminal is set from the background too
  if (mine) Restore();
  if (passOn) StopChild(stoppedRun);
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  struct sigaction self {};
  ::sigaction(SIGTSTP, &dfl, &self);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  do {
    // Raised while still held, so that a second stop sent meanwhile merges
    // with it: one stop, not two in a row.
    ::raise(SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);  // stops here until continued
    ::sigprocmask(SIG_BLOCK, &tstp, nullptr);
    // The stopped child goes on in the foreground only: continued in the
    // background (bg), the run stops again, as a read of the terminal there
    // would, while a shell is there to continue it.
  } while (passOn && ::tcgetpgrp(ttyFd) != ::getpgrp() && ShellAbove());
  ::sigaction(SIGTSTP, &self, nullptr);
  if (passOn) ContinueChild(stoppedRun);
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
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
  {
    struct sigaction sa {};
    sa.sa_sigaction = OnStop;
    // An ending signal waits until the stop is over and the child continued.
    sigemptyset(&sa.sa_mask);
    for (int other : kEndSignals) sigaddset(&sa.sa_mask, other);
    sa.sa_flags = SA_SIGINFO | SA_RESTART;
    ::sigaction(SIGTSTP, &sa, &previous[SIGTSTP]);
  }
  Handle(SIGCONT, OnContinue);
  Handle(SIGWINCH, OnWinch);
  std::atexit(AtExit);
  return true;
}

void SetSequences(const std::string& enter, const std::string& leave, const std::string& screen) {
  Copy(enter, enterBytes, enterLength);
  Copy(leave, leaveBytes, leaveLength);
  Copy(screen, screenBytes, screenLength);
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

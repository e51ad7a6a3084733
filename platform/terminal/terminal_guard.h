// Keeps the terminal restorable from anywhere: the modes it had when the
// program took it over, the bytes that undo what the program switched on, and
// the signal handlers that give the terminal back on a fatal or terminating
// signal, on a stop (Ctrl-Z from a job-control shell, SIGTSTP) and at exit.
// Everything a handler touches is prepared beforehand; handlers call only
// async-signal-safe functions (write, open, read, close, tcgetattr,
// tcsetattr, tcgetpgrp, tcsetpgrp, kill, waitpid, nanosleep, unlink, rmdir)
// and set flags.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

namespace platform::terminal::guard {

// Remembers the modes of the terminal on `fd` as found, installs the handlers
// (before the curses library looks at them, so that it keeps out) and an exit
// hook. Returns false when `fd` is no terminal.
bool Begin(int fd);
// The bytes that take the terminal over (sent again after a stop), those
// that give it back, and those that show the program's screen (where a child
// runs, shown again for it after a stop); the program's terminal modes to
// restore after a stop.
void SetSequences(const std::string& enter, const std::string& leave, const std::string& screen);
void SetProgramModes(const termios& modes);
const termios& OriginalModes();

// Gives the terminal back: the leave bytes and the original modes. Safe in a
// signal handler; does nothing when the terminal is not taken over.
void Restore();
// Takes it over again (program modes and enter bytes).
void Retake();
// Marks the terminal as taken over, or handed over (to a child or at the end).
void SetTakenOver(bool taken);

// While a child runs, Ctrl-C, Ctrl-\ and Ctrl-Z typed at the terminal are
// the child's. SIGTERM, SIGHUP, and a SIGINT or SIGQUIT sent by another
// process are passed on to the child's process group; the program waits for
// the child (a while, then kills it), gives the terminal back, removes the
// temporary files and ends by the signal. A SIGTSTP sent by another process
// stops the child's process group and the command shell's job in the
// terminal's foreground, gives the terminal back, and on the continue gives
// it to them again with the modes they had and continues them.
void SetChildRunning(bool running);
// The child that runs now (0: none known).
void SetChild(pid_t pid);
// Files and their folder to remove should the program end by a signal while
// they exist (at most a few); empty: none.
void SetTemporaryFiles(const std::string& folder, const std::vector<std::string>& files);

// Flags set by handlers: the window size changed, the program continued after
// a stop. Each call clears its flag.
bool TakeResized();
bool TakeContinued();
// Readable when a handler set a flag, so that a wait for input ends.
int WakeFd();
void DrainWake();

// Writes all of `bytes` to the terminal (async-signal-safe).
void Write(const char* bytes, std::size_t length);
inline void Write(const std::string& s) { Write(s.data(), s.size()); }

}  // namespace platform::terminal::guard

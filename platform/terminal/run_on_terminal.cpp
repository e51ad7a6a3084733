/*
 * Runs a program's body on a terminal. The terminal check comes first, then the backend, then the
 * machine built on it, and then the body gets the joined arguments; exceptions from the backend's
 * construction onwards become a message and status 1.
 */
#include "platform/terminal/run_on_terminal.h"

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "platform/machine.h"
#include "platform/terminal/terminal_backend.h"
#include "platform/terminal/terminal_guard.h"

namespace platform::terminal {

std::string CommandTail(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return tail;
}

int RunOnTerminal(int argc, char** argv,
                  const std::function<int(const std::string& tail)>& program) {
  const char* name = argc > 0 && argv[0] ? argv[0] : "program";
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs a terminal: standard input and output must be a terminal\n",
                 name);
    return 1;
  }
  try {
    TerminalBackend backend;
    Machine machine(backend, backend.AdapterCode(), PrinterFromEnvironment());
    int status = program(CommandTail(argc, argv));
    backend.Close();
    return status;
  } catch (const std::exception& e) {
    // Unwinding has already destroyed machine and backend here; the message waits for Restore so
    // that it lands on the terminal given back.
    guard::Restore();
    std::fprintf(stderr, "%s: %s\n", name, e.what());
  } catch (...) {
    guard::Restore();
    std::fprintf(stderr, "%s: ended by an unexpected failure\n", name);
  }
  return 1;
}

}  // namespace platform::terminal

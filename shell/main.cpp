// Zel14, the hub program of the suite, on the terminal.
#include "platform/terminal/run_on_terminal.h"
#include "shell/zel14.h"

int main(int argc, char** argv) {
  return platform::terminal::RunOnTerminal(argc, argv, shell::Zel14Main);
}

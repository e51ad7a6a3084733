// Zel14, the hub program of the suite, on the terminal.
#include "platform/terminal/run_on_terminal.h"
#include "zel14/zel14.h"

int main(int argc, char** argv) {
  return platform::terminal::RunOnTerminal(argc, argv, zel14::Zel14Main);
}

// ZelSPECS, the fuel specifications program of the suite, on the terminal.
#include "platform/terminal/run_on_terminal.h"
#include "specs/specs_main.h"

int main(int argc, char** argv) {
  return platform::terminal::RunOnTerminal(argc, argv, specs::SpecsMain);
}

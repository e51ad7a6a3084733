// ZelSPECS, the fuel specifications program of the suite, on the terminal.
#include "platform/terminal/run_on_terminal.h"
#include "zelspecs/zelspecs.h"

int main(int argc, char** argv) {
  return platform::terminal::RunOnTerminal(argc, argv, zelspecs::ZelSpecsMain);
}

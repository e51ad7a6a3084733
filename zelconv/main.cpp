// ZelCONV, the measurement conversions program of the suite, on the terminal.
#include "platform/terminal/run_on_terminal.h"
#include "zelconv/zelconv.h"

int main(int argc, char** argv) {
  return platform::terminal::RunOnTerminal(argc, argv, zelconv::ZelConvMain);
}

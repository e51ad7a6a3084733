// ZelCONV, the measurement conversions program of the suite, on the terminal.
#include "convert/zelconv.h"
#include "platform/terminal/run_on_terminal.h"

int main(int argc, char** argv) {
  return platform::terminal::RunOnTerminal(argc, argv, convert::ZelConvMain);
}

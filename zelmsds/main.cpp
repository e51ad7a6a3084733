// ZelMSDS, the health and safety data sheets of the suite, on the terminal.
#include "platform/terminal/run_on_terminal.h"
#include "zelmsds/zelmsds.h"

int main(int argc, char** argv) {
  return platform::terminal::RunOnTerminal(argc, argv, zelmsds::ZelMsdsMain);
}

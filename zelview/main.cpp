// Zelview, the document viewer of the suite, on the terminal.
#include "platform/terminal/run_on_terminal.h"
#include "zelview/zelview.h"

int main(int argc, char** argv) {
  return platform::terminal::RunOnTerminal(argc, argv, zelview::ZelviewMain);
}

#include "platform/terminal/run_on_terminal.h"
#include "zelconv/zelconv.h"

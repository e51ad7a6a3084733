#include "runtime/up.h"

#include "platform/machine.h"
#include "platform/terminal/terminal_backend.h"
#include "screenkit/console.h"

#include "platform/headless/headless_backend.h"
#include "side.h"

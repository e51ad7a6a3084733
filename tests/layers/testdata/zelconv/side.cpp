#include "zelconv/side.h"

#include <string>

#include "screenkit/console.h"
#include "zelspecs/spec_sheet.h"

#include "fuelcalc/fuel_screens.h"
#include "runtime/real.h"

/*
 * Wraps screenkit's WindowBox; callers must set their own colours again afterwards.
 */
#include "fuelcalc/calc_window_box.h"

#include "runtime/screen_text.h"

namespace fuelcalc {

void CalcWindowBox(screenkit::WindowSpec& w) {
  screenkit::WindowBox(w, 2, 2, screenkit::kLeftShadow);
  runtime::Color(7, 0);
}

}  // namespace fuelcalc

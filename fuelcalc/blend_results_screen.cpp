// The results of a blend: the share of flux, the blend's density and CCAI,
// the case that limited it, and the two components.
#include "fuelcalc/blend_screen_parts.h"
#include "fuelcalc/calc_screen.h"
#include "platform/codepage437.h"
#include "runtime/display_mask.h"
#include "runtime/plain_number.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

namespace {

using platform::Cp437;
using runtime::FormatMask;

// The headings at print zones of 14 columns and their underlines.
void Headings() {
  // Blanks in front of a text place it inside its zone. The CCAI rule has three, so it covers
  // columns 60 to 63, and BlendResults prints the three-digit value at 61 to end under it. Move a
  // zone and the value columns of row 9 must move too.
  constexpr int kZones[] = {16, 29, 43, 57};
  const std::string headings[] = {"cSt @ 50C", "  % Flux", "  Density", "   CCAI"};
  const std::string rules[] = {Cp437("─────────").str(), Cp437("  ──────").str(),
                               Cp437("  ───────").str(), Cp437("   ────").str()};
  for (int i = 0; i < 4; ++i) {
    runtime::PrintAt(7, kZones[i], headings[i]);
    runtime::PrintAt(8, kZones[i], rules[i]);
  }
}

// Restores black on cyan after the white on blue, since the rows printed next take whatever
// colours are set.
void Message(int col, const std::string& text) {
  runtime::Color(15, 1);
  runtime::PrintAt(10, col, text);
  runtime::Color(0, 11);
}

}  // namespace

bool BlendResults(BlendData& d) {
  BlendResult b = Blend(d);
  screenkit::WindowSpec w;
  BlendWindow(w, 10, 6, 70, 13, " Blend Results ", "");
  // A blend that reaches the target viscosity gets no message. In the other two cases row 9 still
  // shows the target asked for.
  if (b.kind == BlendCase::Density) {
    Message(14, " This is a Density Blend. Actual cSt @ 50 C = " + FormatMask("###.#", b.v) + " ");
  } else if (b.kind == BlendCase::ResidLimit) {
    Message(16,
            " Target At or Greater Than BFO cSt @ 50C of " + FormatMask("###.#", d.ResidV50) + " ");
  }
  Headings();
  runtime::PrintAt(9, 17, runtime::PlainNumberTextDouble(d.TargetV50));
  // phi is a fraction, so a share of 0.25 is shown as 25.0.
  runtime::PrintAt(9, 31, FormatMask("###.#", b.phi * 100));
  runtime::PrintAt(9, 46, FormatMask("#.####", b.rhoB));
  runtime::PrintAt(9, 61, FormatMask("###", b.ccai));
  // Worked back from the value at 50 °C because the sample data sets none at 40 °C. It is stored
  // in d, so a later data check shows it as well.
  d.FluxV40 = FluxV40Of(d.FluxV50);
  runtime::PrintAt(11, 11,
                   "Flux-Viscosity cSt @ 40 C =  " + FormatMask("##.#", d.FluxV40) +
                       "   Density @ 15C = " + FormatMask("#.####", d.FluxDensity));
  runtime::PrintAt(12, 11,
                   "BFO-Viscosity cSt @ 50 C = " + FormatMask("####.#", d.ResidV50) +
                       "   Density @ 15C = " + FormatMask("#.####", d.ResidDensity));
  return ResultPrompt(w);
}

}  // namespace fuelcalc

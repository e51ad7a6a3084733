#include "zel14/help_box.h"

#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/msg_box.h"

namespace zel14 {

namespace {

constexpr int16_t kWidth = 65;

// Each piece is padded with blanks to the width so that it stands on a line
// of its own; the first begins with a blank, which ends the line before it
// where its words end. The last piece has no blanks after it, so no empty
// line follows.
const char* const kContactLines[] = {
    " Zelva Marine FUELBENCH-SUITE support desk",
    "Please write to the support address given with your licence,",
    "naming the version (3.2) and the screen you were using.",
};

std::string Padded(std::string line) {
  line.resize(kWidth, ' ');
  return line;
}

}  // namespace

std::string HelpText() {
  std::string text =
      ".... Zelva Marine FUELBENCH-SUITE .... "
      "The Tables consist of an Zelva contacts listing; Three API Volume Correction Tables, Two "
      "Component "
      "Blending, Ignition Quality, ISO Specifications, Specific Energy, Preheat calculations, "
      "Measurement Conversions, Weight-Volume Conversion, Health & Safety Data and Fuel Specs. "
      "A Calculator and Calendar are also accessible from the Main Menu. "
      "Included under ISO Specs are ISO 8217 International Marine Fuel Standards (1994), "
      "the CIMAC 1990 Fuel Requirements & BSI Stds BSMA 100:1982 (obsolete). "
      "To Select a Table or Spec, use its 1st Letter, Home/End, Page Up & Down, "
      "or Arrow Keys and press Enter. A Mouse can also be used. ";
  text += std::string(65, '.');
  text += std::string(17, ' ') +
          "FOR ASSISTANCE or reporting problems, contact the author:" + std::string(5, ' ');
  const std::size_t count = std::size(kContactLines);
  for (std::size_t i = 0; i < count; ++i)
    text += i + 1 < count ? Padded(kContactLines[i]) : std::string(kContactLines[i]);
  return text;
}

void HelpBox(screenkit::ScreenConfig& cfg) {
  std::string text = HelpText();
  int16_t width = kWidth;
  runtime::Locate(3, 1);
  screenkit::MsgBox(text, width, cfg);
  screenkit::FlushWaitKey();
  std::string none;
  int16_t zero = 0;
  screenkit::MsgBox(none, zero, cfg);
}

}  // namespace zel14

// Display adapter profiles: the answers each kind of adapter gives to the
// detection calls (display combination code, EGA information, the CRT
// controller port and the Hercules status bit), one profile per adapter code.
#pragma once

#include <cstdint>

namespace platform {

struct AdapterProfile {
  int code;                  // the adapter code the detection arrives at (1 to 11)
  const char* name;
  uint8_t crtcLow;           // low byte of the CRT controller port: B4h monochrome, D4h colour
  bool herculesToggle;       // bit 7 of port 3BAh toggles (Hercules vertical retrace)
  bool answersDcc;           // display BIOS 1Ah/00h answers (AL = 1Ah)
  uint8_t dccActive;         // its active display code (BL)
  bool answersEgaInfo;       // display BIOS 12h/BL=10h answers
  uint8_t egaBh;             // BH: 0 colour, 1 monochrome
  uint8_t egaCl;             // CL: switch settings
  uint8_t videoMode;         // 7 on monochrome text buffers, else 3
  uint16_t textSegment;      // B000h or B800h: where this adapter's text buffer lies
  bool colour;               // the programs choose their colour set on this adapter
};

// The profile for adapter code 1 to 11 (others give the colour VGA).
const AdapterProfile& ProfileFor(int code);

// Code 7, the default: a colour VGA.
constexpr int kDefaultAdapter = 7;
// Code 1, used where the terminal shows no colours: a monochrome display adapter.
constexpr int kMonochromeAdapter = 1;

}  // namespace platform

#include "platform/adapter.h"

namespace platform {

namespace {
// Each row reaches its code through the detection steps: monochrome controller
// and Hercules toggle first, then the display combination code, then the EGA
// information call, then the second display combination call.
constexpr AdapterProfile kProfiles[11] = {
    // code name                    crtc  herc   dcc   bl    ega    bh  cl    mode seg     colour
    {1, "MDA", 0xB4, false, false, 0x00, false, 0, 0x00, 7, 0xB000, false},
    {2, "Hercules", 0xB4, true, false, 0x00, false, 0, 0x00, 7, 0xB000, false},
    {3, "CGA", 0xD4, false, false, 0x00, false, 0, 0x00, 3, 0xB800, true},
    {4, "EGA, monochrome display", 0xB4, false, false, 0x00, true, 1, 0x0B, 7, 0xB000, false},
    {5, "EGA, colour display", 0xD4, false, false, 0x00, true, 0, 0x09, 3, 0xB800, true},
    {6, "VGA, monochrome display", 0xB4, false, true, 0x07, true, 1, 0x09, 7, 0xB000, true},
    {7, "VGA, colour display", 0xD4, false, true, 0x08, true, 0, 0x09, 3, 0xB800, true},
    {8, "MCGA, monochrome display", 0xD4, false, true, 0x0B, false, 0, 0x00, 3, 0xB800, true},
    {9, "MCGA, colour display", 0xD4, false, true, 0x0C, false, 0, 0x00, 3, 0xB800, true},
    {10, "EGA, switches 6", 0xD4, false, false, 0x00, true, 0, 0x06, 3, 0xB800, false},
    {11, "VGA, display code 7 on a colour controller", 0xD4, false, true, 0x07, true, 0, 0x09, 3,
     0xB800, true},
};
}  // namespace

const AdapterProfile& ProfileFor(int code) {
  if (code < 1 || code > 11) code = kDefaultAdapter;
  return kProfiles[code - 1];
}

}  // namespace platform

/*
 * Turns an adapter code and a wish for monochrome into the attribute record a menu program draws
 * with. MenuStartup gathers the inputs from the console and the command tail, and
 * MakeScreenConfig, which touches no device, picks between the two sets.
 */
#include "screenkit/screen_config.h"

#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace screenkit {

bool IsColourAdapter(int code) {
  switch (code) {
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11: return true;
    default: return false;
  }
}

bool HasMonoSwitch(std::string_view upperTail) {
  return upperTail.find("/B") != std::string_view::npos;
}

ScreenConfig MakeScreenConfig(int16_t adapterCode, bool mono, SpareColours spare) {
  ScreenConfig c;
  c.adapterCode = adapterCode;
  if (IsColourAdapter(adapterCode) && !mono) {
    bool mixed = spare == SpareColours::Mixed;
    c.spareAttr1 = 0x30;
    c.frameAttr = 0x31;
    c.textAttr = 0x30;
    c.spareAttr2 = mixed ? 0x34 : 0x1E;
    c.barAttr = 0x1F;
    c.spareAttr3 = mixed ? 0x40 : 0x1E;
    c.spareAttr4 = mixed ? 0x0E : 0x1E;
  } else {
    c.spareAttr1 = c.frameAttr = c.textAttr = c.spareAttr2 = 0x70;
    c.barAttr = 0x0F;
    c.spareAttr3 = 0x50;
    c.spareAttr4 = 0x07;
  }
  // The adapter code alone decides this, not the set chosen above: code 4 gets the monochrome
  // attributes yet 7 here, and code 3 keeps 7 when mono is true.
  c.cursorLine = (adapterCode >= 3 && adapterCode <= 5) ? 7 : 12;
  return c;
}

}  // namespace screenkit

namespace screenkit {

ScreenConfig MenuStartup(SpareColours spare) {
  int16_t present = 0;
  MouseReset(present);
  int16_t code = DetectAdapter();
  return MakeScreenConfig(code, HasMonoSwitch(runtime::CommandTail()), spare);
}

}  // namespace screenkit

// The screen configuration of a menu program: its adapter code and the
// attributes its menus and message boxes use, in the colour or the
// monochrome set.
#pragma once

#include <cstdint>
#include <string_view>

namespace screenkit {

struct ScreenConfig {
  int16_t adapterCode = 0;
  int16_t spareAttr1 = 0;
  int16_t frameAttr = 0;  // box frames and list rows
  int16_t textAttr = 0;   // item and message text
  int16_t spareAttr2 = 0;
  int16_t barAttr = 0;  // the highlight bar
  int16_t spareAttr3 = 0;
  int16_t spareAttr4 = 0;
  int16_t cursorLine = 0;
};

// The two sets of spare attributes a colour screen can carry; no component
// reads them, but they are part of the record.
enum class SpareColours {
  Mixed,         // 34h, 40h and 0Eh
  YellowOnBlue,  // 1Eh throughout
};

// Whether an adapter code counts as colour.
bool IsColourAdapter(int adapterCode);
// Whether the upper-cased command tail holds the monochrome switch "/B".
bool HasMonoSwitch(std::string_view upperTail);

// The record for an adapter code: the colour set when the adapter is colour
// and `mono` is false, else the monochrome set.
ScreenConfig MakeScreenConfig(int16_t adapterCode, bool mono, SpareColours spare);

// A menu program's start-up: resets the mouse driver, detects the adapter and
// builds the record from it and the command tail of the running program.
ScreenConfig MenuStartup(SpareColours spare);

}  // namespace screenkit

// The menu of a menu program's main loop, waited on with the mouse pointer
// shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screenkit/screen_config.h"

namespace screenkit {

// Puts the text cursor, made invisible, on the box's top-left corner (row,
// col) in colours 15 on 0, shows the mouse pointer (inverting the colours of
// the cell under it) and waits in the pick list; the pointer is hidden again
// afterwards. `action` is the pick list's mode (0: wait). `choice` comes back
// as the item under the bar; gives the key that ended the menu (Enter or Esc).
std::string MainMenu(std::vector<std::string>& items, int16_t& choice, int16_t maxLen,
                     int16_t boxBot, int16_t& action, int row, int col, ScreenConfig& cfg);

// Throws away the left and right presses the mouse driver counted while a
// screen without mouse handling was shown, so that the menu shown next does
// not take them for clicks of its own.
void DropMousePresses();

}  // namespace screenkit

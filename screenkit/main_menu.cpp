/*
 * Wraps one PickList call in the cursor and mouse pointer set-up it relies on, and separately
 * drains press counts left over from other screens.
 */
#include "screenkit/main_menu.h"

#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/pick_list.h"

namespace screenkit {

std::string MainMenu(std::vector<std::string>& items, int16_t& choice, int16_t maxLen,
                     int16_t boxBot, int16_t& action, int row, int col, ScreenConfig& cfg) {
  runtime::Color(15, 0);
  // PickList takes the box's corner from the cursor, so this has to come first.
  runtime::Locate(row, col);
  runtime::ShowCursor(false);
  int16_t fg = -2, bg = -2;
  MouseTextPointer(fg, bg);
  MouseShow();
  std::string key;
  PickList(items, choice, maxLen, boxBot, key, action, cfg);
  MouseHide();
  return key;
}

void DropMousePresses() {
  for (int16_t button : {1, 2}) {
    int16_t status = 0, count = 0, x = 0, y = 0;
    MousePresses(button, status, count, x, y);
  }
}

}  // namespace screenkit

// The hub's help: what the suite holds and how to reach it, in a message box
// over the menu until a key is pressed.
#pragma once

#include <string>

#include "screenkit/screen_config.h"

namespace zel14 {

// The help text as the box wraps it at width 65: the description, a rule of
// dots, and the lines on getting assistance, each on a line of its own.
std::string HelpText();

// Shows the help box with its top border on row 3, waits for a key typed
// after it appeared, and takes the box away again.
void HelpBox(screenkit::ScreenConfig& cfg);

}  // namespace zel14

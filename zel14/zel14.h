// The hub program: start-up, the main menu and its dispatch, the failure trap
// and the ending.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace zel14 {

// What one main-menu item does: whether the screen is cleared to black first
// (the pop-ups are drawn over the menu), and the action itself.
struct MenuAction {
  bool clear = true;
  std::function<void()> run;
};
// Indexed by the item number 1 to 18; element 0 is unused.
using ActionTable = std::array<MenuAction, 19>;

// The actions of the 18 items as the suite has them.
ActionTable DefaultActions();

// One run of the hub program with its command tail; gives the exit status.
int Zel14Main(const std::string& tail);
// The same with another dispatch table (tests put failing actions in it).
int Zel14Run(const std::string& tail, const ActionTable& actions);

// The interactive command interpreter, behind its grey screen.
void RunSystemShell();

}  // namespace zel14

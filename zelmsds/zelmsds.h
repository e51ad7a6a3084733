// ZelMSDS, the menu of the product health and safety data sheets: picking a
// product shows its sheet in the document viewer, run through the command
// interpreter; Esc ends the program.
#pragma once

#include <array>
#include <string>

namespace zelmsds {

// A product of the menu: its item (11 characters, padded with dots) and the
// name of its data-sheet document.
struct Product {
  const char* item;
  const char* document;
};
extern const std::array<Product, 18> kProducts;

// The command line that shows the sheet of product `choice` (1 to 18).
std::string SheetCommand(int choice);

// One run of the program with its command tail; gives the exit status (0).
int ZelMsdsMain(const std::string& tail);

}  // namespace zelmsds

// The content of the conversions program: one screen record for each of the
// 75 units of its menu, in menu order, with the layout of its input window,
// the text around the echoed value and its result lines, and the menu items.
// The tables are made at build time from the readable files beside this one
// (screens.txt, equivalents.txt, menu.txt); texts are CP437 bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zelconv {

// The temperature scales' result lines are formulas of the entered value V
// rather than factors.
enum class Formula : uint8_t {
  None,  // factor x V
  CelsiusToKelvin,
  CelsiusToFahrenheit,
  CelsiusToRankine,
  FahrenheitToKelvin,
  FahrenheitToCelsius,
  FahrenheitToRankine,
  KelvinToCelsius,
  KelvinToFahrenheit,
  RankineToCelsius,
  RankineToFahrenheit,
  RankineToKelvin,
};

struct UnitEquivalent {
  std::string_view label;  // ends in "= "; all labels of a screen are of one length
  float factor = 0;        // used when formula is None
  Formula formula = Formula::None;
};

struct ConversionScreen {
  std::string_view unitTitle;                     // set into the window's top border
  int16_t winLeft = 0, winTop = 0, winRight = 0;  // the window's interior
  int16_t winBottom = 0;                          // its bottom row minus winTop
  int16_t echoBlank = 0;  // blanks printed where the value is echoed, before the echo
  std::string_view echoLabel, echoTail;  // around the echoed value
  std::span<const UnitEquivalent> equivalents;
};

// Screen n is element n - 1.
std::span<const ConversionScreen> ConversionScreens();
// Item n of the unit menu is element n - 1; each is 25 characters.
std::span<const std::string_view> UnitMenuTexts();

}  // namespace zelconv

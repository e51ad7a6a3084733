// The price conversion screens: a menu of six conversions; each asks the
// direction, the fuel's gravity (as a density, an API gravity or a specific
// gravity; not for the long ton) and the price, and shows the converted price
// with the factor used. Every window is drawn with the display switched off.
#include <array>
#include <optional>

#include "fuelcalc/calc_screen.h"
#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/gravity_bands.h"
#include "platform/codepage437.h"
#include "runtime/display_mask.h"
#include "runtime/plain_number.h"
#include "runtime/real.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

namespace {

using platform::Cp437;

struct ConversionTexts {
  const char* title;
  std::array<const char*, 2> lines;     // the two directions, rows 10 and 11
  std::array<const char*, 2> headings;  // row 6 once a direction is chosen
};

// The price field of a conversion and direction.
struct PriceEntry {
  const char* text;  // the default
  const char* unit;
  int width;
};

// Where and how the result of a conversion and direction is shown.
struct ResultLayout {
  const char* priceMask;  // the entered price, again over its field
  const char* label;      // row 15, column 14
  int resultCol;
  const char* resultMask;
  int factorCol;  // row 6
  const char* factorText;
  const char* factorMask;  // null: the factor as a plain number
};

const std::array<ConversionTexts, 6> kConversions = {{
    {"PRICE CONVERSION - $/BARREL TO $/METRIC TON & REVERSE",
     {"Convert From :     $/Bbl to $/MTon  (1)", "                   $/MTon to $/Bbl  (2)"},
     {"            *  $/Barrel to $/Metric Ton  *            ",
      "            *  $/Metric Ton to $/Barrel  *            "}},
    {"PRICE CONVERSION - $/GALLON TO $/METRIC TON & REVERSE",
     {"Convert From :     $/Gal to $/MTon  (1)", "                   $/MTon to $/Gal  (2)"},
     {"            *  $/Gallon to $/Metric Ton  *            ",
      "            *  $/Metric Ton to $/Gallon  *            "}},
    {"PRICE CONVERSION - $/KILOLITER TO $/METRIC TON & REVERSE",
     {"Convert From :   $/K.Lit.to $/MTon  (1)", "                 $/MTon to $/K.Lit. (2)"},
     {"            *  $/Kiloliter to $/Metric Ton  *            ",
      "            *  $/Metric Ton to $/Kiloliter  *            "}},
    {"PRICE CONVERSION - $/CUBIC METER TO $/METRIC TON & REVERSE",
     {"Convert From :   $/Cubic M. to $/MTon  (1)", "                 $/MTon to $/Cubic M.  (2)"},
     {"            *  $/Cubic Meter to $/Metric Ton  *            ",
      "            *  $/Metric Ton to $/Cubic Meter  *            "}},
    {"PRICE CONVERSION - $/100 LITERS TO $/100 KILOGRAMS & REVERSE",
     {"Convert From: $/100 Liters to $/100 Kg. (1)", "              $/100 Kg. to $/100 Liters (2)"},
     {"            *  $/100 Liters to $/100 Kilograms *          ",
      "            *  $/100 Kilograms to $/100 Liters *          "}},
    {"PRICE CONVERSION - $/LONG TON TO $/METRIC TON & REVERSE",
     {"Convert From :   $/LTon to $/MTon  (1)", "                 $/MTon to $/LTon  (2)"},
     {"            *  $/Long Ton to $/Metric Ton  *            ",
      "            *  $/Metric Ton to $/Long Ton  *            "}},
}};
const std::array<std::array<PriceEntry, 2>, 6> kPriceEntries = {{
    {{{"15.00", "$/bbl", 5}, {" 90.00", "$/tonne", 6}}},
    {{{"0.35", "$/gal", 4}, {" 90.00", "$/tonne", 6}}},
    {{{" 90.00", "$/kl", 6}, {" 90.00", "$/tonne", 6}}},
    {{{" 90.00", "$/m3", 6}, {" 90.00", "$/tonne", 6}}},
    {{{" 9.00", "$/100 litres", 5}, {" 9.00", "$/100 kg", 5}}},
    {{{" 90.00", "$/long ton", 6}, {" 90.00", "$/tonne", 6}}},
}};
const std::array<std::array<ResultLayout, 2>, 6> kResults = {{
    {{{"$##.##", "             Price in $/Metric Ton = ", 51, "$###.## ", 21,
       " Barrels per Metric Tonne =  ", "#.###"},
      {"$###.##", "             Price in $/Barrel = ", 47, "$##.## ", 23,
       " Metric Tonnes per Barrel =  ", "#.#####"}}},
    {{{"$#.###", "             Price in $/Metric Ton = ", 51, "$###.## ", 20,
       " US Gallons per Metric Tonnes =  ", nullptr},
      {"$###.##", "             Price in $/Gallon = ", 47, "$#.### ", 20,
       " Metric Tonnes per 1000 Gallons =  ", "#.####"}}},
    {{{"$###.##", "             Price in $/Metric Ton = ", 51, "$###.## ", 21,
       " Kiloliters per Metric Tonne =  ", "#.####"},
      {"$###.##", "             Price in $/Klitre = ", 47, "$###.## ", 21,
       " Metric Tonnes per Kiloliter =  ", "#.####"}}},
    {{{"$###.##", "             Price in $/Metric Ton = ", 51, "$###.## ", 21,
       " Cubic Meters per Metric Tonne =  ", "#.####"},
      {"$###.##", "             Price in $/m3   =", 47, "$###.## ", 21,
       " Metric Tonnes per Cubic Meter =  ", "#.####"}}},
    {{{"$##.##", "             Price in $/100 Kg = ", 47, "$##.## ", 23,
       "  Liters per Kilogram =      ", "#.####"},
      {"$##.##", "             Price in $/100 Litres = ", 51, "$##.## ", 23,
       " Kilograms per Liter =       ", "#.####"}}},
    {{{"$###.##", "             Price in $/Tonne = ", 47, "$###.## ", 21,
       " Long Tons per Metric Tonne =  ", "#.####"},
      {"$###.##", "             Price in $/Long Ton = ", 50, "$###.## ", 21,
       " Metric Tonnes per Long Ton =  ", "#.####"}}},
}};

const std::string kTitle = " Select Action Desired ";
const std::string kFooter = " Esc To Exit ";
constexpr int kLongTon = 6;

// What one visit remembers: the three gravity fields with their texts, the
// density unit, and the last price entered with the width of its field.
struct PriceMemory {
  NumberField density, api, sg;
  std::string lastPriceText;
  int lastPriceWidth = 0;
};

NumberField GravityField(int col, int width, const std::string& text, const std::string& label,
                         const std::string& unit) {
  NumberField f;
  f.row = f.labelRow = f.unitRow = 13;
  f.col = col;
  f.width = width;
  f.text = text;
  f.moreFirstKeys = ".";
  f.label = label;
  f.labelCol = 27;
  f.unit = unit;
  f.unitCol = 55;
  return f;
}

PriceMemory FreshMemory() {
  PriceMemory m;
  m.density = GravityField(46, 6, " 991.0", Cp437("Density @ 15 °C =").str(), "kg/m3");
  m.api = GravityField(47, 4, "11.2", Cp437("API @ 60 °F     =").str(), "");
  m.sg = GravityField(46, 6, "0.9916", Cp437("S.G. 60/60 °F   =").str(), "");
  return m;
}

// The gravity choice and its field until a value is taken: the density at
// 15 °C in kg/l, or none when Esc in the choice asks for the whole screen again.
std::optional<float> GravityEntry(PriceMemory& m, int conversion) {
  const std::string tail = conversion == 4 ? "   " : "";
  for (;;) {
    runtime::PrintAt(10, 20, "Gravity Measured in:     Density @ 15C     (1)" + tail);
    runtime::PrintAt(11, 20, "                         API @ 60F         (2)" + tail);
    runtime::PrintAt(12, 20, "                         S.G. @ 60/60F     (3)" + tail);
    std::string key = WaitForKey({"1", "2", "3", "\x1B"});
    if (key == "\x1B") return std::nullopt;
    NumberField& f = key == "1" ? m.density : key == "2" ? m.api : m.sg;
    if (EnterFieldText(f) == FieldEnd::Escaped) {
      runtime::PrintAt(13, 22, std::string(40, ' '));
      continue;
    }
    if (key == "1") return TakeDensityInKgPerLitre(f, f.unit, "kg/l  ");
    float v = FieldNumber(f);
    if (key == "2") {
      PrintMasked(f, "##.#", v);
      return ApiToDensity15(v);
    }
    // A specific gravity above 2 was typed as a thousandfold.
    if (v > 2) v = runtime::StoreSingle(double(v) / 1000.0f);
    PrintMasked(f, "#.####", v);
    return SgToDensity15(v);
  }
}

// The price field until a price is taken; Esc asks for it again.
float FuelCostEntry(PriceMemory& m, int conversion, int direction) {
  const PriceEntry& e = kPriceEntries[std::size_t(conversion - 1)][std::size_t(direction - 1)];
  for (;;) {
    NumberField f;
    f.row = f.labelRow = f.unitRow = 14;
    f.col = 46;
    f.width = e.width;
    f.label = "Fuel Cost       = ";
    f.labelCol = 27;
    f.unit = e.unit;
    f.unitCol = 55;
    f.moreFirstKeys = ".";
    f.text = e.text;
    const bool remembered = conversion == kLongTon || m.lastPriceWidth == e.width;
    if (!m.lastPriceText.empty() && remembered) f.text = m.lastPriceText;
    runtime::ShowCursor(false);
    if (EnterFieldText(f) == FieldEnd::Escaped) {
      runtime::PrintAt(14, 27, std::string(43, ' '));
      continue;
    }
    m.lastPriceText = f.text;
    m.lastPriceWidth = e.width;
    return FieldNumber(f);
  }
}

// The converted price and the factor used, for the factors of the gravity
// (none for the long ton).
void ShowConversion(int conversion, int direction, float price, float rho, const Barrels& b) {
  const float t = conversion >= 3 && conversion != kLongTon ? DensityInAir(rho) : 0;
  ConvertedPrice r = ConvertPrice(conversion, direction, price, b.x, b.xt, t);
  const ResultLayout& l = kResults[std::size_t(conversion - 1)][std::size_t(direction - 1)];
  runtime::Color(0, 11);
  runtime::PrintAt(14, 46, runtime::FormatMask(l.priceMask, price));
  runtime::PrintAt(15, 14, l.label);
  runtime::PrintAt(15, l.resultCol, runtime::FormatMask(l.resultMask, r.price));
  runtime::Color(15, 1);
  const std::string factor = l.factorMask ? runtime::FormatMask(l.factorMask, r.factor)
                                          : runtime::PlainNumberText(r.factor);
  runtime::PrintAt(6, l.factorCol, l.factorText + factor + " ");
}

// One conversion from its direction choice on, again after Enter at its
// prompt, until Esc leads back to the menu.
void PriceScreen(screenkit::WindowSpec& w, PriceMemory& m, int conversion) {
  const ConversionTexts& c = kConversions[std::size_t(conversion - 1)];
  for (;;) {
    DrawMainWindow(w, {10, 3, 70, 16, 1, kTitle, kFooter, true});
    PrintCentred(4, c.title);
    PrintCentred(6, "Press Number to Select Units for Conversion  :");
    runtime::PrintAt(10, 20, c.lines[0]);
    runtime::PrintAt(11, 20, c.lines[1]);
    std::string key = WaitForKey({"1", "2", "\x1B"});
    if (key == "\x1B") return;
    const int direction = key == "1" ? 1 : 2;
    PrintCentred(6, c.headings[std::size_t(direction - 1)]);
    float rho = 0;
    Barrels b;
    if (conversion != kLongTon) {
      PrintCentred(8, "Press Number to Select Gravity Units  :");
      std::optional<float> density = GravityEntry(m, conversion);
      if (!density) continue;
      rho = *density;
      b = BarrelsPerTonne(rho);
    }
    float price = FuelCostEntry(m, conversion, direction);
    ShowConversion(conversion, direction, price, rho, b);
    runtime::Color(15, 1);
    w.footer.clear();
    DrawResultPrompt(w, true);
    if (WaitForKey({"\r", "\x1B"}) == "\x1B") return;
    runtime::Color(0, 11);
    runtime::Cls();
  }
}

// The menu of conversions: the one chosen, 1 to 6, or 0 for Esc.
int PriceMenu(screenkit::WindowSpec& w) {
  DrawMainWindow(w, {20, 6, 60, 21, 1, kTitle, kFooter, true});
  PrintCentred(7, "PRICE CONVERSION - WEIGHT/VOLUME");
  PrintCentred(9, Separator(w.right - w.left + 1));
  const char* const items[6] = {
      "1... $/Barrel - $/Tonne      ", "2... $/Gallon - $/Tonne      ",
      "3... $/Kilolitre - $/Tonne   ", "4... $/m3 - $/Tonne          ",
      "5... $/100 Litres - $/100 Kg.", "6... $/Long Ton - $/Tonne    ",
  };
  for (int i = 0; i < 6; ++i) PrintCentred(10 + 2 * i, items[i]);
  std::string key = WaitForKey({"1", "2", "3", "4", "5", "6", "\x1B"});
  return key == "\x1B" ? 0 : key[0] - '0';
}

}  // namespace

void PriceConversion() {
  screenkit::WindowSpec w;
  PriceMemory m = FreshMemory();
  runtime::Cls();
  while (int conversion = PriceMenu(w)) {
    runtime::Cls();
    PriceScreen(w, m, conversion);
  }
}

}  // namespace fuelcalc

#include "platform/machine.h"
#include "screenkit/console.h"

namespace screenkit {

ConsoleState& Console() { return ConsoleScope::Current(); }

int16_t DosVersion() {
  platform::Regs r;
  r.ax = 0x3000;
  platform::PC().Interrupt(0x21, r);
  Console().ioErrorCode = 0;
  return int16_t(r.al() * 100 + r.ah());
}

int16_t MinInt(int16_t& a, int16_t& b) { return b < a ? b : a; }

int16_t LastNonEmpty(std::vector<std::string>& a, int index, int16_t& n) {
  // Element `index` stands for element n; element i lies n - i below it.
  for (int i = n; i >= 1; --i) {
    long at = long(index) - (n - i);
    if (at < 0) break;
    if (at < long(a.size()) && !a[at].empty()) return int16_t(i);
  }
  return 0;
}

int16_t FastLen(std::string& s) { return int16_t(s.size()); }

}  // namespace screenkit

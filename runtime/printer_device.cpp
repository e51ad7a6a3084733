/*
 * Sends bytes one at a time to the current machine's printer and checks each status before the
 * next, so a failure leaves the later bytes unsent.
 */
#include "runtime/printer_device.h"

#include <cstdint>

#include "platform/machine.h"
#include "runtime/failure.h"

namespace runtime {

void PrintToDevice(std::string_view bytes) {
  namespace st = platform::printer_status;
  for (char c : bytes) {
    const uint8_t status = platform::PC().printer().Send(uint8_t(c));
    // With several bits set, the first test that matches names the failure.
    if (status & st::kTimeOut) Fail(FailureKind::DeviceTimeout);
    if (status & st::kOutOfPaper) Fail(FailureKind::OutOfPaper);
    if (status & st::kIoError) Fail(FailureKind::DeviceIoError);
  }
}

}  // namespace runtime

// The DOS printer device (LPT1): text written to it goes to printer 1 byte by
// byte; a byte the printer refuses stops the write with the failure its status
// names, as the run-time reported a printer that was off, out of paper or broken.
#pragma once

#include <string_view>

namespace runtime {

// Writes `bytes` to the printer device. A refused byte raises "Device timeout"
// (time-out bit: nothing attached or switched off), "Out of paper", or
// "Device I/O error" (any other refusal); the bytes before it were printed.
void PrintToDevice(std::string_view bytes);

}  // namespace runtime

/*
 * Prints through a machine on a headless backend whose printer is held in memory, absent,
 * impossible to open or a file. PrintToDevice takes no printer argument and reaches it through
 * platform::PC(), so each test builds its Machine before printing.
 */
#include "runtime/printer_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "runtime/failure.h"

namespace runtime {
namespace {

using platform::headless::HeadlessBackend;

// Without a failure the test is marked as failed and Overflow comes back, a kind PrintToDevice
// never raises itself, so the caller's comparison fails too.
FailureKind KindOf(std::string_view bytes) {
  try {
    PrintToDevice(bytes);
  } catch (const Failure& f) {
    return f.kind();
  }
  ADD_FAILURE() << "no failure";
  return FailureKind::Overflow;
}

TEST(PrinterDevice, WritesEveryByteToTheAttachedPrinter) {
  HeadlessBackend backend;
  platform::Machine pc{backend};
  pc.printer().AttachMemory();
  // The length 8 counts the final NUL, where a view made from the bare literal would stop short of
  // it.
  PrintToDevice(std::string_view("line\r\n\x0c\0", 8));
  EXPECT_EQ(pc.printer().Printed(), std::string("line\r\n\x0c\0", 8));
}

TEST(PrinterDevice, NoPrinterIsADeviceTimeout) {
  HeadlessBackend backend;
  platform::Machine pc{backend};
  EXPECT_EQ(KindOf("x"), FailureKind::DeviceTimeout);
  PrintToDevice("");  // nothing to send, nothing refused
}

TEST(PrinterDevice, APrinterOutOfPaperStopsAtTheRefusedByte) {
  HeadlessBackend backend;
  platform::Machine pc{backend};
  // Two bytes are accepted here: a and b are printed, and c is the one refused.
  pc.printer().AttachMemory(2);
  EXPECT_EQ(KindOf("abc"), FailureKind::OutOfPaper);
  EXPECT_EQ(pc.printer().Printed(), "ab");
}

TEST(PrinterDevice, APrinterThatCannotBeOpenedIsAnIoError) {
  HeadlessBackend backend;
  const auto dir = std::filesystem::temp_directory_path() / "zel-no-such-dir-for-printer";
  // With the parent directory gone, the file "lpt" cannot be created inside it.
  std::filesystem::remove_all(dir);
  platform::Machine pc{backend, platform::kDefaultAdapter, (dir / "lpt").string()};
  EXPECT_EQ(KindOf("x"), FailureKind::DeviceIoError);
}

TEST(PrinterDevice, AppendsToThePrinterFile) {
  HeadlessBackend backend;
  // The process id in the name keeps test runs going on at the same time apart.
  const auto path =
      std::filesystem::temp_directory_path() / ("zel-printer-device-" + std::to_string(::getpid()));
  { std::ofstream(path) << "old\n"; }
  {
    // The machine lives only in this block, so it is destroyed before the file is read back.
    platform::Machine pc{backend, platform::kDefaultAdapter, path.string()};
    PrintToDevice("new\r\n");
  }
  std::stringstream got;
  got << std::ifstream(path).rdbuf();
  EXPECT_EQ(got.str(), "old\nnew\r\n");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace runtime

#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "platform/headless/test_folder.h"

namespace platform {
namespace {

// A printer that is a FIFO: a spooler may read it, or no one.
struct FifoPrinter : testing::Test {
  headless::TestFolder work{"printer"};
  void SetUp() override { ASSERT_EQ(::mkfifo("LPT", 0644), 0); }
};

TEST_F(FifoPrinter, NoReaderIsAFaultNotAWait) {
  Printer printer(std::string("LPT"));
  auto sent = std::async(std::launch::async, [&] { return printer.Send('a'); });
  if (sent.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
    int reader = ::open("LPT", O_RDONLY | O_NONBLOCK);  // lets the waiting open go on
    sent.wait();
    ::close(reader);
    FAIL() << "the printer waited for a reader";
  }
  EXPECT_EQ(sent.get(), printer_status::kIoError);
  // Like a printer switched on later: once a reader is there, bytes go through.
  int reader = ::open("LPT", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(printer.Send('b'), printer_status::kReady);
  char got = 0;
  EXPECT_EQ(::read(reader, &got, 1), 1);
  EXPECT_EQ(got, 'b');
  ::close(reader);
}

TEST_F(FifoPrinter, AReaderThatGoesAwayIsAFault) {
  int reader = ::open("LPT", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Printer printer(std::string("LPT"));
  EXPECT_EQ(printer.Send('a'), printer_status::kReady);
  char got = 0;
  EXPECT_EQ(::read(reader, &got, 1), 1);
  EXPECT_EQ(got, 'a');
  ::close(reader);
  // The write finds no reader: a device fault, and the program goes on.
  EXPECT_EQ(printer.Send('b'), printer_status::kIoError);
}

TEST_F(FifoPrinter, AFullPipeIsATimeOutNotAWait) {
  // A reader that holds the pipe open but never reads: the printer takes
  // bytes until the pipe is full, then times out instead of waiting for ever.
  int reader = ::open("LPT", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ::fcntl(reader, F_SETPIPE_SZ, 4096);  // full sooner
  Printer printer(std::string("LPT"));
  auto sent = std::async(std::launch::async, [&] {
    std::size_t taken = 0;
    uint8_t status = 0;
    while ((status = printer.Send('x')) == printer_status::kReady && taken < (1u << 24)) ++taken;
    return std::pair(taken, status);
  });
  if (sent.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    ::close(reader);  // the waiting write fails, and the loop ends
    sent.wait();
    FAIL() << "the printer waited for the reader";
  }
  auto [taken, status] = sent.get();
  EXPECT_EQ(status, printer_status::kTimeOut);
  EXPECT_EQ(printer.Send('y'), printer_status::kTimeOut);  // still full
  // Every byte it took is in the pipe; emptied, the pipe takes bytes again.
  std::string got(taken + 1, '\0');
  EXPECT_EQ(::read(reader, got.data(), got.size()), ssize_t(taken));
  EXPECT_EQ(printer.Send('z'), printer_status::kReady);
  char last = 0;
  EXPECT_EQ(::read(reader, &last, 1), 1);
  EXPECT_EQ(last, 'z');
  ::close(reader);
}

TEST_F(FifoPrinter, ASlowReaderIsNoTimeOut) {
  // A slow printer: it takes a byte every 100 ms for longer than the time-out,
  // then all it holds. The pipe stays full meanwhile (the kernel frees room a
  // page at a time), yet the printer is taking bytes: no time-out, and every
  // byte goes through.
  int reader = ::open("LPT", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int size = ::fcntl(reader, F_SETPIPE_SZ, 4096);
  ASSERT_GT(size, 0);
  auto slow = std::async(std::launch::async, [&] {
    char c;
    for (int i = 0; i < 40; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      [[maybe_unused]] ssize_t n = ::read(reader, &c, 1);
    }
    std::string rest(std::size_t(size) * 2, '\0');
    [[maybe_unused]] ssize_t n = ::read(reader, rest.data(), rest.size());
  });
  Printer printer(std::string("LPT"));
  const int bytes = size + 16;
  int ready = 0;
  while (ready < bytes && printer.Send('x') == printer_status::kReady) ++ready;
  EXPECT_EQ(ready, bytes);
  slow.wait();
  ::close(reader);
}

TEST(Printer, AFileIsAppendedTo) {
  headless::TestFolder work{"printer"};
  std::ofstream("OUT", std::ios::binary) << "old";
  {
    Printer printer(std::string("OUT"));
    EXPECT_EQ(printer.Send('x'), printer_status::kReady);
  }
  std::ifstream in("OUT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "oldx");
}

}  // namespace
}  // namespace platform

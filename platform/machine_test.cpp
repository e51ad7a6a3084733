/*
 * Tests the emulated PC as a program sees it, through interrupts, ports and memory, and checks the
 * results in registers, on the dumped screen and on the virtual clock. Most tests build a
 * HeadlessBackend, with a script where input is needed, and then a Machine on it; the backend is
 * declared first so that it outlives the Machine. Time passes when a poll comes up empty, so loops
 * of mouse function 3 are how the tests let scripted events fall due. The printer, shell and
 * descriptor tests use real files and processes of the host.
 */
#include "platform/machine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>

#include "platform/headless/headless_backend.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using headless::HeadlessBackend;
using headless::Script;

TEST(Memory, AccessOutsideTheMappedAreasIsDropped) {
  Memory m;
  m.Write(0xA000, 0, 0x55);  // no memory there
  EXPECT_EQ(m.Read(0xA000, 0), 0);
  m.Write(0xB800, 0x7FFF, 0x12);  // last byte of the colour buffer
  EXPECT_EQ(m.Read(0xB800, 0x7FFF), 0x12);
  // B800:8000 is the same linear address as C000:0000, C0000h, which is where the next line looks
  // for the byte.
  m.Write(0xB800, 0x8000, 0x34);  // one past it
  EXPECT_EQ(m.Read(0xC000, 0), 0);
  // The low byte CDh goes to B000:7FFF, and the high byte ABh to the next linear address, B8000h,
  // the first byte of the colour buffer.
  m.WriteWord(0xB000, 0x7FFF, 0xABCD);  // straddles the two buffers
  EXPECT_EQ(m.Read(0xB800, 0), 0xAB);
}

TEST(Video, BiosGeometryOfTextMode) {
  HeadlessBackend backend;
  Machine pc(backend);
  Regs r;
  r.ax = 0x0F00;
  pc.Interrupt(0x10, r);
  EXPECT_EQ(r.al(), 3);
  EXPECT_EQ(r.ah(), 80);
  EXPECT_EQ(r.bh(), 0);
  // A page takes more than the 80 * 25 * 2 = 4000 bytes that its cells need.
  EXPECT_EQ(pc.memory().BdaWord(bda::kPageSize), 4096);
  EXPECT_EQ(pc.memory().Bda(bda::kRowsMinusOne), 24);
  // The low byte of the controller port 3D4h.
  EXPECT_EQ(pc.memory().Bda(bda::kCrtcPort), 0xD4);
  // Cursor per page, and the hidden shape (start line 20h).
  r.ax = 0x0200, r.bx = 0x0100, r.dx = 0x0A05;
  pc.Interrupt(0x10, r);
  r.ax = 0x0100, r.cx = 0x2007;
  pc.Interrupt(0x10, r);
  r.ax = 0x0300, r.bx = 0x0100;
  pc.Interrupt(0x10, r);
  EXPECT_EQ(r.dx, 0x0A05);
  EXPECT_EQ(r.ch(), 0x20);
  EXPECT_FALSE(pc.video().Shape().visible());
  // Page 0 is asked as well, to show that placing the cursor on page 1 left this one at the top
  // left corner.
  r.ax = 0x0300, r.bx = 0;
  pc.Interrupt(0x10, r);
  EXPECT_EQ(r.dx, 0);
}

TEST(Video, UnansweredCallsLeaveTheRegisters) {
  HeadlessBackend backend;
  Machine pc(backend, 3);  // a CGA answers neither call
  Regs r;
  // A display that knows this call answers 1Ah in AL, so an AL still at 0 is how a program learns
  // that it went unanswered.
  r.ax = 0x1A00;
  pc.Interrupt(0x10, r);
  EXPECT_EQ(r.al(), 0x00);
  r.ax = 0x1200, r.bx = 0x0010;
  pc.Interrupt(0x10, r);
  EXPECT_EQ(r.bl(), 0x10);
}

TEST(Video, StatusPorts) {
  HeadlessBackend backend;
  Machine vga(backend);
  uint8_t a = vga.In(0x3DA) & 1, b = vga.In(0x3DA) & 1;
  EXPECT_NE(a, b);  // the retrace bit toggles, so waits end
  uint8_t h1 = vga.In(0x3BA) & 0x80, h2 = vga.In(0x3BA) & 0x80;
  EXPECT_EQ(h1, h2);
  HeadlessBackend backend2;
  // Built while the first machine still lives, so PC() means this one until it is destroyed. With
  // adapter 2 bit 7 of port 3BAh changes between two reads, where it stood still on the default
  // adapter.
  Machine herc(backend2, 2);
  h1 = herc.In(0x3BA) & 0x80, h2 = herc.In(0x3BA) & 0x80;
  EXPECT_NE(h1, h2);
}

TEST(Video, TeletypeScrollsAtTheBottom) {
  HeadlessBackend backend;
  Machine pc(backend);
  // Video counts rows and columns from 0 and the backend's dump counts from 1, so this is the
  // bottom row, 25 in the dump.
  pc.video().SetCursorPosition(0, 24, 0);
  pc.video().SetCell(0, 1, 0, 0x1E41);  // 'A' on row 2
  for (char c : std::string("xy\r\n")) pc.video().Teletype(uint8_t(c));
  EXPECT_EQ(backend.Row(1)[0], 'A');
  // The line feed on the bottom row moved everything up by one: the text written on row 25 is now
  // on row 24, and the 'A' went from row 2 to row 1.
  EXPECT_EQ(backend.Row(24).substr(0, 2), "xy");
  EXPECT_EQ(backend.CursorRow(), 25);
  EXPECT_EQ(backend.CursorCol(), 1);
}

TEST(Keyboard, TypeAheadHoldsFifteenKeysAndWraps) {
  Memory m;
  Keyboard k(m);
  k.Reset();
  for (int round = 0; round < 3; ++round) {  // wraps past offset 3Ch more than once
    // Fifteen keys fill the sixteen words, because head equal to tail has to mean empty. Each
    // round therefore starts one word before the place where the round before it started.
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(k.Put(MakeKey(uint8_t('a' + i), 0)));
    EXPECT_TRUE(k.Full());
    EXPECT_FALSE(k.Put(MakeKey('z', 0)));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(k.Take(), MakeKey(uint8_t('a' + i), 0));
    EXPECT_TRUE(k.Empty());
  }
}

TEST(Keyboard, WildPointersStayInsideTheBuffer) {
  Memory m;
  Keyboard k(m);
  k.Reset();
  m.SetBdaWord(bda::kKbdHead, 0x1E);
  // This is offset 3Eh. It is taken back to the buffer's start, 1Eh, where the head already
  // stands, so the buffer counts as empty.
  m.SetBdaWord(bda::kKbdTail, 0x1E + 2 * 16);  // one word past the end
  EXPECT_TRUE(k.Empty());
  // An odd offset is taken back to 1Eh too, so the key lands where the head reads it.
  m.SetBdaWord(bda::kKbdTail, 0x1F);  // odd
  EXPECT_TRUE(k.Put(MakeKey('q', 0)));
  EXPECT_EQ(k.Take(), MakeKey('q', 0));
}

TEST(Keyboard, ScriptedKeysEnterOnlyAnEmptyTypeAhead) {
  HeadlessBackend backend(Script().Type("ab"));
  Machine pc(backend);
  Regs r;
  r.ax = 0x0100;
  pc.Interrupt(0x16, r);
  EXPECT_FALSE(r.zf);
  EXPECT_EQ(r.al(), 'a');
  // Function 01h only looked at the key, so the wait gets the same 'a'; 1Eh is its scan code.
  EXPECT_EQ(pc.WaitKey(), MakeKey('a', 0x1E));
  EXPECT_TRUE(pc.keyboard().Empty());  // 'b' still waits in the script
  EXPECT_EQ(pc.WaitKey(), MakeKey('b', 0x30));
  // Nothing is left in the script, so the wait idles through the grace time and the backend
  // throws.
  EXPECT_THROW(pc.WaitKey(), headless::ScriptExhausted);
}

TEST(Keyboard, FlushDiscardsABurstButNotTheRestOfTheScript) {
  HeadlessBackend backend(Script().Burst("xyz").Press("Enter"));
  Machine pc(backend);
  // The flush polls first, which brings the burst in so that it can be thrown away. Enter is a
  // single key and stays in the script until it is asked for.
  pc.FlushTypeAhead();
  EXPECT_EQ(pc.WaitKey() & 0xFF, 13);
}

TEST(Keyboard, NumLockFlag) {
  HeadlessBackend backend;
  Machine pc(backend);
  // The flag is set in the BIOS data area directly, and both the interrupt and NumLock() have to
  // read it from there.
  pc.memory().SetBda(bda::kShiftFlags, kNumLockBit);
  Regs r;
  r.ax = 0x0200;
  pc.Interrupt(0x16, r);
  EXPECT_EQ(r.al() & 0x20, 0x20);
  EXPECT_TRUE(pc.keyboard().NumLock());
}

// Calls the mouse interrupt with the given registers and returns them as the driver left them. The
// call goes through Machine, so it also polls the backend (except for function 0), and an empty
// answer may move the virtual clock on.
Regs MouseFn(Machine& pc, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  Regs r;
  r.ax = ax, r.bx = bx, r.cx = cx, r.dx = dx;
  pc.Interrupt(0x33, r);
  return r;
}

TEST(Mouse, ShowCounterAndReset) {
  HeadlessBackend backend;
  Machine pc(backend);
  EXPECT_NE(pc.memory().ReadWord(0, 0xCC), 0);
  Regs r = MouseFn(pc, 0);
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_FALSE(pc.mouse().PointerShown());
  MouseFn(pc, 1);
  EXPECT_TRUE(pc.mouse().PointerShown());
  // A second show must not count up. If it did, the single hide that follows would leave the
  // pointer visible.
  MouseFn(pc, 1);  // never above 0
  MouseFn(pc, 2);
  EXPECT_FALSE(pc.mouse().PointerShown());
  MouseFn(pc, 1);
  EXPECT_TRUE(pc.mouse().PointerShown());
}

TEST(Mouse, PressCountsAndPositionsAreClearedWhenRead) {
  // The events after the wait have no delay of their own, so both clicks and the right press
  // arrive in the same poll.
  HeadlessBackend backend(Script().Wait(0.05).Click(11, 31).Click(12, 40).MouseDown(5, 5, 2));
  Machine pc(backend);
  MouseFn(pc, 0);
  for (int i = 0; i < 10; ++i) MouseFn(pc, 3);  // let the events arrive
  Regs left = MouseFn(pc, 5, 0);
  EXPECT_EQ(left.bx, 2);
  // The position is that of the last left press, at row 12 and column 40, and not of the right
  // press that came after it: x 312, y 88.
  EXPECT_EQ(left.cx, (40 - 1) * 8);
  EXPECT_EQ(left.dx, (12 - 1) * 8);
  EXPECT_EQ(MouseFn(pc, 5, 0).bx, 0);
  Regs right = MouseFn(pc, 5, 1);
  EXPECT_EQ(right.ax & 2, 2);  // still held
  EXPECT_EQ(right.bx, 1);
  Regs status = MouseFn(pc, 3);
  EXPECT_EQ(status.bx, 2);
  // The pointer itself stands where the right button went down: column 5 is x 32.
  EXPECT_EQ(status.cx, 32);
}

TEST(Mouse, LimitsAndTextPointerMasks) {
  HeadlessBackend backend(Script().Wait(0.05).MouseMove(25, 80));
  Machine pc(backend);
  MouseFn(pc, 0);
  MouseFn(pc, 7, 8, 16);
  MouseFn(pc, 8, 0, 24);
  for (int i = 0; i < 5; ++i) MouseFn(pc, 3);
  Regs s = MouseFn(pc, 3);
  // Row 25, column 80 would be x 632, y 192; the limits hold the pointer at 16 and 24.
  EXPECT_EQ(s.cx, 16);
  EXPECT_EQ(s.dx, 24);
  MouseFn(pc, 10, 0, 0x77FF, 0x7700);
  // The cell is ANDed with the first mask and XORed with the second: 1F41h and 77FFh give 1741h,
  // and with 7700h that becomes 6041h. The character 41h comes through unchanged.
  EXPECT_EQ(pc.mouse().ApplyPointer(0x1F41), 0x6041);  // 1Fh shows as 60h
}

TEST(Mouse, SavedStateBringsBackAPress) {
  HeadlessBackend backend(Script().Wait(0.05).Click(3, 3));
  Machine pc(backend);
  MouseFn(pc, 0);
  // Five empty polls of 0.01 seconds reach the end of the wait; the call of function 21 then polls
  // again and so delivers the click before the state is saved.
  for (int i = 0; i < 5; ++i) MouseFn(pc, 3);
  // Function 21 answers in bx how many bytes the state needs.
  std::vector<uint8_t> state(MouseFn(pc, 21).bx);
  Regs r;
  r.ax = 22;
  pc.Interrupt(0x33, r, state);
  EXPECT_EQ(MouseFn(pc, 5, 0).bx, 1);  // read: now cleared
  EXPECT_EQ(MouseFn(pc, 5, 0).bx, 0);
  // The count was read down to 0 since the save, so a press found after this call can only come
  // from the restored state.
  r.ax = 23;
  pc.Interrupt(0x33, r, state);
  Regs again = MouseFn(pc, 5, 0);
  EXPECT_EQ(again.bx, 1);
  EXPECT_EQ(again.cx, 16);
}

TEST(Mouse, NoDriverAnswersNothing) {
  HeadlessBackend backend;
  // Has to come before the Machine is built, because its constructor asks once whether there is a
  // mouse.
  backend.SetMouse(false);
  Machine pc(backend);
  EXPECT_EQ(pc.memory().ReadWord(0, 0xCC), 0);
  Regs r = MouseFn(pc, 0);
  // The register stays as it was passed in; an installed driver answers FFFFh.
  EXPECT_EQ(r.ax, 0);
}

uint8_t PrintByte(Machine& pc, uint8_t byte) {
  Regs r;
  // With a plain byte in ax, AH is 0, the function that prints the character in AL. The status
  // comes back in AH.
  r.ax = byte;
  pc.Interrupt(0x17, r);
  return r.ah();
}

// Bit 7 may have either value and bit 6 is ignored; of the rest, bit 4 has to be set and the
// others clear. So 10h, 90h and D0h pass, while 98h, with the error bit 08h, does not.
bool Accepted(uint8_t status) { return ((status | 0x80) & 0xBF) == 0x90; }

TEST(Printer, StatusByAttachment) {
  std::string path = testing::TempDir() + "zel_printer_test.txt";
  // A file left by an earlier run would be appended to and spoil the comparison below.
  std::remove(path.c_str());
  {
    HeadlessBackend backend;
    Machine none(backend);
    EXPECT_FALSE(Accepted(PrintByte(none, 'x')));
    EXPECT_EQ(PrintByte(none, 'x'), printer_status::kTimeOut);
  }
  {
    HeadlessBackend backend;
    Machine pc(backend, kDefaultAdapter, path);
    EXPECT_TRUE(Accepted(PrintByte(pc, 'O')));
    EXPECT_TRUE(Accepted(PrintByte(pc, 'K')));
  }
  {
    HeadlessBackend backend;
    Machine pc(backend, kDefaultAdapter, path);  // appends
    PrintByte(pc, '!');
  }
  // Read once the machines are gone, so what they wrote has reached the file.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "OK!");
  std::remove(path.c_str());
  {
    HeadlessBackend backend;
    // A Linux device on which a write fails as if the disk were full.
    Machine full(backend, kDefaultAdapter, "/dev/full");
    EXPECT_EQ(PrintByte(full, 'x') & printer_status::kIoError, printer_status::kIoError);
  }
}

TEST(Printer, ChildProgramsDoNotInheritThePrinterFile) {
  // The links under /proc/self/fd hold absolute paths, so the path has to be absolute to match
  // them.
  std::string path = fs::absolute(testing::TempDir() + "zel_printer_cloexec.txt").string();
  HeadlessBackend backend;
  Machine pc(backend, kDefaultAdapter, path);
  ASSERT_TRUE(Accepted(PrintByte(pc, 'x')));
  int open = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(entry.path(), ec) != path) continue;
    ++open;
    int fd = std::stoi(entry.path().filename().string());
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "descriptor " << fd;
  }
  // Without this count the test would also pass if the loop had found no descriptor of the printer
  // file.
  EXPECT_EQ(open, 1);
  fs::remove(path);
}

// A FIFO as the printer: without a reader it is a printer that is switched
// off until a reader comes, and a reader that goes away refuses the next
// byte; neither stops the program.
TEST(Printer, FifoWithoutAReaderOrWhoseReaderLeftRefusesTheByte) {
  const fs::path fifo = fs::path(testing::TempDir()) / "zel_printer_fifo";
  fs::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    HeadlessBackend backend;
    Machine pc(backend, kDefaultAdapter, fifo.string());
    // Printed on another thread, so that an open that blocks for want of a reader shows up as a
    // timeout and does not hang the test.
    auto status = std::async(std::launch::async, [&] { return PrintByte(pc, 'x'); });
    if (status.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      ADD_FAILURE() << "the printer waits for a reader";
      // A reader lets the blocked open return; otherwise the wait below, and the future's
      // destructor, would not end.
      const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // lets it go on
      status.wait();
      ::close(reader);
    } else {
      EXPECT_EQ(status.get() & printer_status::kIoError, printer_status::kIoError);
    }
    // Switched on later: the next byte finds it.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(Accepted(PrintByte(pc, 'y')));
    char got[4] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 1);
    EXPECT_EQ(got[0], 'y');
    ::close(reader);
  }
  {
    // Opened without blocking, since no writer is there yet and a plain open would wait for one.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    HeadlessBackend backend;
    Machine pc(backend, kDefaultAdapter, fifo.string());
    EXPECT_TRUE(Accepted(PrintByte(pc, 'a')));
    ::close(reader);
    EXPECT_EQ(PrintByte(pc, 'b') & printer_status::kIoError, printer_status::kIoError);
    // Writing to a FIFO whose reader has left raises SIGPIPE, which by default ends the process.
    // Getting here shows that it did not, and the check shows that no such signal is still held
    // back for this thread.
    sigset_t pending;
    ::sigpending(&pending);
    EXPECT_FALSE(::sigismember(&pending, SIGPIPE));
  }
  fs::remove(fifo);
}

TEST(Dos, VersionAndCommandInterpreter) {
  HeadlessBackend backend;
  Machine pc(backend);
  Regs r;
  r.ax = 0x3000;
  pc.Interrupt(0x21, r);
  EXPECT_EQ(r.al(), 5);
  EXPECT_EQ(r.ah(), 0);

  std::string seen;
  pc.dos().RegisterProgram("Zelview", [&](const std::string& tail) {
    seen = tail;
    return 0;
  });
  // The name is matched without its extension and without regard to case, and the tail keeps the
  // blank in front of it.
  EXPECT_EQ(pc.dos().RunCommand("ZELVIEW.EXE ADDRESS"), SpawnResult::Ran);
  EXPECT_EQ(seen, " ADDRESS");
  pc.video().SetCursorPosition(0, 5, 0);
  EXPECT_EQ(pc.dos().RunCommand("NoSuchProgramHere"), SpawnResult::NotFound);
  // The message starts on the cursor's row, 5 counted from 0 and so 6 in the dump, and leaves the
  // cursor on the row below.
  EXPECT_EQ(backend.Row(6).substr(0, 24), "Bad command or file name");
  EXPECT_EQ(backend.CursorRow(), 7);
  EXPECT_EQ(pc.dos().RunCommand("../etc/passwd"), SpawnResult::NotFound);
  // The log keeps the lines as they were given and in order, including those that found no
  // program.
  std::vector<std::string> expected{"ZELVIEW.EXE ADDRESS", "NoSuchProgramHere", "../etc/passwd"};
  EXPECT_EQ(pc.dos().CommandLog(), expected);
}

TEST(Dos, ProgramKeyDropsExtensionAndCase) {
  EXPECT_EQ(Dos::ProgramKey("ZelSPECS.exe"), "zelspecs");
  EXPECT_EQ(Dos::ProgramKey("ZelMSDS.COM"), "zelmsds");
  EXPECT_EQ(Dos::ProgramKey("Zelview"), "zelview");
  // A name that is nothing but an extension is kept, so the key does not become empty.
  EXPECT_EQ(Dos::ProgramKey(".exe"), ".exe");
}

TEST(Dos, RealProgramsRunAndTheirFailuresAreTold) {
  HeadlessBackend backend;
  Machine pc(backend);
  // "true" lies on PATH on every system we build on.
  EXPECT_EQ(pc.dos().RunCommand("true"), SpawnResult::Ran);
  setenv("COMSPEC", "/nonexistent/shell", 1);
  EXPECT_EQ(pc.dos().RunShell(), SpawnResult::Refused);
  setenv("COMSPEC", "/bin/true", 1);
  EXPECT_EQ(pc.dos().RunShell(), SpawnResult::Ran);
  // An interpreter named without a folder is looked up on PATH, every time.
  setenv("COMSPEC", "true", 1);
  EXPECT_EQ(pc.dos().RunShell(), SpawnResult::Ran);
  EXPECT_EQ(pc.dos().RunShell(), SpawnResult::Ran);
  setenv("COMSPEC", "no-such-interpreter-anywhere", 1);
  EXPECT_EQ(pc.dos().RunShell(), SpawnResult::Refused);
  // The environment belongs to the whole process, so the variable is removed again for the tests
  // that follow.
  unsetenv("COMSPEC");
}

TEST(Dos, AnInterpreterNamedWithoutAFolderIsNeverTakenFromTheCurrentFolder) {
  HeadlessBackend backend;
  Machine pc(backend);
  fs::path folder = fs::absolute(testing::TempDir()) / "zel_interpreter_cwd";
  fs::create_directories(folder);
  fs::path marker = folder / "ran";
  fs::remove(marker);
  fs::path program = folder / "zel-interpreter-here-only";
  // The script leaves a file behind when it runs, so the test can see a run even if the result
  // said otherwise.
  std::ofstream(program) << "#!/bin/sh\n: >" << marker.string() << "\n";
  fs::permissions(program, fs::perms::owner_all);
  fs::path before = fs::current_path();
  // The program now lies in the current folder and its folder has not been added to PATH, so a
  // lookup that tried the current folder would find it.
  fs::current_path(folder);
  setenv("COMSPEC", "zel-interpreter-here-only", 1);
  EXPECT_EQ(pc.dos().RunShell(), SpawnResult::Refused);
  unsetenv("COMSPEC");
  fs::current_path(before);
  EXPECT_FALSE(fs::exists(marker));
}

TEST(Clock, SleepEndsOnAKeyAndAcrossMidnight) {
  HeadlessBackend backend;
  backend.SetTimeOfDay(86399.0);
  backend.SetDate(12, 31, 2026);
  Machine pc(backend);
  pc.Sleep(2);  // a pause is no wait for input: the empty script does not end it
  EXPECT_NEAR(backend.Now(), 1.0, 0.1);
  // One step over midnight carries through day, month and year.
  EXPECT_EQ(pc.Date(), "01-01-2027");
  // The wait counts from the moment the script is set, not from the start of the run.
  backend.SetScript(Script().Wait(0.5).Type("k"));
  double start = backend.Now();
  pc.Sleep(5);
  EXPECT_NEAR(backend.Now() - start, 0.5, 0.1);
  EXPECT_EQ(pc.WaitKey() & 0xFF, 'k');  // the key stays for the program
}

TEST(Clock, IntervalsRunOnAcrossMidnight) {
  EXPECT_DOUBLE_EQ(SecondsBetween(10.0, 12.5), 2.5);
  EXPECT_DOUBLE_EQ(SecondsBetween(5.0, 5.0), 0.0);
  EXPECT_DOUBLE_EQ(SecondsBetween(86399.5, 0.25), 0.75);
  // The later time is the larger one here, so no day is added, however long the interval.
  EXPECT_DOUBLE_EQ(SecondsBetween(0.0, 86399.0), 86399.0);
}

TEST(Clock, TimeOfDayStaysBelowMidnight) {
  HeadlessBackend backend;
  backend.SetStep(0.001);
  // The read steps the clock to 86399.995, which rounding to hundredths would show as 86400.00;
  // cut off, it is 86399.99.
  backend.SetTimeOfDay(86399.994);
  Machine pc(backend);
  EXPECT_LT(pc.TimeOfDay(), 86400.0);
}

TEST(Clock, WarningIsTwoNotesFourSemitonesApart) {
  HeadlessBackend backend;
  Machine pc(backend);
  pc.Warning();
  ASSERT_EQ(backend.Sounds().size(), 2u);
  double ratio = double(backend.Sounds()[0].first) / backend.Sounds()[1].first;
  // 311 / 247 is about 1.259, and four semitones are a ratio of about 1.260.
  EXPECT_NEAR(ratio, std::pow(2.0, 4.0 / 12), 0.01);
  EXPECT_DOUBLE_EQ(backend.Sounds()[0].second, backend.Sounds()[1].second);
}

// An empty poll of the keyboard (int 16h function 1) or of the mouse (int 33h
// function 3); on the headless backend a wait moves the virtual clock on.
void KeyboardPoll(Machine& pc) {
  // The type-ahead is fed before the look, so a scripted key that is due makes this poll find
  // something and not wait.
  Regs r;
  r.ax = 0x0100;
  pc.Interrupt(0x16, r);
}

TEST(Idle, QueuedInputEndsTheWaitWithoutSleeping) {
  // Each case names a way to leave input waiting and a way to take it again, so one loop can check
  // both halves of the rule.
  struct Case {
    const char* what;
    std::function<void(Machine&)> queue;
    std::function<void(Machine&)> take;
  };
  const Case cases[] = {
      {"a key in the type-ahead", [](Machine& pc) { pc.keyboard().Put(MakeKey('a', 0x1E)); },
       [](Machine& pc) { KeyboardPoll(pc), pc.keyboard().Take(); }},
      {"a press and release not yet reported",
       [](Machine& pc) {
         pc.mouse().HardwareButtons(1);
         pc.mouse().HardwareButtons(0);
       },
       [](Machine& pc) { MouseFn(pc, 5, 0), MouseFn(pc, 6, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessBackend backend;
    // The script is empty, so with the default grace a long run of waits could end the test with
    // ScriptExhausted.
    backend.SetGrace(100);
    Machine pc(backend);
    MouseFn(pc, 0);
    c.queue(pc);
    double before = backend.Now();
    MouseFn(pc, 3);  // finds no button down: would wait
    EXPECT_EQ(backend.Now(), before);
    // Once the input is taken, the empty polls of the passes after it wait.
    c.take(pc);
    // At most eight of these polls are quick, so at least twelve move the clock by 0.01 seconds
    // each.
    for (int i = 0; i < 20; ++i) MouseFn(pc, 3);
    EXPECT_GE(backend.Now() - before, 0.1);
  }
  // A key the backend holds for the type-ahead, due now.
  HeadlessBackend backend(Script().Wait(0.5).Press("x"));
  Machine pc(backend);
  MouseFn(pc, 0);
  while (!backend.HeldKeys()) MouseFn(pc, 3);
  double due = backend.Now();
  // Neither call finds anything for the mouse, but the held key keeps both from waiting.
  MouseFn(pc, 3);
  MouseFn(pc, 5, 0);
  EXPECT_EQ(backend.Now(), due);
  EXPECT_EQ(pc.ReadKeyNoWait(), MakeKey('x', 0x2D));
}

TEST(Idle, AnEmptyPollLoopSleepsOnEveryPass) {
  HeadlessBackend backend;
  backend.SetGrace(100);
  Machine pc(backend);
  MouseFn(pc, 0);
  double start = backend.Now();
  for (int i = 0; i < 100; ++i) KeyboardPoll(pc);
  // Nothing waits and nothing changes, so there is no quick poll among them: 100 steps of 0.01
  // seconds.
  EXPECT_NEAR(backend.Now() - start, 1.0, 1e-6);
  // A loop that polls only the mouse while a key waits never takes the key:
  // after a few quick passes it sleeps on every pass all the same.
  pc.keyboard().Put(MakeKey('a', 0x1E));
  start = backend.Now();
  for (int i = 0; i < 100; ++i) MouseFn(pc, 3);
  // Eight quick polls come first, and the other 92 wait, which makes 0.92 seconds.
  EXPECT_GE(backend.Now() - start, 0.9);
  // A key that arrives then ends the next wait at once again.
  pc.keyboard().Put(MakeKey('b', 0x30));
  start = backend.Now();
  MouseFn(pc, 3);
  EXPECT_EQ(backend.Now(), start);
}

TEST(Idle, ThePassThatTookAKeyDoesNotWaitBeforeItActs) {
  // A menu's pass: the key first, then the mouse, which finds nothing.
  HeadlessBackend backend(Script().Wait(0.5).Press("x"));
  Machine pc(backend);
  MouseFn(pc, 0);
  std::optional<KeyWord> key;
  while (!(key = pc.ReadKeyNoWait())) MouseFn(pc, 3);
  double taken = backend.Now();
  // The key is gone by now, but taking it moved the type-ahead's head since the last wait, so
  // these two empty polls return at once.
  MouseFn(pc, 5, 0);
  MouseFn(pc, 3);
  EXPECT_EQ(backend.Now(), taken);
}

TEST(Headless, ScriptTimesAndScreenDump) {
  HeadlessBackend backend(Script().Wait(2).Press("F2 Alt-C Ctrl-Left"));
  Machine pc(backend);
  double start = backend.Now();
  // Keys without a character have 0 in the low byte and are told apart by their scan code: 60 for
  // F2.
  EXPECT_EQ(pc.WaitKey(), MakeKey(0, 60));
  EXPECT_NEAR(backend.Now() - start, 2.0, 0.05);
  EXPECT_EQ(pc.WaitKey(), MakeKey(0, 46));
  EXPECT_EQ(pc.WaitKey(), MakeKey(0, 115));
  pc.video().SetCell(0, 0, 0, 0x1FC9);
  pc.video().SetCell(0, 0, 1, 0x4E01);
  // Six bytes are two characters here, since each of them takes three in UTF-8.
  EXPECT_EQ(backend.Row(1).substr(0, 6), "╔☺");
  // The third cell was not written by the test and shows the attribute 07h of the cleared screen.
  EXPECT_EQ(backend.AttrRow(1).substr(0, 6), "1F4E07");
}

}  // namespace
}  // namespace platform

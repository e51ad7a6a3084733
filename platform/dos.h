// The operating system services the programs call: the version, the current
// directory, files by handle with the critical-error handler, and the command
// interpreter that starts other programs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/read_ahead.h"

namespace platform {

class Backend;

// How an attempt to start a program or the interactive interpreter ended.
enum class SpawnResult {
  Ran,          // it ran and has ended (its exit status is not looked at)
  NotFound,     // no such program: "Bad command or file name" was printed
  OutOfMemory,  // the system had no memory or process slots for it
  Refused,      // the system refused to start it for another reason
};

// A program run inside this process, by its command tail; used by tests to
// follow a program into the child it starts.
using InProcessProgram = std::function<int(const std::string& tail)>;

// What a DOS call gives back: the carry flag, and the result (a file position
// in full 64 bits), or the DOS error number when the carry is set.
struct DosReply {
  bool carry = false;
  uint64_t value = 0;
};

// A critical error as DOS hands it to the handler of interrupt 24h: the error
// number (2 drive not ready, 9 printer out of paper, 10 write fault, ...) and
// whether it happened on a write. The handler answers with an action.
struct CriticalError {
  uint8_t number = 0;
  bool writing = false;
};
namespace critical_action {
constexpr uint8_t kIgnore = 0;
constexpr uint8_t kRetry = 1;
constexpr uint8_t kAbort = 2;
constexpr uint8_t kFail = 3;
}  // namespace critical_action
using CriticalRoutine = std::function<uint8_t(const CriticalError&)>;
// The vector DOS itself installs: with no program's handler in place a
// critical error fails the call (error 83), as no one is there to answer.
constexpr uint32_t kDosCriticalVector = 0x0070'0124;

class Dos {
 public:
  explicit Dos(Backend& backend) : backend_(&backend) {}
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  // DOS 5.00.
  int Major() const { return 5; }
  int Minor() const { return 0; }
  // The current directory of the running program.
  std::string CurrentDirectory() const;

  // Runs a command line as "COMMAND /C line" does: the first word names the
  // program (".exe" or ".com" dropped, case ignored), looked up among the
  // in-process programs, then in the folder of the running executable, then
  // on PATH; the rest of the line is its command tail, split into arguments at
  // blanks. It is started with an argument vector, never through a shell, and
  // the call waits for it. A program that cannot be found gets the
  // interpreter's "Bad command or file name", which is no failure.
  SpawnResult RunCommand(const std::string& line);
  // Runs the interactive command interpreter: COMSPEC when set, else SHELL,
  // else /bin/sh; a name without a "/" is looked up on PATH.
  SpawnResult RunShell();

  // ---- Files by handle, on one drive C: over the real file system ----
  // A DOS name becomes a path: "C:" (any case) is dropped, "\" stands for "/",
  // and a name that does not start with "\" lies in the current directory. The
  // device PRN (also LPT1, any case, in any folder) is printer 1: creating it
  // opens the printer, and no file of that name is ever made or deleted. Only
  // regular files are opened, without ever waiting (a folder, FIFO or device
  // is refused with 5); every file is opened close-on-exec. Errors of the
  // system become DOS error numbers: 2 not found, 3 path not found, 4 too many
  // open files, 5 access denied, 6 invalid handle, 12 invalid access mode, 15
  // invalid drive. Handles run from 5 to 19; 0 to 4 are the standard devices.

  // 3Dh: opens for access mode 0 (read), 1 (write) or 2 (both); the handle.
  DosReply Open(const std::string& name, uint8_t mode);
  // 3Ch: creates or truncates a file (attribute bit 0: read-only), or opens the
  // printer device; the handle.
  DosReply Create(const std::string& name, uint16_t attributes);
  // 3Eh.
  DosReply Close(uint16_t handle);
  // 3Fh: the number of bytes read (0 at the end of the file). A file is read
  // ahead in large blocks, so reading it in small pieces stays cheap; a read
  // at the end of what was read ahead reads the file again.
  DosReply Read(uint16_t handle, std::span<uint8_t> buffer);
  // 40h: the number of bytes written; fewer than given when the disk is full.
  // A byte the printer refuses is a critical error: 2 not ready (nothing
  // attached), 9 out of paper, 10 write fault.
  DosReply Write(uint16_t handle, std::span<const uint8_t> bytes);
  // 42h: moves the file pointer from the start (0), the current position (1)
  // or the end (2); the new position. Positions are exact for any file size.
  DosReply Seek(uint16_t handle, uint8_t method, int64_t offset);
  // 41h.
  DosReply Delete(const std::string& name);
  // 43h, get: bit 0 read-only (no write permission bit), bit 4 folder.
  DosReply Attributes(const std::string& name);
  // 57h: the date and time of a file, date in the high word.
  DosReply FileTime(uint16_t handle);
  DosReply SetFileTime(uint16_t handle, uint32_t stamp);
  // 19h: the current drive, 0 = A (always C).
  uint8_t CurrentDrive() const { return 2; }
  // 47h: the current directory of drive `drive` (0 = current, 1 = A, ...)
  // without drive and leading "\", written with "\"; error 15 for a drive
  // other than C.
  DosReply CurrentDirectory(uint8_t drive, std::string& path) const;
  // 59h: the extended error of the last failed call or critical error.
  uint16_t ExtendedError() const { return extended_; }
  // Interrupt 24h: the vector (35h) and setting it (25h). A handler installed
  // with a vector is called for critical errors while that vector is set.
  uint32_t CriticalVector() const { return critVector_; }
  void SetCriticalVector(uint32_t vector, CriticalRoutine routine = {});

  void RegisterProgram(const std::string& name, InProcessProgram program);
  // Every command line given to RunCommand, and "" for each RunShell, in order.
  const std::vector<std::string>& CommandLog() const { return log_; }

  // The folder the running executable lies in.
  static std::string ExecutableFolder();
  // Where a program name resolves on disk (empty when nowhere).
  static std::string Resolve(const std::string& name);
  // The program name of a command word: extension ".exe"/".com" dropped, lower case.
  static std::string ProgramKey(const std::string& word);

 private:
  SpawnResult Spawn(const std::string& path, const std::vector<std::string>& args);
  struct OpenFile {
    enum class Kind { Free, File, Printer } kind = Kind::Free;
    int fd = -1;
    ReadAhead ahead;
  };
  OpenFile* Find(uint16_t handle);
  DosReply Take(OpenFile file);
  DosReply Fail(uint16_t error);
  uint8_t Critical(uint8_t number, bool writing);

  static constexpr std::size_t kHandles = 20;
  std::array<OpenFile, kHandles> files_{};
  uint16_t extended_ = 0;
  uint32_t critVector_ = kDosCriticalVector;
  std::map<uint32_t, CriticalRoutine> critRoutines_;
  Backend* backend_;
  std::map<std::string, InProcessProgram> programs_;
  std::vector<std::string> log_;
};

}  // namespace platform

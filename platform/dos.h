// The operating system services the programs call: the version, the current
// directory, and the command interpreter that starts other programs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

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

class Dos {
 public:
  explicit Dos(Backend& backend) : backend_(&backend) {}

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
  Backend* backend_;
  std::map<std::string, InProcessProgram> programs_;
  std::vector<std::string> log_;
};

}  // namespace platform

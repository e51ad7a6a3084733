#include "platform/dos.h"

#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/backend.h"
#include "platform/machine.h"

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool IsExecutableFile(const fs::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

// A file in `folder` whose name, with ".exe"/".com" dropped and case ignored, is `key`.
std::string FindIn(const fs::path& folder, const std::string& key) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return {};
  fs::path exact = folder / key;
  if (IsExecutableFile(exact)) return exact.string();
  std::string best;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (Dos::ProgramKey(name) == key && IsExecutableFile(entry.path())) {
      if (best.empty() || name < fs::path(best).filename().string()) best = entry.path().string();
    }
  }
  return best;
}

// The folders of PATH in order; an empty entry would mean the current folder,
// which is never searched.
std::vector<std::string> PathFolders() {
  std::vector<std::string> folders;
  const char* path = std::getenv("PATH");
  if (!path) return folders;
  std::string dirs = path;
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (end > start) folders.push_back(dirs.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

// A command interpreter named without a folder is looked up on PATH, as a
// shell finds a command, and never in the current folder; a name with a "/"
// is taken as it is. Empty: there is none.
std::string InterpreterPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  for (const std::string& folder : PathFolders())
    if (IsExecutableFile(fs::path(folder) / name)) return (fs::path(folder) / name).string();
  return {};
}

// Prints a line as the command interpreter does, at the cursor.
void InterpreterSays(const std::string& text) {
  if (!HaveMachine()) return;
  for (char c : text) PC().video().Teletype(uint8_t(c));
  PC().video().Teletype('\r');
  PC().video().Teletype('\n');
}

}  // namespace

std::string Dos::CurrentDirectory() const {
  std::error_code ec;
  auto p = fs::current_path(ec);
  return ec ? std::string() : p.string();
}

std::string Dos::ProgramKey(const std::string& word) {
  std::string key = Lower(word);
  for (const char* ext : {".exe", ".com"}) {
    if (key.size() > 4 && key.compare(key.size() - 4, 4, ext) == 0) {
      key.resize(key.size() - 4);
      break;
    }
  }
  return key;
}

std::string Dos::ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string Dos::Resolve(const std::string& name) {
  std::string key = ProgramKey(name);
  if (key.empty() || key.find('/') != std::string::npos || key == "." || key == "..") return {};
  std::string found = FindIn(ExecutableFolder(), key);
  if (!found.empty()) return found;
  for (const std::string& folder : PathFolders()) {
    found = FindIn(folder, key);
    if (!found.empty()) return found;
  }
  return {};
}

void Dos::RegisterProgram(const std::string& name, InProcessProgram program) {
  programs_[ProgramKey(name)] = std::move(program);
}

SpawnResult Dos::RunCommand(const std::string& line) {
  log_.push_back(line);
  std::vector<std::string> words = Words(line);
  if (words.empty()) return SpawnResult::Ran;
  std::string key = ProgramKey(words[0]);
  std::vector<std::string> args(words.begin() + 1, words.end());
  if (auto it = programs_.find(key); it != programs_.end()) {
    std::size_t at = line.find(words[0]) + words[0].size();
    std::string tail = line.substr(at);
    InProcessProgram program = it->second;  // the child may register programs itself
    program(tail);
    return SpawnResult::Ran;
  }
  std::string path = Resolve(words[0]);
  if (path.empty()) {
    InterpreterSays("Bad command or file name");
    return SpawnResult::NotFound;
  }
  return Spawn(path, args);
}

SpawnResult Dos::RunShell() {
  log_.push_back("");
  if (auto it = programs_.find(""); it != programs_.end()) {
    InProcessProgram program = it->second;
    program("");
    return SpawnResult::Ran;
  }
  std::string shell;
  for (const char* var : {"COMSPEC", "SHELL"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      shell = v;
      break;
    }
  }
  shell = shell.empty() ? "/bin/sh" : InterpreterPath(shell);
  std::vector<std::string> args;
  backend_->PrepareShell(shell, args);
  return Spawn(shell, args);
}

SpawnResult Dos::Spawn(const std::string& path, const std::vector<std::string>& args) {
  std::vector<std::string> argv0{path};
  argv0.insert(argv0.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv0) argv.push_back(a.data());
  argv.push_back(nullptr);

  backend_->SuspendForChild();
  // The signals that end or stop a run wait until the backend knows the
  // child, so that they can be passed on to it; the child starts with the
  // mask we had.
  sigset_t ending, mask;
  sigemptyset(&ending);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) sigaddset(&ending, sig);
  ::pthread_sigmask(SIG_BLOCK, &ending, &mask);
  posix_spawnattr_t attr;
  ::posix_spawnattr_init(&attr);
  ::posix_spawnattr_setsigmask(&attr, &mask);
  ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  int err = ::posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
  ::posix_spawnattr_destroy(&attr);
  if (err == 0) backend_->ChildStarted(int(pid));
  ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  if (err == 0) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  backend_->ResumeAfterChild();
  if (err == 0) return SpawnResult::Ran;
  if (err == ENOMEM || err == EAGAIN) return SpawnResult::OutOfMemory;
  return SpawnResult::Refused;
}

}  // namespace platform

// Starting the interactive command interpreter so that it knows the command
// EXIT (the way back that the screen tells the user): a small start-up file
// that defines it and reads the user's own start-up file first, for bash
// (--rcfile), sh/dash/ksh (ENV) and zsh (ZDOTDIR). The user's files are not touched.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::terminal {

class ShellSetup {
 public:
  ShellSetup() = default;
  ShellSetup(const ShellSetup&) = delete;
  ShellSetup& operator=(const ShellSetup&) = delete;
  ~ShellSetup() { Finish(); }

  // Prepares the start of `shell` (a path): writes the start-up file into a
  // fresh temporary folder, adds arguments to `args` and sets environment
  // variables of this process, which the child inherits.
  void Prepare(const std::string& shell, std::vector<std::string>& args);
  // After the shell ended: the environment as it was, the folder removed.
  void Finish();
  // The temporary folder and the files in it while they exist (else empty).
  const std::string& Folder() const { return folder_; }
  const std::vector<std::string>& Files() const { return files_; }

  // The kind of interpreter by its file name: "bash", "sh" (sh, dash, ash,
  // ksh, mksh), "zsh", or "" for one we do not know.
  static std::string KindOf(const std::string& shell);
  // A word quoted for a POSIX shell.
  static std::string Quote(const std::string& word);

 private:
  void SetEnv(const std::string& name, const std::string& value);
  void WriteFile(const std::string& path, const std::string& text);
  std::string folder_;
  std::vector<std::string> files_;
  std::map<std::string, std::optional<std::string>> savedEnv_;
};

}  // namespace platform::terminal

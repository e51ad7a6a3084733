/*
 * Writes temporary start-up files that source the user's own and then define EXIT. Prepare first
 * undoes any earlier setup, picks the kind of shell, makes the folder and points the shell at it
 * by an argument (bash) or an environment variable (sh, zsh). Finish puts the environment back
 * from savedEnv_ and deletes the folder, so it has to wait until the shell has ended.
 */
#include "platform/terminal/shell_setup.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform::terminal {

namespace fs = std::filesystem;

namespace {

// EXIT (and Exit) leave the interpreter like exit does.
constexpr const char* kExitDefinition =
    "EXIT() { exit \"$@\"; }\n"
    "Exit() { exit \"$@\"; }\n";

std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

std::string Home() { return Env("HOME").value_or(""); }

}  // namespace

std::string ShellSetup::Quote(const std::string& word) {
  // A quote inside the word closes the string, adds an escaped quote and opens the string again.
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ShellSetup::KindOf(const std::string& shell) {
  std::string name = fs::path(shell).filename().string();
  if (name == "bash") return "bash";
  if (name == "zsh") return "zsh";
  if (name == "sh" || name == "dash" || name == "ash" || name == "ksh" || name == "mksh" ||
      name == "ksh93" || name == "posh")
    return "sh";
  return "";
}

void ShellSetup::WriteFile(const std::string& path, const std::string& text) {
  files_.push_back(path);
  std::ofstream out(path, std::ios::trunc);
  out << text;
}

void ShellSetup::SetEnv(const std::string& name, const std::string& value) {
  // Only the first change of a name saves it; a second would save our own value. An empty optional
  // marks a name that was unset, which Finish unsets again.
  if (!savedEnv_.count(name)) savedEnv_[name] = Env(name.c_str());
  ::setenv(name.c_str(), value.c_str(), 1);
}

void ShellSetup::Prepare(const std::string& shell, std::vector<std::string>& args) {
  Finish();
  std::string kind = KindOf(shell);
  if (kind.empty()) return;
  std::string base = (fs::temp_directory_path() / "zel-shell-XXXXXX").string();
  // mkdtemp replaces the X's in place, hence the writable buffer. On failure nothing has been
  // added to args or the environment yet.
  if (!::mkdtemp(base.data())) return;
  folder_ = base;
  fs::path dir = folder_;
  if (kind == "bash") {
    fs::path rc = dir / "bashrc";
    std::string user = Home() + "/.bashrc";
    WriteFile(rc.string(),
              "if [ -f " + Quote(user) + " ]; then . " + Quote(user) + "; fi\n" + kExitDefinition);
    // bash wants long options before the single-letter ones, so these go in front of whatever args
    // holds.
    args.insert(args.begin(), {"--rcfile", rc.string()});
  } else if (kind == "sh") {
    fs::path rc = dir / "shrc";
    std::string text;
    if (auto user = Env("ENV"); user && !user->empty())
      text += "if [ -f " + Quote(*user) + " ]; then . " + Quote(*user) + "; fi\n";
    WriteFile(rc.string(), text + kExitDefinition);
    SetEnv("ENV", rc.string());
  } else {  // zsh reads its start-up files from ZDOTDIR
    std::optional<std::string> userDot = Env("ZDOTDIR");
    std::string user = userDot.value_or(Home());
    // Only .zshrc puts ZDOTDIR back. Had .zshenv done it, zsh would look for .zshrc in the user's
    // folder and pass over ours.
    std::string back = userDot ? "ZDOTDIR=" + Quote(*userDot) + "\n" : "unset ZDOTDIR\n";
    WriteFile((dir / ".zshenv").string(), "if [ -f " + Quote(user + "/.zshenv") + " ]; then . " +
                                              Quote(user + "/.zshenv") + "; fi\n");
    WriteFile((dir / ".zshrc").string(), back + "if [ -f " + Quote(user + "/.zshrc") +
                                             " ]; then . " + Quote(user + "/.zshrc") + "; fi\n" +
                                             kExitDefinition);
    SetEnv("ZDOTDIR", folder_);
  }
}

void ShellSetup::Finish() {
  for (const auto& [name, value] : savedEnv_) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  savedEnv_.clear();
  if (!folder_.empty()) {
    std::error_code ec;
    fs::remove_all(folder_, ec);
    folder_.clear();
    files_.clear();
  }
}

}  // namespace platform::terminal

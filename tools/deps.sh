# Sourced by ./test and ./run: makes sure the build tools and libraries are there.
# As root on Debian it installs what is missing; otherwise it says what to install.
zel_need_packages() {
  local missing=()
  command -v cmake >/dev/null 2>&1 || missing+=(cmake)
  command -v g++ >/dev/null 2>&1 || missing+=(g++)
  command -v make >/dev/null 2>&1 || missing+=(make)
  command -v tmux >/dev/null 2>&1 || missing+=(tmux)
  command -v pgrep >/dev/null 2>&1 || missing+=(procps)
  [ -e /usr/include/ncursesw/curses.h ] || [ -e /usr/include/curses.h ] || missing+=(libncurses-dev)
  [ -e /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null || {
      echo "Could not install ${missing[*]}" >&2
      return 1
    }
  else
    echo "Missing build tools: ${missing[*]}" >&2
    echo "Install them, for example: sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}

zel_jobs() { nproc 2>/dev/null || echo 4; }

# True when clang 16 and its libFuzzer run-time are there; sets ZEL_CLANGXX.
zel_have_clang() {
  ZEL_CLANGXX=$(command -v clang++-16 || true)
  [ -n "$ZEL_CLANGXX" ] &&
    ls /usr/lib/llvm-16/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1
}

# The fuzzers need clang 16 with its run-time (libFuzzer and the sanitizers);
# sets ZEL_CLANGXX.
zel_need_clang() {
  zel_have_clang && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing: clang-16 libclang-rt-16-dev"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq clang-16 libclang-rt-16-dev >/dev/null || {
      echo "Could not install clang-16 libclang-rt-16-dev" >&2
      return 1
    }
    ZEL_CLANGXX=$(command -v clang++-16)
  else
    echo "Missing: clang-16 libclang-rt-16-dev" >&2
    echo "Install them, for example: sudo apt-get install clang-16 libclang-rt-16-dev" >&2
    return 1
  fi
}

// State that a unit keeps for one run of a program. There is one instance for
// the process; a scope installs a fresh instance for its lifetime and gives
// the previous one back when it ends, so that a program run in-process by
// another has its own, and the caller's comes back afterwards.
#pragma once

namespace runtime {

template <class State>
class RunScope {
 public:
  RunScope() : previous_(current_) { current_ = &state_; }
  ~RunScope() { current_ = previous_; }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

  // The state of the run in progress (the process's own when no scope is open).
  static State& Current() { return *current_; }

 protected:
  State& state() { return state_; }

 private:
  State state_{};
  State* previous_;
  static inline State process_{};
  static inline State* current_ = &process_;
};

}  // namespace runtime

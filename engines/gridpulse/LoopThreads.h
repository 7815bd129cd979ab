#pragma once
// The thread count of the electromagnetic time loop, chosen again as the loop runs.
//
// The OpenMP runtime's thread count (OMP_NUM_THREADS, when set) is the most it takes; a count of
// one fixes it. Within that, the loop runs on the cores of the process's affinity that other
// programs leave free: every step ends with the whole team waiting for its slowest thread, and
// a thread that shares its core with another program stalls all the others, so that a team of
// every core runs slower than a smaller one, whether the count was asked for or not. The cores other programs keep busy are the busy time of
// the kernel's per-core counters less the process's own processor time, measured first 0.1 s
// after the loop starts and then every 0.5 s. The fields do not depend on the count.
#include <cstdint>

namespace gridpulse {

class LoopThreads {
 public:
  // The team size for the next step.
  int Count();
  // The team size last returned (0 before the first step).
  int Last() const { return count_; }

 private:
  struct Reading {
    double wall = 0, busy = 0, own = 0;  // seconds: steady clock, busy time of the cores, own time
    bool valid = false;
  };
  Reading Take() const;

  bool started_ = false, fixed_ = true;
  int limit_ = 1, cores_ = 1, count_ = 0;
  Reading last_;
  double nextReading_ = 0;
};

}  // namespace gridpulse

#pragma once
// Runs a routine while the kept workers serve another run, so that its parallel parts all run
// on the calling thread: the one-thread result to compare a routine's result on all cores with.
#include <atomic>
#include <thread>

#include "platform/ParallelParts.h"

namespace processing::steptest {

template <class Routine>
void RunOnOneThread(Routine routine) {
  std::atomic<bool> release{false};
  platform::ParallelPartsRun busy(2, [&release](int) {
    while (!release.load()) std::this_thread::yield();
  });
  routine();
  release = true;
  busy.Finish();
}

}  // namespace processing::steptest

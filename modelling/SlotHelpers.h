#pragma once
// Batches of a fixed number of tasks (slots), posted one after another by one thread. Slot 0 runs
// on the posting thread and every other slot on a helper of its own, kept from the platform's
// workers, so that what a slot's task touches stays in one processor's cache from batch to
// batch. Between batches the helpers wait spinning, since waking a worker for every batch costs
// more than a batch of ring sides takes. A task its helper has not taken by the time the posting
// thread is done runs on the posting thread, so batches also end when no worker is free.
#include <array>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/ParallelParts.h"

namespace modelling {

class SlotHelpers {
 public:
  static constexpr int kMaxSlots = 4;

  // task(k) runs the task of slot k, 0 <= k < slots <= kMaxSlots.
  SlotHelpers(int slots, std::function<void(int)> task);
  // Lets the helpers go.
  ~SlotHelpers();
  SlotHelpers(const SlotHelpers&) = delete;
  SlotHelpers& operator=(const SlotHelpers&) = delete;

  // Runs the task of every slot and returns when all are done; the tasks see what the posting
  // thread wrote before, and it sees what they wrote.
  void Run();

 private:
  // Whether a slot holds a task not taken yet; each on a cache line of its own, polled by the
  // slot's helper.
  struct alignas(64) Slot {
    std::atomic<bool> Pending{false};
  };

  bool Take(int slot);
  void Help(int slot);

  std::function<void(int)> task_;
  int slots_;
  std::thread::id poster_ = std::this_thread::get_id();
  std::array<Slot, kMaxSlots> pending_;
  alignas(64) std::atomic<int> done_{0};
  std::atomic<bool> closing_{false};
  platform::ParallelPartsRun helpers_;  // last, so that it starts once the rest is in place
};

}  // namespace modelling

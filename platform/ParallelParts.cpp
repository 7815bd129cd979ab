#include "platform/ParallelParts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr unsigned kMaxWorkers = 7;

class WorkerPool {
 public:
  WorkerPool() {
    const unsigned hardware = std::max(1U, std::thread::hardware_concurrency());
    const unsigned wanted = std::min(hardware - 1, kMaxWorkers);
    for (unsigned k = 0; k < wanted; ++k) {
      try {
        workers_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;  // fewer workers: the calling thread takes their parts
      }
    }
  }

  ~WorkerPool() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  int Width() const { return static_cast<int>(workers_.size()) + 1; }

  // Hands the parts to the workers and returns; false, with nothing started, while the pool
  // serves another run.
  bool Start(int parts, const std::function<void(int)>& task) {
    if (busy_.exchange(true)) return false;
    {
      const std::lock_guard lock(mutex_);
      task_ = &task;
      parts_ = parts;
      next_.store(0);
      unfinished_ = parts;
      ++generation_;
    }
    wake_.notify_all();
    return true;
  }

  // Takes the parts not begun yet on the calling thread and waits for the others.
  void Finish() {
    RunParts();
    {
      std::unique_lock lock(mutex_);
      // The task and its parts stay until no worker is left inside them.
      done_.wait(lock, [this] { return unfinished_ == 0 && active_ == 0; });
      task_ = nullptr;
    }
    busy_.store(false);
  }

 private:
  // Takes parts of the current job until none is left.
  void RunParts() {
    int finished = 0;
    for (int part = next_.fetch_add(1); part < parts_; part = next_.fetch_add(1)) {
      (*task_)(part);
      ++finished;
    }
    const std::lock_guard lock(mutex_);
    unfinished_ -= finished;
    if (unfinished_ == 0) done_.notify_all();
  }

  void Work() {
    unsigned long seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || (task_ != nullptr && generation_ != seen); });
      if (stopping_) return;
      seen = generation_;
      ++active_;
      lock.unlock();
      RunParts();
      lock.lock();
      if (--active_ == 0) done_.notify_all();
    }
  }

  std::vector<std::thread> workers_;
  std::atomic<bool> busy_{false};  // a run is under way
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  bool stopping_ = false;
  unsigned long generation_ = 0;
  const std::function<void(int)>* task_ = nullptr;
  int parts_ = 0;
  std::atomic<int> next_{0};
  int unfinished_ = 0;  // parts not done yet
  int active_ = 0;      // workers inside the current job
};

WorkerPool& Pool() {
  static WorkerPool pool;
  return pool;
}

}  // namespace

int ParallelWidth() { return Pool().Width(); }

void RunParallelParts(int parts, const std::function<void(int)>& task) { ParallelPartsRun(parts, task).Finish(); }

ParallelPartsRun::ParallelPartsRun(int parts, std::function<void(int)> task) : task_(std::move(task)) {
  if (parts > 1 && Pool().Start(parts, task_)) {
    started_ = true;
    return;
  }
  // One part, or the pool busy with another run: the parts run here and now.
  for (int part = 0; part < parts; ++part) task_(part);
}

ParallelPartsRun::~ParallelPartsRun() { Finish(); }

void ParallelPartsRun::Finish() {
  if (!started_) return;
  started_ = false;
  Pool().Finish();
}

}  // namespace platform

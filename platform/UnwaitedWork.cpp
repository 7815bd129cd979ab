#include "platform/UnwaitedWork.h"

#include <condition_variable>
#include <cstdlib>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {
namespace {

// The threads of the pieces: those running, and those that have ended their work and wait to be
// joined (a thread cannot join itself). Made once and never destroyed, so that pieces begun
// while other objects are destroyed at the end of the program still find it.
struct UnwaitedThreads {
  std::mutex mutex;
  std::condition_variable pieceEnded;
  std::list<std::thread> running;
  std::list<std::thread> ended;
  bool programEnding = false;
};

// File-local: the one set of unwaited threads of the process.
UnwaitedThreads& Threads() {
  static auto* const threads = [] {
    auto* made = new UnwaitedThreads;
    std::atexit([] {
      {
        const std::lock_guard<std::mutex> lock(Threads().mutex);
        Threads().programEnding = true;
      }
      WaitForUnwaitedWork();
    });
    return made;
  }();
  return *threads;
}

void JoinAll(std::list<std::thread>& threads) {
  for (std::thread& thread : threads) thread.join();
}

}  // namespace

void RunUnwaited(std::function<void()> work) {
  UnwaitedThreads& threads = Threads();
  std::list<std::thread> toJoin;
  bool started = false;
  {
    const std::lock_guard<std::mutex> lock(threads.mutex);
    toJoin.swap(threads.ended);
    if (!threads.programEnding) {
      // The new thread moves itself to `ended` when its work is done; it takes the lock for
      // that, so it finds itself in `running` however soon it ends.
      threads.running.emplace_front();
      const auto self = threads.running.begin();
      try {
        *self = std::thread([&threads, self, work] {
          work();
          const std::lock_guard<std::mutex> ending(threads.mutex);
          threads.ended.splice(threads.ended.end(), threads.running, self);
          threads.pieceEnded.notify_all();
        });
        started = true;
      } catch (const std::system_error&) {
        threads.running.erase(self);
      }
    }
  }
  JoinAll(toJoin);
  if (!started) work();  // no thread to spare, or the program is ending: done here
}

void WaitForUnwaitedWork() {
  UnwaitedThreads& threads = Threads();
  for (;;) {
    std::list<std::thread> toJoin;
    {
      std::unique_lock<std::mutex> lock(threads.mutex);
      threads.pieceEnded.wait(lock, [&threads] { return threads.running.empty() || !threads.ended.empty(); });
      if (threads.ended.empty()) return;
      toJoin.swap(threads.ended);
    }
    JoinAll(toJoin);
  }
}

}  // namespace platform

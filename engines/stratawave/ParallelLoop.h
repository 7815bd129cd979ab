#pragma once
// Runs independent iterations on a number of threads; each iteration must write only its own
// results, so that the outcome does not depend on the thread count.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace stratawave {

// Calls body(i) for i = first..last on at most `threads` threads (1 runs in the caller).
template <typename Body>
void ParallelFor(int first, int last, int threads, const Body& body) {
  const int count = last - first + 1;
  const int workers = std::min(threads, count);
  if (workers <= 1) {
    for (int i = first; i <= last; ++i) body(i);
    return;
  }
  std::atomic<int> next{first};
  const auto work = [&] {
    for (int i = next++; i <= last; i = next++) body(i);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < workers; ++t) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
}

// All cores of the machine.
inline int AllCores() { return std::max(1u, std::thread::hardware_concurrency()); }

// The thread count of a run: the first number of OMP_NUM_THREADS when it is a positive
// integer (as the OpenMP runtime takes it), else all cores.
inline int ThreadsToUse() {
  const char* setting = std::getenv("OMP_NUM_THREADS");
  if (setting == nullptr) return AllCores();
  char* end = nullptr;
  const long threads = std::strtol(setting, &end, 10);
  const bool valid = end != setting && (*end == '\0' || *end == ',') && threads > 0 && threads <= 1024;
  return valid ? static_cast<int>(threads) : AllCores();
}

}  // namespace stratawave

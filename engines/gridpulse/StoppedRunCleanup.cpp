#include "engines/gridpulse/StoppedRunCleanup.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace gridpulse {
namespace {

// A run writes at most twelve files at once (six components with their parameter files).
constexpr int SlotCount = 32;
constexpr std::size_t MaxPathBytes = 4096;

struct Slot {
  std::atomic<bool> used{false};
  char path[MaxPathBytes];
};

// The scratch files of the run, which the stop handler removes.
// File-local: shared only by the output files and the signal handler, which may reach no other.
Slot slots[SlotCount];
// File-local: the handler is installed once, by the first scratch file.
std::atomic<bool> handlerInstalled{false};
constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Runs with the stop signals blocked and the default action already restored (SA_RESETHAND):
// the signal raised again is delivered as the handler returns and ends the program.
extern "C" void RemoveScratchFilesAndStop(int signal) {
  for (Slot& slot : slots) {
    if (slot.used.load(std::memory_order_acquire)) ::unlink(slot.path);
  }
  ::raise(signal);
}

void InstallHandler() {
  if (handlerInstalled.exchange(true)) return;
  struct sigaction action {};
  action.sa_handler = RemoveScratchFilesAndStop;
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : StopSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : StopSignals) {
    struct sigaction previous {};
    // A signal the caller chose to ignore (a run started with nohup) stays ignored.
    if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace

void RemoveWhenStopped(const std::string& path) {
  if (path.empty() || path.size() >= MaxPathBytes) return;
  InstallHandler();
  for (Slot& slot : slots) {
    if (slot.used.load(std::memory_order_relaxed)) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.used.store(true, std::memory_order_release);
    return;
  }
}

void ForgetWhenStopped(const std::string& path) {
  for (Slot& slot : slots) {
    if (slot.used.load(std::memory_order_relaxed) && path == slot.path) {
      slot.used.store(false, std::memory_order_release);
      return;
    }
  }
}

}  // namespace gridpulse

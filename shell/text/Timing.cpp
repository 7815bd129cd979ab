#include "shell/text/Timing.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace shell {
namespace {

constexpr int32_t MillisecondsPerDay = 86400000;

}  // namespace

int32_t GetTimeOfDayMs() {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return ((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000) + static_cast<int32_t>(millisecond);
}

int32_t GetElapsedMs(int32_t startMs) { return ElapsedMsBetween(startMs, GetTimeOfDayMs()); }

int32_t ElapsedMsBetween(int32_t startMs, int32_t nowMs) {
  int32_t elapsed = nowMs - startMs;
  if (nowMs < startMs) elapsed += MillisecondsPerDay;
  return elapsed;
}

void DelayMs(int32_t milliseconds) {
  if (milliseconds <= 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace shell

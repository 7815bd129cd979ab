#include "engines/gridpulse/LoopThreads.h"

#include <omp.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace gridpulse {
namespace {

constexpr double FirstReadingAfter = 0.1, ReadingInterval = 0.5;  // seconds
// A core counts as taken once other programs use more than this share of it.
constexpr double TakenShare = 0.25;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double OwnProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The busy seconds of the cores in `allowed` since boot (user, nice, system, irq, softirq and
// steal time of their lines in /proc/stat); negative when the counters cannot be read.
double BusySeconds(const cpu_set_t& allowed) {
  std::ifstream stat("/proc/stat");
  const double tick = double(sysconf(_SC_CLK_TCK));
  if (!stat || !(tick > 0)) return -1;
  double busy = 0;
  std::string line;
  while (std::getline(stat, line)) {
    if (line.rfind("cpu", 0) != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9') continue;
    std::istringstream fields(line.substr(3));
    int cpu = -1;
    double user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    fields >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
    if (!fields || cpu < 0 || cpu >= CPU_SETSIZE || !CPU_ISSET(cpu, &allowed)) continue;
    busy += user + nice + system + irq + softirq + steal;
  }
  return busy / tick;
}

cpu_set_t AllowedCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) CPU_ZERO(&set);
  return set;
}

}  // namespace

LoopThreads::Reading LoopThreads::Take() const {
  Reading r;
  r.wall = SteadySeconds();
  r.busy = BusySeconds(AllowedCores());
  r.own = OwnProcessorSeconds();
  r.valid = r.busy >= 0;
  return r;
}

int LoopThreads::Count() {
  if (!started_) {
    started_ = true;
    limit_ = std::max(omp_get_max_threads(), 1);
    const cpu_set_t allowed = AllowedCores();
    cores_ = std::max(CPU_COUNT(&allowed), 1);
    fixed_ = limit_ == 1;
    count_ = limit_;
    if (!fixed_) {
      last_ = Take();
      fixed_ = !last_.valid;
      nextReading_ = last_.wall + FirstReadingAfter;
    }
  }
  if (fixed_ || SteadySeconds() < nextReading_) return count_;
  const Reading now = Take();
  const double elapsed = now.wall - last_.wall;
  if (now.valid && elapsed > 0) {
    const double othersBusyCores = ((now.busy - last_.busy) - (now.own - last_.own)) / elapsed;
    const int taken = static_cast<int>(std::ceil(othersBusyCores - TakenShare));
    count_ = std::clamp(cores_ - std::max(taken, 0), 1, limit_);
  }
  last_ = now;
  nextReading_ = now.wall + ReadingInterval;
  return count_;
}

}  // namespace gridpulse

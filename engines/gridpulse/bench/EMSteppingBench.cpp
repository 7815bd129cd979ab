// The electromagnetic time loop alone (no set-up, no output): a 3D model of 150^3 cells (100^3
// with 25-node margins) and a 2D model of 1000^2 cells (900^2 with 50-node margins), fourth
// order (A and B routines in 2D) with second order beside it, on one thread and on all cores.
// Counters: Mcells/s (cells x steps / time), Mcells/s per core of the team and the team size
// the loop chose (LoopThreads.h); every case first steps untimed for 0.7 s, so that the choice
// has settled. The cases with busy = 1 run beside a process of our own that keeps one core busy
// (as another program on the machine would): all cores should then still give at least four
// times the rate of one thread, which these cases measure beside the same process and report
// with the ratio; with env = 1, OMP_NUM_THREADS asks for every core, as a user may set it. The
// model is one material (mixed = 0), whose coefficients the loop does not read again, or one
// whose coefficients change from node to node (mixed = 1), all read at every step. The 3D runs
// also report, measured in the same process with the same thread count, the bandwidth of the
// in-place update a[i] = a[i] s + b[i] over 1 GiB and the 3D rate as a share of the bandwidth
// limit (that bandwidth over the bytes a cell and step: six fields read in both half-steps and
// written once, 72 bytes, and with mixed materials nine coefficients read once, 108 bytes).
#include <benchmark/benchmark.h>
#include <omp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "engines/gridpulse/FastEMStepping.h"

namespace gridpulse {
namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// A grid of nx x ny x nz cells (ny = 0 in 2D) stepped at half the stability limit, its field
// started from a smooth bump so that no value is zero or subnormal: lossless and homogeneous, or
// with mixed materials slightly lossy with coefficients that differ from each node to the next.
struct SteppingRun {
  NullBuffer sink;
  std::ostream console{&sink};
  FDRunState s;

  SteppingRun(int nx, int ny, int nz, int order, bool allComponents, bool mixed) {
    s.Console = &console;
    s.NX = nx, s.NY = ny, s.NZ = nz;
    s.SchemeOrder = order, s.SchemeDims = ny > 0 ? 3 : 2, s.TEOnly = allComponents ? 0 : 1;
    s.TimeScale = s.XZScale = 1;
    const float dx = 0.05f, eps = 4.0f * VacuumPermittivity, mu = VacuumPermeability;
    const float speed = 1.0f / std::sqrt(eps * mu);
    s.DT = 0.5f * dx / (speed * std::sqrt(float(s.SchemeDims)) * (order == 4 ? 7.0f / 6.0f : 1.0f));
    s.InvDX = s.InvDY = s.InvDZ = 1.0f / dx;
    s.InvDX24 = s.InvDY24 = s.InvDZ24 = s.InvDX / 24.0f;
    // A factor of 1 or, with mixed materials, one that differs between neighbouring nodes.
    const auto fill = [&](NodeArray& a, float value, float step) {
      a.Allocate(nx, ny, nz);
      for (std::size_t n = 0; n < a.Values().size(); ++n) a.Values()[n] = value * (1.0f - (mixed ? step * float(n % 7) : 0.0f));
    };
    for (NodeArray* ca : {&s.CaEx, &s.CaEy, &s.CaEz}) fill(*ca, 1.0f, 1e-5f);
    for (NodeArray* cb : {&s.CbEx, &s.CbEy, &s.CbEz}) fill(*cb, s.DT / eps, 0.02f);
    for (NodeArray* db : {&s.DbHx, &s.DbHy, &s.DbHz}) fill(*db, s.DT / mu, 0.02f);
    for (int c = 1; c <= 6; ++c) {
      if (!allComponents && c != 2 && c != 4 && c != 6) continue;
      NodeArray& f = Component(s, c)[0];
      f.Allocate(nx, ny, nz);
      for (std::size_t n = 0; n < f.Values().size(); ++n) f.Values()[n] = 1.0f + 0.5f * std::sin(0.001f * float(n % 4099));
    }
  }

  double Cells() const { return double(s.NX) * double(std::max(s.NY, 1)) * double(s.NZ); }
};

// Bytes per second of a[i] = a[i] s + b[i] over two arrays of 512 MiB (read a and b, write a),
// the best of three passes; once per thread count.
double UpdateBandwidth(int threads) {
  static std::map<int, double> measured;
  if (measured.count(threads) != 0) return measured[threads];
  const std::ptrdiff_t n = (std::ptrdiff_t{1} << 30) / 2 / sizeof(float);
  std::vector<float> a(n), b(n);
#pragma omp parallel for schedule(static) num_threads(threads)
  for (std::ptrdiff_t i = 0; i < n; ++i) a[i] = 1.0f, b[i] = 0.5f;
  double best = 1e30;
  for (int pass = 0; pass < 3; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    float* __restrict pa = a.data();
    const float* __restrict pb = b.data();
#pragma omp parallel for schedule(static) num_threads(threads)
    for (std::ptrdiff_t i = 0; i < n; ++i) pa[i] = pa[i] * 0.999f + pb[i];
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  benchmark::DoNotOptimize(a.data());
  return measured[threads] = 3.0 * sizeof(float) * double(n) / best;
}

// A child process that keeps one core busy until the guard ends.
class BusyCore {
 public:
  BusyCore() : pid_(fork()) {
    if (pid_ == 0) {
      volatile unsigned long spin = 0;
      while (true) spin = spin + 1;
    }
  }
  ~BusyCore() {
    if (pid_ > 0) kill(pid_, SIGKILL), waitpid(pid_, nullptr, 0);
  }
  BusyCore(const BusyCore&) = delete;
  BusyCore& operator=(const BusyCore&) = delete;

 private:
  pid_t pid_;
};

// OMP_NUM_THREADS set to `threads` while it lives (nothing when threads is 0).
class ThreadSetting {
 public:
  explicit ThreadSetting(int threads) : set_(threads > 0) {
    if (set_) setenv("OMP_NUM_THREADS", std::to_string(threads).c_str(), 1);
  }
  ~ThreadSetting() {
    if (set_) unsetenv("OMP_NUM_THREADS");
  }
  ThreadSetting(const ThreadSetting&) = delete;
  ThreadSetting& operator=(const ThreadSetting&) = delete;

 private:
  bool set_;
};

SteppingRun MakeRun(int dims, int order, bool all, bool mixed) {
  return dims == 3 ? SteppingRun(150, 150, 150, order, true, mixed) : SteppingRun(1000, 0, 1000, order, all, mixed);
}

// Cells x steps per second of `run` on `threads` threads: stepped untimed for 0.7 s first, then
// timed over `passes()` calls of the time loop of 100 steps in 3D, 200 in 2D, enough for the
// loop's own preparation (the stretches of one material, CoefficientRuns.h) to be as small a
// part of it as in a model's run (timed here: rate counters of the benchmark library would
// print their unit after figures that already are rates).
template <typename Passes>
double SteppingRate(SteppingRun& run, int threads, Passes passes) {
  run.s.NT = run.s.SchemeDims == 3 ? 100 : 200;
  run.s.InPlaceFields = true;
  omp_set_num_threads(threads);
  for (const auto start = std::chrono::steady_clock::now();
       std::chrono::steady_clock::now() - start < std::chrono::milliseconds(700);) {
    StepEMFieldFast(run.s);
  }
  double seconds = 0.0, count = 0.0;
  for ([[maybe_unused]] auto _ : passes()) {
    const auto start = std::chrono::steady_clock::now();
    StepEMFieldFast(run.s);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    count += 1.0;
  }
  return run.Cells() * run.s.NT * count / seconds;
}

// args: dimensions (2 or 3), order, all components (1) or the A routine (0), threads (0 = all),
// one core kept busy beside the run (1) or not (0), OMP_NUM_THREADS set to every core (1) or not,
// mixed materials (1) or one material (0).
void Stepping(benchmark::State& state) {
  const int dims = int(state.range(0)), order = int(state.range(1));
  const bool all = state.range(2) == 1, mixed = state.range(6) == 1;
  const int threads = state.range(3) == 0 ? omp_get_num_procs() : int(state.range(3));
  std::optional<BusyCore> busy;
  if (state.range(4) == 1) busy.emplace();
  const ThreadSetting setting(state.range(5) == 1 ? threads : 0);
  SteppingRun run = MakeRun(dims, order, all, mixed);
  const double rate = SteppingRate(run, threads, [&]() -> benchmark::State& { return state; });
  state.counters["Mcells/s"] = rate / 1e6;
  if (busy && threads > 1) {
    SteppingRun single = MakeRun(dims, order, all, mixed);
    const double singleRate = SteppingRate(single, 1, [] { return std::vector<int>(2); });
    state.counters["one_thread_Mcells/s"] = singleRate / 1e6;
    state.counters["x_one_thread"] = rate / singleRate;
  }
  const int team = std::max(run.s.TimeLoopThreads.Last(), 1);
  state.counters["Mcells/s/core"] = rate / 1e6 / team;
  state.counters["threads"] = team;
  if (dims == 3) {
    const double bandwidth = UpdateBandwidth(threads);
    state.counters["GB/s"] = bandwidth / 1e9;
    // The rate the bandwidth allows, and the share of it reached.
    const double bytes = mixed ? 108.0 : 72.0;
    state.counters["limit_Mcells/s"] = bandwidth / bytes / 1e6;
    state.counters["share_of_limit"] = rate / (bandwidth / bytes);
  }
}

BENCHMARK(Stepping)
    ->ArgNames({"dims", "order", "all", "threads", "busy", "env", "mixed"})
    ->ArgsProduct({{3}, {4, 2}, {1}, {1, 0}, {0}, {0}, {0}})
    ->ArgsProduct({{2}, {4, 2}, {0, 1}, {1, 0}, {0}, {0}, {0}})
    ->ArgsProduct({{3, 2}, {4}, {1}, {0}, {1}, {0, 1}, {0}})
    ->ArgsProduct({{3, 2}, {4}, {1}, {1, 0}, {0}, {0}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace gridpulse

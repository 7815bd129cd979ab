// A mid-size P-SV and SH run (50 layers, 500 slownesses, 488 band frequencies, 20 distances, one
// double couple) on one thread and on all cores: both run times, the speed-up and the time per
// slowness, layer and frequency, beside the machine's load; the two runs must write identical
// files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engines/stratawave/ParallelLoop.h"
#include "engines/stratawave/ReflectivityMain.h"

namespace {

constexpr int kLayers = 50, kSlownesses = 500, kDistances = 20, kFrequencies = 488;

std::string Field(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%10.4f", value);
  return text;
}

std::string IntField(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(width - text.size(), ' ') + text;
}

// Layers of 0.2 km whose velocities rise with depth, a half-space below; the double couple sits
// 1.1 km deep; receivers at the surface from 2 to 21 km; DT 0.004 s, 1024 samples, 1-120 Hz.
std::string Deck() {
  std::string deck = "MID-SIZE MODEL\n";
  deck += " 0 0 0 0 0   0 0 0 0 2   0 0 0 0 1   0 1 6 0 0   0 0 0 0 0\n";
  deck += IntField(1, 5) + IntField(0, 5) + IntField(0, 5) + IntField(0, 5) + IntField(1, 5) + "\n";
  for (int i = 1; i <= kLayers; ++i) {
    const double vp = 2.0 + 0.06 * i;
    const double thickness = i == kLayers ? 0.0 : 0.2;
    deck += Field(thickness) + Field(vp) + Field(100.0) + Field(vp / 1.73) + Field(50.0) + Field(2.0 + 0.01 * i) + "\n";
  }
  deck += "\n" + Field(0.0) + "\n";
  deck += Field(0.0) + Field(0.0) + Field(1.1) + Field(0.0) + Field(1.0) + "\n";
  deck += Field(30.0) + Field(60.0) + Field(90.0) + "\n";
  deck += Field(2.0) + Field(21.0) + Field(1.0) + Field(30.0) + "\n";
  deck += Field(6.0) + Field(-0.5) + "\n";
  deck += Field(1.5) + Field(2.0) + Field(10.0) + Field(20.0) + IntField(kSlownesses, 10) + "\n";
  deck += Field(1.0) + Field(3.0) + Field(100.0) + Field(120.0) + "\n";
  deck += Field(0.004) + IntField(1024, 10) + IntField(0, 10) + IntField(0, 10) + Field(0.02) + Field(2.0) + "\n";
  return deck;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Timed {
  double seconds = 0;
  std::string psv, sh;
};

Timed RunOn(int threads) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("sv_reflectivity_bench_" + std::to_string(threads));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "DECK.RMR") << Deck();
  std::ofstream(folder / "REFLECT.DAT") << "DECK.RMR\nOUT.PSV\nOUT.SH\n";
  std::ostringstream listing, errors;
  const auto start = std::chrono::steady_clock::now();
  const int status = stratawave::ReflectivityMain(folder.string(), listing, errors, threads);
  Timed timed;
  timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (status != stratawave::kRunCompleted) std::fprintf(stderr, "run failed: %s\n", errors.str().c_str());
  timed.psv = ReadAll(folder / "OUT.PSV");
  timed.sh = ReadAll(folder / "OUT.SH");
  std::filesystem::remove_all(folder);
  return timed;
}

void MidSizeModelOnOneThreadAndAllCores(benchmark::State& state) {
  for (auto _ : state) {
    const Timed one = RunOn(1);
    const int cores = stratawave::AllCores();
    const Timed all = RunOn(cores);
    state.counters["cores"] = cores;
    state.counters["one_thread_s"] = one.seconds;
    state.counters["all_cores_s"] = all.seconds;
    state.counters["speed_up"] = one.seconds / all.seconds;
    state.counters["ns_per_slowness_layer_frequency"] =
        1e9 * one.seconds / (double(kSlownesses) * kLayers * kFrequencies);
    state.counters["identical_files"] = one.psv == all.psv && one.sh == all.sh ? 1 : 0;
    // Other work on the machine takes cores from the parallel run: the speed-up means little
    // when the load is near the number of cores.
    double load = 0;
    if (getloadavg(&load, 1) == 1) state.counters["load_average"] = load;
    state.SetIterationTime(one.seconds + all.seconds);
  }
}
BENCHMARK(MidSizeModelOnOneThreadAndAllCores)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

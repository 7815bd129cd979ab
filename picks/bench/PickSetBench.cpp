// Pick sets at their largest size. PickFileThroughput saves and loads a set of 1,048,576 picks
// (an 88 MB pick file) with SavePickFile and LoadPickFile beside plain buffered writes and
// reads (stdio, 1 MiB buffer, one entry per call) of the same bytes in the same run, and shows
// MB/s of both and their ratio (ours / plain). The operations benchmarks time sorting by trace
// number, RemoveDoublePicks with codes and the deletion of every tenth pick (an outlier time
// each, removed by RemoveOutlierPickTimes) on 2^18 and on 2^20 picks in the same run and show
// the ratio of the two times. Every figure is the median over the rounds, which alternate the
// kinds of pass; the files lie in a temporary project folder that is removed afterwards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "picks/bench/ScratchProject.h"
#include "platform/testing/BenchSupport.h"
#include "shell/state/ShellState.h"

namespace {

using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::OpenStdio;
using platform::testsupport::SecondsSince;
using platform::testsupport::StdioFile;
using Clock = platform::testsupport::BenchClock;

constexpr int kRounds = 7;
constexpr int32_t kLargestSet = 1 << 20;
constexpr std::size_t kStdioBufferBytes = 1 << 20;

using picks::benchsupport::ScratchProject;

// A pseudo-random set: traces 1..n/4 in random order, times 10..20 with every tenth pick an
// outlier of 1e6 when asked, codes 1 and 2 alternating.
picks::TotalLineGraphRecord MakeSet(int32_t n, bool outliers) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.resize(static_cast<std::size_t>(n));
  uint32_t random = 12345;
  for (int32_t i = 0; i < n; ++i) {
    random = random * 1664525U + 1013904223U;
    picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<std::size_t>(i)];
    pick.TraceNumber = static_cast<int32_t>(random % static_cast<uint32_t>(std::max(n / 4, 1))) + 1;
    pick.Time = outliers && i % 10 == 9 ? 1e6 : 10 + (random >> 8) % 1000 * 0.01;
    pick.Distance = pick.TraceNumber * 0.5;
    pick.Code = 1 + i % 2;
  }
  return set;
}

// The header and the entries of `set` written plainly, one call per entry; with `sync` also
// flushed to the disk, as SavePickFile does before it renames the new file over the old one.
bool PlainWrite(const std::string& path, const picks::TotalLineGraphRecord& set, std::vector<char>& buffer,
                bool sync) {
  StdioFile file = OpenStdio(path, "wb", buffer);
  if (!file || std::fwrite(&set.LineGraphHeader, sizeof set.LineGraphHeader, 1, file.get()) != 1) return false;
  for (const picks::LineGraphValueRecord& pick : set.LineGraphValues) {
    if (std::fwrite(&pick, sizeof pick, 1, file.get()) != 1) return false;
  }
  return std::fflush(file.get()) == 0 && (!sync || ::fsync(::fileno(file.get())) == 0);
}

// The same bytes read back plainly into a set of the right size; the number of entries read.
int32_t PlainRead(const std::string& path, picks::TotalLineGraphRecord& set, std::vector<char>& buffer) {
  StdioFile file = OpenStdio(path, "rb", buffer);
  int32_t read = 0;
  if (!file || std::fread(&set.LineGraphHeader, sizeof set.LineGraphHeader, 1, file.get()) != 1) return read;
  set.LineGraphValues.resize(kLargestSet);
  while (read < kLargestSet &&
         std::fread(&set.LineGraphValues[static_cast<std::size_t>(read)], sizeof(picks::LineGraphValueRecord), 1,
                    file.get()) == 1) {
    ++read;
  }
  return read;
}

void PickFileThroughput(benchmark::State& state) {
  ScratchProject project;
  if (project.Folder().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  shell::Globals.ProjectDir = project.Folder();
  const std::string ours = project.Folder() + "/LINEDATA/BENCH.PCK";
  const std::string plain = project.Folder() + "/LINEDATA/PLAIN.PCK";
  picks::TotalLineGraphRecord set = MakeSet(kLargestSet, false);
  const double megabytes =
      static_cast<double>(sizeof(picks::LineGraphHeaderRecord) + sizeof(picks::LineGraphValueRecord) * kLargestSet) /
      1e6;
  std::vector<char> stdioBuffer(kStdioBufferBytes);
  std::vector<double> ourSave, plainWrite, syncedWrite, ourLoad, plainRead;
  bool ok = true;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const auto save = [&] {
        int32_t count = kLargestSet;
        bool failed = true;
        const auto start = Clock::now();
        picks::SavePickFile(count, set, failed, "BENCH");
        ourSave.push_back(megabytes / SecondsSince(start));
        ok = ok && !failed;
      };
      const auto write = [&] {
        for (bool sync : {false, true}) {
          const auto start = Clock::now();
          ok = PlainWrite(plain, set, stdioBuffer, sync) && ok;
          (sync ? syncedWrite : plainWrite).push_back(megabytes / SecondsSince(start));
        }
      };
      const auto load = [&] {
        picks::TotalLineGraphRecord loaded;
        int32_t count = 0;
        bool failed = true;
        std::string name = ours;
        const auto start = Clock::now();
        picks::LoadPickFile(count, loaded, failed, name, {.Format = 0});
        ourLoad.push_back(megabytes / SecondsSince(start));
        ok = ok && !failed && count == kLargestSet;
      };
      const auto read = [&] {
        picks::TotalLineGraphRecord loaded;
        const auto start = Clock::now();
        ok = PlainRead(plain, loaded, stdioBuffer) == kLargestSet && ok;
        plainRead.push_back(megabytes / SecondsSince(start));
      };
      // Writes first (the reads find the files in the page cache), the order alternating.
      if (round % 2 == 0) {
        save();
        write();
        load();
        read();
      } else {
        write();
        save();
        read();
        load();
      }
    }
  }
  if (!ok) {
    state.SkipWithError("a pick file could not be written or read back");
    return;
  }
  state.counters["SavePickFile_MBps"] = Median(ourSave);
  state.counters["plain_write_MBps"] = Median(plainWrite);
  state.counters["save_ratio"] = MedianRatio(ourSave, plainWrite);
  state.counters["plain_synced_write_MBps"] = Median(syncedWrite);
  state.counters["save_ratio_to_synced"] = MedianRatio(ourSave, syncedWrite);
  state.counters["LoadPickFile_MBps"] = Median(ourLoad);
  state.counters["plain_read_MBps"] = Median(plainRead);
  state.counters["load_ratio"] = MedianRatio(ourLoad, plainRead);
}

BENCHMARK(PickFileThroughput)->Iterations(1)->Unit(benchmark::kSecond);

// Seconds of `operation` on a fresh set of 2^18 and of 2^20 picks, medians over the rounds
// (taken in turns), with their ratio.
void TimeAtTwoSizes(benchmark::State& state, bool outliers,
                    const std::function<void(int32_t& count, picks::TotalLineGraphRecord& set)>& operation) {
  const picks::TotalLineGraphRecord small = MakeSet(1 << 18, outliers);
  const picks::TotalLineGraphRecord large = MakeSet(kLargestSet, outliers);
  std::vector<double> smallSeconds, largeSeconds;
  const auto timed = [&](const picks::TotalLineGraphRecord& source, std::vector<double>& seconds) {
    picks::TotalLineGraphRecord set = source;
    auto count = static_cast<int32_t>(set.LineGraphValues.size());
    const auto start = Clock::now();
    operation(count, set);
    seconds.push_back(SecondsSince(start));
    benchmark::DoNotOptimize(count);
  };
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      timed(round % 2 == 0 ? small : large, round % 2 == 0 ? smallSeconds : largeSeconds);
      timed(round % 2 == 0 ? large : small, round % 2 == 0 ? largeSeconds : smallSeconds);
    }
  }
  state.counters["ms_2^18"] = Median(smallSeconds) * 1e3;
  state.counters["ms_2^20"] = Median(largeSeconds) * 1e3;
  state.counters["ratio_2^20_to_2^18"] = Median(largeSeconds) / Median(smallSeconds);
}

void SortByTraceNumber(benchmark::State& state) {
  TimeAtTwoSizes(state, false, [](int32_t& count, picks::TotalLineGraphRecord& set) {
    picks::SortPicksByTraceNumber(1, count, set);
  });
}

void RemoveDoublePicksWithCodes(benchmark::State& state) {
  shell::GlobalSettings.PickUseCode = true;
  TimeAtTwoSizes(state, false, [](int32_t& count, picks::TotalLineGraphRecord& set) {
    picks::RemoveDoublePicks(count, set, true, 0.05F, true, 1);
  });
  shell::GlobalSettings.PickUseCode = false;
}

void DeleteEveryTenthPick(benchmark::State& state) {
  TimeAtTwoSizes(state, true, [](int32_t& count, picks::TotalLineGraphRecord& set) {
    picks::RemoveOutlierPickTimes(1, count, set);
  });
}

BENCHMARK(SortByTraceNumber)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoveDoublePicksWithCodes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteEveryTenthPick)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#pragma once
// The measuring loop of the record-format export benchmarks: each iteration reads the profile and
// writes as many bytes as the export writes, made durable as the export makes its output, then
// runs the export. The counters give both rates in MB of profile per second and their ratio
// (export / plain).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "headers/IoState.h"
#include "io/export/RecordFormatExport.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/testing/BenchSupport.h"

namespace io::bench {

// Exports `profile` (`profileBytes` long) with `code` into ExportRun.OutputFileName, which must
// then hold `outputBytes`.
inline void RunRecordExportBench(benchmark::State& state, const std::string& profile, int64_t profileBytes, int32_t code,
                                 int64_t outputBytes) {
  using platform::testsupport::BenchClock;
  using platform::testsupport::SecondsSince;
  const std::string output = ExportRun.OutputFileName;
  const std::string plain = output + ".plain";
  double exportSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    auto start = BenchClock::now();
    PlainReadAndWrite(profile, profileBytes, plain, outputBytes);
    plainSeconds += SecondsSince(start);
    std::filesystem::remove(plain);

    start = BenchClock::now();
    const bool written = ExportRecordFormat(profile, code);
    const double seconds = SecondsSince(start);
    exportSeconds += seconds;
    state.SetIterationTime(seconds);
    if (!written || static_cast<int64_t>(std::filesystem::file_size(output)) != outputBytes) {
      state.SkipWithError("the export did not complete");
      break;
    }
    std::filesystem::remove(output);
  }
  const double megabytes = static_cast<double>(state.iterations()) * static_cast<double>(profileBytes) / 1e6;
  state.counters["export_MB/s"] = megabytes / exportSeconds;
  state.counters["plain_MB/s"] = megabytes / plainSeconds;
  state.counters["ratio"] = plainSeconds / exportSeconds;
}

}  // namespace io::bench

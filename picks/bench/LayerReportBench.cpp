// Layer report. LayerReport writes the report of a layer show of 100,000 positions and 20
// layers (the depths of every layer, a line per position, as the dialog's report options stand
// at first) into a file, and reads the same .LAY file plainly record by record, in turns in the
// same run; it shows the median seconds of both and their ratio (report to plain read). Both are
// timed in processor seconds of the thread, so that other work on the machine does not weigh
// on one more than the other. The report's bytes are checked against a fixed hash, so that work
// on the report's speed cannot change what it writes. The project lies in a temporary folder
// that is removed afterwards.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/PickState.h"
#include "picks/LayerReport.h"
#include "picks/bench/ScratchProject.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/ProfileState.h"

namespace {

using platform::testsupport::Median;

// Processor seconds this thread has used.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr int kRounds = 3;
constexpr int32_t kRecords = 100000;
constexpr int32_t kLayers = 20;
// FNV-1a hash of the bytes of the report of this layer show.
constexpr uint64_t kReportHash = 0x83a5b54502371527ULL;

uint64_t FileHash(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  uint64_t hash = 14695981039346656037ULL;
  for (auto it = std::istreambuf_iterator<char>(file); it != std::istreambuf_iterator<char>(); ++it) {
    hash ^= static_cast<unsigned char>(*it);
    hash *= 1099511628211ULL;
  }
  return hash;
}

void WriteShow(const std::string& fileName) {
  picks::LayerShowHeader header{};
  header.LayerCount = 100;
  header.RecordFormat = 1;
  header.Increment = 0.05F;
  picks::LayerShowWriter writer;
  writer.Begin(fileName, header);
  uint32_t random = 12345;
  for (int32_t i = 1; i <= kRecords; ++i) {
    picks::LayerShowRecord record{};
    record.Position = static_cast<float>(i - 1) * 0.05F;
    for (int32_t k = 1; k <= kLayers; ++k) {
      random = random * 1664525U + 1013904223U;
      picks::LayerEntry& entry = record.Layers[k];
      entry.Time = 10.0F * static_cast<float>(k) + static_cast<float>(random % 100) * 0.01F;
      entry.Velocity = 0.1F;
      entry.Depth = entry.Time * 0.05F;
      entry.Amplitude = static_cast<float>(random % 1000) - 500.0F;
    }
    writer.Append(record);
  }
  writer.Commit();
}

int64_t PlainRead(const std::string& fileName) {
  picks::LayerShowReader reader;
  reader.Open(fileName);
  picks::LayerShowRecord record;
  int64_t read = 0;
  while (reader.ReadNextRecord(record)) ++read;
  return read;
}

void LayerReport(benchmark::State& state) {
  picks::benchsupport::ScratchProject project;
  const std::string show = project.Folder() + "/LINEDATA/BENCH.LAY";
  const std::string output = project.Folder() + "/BENCH.REP";
  WriteShow(show);
  shell::FileHeader.DistanceDimension = "METER";
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.VelocityDimension = "m/ns";
  picks::LayerReportRequest request;
  request.LayerShowFileName = show;
  request.Options.Layers = "1-" + std::to_string(kLayers);
  std::vector<double> reportSeconds, readSeconds;
  const auto report = [&] {
    picks::LayerShowGlobals& shows = picks::LayerShows;
    shows.LayerShowStart = 0;
    shows.LayerShowEnd = kRecords * 0.05F;
    shows.LayerShowIncrement = 0.05F;
    shows.LayerShowAverage = 0.05F;
    bool failed = false;
    const double start = ThreadSeconds();
    picks::WriteLayerReport(request, output, {}, failed);
    reportSeconds.push_back(ThreadSeconds() - start);
    if (failed || !std::filesystem::exists(output)) state.SkipWithError("the report was not written");
  };
  const auto read = [&] {
    const double start = ThreadSeconds();
    if (PlainRead(show) != kRecords) state.SkipWithError("the layer show was not read");
    readSeconds.push_back(ThreadSeconds() - start);
  };
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      if (round % 2 == 0) {
        read();
        report();
      } else {
        report();
        read();
      }
    }
  }
  const uint64_t hash = FileHash(output);
  if (hash != kReportHash) {
    std::printf("report hash %016llx\n", static_cast<unsigned long long>(hash));
    state.SkipWithError("the report's bytes differ from the expected ones");
  }
  state.counters["s_report"] = Median(reportSeconds);
  state.counters["s_plain_read"] = Median(readSeconds);
  state.counters["ratio_report_to_read"] = Median(reportSeconds) / Median(readSeconds);
}

BENCHMARK(LayerReport)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// 3D-files from 2D lines and the statistics of a project's lines, each beside a plain pass over
// the same files in the same run: the interpolated block of 50 lines of 1,000 traces of 512
// samples on 500 x 500 x 512 points with half-windows of 5 x 5 cells (on every core, and its
// output compared with the one-thread result), against one plain read of the lines plus the
// writing of a file of the result's size; the statistics of 100 profiles against one plain read.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/ReadAheadFile.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/LineBlockGeneration.h"
#include "threed/ProjectStatistics.h"
#include "threed/ThreeDState.h"

namespace {

constexpr int32_t kBlockLines = 50;
constexpr int32_t kBlockTraces = 1000;
constexpr uint16_t kBlockSamples = 512;
constexpr int32_t kStatisticsProfiles = 100;
constexpr int32_t kStatisticsTraces = 500;

// Both benchmarks share this folder; their line files are kept apart by the prefixes LINE and
// STAT.
std::filesystem::path BlockBenchProject() { return std::filesystem::temp_directory_path() / "sv_threed_block_bench"; }

// `count` lines ROHDATA/<prefix><l>.DAT along x at y = 10 (l - 1), traces 0.5 apart, written once.
std::vector<std::string> BlockBenchLines(const std::string& prefix, int32_t count, int32_t traces) {
  const auto project = BlockBenchProject();
  std::filesystem::create_directories(project / "ROHDATA");
  shell::Globals.ProjectDir = project.string();
  std::vector<std::string> files;
  for (int32_t l = 1; l <= count; ++l) {
    const std::string path = (project / "ROHDATA" / (prefix + std::to_string(l) + ".DAT")).string();
    files.push_back(path);
    // A file counts as present by its name alone. After a change of the trace count, the sample
    // count or the wave, the folder has to be emptied before the new data are written.
    if (platform::FileExists(path)) continue;
    // The header is global and carries over from file to file, so each line starts from the
    // defaults and then gets its own y.
    shell::SetFileHeaderDefaults();
    const double y = 10.0 * (l - 1);
    shell::FileHeader.YStart = shell::FileHeader.YEnd = y;
    shell::testprofile::WriteSyntheticProfile(path, {traces, kBlockSamples, 3, 0.5F, 0.5F, 0},
                                              [y](int32_t t, shell::TTraceRecord&, shell::SampleArray& trace) {
                                                for (int32_t s = 1; s <= kBlockSamples; ++s) {
                                                  // The phase grows by 0.05 per sample and 0.01 per
                                                  // trace and is shifted by y, so neighbouring lines
                                                  // hold different data. Samples count from 1.
                                                  trace[s] = float(1000 * std::sin(0.05 * s + 0.01 * t + y));
                                                }
                                              });
  }
  return files;
}

// Every trace of every file read once.
void ReadAllTraces(const std::vector<std::string>& files) {
  for (const std::string& data : files) {
    // The header has to be read before the data, because the trace count used for the read range
    // and the loop comes from it.
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(data);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    const int32_t traces = shell::FileHeader.NumberOfTraces;
    platform::ReadAheadFile input;
    // The product is formed in 64 bits, so a large file cannot overflow the byte count.
    input.Open(data, 0, int64_t{traces} * shell::TraceRecordLength());
    // The pass ends at the first trace that cannot be read, even if the header promises more.
    for (int32_t t = 1; t <= traces && shell::ReadTrace(input, shell::Traces.TraceBuffer, kBlockSamples); ++t) {
      // Handing a sample to the benchmark library keeps the compiler from dropping reads whose
      // result is otherwise unused.
      benchmark::DoNotOptimize(shell::Traces.TraceBuffer[1]);
    }
  }
}

// A file of `traces` traces of `samples` samples written in the current record format.
void WriteTraces(const std::string& path, int32_t traces, uint16_t samples) {
  // The sample count goes into the global header first, since the record length is then asked for
  // without any argument.
  shell::FileHeader.NumberOfSamples = samples;
  platform::RecordFile file;
  file.Open(path, platform::OpenMode::Create, shell::TraceRecordLength());
  bool failed = false;
  for (int32_t t = 1; t <= traces && !failed; ++t) {
    // Each record repeats whatever the shared trace buffer holds at that moment; only the amount
    // written matters for the reference.
    shell::WriteTrace(file, shell::Traces.TraceBuffer, shell::Traces.TraceHeader, samples, "", 0, failed);
  }
  file.Close();
}

void SetBlockRaster() {
  threed::TimeSliceParameterSet& p = threed::TimeSliceParameters;
  p.RasterXStart = p.RasterYStart = 0;
  // From 0 to 499 in steps of 1 gives 500 points per direction, so 250,000 traces, the number the
  // plain reference writes.
  p.RasterXEnd = p.RasterYEnd = 499;
  p.XRasterIncrement = p.YRasterIncrement = 1;
  p.XInterpolation = p.YInterpolation = 10;  // half-windows of 5 cells
  // The last of 512 samples lies at 511 x 0.5 = 255.5.
  p.TimeEnd = 255.5F;                          // 512 samples of 0.5
  p.Sorting = threed::FileHeaderCoordinates;
  p.InputScaling = 1;
}

// The one-thread block is made once outside the timing. Each iteration then times one block and
// one plain pass, and the last block is compared with the one-thread block after the loop.
void BM_InterpolatedBlockBesideAPlainReadAndWrite(benchmark::State& state) {
  const std::vector<std::string> files = BlockBenchLines("LINE", kBlockLines, kBlockTraces);
  const threed::GenerateLineList lines{(BlockBenchProject() / "ROHDATA").string(), [&] {
                                         std::vector<std::string> names;
                                         // The folder is passed separately, so the list needs bare
                                         // names. Without a slash, rfind gives npos, npos + 1
                                         // wraps to 0 and the whole string is kept.
                                         for (const std::string& f : files) names.push_back(f.substr(f.rfind('/') + 1));
                                         return names;
                                       }()};
  SetBlockRaster();
  const std::string output = (BlockBenchProject() / "ROHDATA" / "BLOCK.DAT").string();
  const std::string serial = (BlockBenchProject() / "ROHDATA" / "SERIAL.DAT").string();
  const std::string plain = (BlockBenchProject() / "ROHDATA" / "PLAIN.DAT").string();
  // The one-thread result: every part of the run on this thread, as inside a part of another run.
  platform::RunParallelParts(1, [&](int) { threed::GenerateInterpolated3DFile(lines, {}, serial); });
  std::vector<double> blocks;
  std::vector<double> references;
  for (auto _ : state) {
    platform::testsupport::InAlternateOrder(
        1,
        [&] {
          const auto start = platform::testsupport::BenchClock::now();
          // A true result means failure. The time is stored all the same, which keeps both vectors
          // equally long for the ratio.
          if (threed::GenerateInterpolated3DFile(lines, {}, output)) state.SkipWithError("the block failed");
          blocks.push_back(platform::testsupport::SecondsSince(start));
        },
        [&] {
          const auto start = platform::testsupport::BenchClock::now();
          ReadAllTraces(files);
          WriteTraces(plain, 500 * 500, kBlockSamples);
          references.push_back(platform::testsupport::SecondsSince(start));
        });
  }
  std::string a, b;
  platform::ReadWholeFile(output, a);
  platform::ReadWholeFile(serial, b);
  // The files are compared byte for byte, so trace headers have to agree as well as samples,
  // whatever the number of threads.
  if (a != b) state.SkipWithError("the block differs from the one-thread block");
  state.counters["block_ms"] = 1000 * platform::testsupport::Median(blocks);
  state.counters["read_write_ms"] = 1000 * platform::testsupport::Median(references);
  state.counters["block_per_read_write"] = platform::testsupport::MedianRatio(blocks, references);
}
// Wall time is needed because the default CPU time covers the calling thread and would miss work
// done on other cores. The iteration count is fixed, so each median rests on three values.
BENCHMARK(BM_InterpolatedBlockBesideAPlainReadAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_StatisticsOfAHundredProfilesBesideAPlainRead(benchmark::State& state) {
  const std::vector<std::string> files = BlockBenchLines("STAT", kStatisticsProfiles, kStatisticsTraces);
  threed::ProjectStatisticsValues values;
  std::vector<double> statistics;
  std::vector<double> reads;
  for (auto _ : state) {
    platform::testsupport::InAlternateOrder(
        1,
        [&] {
          const auto start = platform::testsupport::BenchClock::now();
          // The computed values are not looked at here; the call is made for its duration, and the
          // same object serves all iterations.
          threed::CalcProjectStatistics(files, std::nullopt, values, {});
          statistics.push_back(platform::testsupport::SecondsSince(start));
        },
        [&] {
          const auto start = platform::testsupport::BenchClock::now();
          ReadAllTraces(files);
          reads.push_back(platform::testsupport::SecondsSince(start));
        });
  }
  state.counters["statistics_ms"] = 1000 * platform::testsupport::Median(statistics);
  state.counters["read_ms"] = 1000 * platform::testsupport::Median(reads);
  state.counters["statistics_per_read"] = platform::testsupport::MedianRatio(statistics, reads);
}
// Wall time again, so that the time spent waiting for the disk counts in both passes.
BENCHMARK(BM_StatisticsOfAHundredProfilesBesideAPlainRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

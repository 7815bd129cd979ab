// The split of a crosshole test's combined profile (20 receiver channels x 50,000 shot depths,
// 1,000,000 traces of 64 float samples) into its 20 depth files, beside a plain copy of that
// profile by shell::CopyDataFile (goal: at most 1.5 times). Both figures come from the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/CrossholeDepthFiles.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::SecondsSince;

constexpr int32_t kChannels = 20;
constexpr int32_t kShots = 50000;
constexpr int32_t kSamples = 64;

const std::filesystem::path& BenchFolder() {
  static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sv_crosshole_split_bench";
  return folder;
}

// The combined profile, written once: shot i's traces carry EnsembleNumber i.
const std::string& CombinedProfile() {
  static const std::string path = [] {
    std::filesystem::create_directories(BenchFolder());
    const std::string file = (BenchFolder() / "COMBINED.DAT").string();
    shell::SetFileHeaderDefaults();
    shell::testprofile::WriteSyntheticProfile(
        file, {.traces = kChannels * kShots, .samples = kSamples},
        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
          header.EnsembleNumber = (t - 1) / kChannels + 1;
          for (int32_t i = 1; i <= kSamples; ++i) samples[static_cast<size_t>(i)] = static_cast<float>((t + i) % 97);
        });
    return file;
  }();
  return path;
}

// The header globals of the combined profile, as the split and the copy take them.
void ReadCombinedHeader() {
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(CombinedProfile());
  shell::ReadFileHeader(1, 0, 0);
}

void BM_CrossholeSplitBesideCopyDataFile(benchmark::State& state) {
  const std::string& combined = CombinedProfile();
  analysis::CrossholeDepthFileRequest request;
  request.CombinedProfile = combined;
  request.Folder = BenchFolder().string();
  request.BaseName = "BENCH";
  request.HoleOffset = 5;
  for (int32_t i = 1; i <= kShots; ++i) request.Depths.push_back(0.5F * static_cast<float>(i));
  const std::string copy = (BenchFolder() / "COPY.DAT").string();
  std::vector<double> split, copied;
  for (auto _ : state) {
    ReadCombinedHeader();
    auto start = BenchClock::now();
    shell::CopyDataFile(combined, copy, true, 1.0, 1.0F);
    copied.push_back(SecondsSince(start));
    if (shell::Traces.WriteError) state.SkipWithError("copy failed");

    ReadCombinedHeader();
    start = BenchClock::now();
    const analysis::CrossholeDepthFileSet set = analysis::WriteCrossholeDepthFiles(request);
    split.push_back(SecondsSince(start));
    if (!set.Written || set.Channels() != kChannels) state.SkipWithError("split failed");
  }
  state.counters["split_ms"] = 1000 * Median(split);
  state.counters["copy_ms"] = 1000 * Median(copied);
  state.counters["split_per_copy"] = MedianRatio(split, copied);
}
BENCHMARK(BM_CrossholeSplitBesideCopyDataFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

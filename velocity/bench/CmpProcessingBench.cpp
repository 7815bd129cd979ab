// CMP processing of lines of 48 channels shot as a moving split spread (one shot per receiver
// increment, so that a CMP gathers up to 24 traces):
// - the numbering of a line of 40000 traces against one of 10000 in the same round: a ratio
//   near 4 means the numbering grows with the traces (as sorting does), 16 that it grows with
//   their square;
// - the extraction of every CMP ensemble of a 1 GB line (240000 traces of 1000 float samples)
//   into DUMMYDAT.DAT against CopyDataFile of the same line in the same round: the ratio
//   (extraction / copy) shows what gathering the traces in ensemble order costs over one pass in
//   file order. The copy waits for its file on the disk, the extraction's scratch profile not.
// The files lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/EnsembleExtraction.h"
#include "velocity/StandardGeometry.h"
#include "velocity/VelocityState.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kChannels = 48;
constexpr int32_t kLineTraces = 240000;
constexpr uint16_t kLineSamples = 1000;

// The geometry of a split spread of 48 channels on the CMP geometry arrays of `traces` traces.
void SetSplitSpread(int32_t traces) {
  shell::FileHeader.NumberOfTraces = traces;
  bool error = false;
  velocity::AllocCMPGeometry(error);
  velocity::StandardGeometry spread = {.ChannelCount = kChannels, .FirstTrace = 1, .LastTrace = traces,
                                       .ShotStart = 0, .ShotIncrement = 1, .ReceiverIncrement = 1,
                                       .FirstReceiver = -24, .LeftReceiver = -1, .RightReceiver = 1,
                                       .LastReceiver = 24};
  velocity::ApplyStandardGeometry(spread, false, {}, false, error);
}

double NumberingSeconds(int32_t traces) {
  SetSplitSpread(traces);
  const auto start = BenchClock::now();
  bool error = false;
  velocity::CreateCMPSortingNumbers(error, false);
  return SecondsSince(start);
}

void BM_NumberingGrowth(benchmark::State& state) {
  std::vector<double> small, large;
  for (auto _ : state) {
    small.push_back(NumberingSeconds(10000));
    large.push_back(NumberingSeconds(40000));
    state.SetIterationTime(small.back() + large.back());
  }
  state.counters["10000_traces_ms"] = 1000 * platform::testsupport::Median(small);
  state.counters["40000_traces_ms"] = 1000 * platform::testsupport::Median(large);
  state.counters["ratio"] = platform::testsupport::MedianRatio(large, small);
}

// The 1 GB line with its numbers, written once and removed at exit.
class BenchLine {
 public:
  BenchLine() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_cmp_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    data_ = folder_ + "/LINE.DAT";
    shell::SetFileHeaderDefaults();
    shell::testprofile::WriteSyntheticProfile(
        data_, {.traces = kLineTraces, .samples = kLineSamples},
        [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
          for (int32_t i = 1; i <= kLineSamples; ++i) {
            samples[i] = shell::testprofile::WanderingWavelet(t, i, kLineSamples);
          }
        });
    SetSplitSpread(kLineTraces);
    bool error = false;
    velocity::CreateCMPSortingNumbers(error, false);
    velocity::CMPGeometryArrays.CMPIndexTraceCount = kLineTraces;
    lastCmp_ = velocity::CMPGeometryArrays.LastCmp;
    shell::Globals.ProjectDir = folder_;
  }
  ~BenchLine() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  const std::string& Data() const { return data_; }
  std::string Copy() const { return folder_ + "/COPY.DAT"; }
  int32_t LastCmp() const { return lastCmp_; }
  double Gigabytes() const { return static_cast<double>(kLineTraces) * (158 + 4 * kLineSamples) / 1e9; }

 private:
  std::string folder_;
  std::string data_;
  int32_t lastCmp_ = 0;
};

const BenchLine& Line() {
  static const BenchLine line;
  return line;
}

void BM_ExtractAllCmpEnsembles(benchmark::State& state) {
  const BenchLine& line = Line();
  std::vector<double> extraction, copy;
  for (auto _ : state) {
    shell::ReadDataFileHeader(line.Data());
    auto start = BenchClock::now();
    shell::CopyDataFile(line.Data(), line.Copy(), false, 1, 1);
    copy.push_back(SecondsSince(start));

    shell::ReadDataFileHeader(line.Data());
    start = BenchClock::now();
    bool error = false;
    velocity::ExtractEnsemblesToDummyFile(line.Data(), {.First = 1, .Last = line.LastCmp()}, error);
    extraction.push_back(SecondsSince(start));
    if (error || shell::FileHeader.NumberOfTraces != kLineTraces) state.SkipWithError("the extraction failed");
    state.SetIterationTime(extraction.back());
  }
  state.counters["extraction_s"] = platform::testsupport::Median(extraction);
  state.counters["copy_s"] = platform::testsupport::Median(copy);
  state.counters["ratio"] = platform::testsupport::MedianRatio(extraction, copy);
  state.counters["GB"] = line.Gigabytes();
}

BENCHMARK(BM_NumberingGrowth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExtractAllCmpEnsembles)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

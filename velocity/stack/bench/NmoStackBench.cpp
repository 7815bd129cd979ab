// The NMO stack of a line of 48 channels shot as a moving split spread (one shot per receiver
// increment, so that a CMP gathers up to 24 traces), 240000 traces of 1000 float samples (1 GB),
// with the velocities of a 1D model:
// - the stack of every CMP ensemble against CopyDataFile of the same line in the same round: the
//   ratio (stack / copy) shows what gathering the traces in ensemble order and moving them out
//   costs over one pass in file order;
// - the stack of ensembles 1..10000 against 1..2500 of the same line in the same round: a ratio
//   near 4 means the run grows with the ensembles;
// - the stack with residual statics correction (a search over 10 samples) against the plain
//   stack of every CMP ensemble in the same round: two passes over every ensemble and the
//   correlation of the searched lags alone should keep it within 3 times the plain stack;
// - the ensemble files of CMPs 1..10000 against 1..2500 in the same round: gathered through the
//   ensemble index, a ratio near 4 (at most 4.5) means the run grows with the files.
// The files lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/testing/SyntheticProfile.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/StandardGeometry.h"
#include "velocity/EnsembleFiles.h"
#include "velocity/VelocityState.h"
#include "velocity/stack/NmoStack.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kChannels = 48;
constexpr int32_t kLineTraces = 240000;
constexpr uint16_t kLineSamples = 1000;

// The 1 GB line with its geometry in the trace headers and its numbers, written once and
// removed at exit.
class BenchLine {
 public:
  BenchLine() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_nmo_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    std::filesystem::create_directory(folder_ + "/PROCDATA");
    std::filesystem::create_directory(folder_ + "/ROHDATA");
    shell::Globals.ProjectDir = folder_;
    data_ = folder_ + "/LINE.DAT";
    shell::SetFileHeaderDefaults();
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.NumberOfTraces = kLineTraces;
    bool error = false;
    velocity::AllocCMPGeometry(error);
    velocity::StandardGeometry spread = {.ChannelCount = kChannels, .FirstTrace = 1, .LastTrace = kLineTraces,
                                               .ShotStart = 0, .ShotIncrement = 1, .ReceiverIncrement = 1,
                                               .FirstReceiver = -24, .LeftReceiver = -1, .RightReceiver = 1,
                                               .LastReceiver = 24};
    velocity::ApplyStandardGeometry(spread, false, {}, false, error);
    const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
    shell::testprofile::WriteSyntheticProfile(
        data_, {.traces = kLineTraces, .samples = kLineSamples, .timeIncrement = 0.5F},
        [&](int32_t t, shell::TTraceRecord& h, shell::SampleArray& samples) {
          const auto i = static_cast<size_t>(t);
          h.ShotX = g.GeometryShotX[i];
          h.RecX = g.GeometryReceiverX[i];
          h.CMPX = g.GeometryCmpX[i];
          for (int32_t k = 1; k <= kLineSamples; ++k) {
            samples[static_cast<size_t>(k)] = shell::testprofile::WanderingWavelet(t, k, kLineSamples);
          }
        });
    velocity::CreateCMPSortingNumbers(error, false);
    velocity::CMPGeometryArrays.CMPIndexTraceCount = kLineTraces;
    std::FILE* model = std::fopen((folder_ + "/ROHDATA/V.VEL").c_str(), "w");
    if (model != nullptr) {
      std::fputs("m\r\nMETER\r\n0 0\r\n0 0.1\r\n10 0.1\r\n10 0.12\r\n100 0.12\r\n", model);
      std::fclose(model);
    }
    velocity::TwoDModelNames = {"V.VEL"};
    lastCmp_ = g.LastCmp;
    lastOffset_ = g.LastOffset;
  }
  ~BenchLine() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  const std::string& Data() const { return data_; }
  std::string Copy() const { return folder_ + "/COPY.DAT"; }
  int32_t LastCmp() const { return lastCmp_; }
  double Gigabytes() const { return static_cast<double>(kLineTraces) * (158 + 4 * kLineSamples) / 1e9; }

  // The NMO stack of CMP ensembles 1..last; its seconds, negative when it failed.
  double StackSeconds(int32_t last, velocity::NMOStackMode mode = velocity::NMOStackMode::NmoStack,
                      float residualTimeRange = 0) const {
    shell::ReadDataFileHeader(data_);
    shell::FileHeader.DataFileNames[1] = data_;
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    prompter.QueueText("STACK");
    prompter.QueueYesNoCancel(platform::YesNoCancel::Yes);
    const velocity::NMOStackRequest request{.Mode = mode, .FirstEnsemble = 1, .LastEnsemble = last,
                                            .EnsembleIncrement = 1, .Kind = velocity::EnsembleKind::Cmp,
                                            .MinimumStackOffset = 1, .MaximumStackOffset = lastOffset_,
                                            .ResidualTimeRange = residualTimeRange};
    const auto start = BenchClock::now();
    bool error = true;
    velocity::RunNMOStack(request, error);
    return error ? -1 : SecondsSince(start);
  }

  // The ensemble files of CMPs 1..last; their seconds, negative when they were not written. The
  // files are removed afterwards.
  double EnsembleFileSeconds(int32_t last) const {
    shell::ReadDataFileHeader(data_);
    shell::FileHeader.DataFileNames[1] = data_;
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    prompter.QueueText(shell::FormatGeneral(2 * shell::FileHeader.TraceIncrement, 7));
    const auto start = BenchClock::now();
    bool cancelled = true;
    velocity::WriteEnsembleFilesForVelocityAnalysis(
        {.Kind = velocity::EnsembleKind::Cmp, .First = 1, .Last = last, .Increment = 1}, cancelled);
    const double seconds = SecondsSince(start);
    const bool written = !cancelled && velocity::CmpWalk.EnsembleFileCount == std::min(last, 5000);
    for (const std::string& name : platform::FindEntries(folder_ + "/ROHDATA", "CMP_*.*")) {
      std::filesystem::remove(folder_ + "/ROHDATA/" + name);
    }
    return written ? seconds : -1;
  }

 private:
  std::string folder_;
  std::string data_;
  int32_t lastCmp_ = 0;
  int32_t lastOffset_ = 0;
};

const BenchLine& Line() {
  static const BenchLine line;
  return line;
}

void BM_StackAllCmpEnsembles(benchmark::State& state) {
  const BenchLine& line = Line();
  std::vector<double> stack, copy;
  for (auto _ : state) {
    shell::ReadDataFileHeader(line.Data());
    const auto start = BenchClock::now();
    shell::CopyDataFile(line.Data(), line.Copy(), false, 1, 1);
    copy.push_back(SecondsSince(start));
    std::filesystem::remove(line.Copy());
    stack.push_back(line.StackSeconds(line.LastCmp()));
    if (stack.back() < 0) state.SkipWithError("the stack failed");
    state.SetIterationTime(stack.back());
  }
  state.counters["stack_s"] = platform::testsupport::Median(stack);
  state.counters["copy_s"] = platform::testsupport::Median(copy);
  state.counters["ratio"] = platform::testsupport::MedianRatio(stack, copy);
  state.counters["GB"] = line.Gigabytes();
  state.counters["ensembles"] = line.LastCmp();
}

void BM_StackGrowthWithEnsembles(benchmark::State& state) {
  const BenchLine& line = Line();
  std::vector<double> small, large;
  for (auto _ : state) {
    small.push_back(line.StackSeconds(2500));
    large.push_back(line.StackSeconds(10000));
    if (small.back() < 0 || large.back() < 0) state.SkipWithError("the stack failed");
    state.SetIterationTime(small.back() + large.back());
  }
  state.counters["2500_ensembles_s"] = platform::testsupport::Median(small);
  state.counters["10000_ensembles_s"] = platform::testsupport::Median(large);
  state.counters["ratio"] = platform::testsupport::MedianRatio(large, small);
}

void BM_ResidualStaticsStackAgainstPlainStack(benchmark::State& state) {
  const BenchLine& line = Line();
  std::vector<double> plain, residual;
  for (auto _ : state) {
    plain.push_back(line.StackSeconds(line.LastCmp()));
    // 10 samples of 0.5 ns.
    residual.push_back(line.StackSeconds(line.LastCmp(), velocity::NMOStackMode::ResidualNmoStack, 5));
    if (plain.back() < 0 || residual.back() < 0) state.SkipWithError("the stack failed");
    state.SetIterationTime(residual.back());
  }
  state.counters["residual_s"] = platform::testsupport::Median(residual);
  state.counters["plain_s"] = platform::testsupport::Median(plain);
  state.counters["ratio"] = platform::testsupport::MedianRatio(residual, plain);
  state.counters["GB"] = line.Gigabytes();
}

void BM_EnsembleFilesGrowthWithEnsembles(benchmark::State& state) {
  const BenchLine& line = Line();
  std::vector<double> small, large;
  for (auto _ : state) {
    small.push_back(line.EnsembleFileSeconds(2500));
    large.push_back(line.EnsembleFileSeconds(10000));
    if (small.back() < 0 || large.back() < 0) state.SkipWithError("the ensemble files were not written");
    state.SetIterationTime(small.back() + large.back());
  }
  state.counters["2500_files_s"] = platform::testsupport::Median(small);
  state.counters["10000_files_s"] = platform::testsupport::Median(large);
  state.counters["ratio"] = platform::testsupport::MedianRatio(large, small);
}

BENCHMARK(BM_StackAllCmpEnsembles)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_StackGrowthWithEnsembles)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_ResidualStaticsStackAgainstPlainStack)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_EnsembleFilesGrowthWithEnsembles)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

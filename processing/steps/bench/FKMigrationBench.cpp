// The f-k migrations beside the f-k round trip of the same data in the same round, with the ratio
// step / round trip: "fk migration (Stolt)" of a profile of 2,048 traces of 2,048 float samples
// beside TransformFileToFK + FKTransformInverse of that window (goal at most 1.8), and
// "3D-fk migration" of 128 lines of 128 traces of 512 samples beside TransformFileTo3DFK +
// FKTransform3DInverse (goal at most 1.5). Each also runs once on one thread; "identical" is 1
// when that output equals the threaded one byte for byte. The files lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "signal/FKTransforms.h"
#include "signal/Fk3D.h"

// Named apart from the other step benchmarks, with which it may share a unity file.
namespace processing::fkbench {
namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

// Shape of a benchmark file: lines of traces of samples, 0.05 m and 1 ns apart.
struct BenchShape {
  int32_t lines = 1;
  int32_t traces = 1;  // per line
  uint16_t samples = 1;
};

// A project folder; removed at exit.
class FKBenchProject {
 public:
  // `name` in the folder: the lines one after the other (ensemble number = line), diffraction
  // hyperbolae over random-looking noise.
  std::string Write(const std::string& name, const BenchShape& shape) const {
    const std::string data = folder_.Path() + "/" + name;
    shell::FileHeader = {};
    shell::FileHeader.LineIncrement = 0.05F;
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::testprofile::WriteSyntheticProfile(
        data, {.traces = shape.lines * shape.traces, .samples = shape.samples, .traceIncrement = 0.05F},
        [&shape](int32_t n, shell::TTraceRecord& header, shell::SampleArray& trace) {
          const int32_t l = (n - 1) / shape.traces + 1;
          const int32_t t = (n - 1) % shape.traces + 1;
          header.TraceNumber = n;
          header.EnsembleNumber = l;
          for (int32_t i = 1; i <= shape.samples; ++i) {
            const double x = 0.05 * (t % 200 - 100);
            const double apex = 0.3 * shape.samples;
            const double time = std::sqrt(apex * apex + 400 * x * x);
            trace[static_cast<size_t>(i)] =
                static_cast<float>(1000 * std::exp(-0.01 * (i - time) * (i - time)) + 30 * std::sin(0.37 * t * i + l));
          }
        });
    return data;
  }

 private:
  processing::stepbench::StepBenchFolder folder_{"sv_fk_bench_"};
};

FKBenchProject& Project() {
  static FKBenchProject project;
  return project;
}

void UseInput(const std::string& data) {
  shell::FileHeader.DataFileNames[1] = data;
  shell::ReadListedFileHeader(1);
}

// Runs `name` with velocity 0.1 m/ns over `data`; seconds.
double TimeStep(const std::string& data, const std::string& name) {
  return processing::stepbench::TimeFilterStep(data, name, {0, 1, 0.1F, 0, 1e6F}, 0);
}

// The output file of the last run.
std::string OutputBytes() {
  std::string bytes;
  platform::ReadWholeFile(shell::Globals.OutputFileName, bytes);
  return bytes;
}

// The step once more with every parallel pass on the calling thread (the kept workers are busy
// with the run around it); 1 when its output equals the last one.
double SameOnOneThread(const std::string& data, const std::string& name) {
  const std::string threaded = OutputBytes();
  platform::RunParallelParts(2, [&](int part) {
    if (part == 0) TimeStep(data, name);
  });
  return !threaded.empty() && OutputBytes() == threaded ? 1 : 0;
}

double TimeRoundTrip2D(const std::string& data, const BenchShape& shape) {
  UseInput(data);
  const auto start = BenchClock::now();
  bool error = false;
  const processing::FKTransformGrid grid =
      processing::TransformFileToFK({1, shape.traces, 1, shape.samples}, 1, error);
  int32_t dummy = 0;
  processing::FKTransformInverse(dummy, grid.Nt, grid.Ns, error);
  return SecondsSince(start);
}

double TimeRoundTrip3D(const std::string& data, const BenchShape& shape) {
  UseInput(data);
  const auto start = BenchClock::now();
  bool error = false;
  const processing::FK3DTransformGrid grid =
      processing::TransformFileTo3DFK({1, shape.traces, 1, shape.samples}, 1, shape.lines, error);
  int32_t dummy = 0;
  processing::FKTransform3DInverse(dummy, grid.Ns, grid.Nt, grid.Nl, error);
  return SecondsSince(start);
}

template <class RoundTrip>
void StepBesideRoundTrip(benchmark::State& state, const std::string& name, const BenchShape& shape,
                         RoundTrip roundTrip) {
  const std::string data = Project().Write(name == "3D-fk migration" ? "VOLUME.DAT" : "PROFILE.DAT", shape);
  processing::stepbench::TimeStepBeside(
      state, "round_trip", [&] { return TimeStep(data, name); }, [&] { return roundTrip(data, shape); });
  state.counters["identical"] = SameOnOneThread(data, name);
}

void BM_StoltMigrationBesideRoundTrip(benchmark::State& state) {
  StepBesideRoundTrip(state, "fk migration (Stolt)", {1, 2048, 2048}, TimeRoundTrip2D);
}
BENCHMARK(BM_StoltMigrationBesideRoundTrip)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

void BM_3DFKMigrationBesideRoundTrip(benchmark::State& state) {
  StepBesideRoundTrip(state, "3D-fk migration", {128, 128, 512}, TimeRoundTrip3D);
}
BENCHMARK(BM_3DFKMigrationBesideRoundTrip)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace processing::fkbench

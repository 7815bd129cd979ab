// The speckle filter on the time slices of a 3D-file beside the speckle filter of a profile of
// the same number of values, both run as the trace-processing window's Start runs them ("Lee",
// cell size 9):
// - the time slices of 100 lines x 200 traces x 512 float samples ("use 3D-data": the file read
//   into memory, 512 slices of 200 x 100 filtered there, the file written back);
// - a profile of 20000 traces x 512 samples.
// Printed: both times, the ratio time slices / 2D (goal: at most 1.5) and whether every slice of
// the output is byte-identical to the slice written as a profile (DUMMYDAT), filtered by the
// speckle filter as a profile and read back (1).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "signal/SingleArrays.h"
#include "threed/ThreeDCutFile.h"

namespace processing::stepbench {
namespace {

using Shape = BenchProfileShape;
constexpr int32_t kSamples = Shape::kSliceSamples;
constexpr int32_t kLines = Shape::kSliceLines;
constexpr int32_t kTracesPerLine = Shape::kSliceTracesPerLine;

// Speckle over a dipping reflection pattern, all samples positive.
float Value(int32_t t, int32_t s) {
  return static_cast<float>(1000 + 400 * std::sin(0.05 * s + 0.01 * t) + 150 * std::cos(1.7 * t * s));
}

const BenchProject& SliceProject() {
  static const BenchProject project(
      "SPECKVOL.DAT", {Shape::kSliceTraces, Shape::kSliceSamples, 0.05F, kTracesPerLine, 0.05F}, Value);
  return project;
}
const BenchProject& ProfileProject() {
  static const BenchProject project("SPECKPRO.DAT", {Shape::kSliceTraces, Shape::kSliceSamples, 0.05F}, Value);
  return project;
}

double TimeSlices() { return TimeLeeSpeckle(SliceProject().Folder(), SliceProject().Data(), true); }
double TimeProfile() { return TimeLeeSpeckle(ProfileProject().Folder(), ProfileProject().Data(), false); }

// The samples of profile `data`, trace after trace; its header in the header globals.
std::vector<float> ReadSamples(const std::string& data) {
  std::vector<float> values;
  if (!shell::ReadDataFileHeader(data)) return values;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  shell::ForEachTrace(data, shell::FileHeader.NumberOfTraces, [&](int32_t) {
    values.insert(values.end(), shell::Traces.TraceBuffer.begin() + 1, shell::Traces.TraceBuffer.begin() + 1 + samples);
  });
  return values;
}

bool SameBytes(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether the time-slice output `sliced` (the input's traces, line after line) holds in every
// slice what the slice gives written as DUMMYDAT, filtered as a profile and read back.
bool EqualsScratchFileRoute(const std::vector<float>& sliced) {
  const BenchProject& project = SliceProject();
  const std::vector<float> input = ReadSamples(project.Data());
  if (sliced.size() != input.size() || input.size() != size_t{Shape::kSliceTraces} * kSamples) return false;
  T3DSingleArray volume;
  if (!volume.Resize(kSamples, kTracesPerLine, kLines)) return false;
  for (int32_t n = 0; n < Shape::kSliceTraces; ++n) {
    for (int32_t s = 0; s < kSamples; ++s) {
      volume(s, n % kTracesPerLine, n / kTracesPerLine) = input[static_cast<size_t>(n) * kSamples + s];
    }
  }
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const threed::ThreeDCutSource source{
      volume, header.TraceIncrement, header.LineIncrement, header.TimeIncrement, 0, 0, 0};
  const std::string dummy = project.Folder() + "/DUMMYDAT.DAT";
  const std::string filtered = project.Folder() + "/DUMMYDA1.DAT";
  for (int32_t k = 1; k <= kSamples; ++k) {
    if (!shell::ReadDataFileHeader(project.Data())) return false;
    if (!threed::Write3DCutAsDummyFile(source, k, threed::TimeSliceCut)) return false;
    if (!std::isfinite(TimeLeeSpeckle(project.Folder(), dummy, false, filtered))) return false;
    const std::vector<float> slice = ReadSamples(filtered);
    if (slice.size() != size_t{Shape::kSliceTraces}) return false;
    for (int32_t n = 0; n < Shape::kSliceTraces; ++n) {
      const float expected = slice[static_cast<size_t>(n % kTracesPerLine) * kLines + n / kTracesPerLine];
      if (!SameBytes(sliced[static_cast<size_t>(n) * kSamples + k - 1], expected)) return false;
    }
  }
  return true;
}

void BM_SpeckleTimeSlicesBeside2DSpeckle(benchmark::State& state) {
  TimeStepBeside(state, "2D", TimeSlices, TimeProfile);
  TimeSlices();
  const std::vector<float> sliced = ReadSamples(shell::Globals.OutputFileName);
  state.counters["identical_to_scratch_files"] = EqualsScratchFileRoute(sliced) ? 1 : 0;
}
BENCHMARK(BM_SpeckleTimeSlicesBeside2DSpeckle)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace processing::stepbench

// The 3D window's operations on its 3D-file, each beside a reference in the same run:
// - the interpolation of a 128 x 128 x 256 block by 2, 2, 1 beside the forward and inverse 3D
//   transform of the block it fills in (256 x 256 x 256). Printed: both times and the ratio
//   interpolation / round trip (goal: at most 1.5).
// - the normalised 3D-file of a 256 x 256 x 256 block (a zone of factor 2 over half the map,
//   each trace header taken from the input trace) beside shell::CopyDataFile of the input
//   3D-file. Printed: both times and the ratio write / copy (goal: at most 1.5).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/testing/SyntheticProfile.h"
#include "signal/Fk3D.h"
#include "signal/ProcessingState.h"
#include "threed/BlockInterpolation.h"
#include "threed/CutGrid.h"
#include "threed/ThreeDState.h"
#include "threed/forms/BlockFileWriter.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

// Runs both passes in alternating order, the step timed; medians and their ratio printed.
template <class Step, class Reference>
void TimeOperationBeside(benchmark::State& state, const std::string& referenceName, Step step, Reference reference) {
  std::vector<double> steps;
  std::vector<double> references;
  for (auto _ : state) {
    if (steps.size() % 2 == 0) {
      references.push_back(reference());
      steps.push_back(step());
    } else {
      steps.push_back(step());
      references.push_back(reference());
    }
    state.SetIterationTime(steps.back());
  }
  state.counters["step_s"] = platform::testsupport::Median(steps);
  state.counters[referenceName + "_s"] = platform::testsupport::Median(references);
  state.counters["step/" + referenceName] = platform::testsupport::MedianRatio(steps, references);
}

// A smooth block with values of some thousands.
void FillBlock(processing::T3DSmallIntArray& block, int32_t nx, int32_t ny, int32_t nz) {
  block.Resize(nx + 1, ny + 1, nz + 1);
  for (int32_t x = 1; x <= nx; ++x) {
    for (int32_t y = 1; y <= ny; ++y) {
      for (int32_t z = 1; z <= nz; ++z) block(x, y, z) = static_cast<int16_t>((x * 37 + y * 11 + z * 23) % 4000 - 2000);
    }
  }
}

void BM_InterpolationBesideTheRoundTripOfTheFilledBlock(benchmark::State& state) {
  constexpr int32_t nx = 128, ny = 128, nz = 256;
  const threed::BlockInterpolationFactors factors{2, 2, 1};
  processing::T3DSmallIntArray block;
  FillBlock(block, nx, ny, nz);
  const auto interpolation = [&] {
    processing::T3DSmallIntArray result;
    bool stop = false;
    const auto start = BenchClock::now();
    threed::InterpolateBlock(block, nx, ny, nz, factors, 0, result, stop);
    return SecondsSince(start);
  };
  const auto roundTrip = [&] {
    processing::T3DSingleArray& work = processing::VolumeMatrix;
    const int32_t mz = nz * factors.Z, mx = nx * factors.X, my = ny * factors.Y;
    const auto start = BenchClock::now();
    work.Resize(mz + 1, mx + 1, 2 * my + 1);
    for (int32_t x = 1; x <= nx; ++x) {
      for (int32_t z = 1; z <= nz; ++z) {
        for (int32_t y = 1; y <= ny; ++y) work(z, x, 2 * y - 1) = block(x, y, z);
      }
    }
    float largest = 0;
    bool stop = false;
    int32_t unused = 0;
    processing::FKTransform3DForward(largest, mz, mx, my, stop);
    processing::FKTransform3DInverse(unused, mz, mx, my, stop);
    benchmark::DoNotOptimize(work(1, 1, 1));
    work = {};
    return SecondsSince(start);
  };
  TimeOperationBeside(state, "fk_round_trip", interpolation, roundTrip);
}
BENCHMARK(BM_InterpolationBesideTheRoundTripOfTheFilledBlock)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

void BM_NormalisedFileBesideACopy(benchmark::State& state) {
  constexpr int32_t nx = 256, ny = 256;
  constexpr uint16_t nz = 256;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sv_threed_normalise_bench";
  std::filesystem::create_directories(folder);
  const std::string input = (folder / "BLOCK.DAT").string();
  const std::string normalised = (folder / "BLOCK.03T").string();
  const std::string copy = (folder / "COPY.DAT").string();
  shell::FileHeader = {};
  shell::FileHeader.LineIncrement = 0.5F;
  shell::testprofile::WriteSyntheticProfile(
      input, {.traces = nx * ny, .samples = nz, .format = 2, .traceIncrement = 0.05F},
      [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
        header.EnsembleNumber = (t - 1) / nx + 1;
        for (int32_t i = 1; i <= nz; ++i) trace[static_cast<size_t>(i)] = static_cast<float>((t * 7 + i * 13) % 2000 - 1000);
      });
  const shell::FileHeaderGlobals header = shell::FileHeader;
  processing::T3DSmallIntArray block;
  FillBlock(block, nx, ny, nz);
  threed::CutNormaliseState zones;
  zones.NormaliseZones[1] = {1, nx / 2, 1, ny, 1, nz, 2, 0, {}};
  const threed::BlockTraceScaling factor = [&zones](int32_t x, int32_t y, std::span<float> samples) {
    threed::NormaliseTraceSamples(zones, x, y, samples);
  };
  threed::BlockTraceHeaders headers;
  headers.InputFile = input;
  headers.InputRecordLength = shell::TraceRecordLength();
  headers.InputSamples = nz;
  headers.InputRecord = [](int32_t x, int32_t y) { return int64_t{x - 1} + int64_t{y - 1} * nx; };
  const auto write = [&] {
    shell::FileHeader = header;
    const auto start = BenchClock::now();
    threed::WriteBlockAs3DFile(normalised, block, nx, ny, true, &headers, factor);
    return SecondsSince(start);
  };
  const auto plainCopy = [&] {
    shell::FileHeader = header;
    const auto start = BenchClock::now();
    shell::CopyDataFile(input, copy, false, 1, 1);
    return SecondsSince(start);
  };
  TimeOperationBeside(state, "copy", write, plainCopy);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NormalisedFileBesideACopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace

// The 3D window's cut written as a refined profile: a 2000 x 1000 cut refined by 4 and 4 (7997
// traces of 4000 samples in 32-bit floats) beside a plain buffered write of the same number of
// bytes, flushed to the disk as the profile's safe replacement flushes it. Printed: both times
// and the ratio profile / plain write (goal: at most 1.5).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "threed/CutGridProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

void BM_RefinedCutProfileBesideAPlainWrite(benchmark::State& state) {
  const std::string folder = std::filesystem::temp_directory_path() / "sv_cut_profile_bench";
  platform::CreateFolder(folder);
  threed::CutGrid grid;
  grid.Resize(2000, 1000);
  for (int32_t c = 1; c <= 2000; ++c) {
    for (int32_t p = 1; p <= 1000; ++p) grid(c, p) = (c * 37 + p * 23) % 4000 - 2000;
  }
  threed::CutProfileGeometry geometry;
  geometry.IncrementX = geometry.IncrementY = 1;
  geometry.TraceFactor = geometry.SampleFactor = 4;
  shell::FileHeader.DataFormat = shell::DataFormatNewFloat;
  shell::FileHeader.ShowErrorMessages = false;
  shell::Globals.OutputFileName = folder + "/CUT.DAT";
  shell::FileHeader.OutputHeaderFileName = folder + "/CUT.PAR";
  const int32_t traces = threed::RefinedTraceCount(grid, geometry);
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(threed::RefinedSampleCount(grid, geometry));
  const auto recordLength = static_cast<size_t>(shell::TraceRecordLength());
  std::vector<double> profiles;
  std::vector<double> plains;
  for (auto _ : state) {
    const auto profile = [&] {
      const auto start = BenchClock::now();
      benchmark::DoNotOptimize(threed::WriteCutGridAsDataFile(grid, geometry));
      profiles.push_back(SecondsSince(start));
    };
    const auto plain = [&] {
      std::vector<char> buffer(1 << 16);
      const std::vector<char> record(recordLength, 1);
      const auto start = BenchClock::now();
      {
        platform::testsupport::StdioFile file = platform::testsupport::OpenStdio(folder + "/PLAIN.DAT", "wb", buffer);
        for (int32_t k = 0; k < traces; ++k) std::fwrite(record.data(), 1, record.size(), file.get());
        std::fflush(file.get());
        ::fsync(::fileno(file.get()));
      }
      plains.push_back(SecondsSince(start));
    };
    platform::testsupport::InAlternateOrder(1, profile, plain);
    state.SetIterationTime(profiles.back());
  }
  state.counters["profile_s"] = platform::testsupport::Median(profiles);
  state.counters["plain_s"] = platform::testsupport::Median(plains);
  state.counters["profile/plain"] = platform::testsupport::MedianRatio(profiles, plains);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RefinedCutProfileBesideAPlainWrite)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace

// The velocity section of a 2D model of 200 1D models (five layers each) written as 2000 traces
// of 1000 depth samples, against writing the same traces with WriteTrace alone (samples already
// computed, same format, same folder) in the same round: the ratio (section / writes) shows what
// reading the models once, bracketing each trace and summing the RMS velocities cost over the
// output itself. The files lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocitySection.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kModels = 200;
constexpr int32_t kSectionTraces = 2000;
constexpr int32_t kSectionSamples = 1000;

// A project in the temporary folder with the models SECT_000.VEL .. SECT_199.VEL 10 m apart.
class BenchModels {
 public:
  BenchModels() {
    project_ = (std::filesystem::temp_directory_path() / "sv_velocity_section_bench").string();
    std::filesystem::create_directories(project_ + "/ROHDATA");
    for (int32_t m = 0; m < kModels; ++m) {
      std::string text = "bench\r\nMETER\r\n" + std::to_string(10 * m) + " 0\r\n";
      float top = 0;
      for (int32_t layer = 1; layer <= 5; ++layer) {
        const std::string velocity = std::to_string(1000 + 200 * layer + m);
        const float bottom = top + 4.0F + static_cast<float>(m % 7);
        text += std::to_string(top) + " " + velocity + "\r\n" + std::to_string(bottom) + " " + velocity + "\r\n";
        top = bottom;
      }
      text += std::to_string(top) + " 3000\r\n" + std::to_string(top + 50) + " 3000\r\n";
      std::string name = "SECT_" + std::to_string(1000 + m).substr(1) + ".VEL";
      platform::WriteFileAtomically(project_ + "/ROHDATA/" + name, text);
      names_.push_back(name);
    }
  }
  const std::string& Project() const { return project_; }
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::string project_;
  std::vector<std::string> names_;
};

const BenchModels& Models() {
  static const BenchModels models;
  return models;
}

// The traces of `section` written again with WriteTrace into another file of its folder.
double WriteTracesAlone(const std::vector<float>& samples, const std::string& fileName) {
  const auto start = BenchClock::now();
  platform::AtomicFileWriter out;
  bool failed = !out.Begin(fileName, shell::TraceRecordLength());
  std::vector<float> trace(samples);
  for (int32_t j = 1; j <= kSectionTraces && !failed; ++j) {
    shell::WriteTrace(out.File(), trace, shell::Traces.TraceHeader, kSectionSamples, fileName,
                      shell::TraceRecordLength(), failed);
  }
  if (!failed) out.Commit();
  out.Abandon();
  return SecondsSince(start);
}

void BM_VelocitySectionAgainstWrites(benchmark::State& state) {
  const BenchModels& models = Models();
  shell::Globals.ProjectDir = models.Project();
  shell::SetFileHeaderDefaults();
  shell::FileHeader.DistanceDimension = "METER";
  const velocity::VelocitySectionGrid grid{0, 1990, 0, 60, kSectionTraces, kSectionSamples};
  std::vector<float> samples(kSectionSamples + 1, 1500.0F);
  std::vector<double> section, writes;
  for (auto _ : state) {
    platform::testsupport::InAlternateOrder(
        2,
        [&] {
          const auto start = BenchClock::now();
          const velocity::VelocitySectionResult result =
              velocity::Write2DModelVelocitySection(models.Names(), 1, grid, "BENCHSECT");
          section.push_back(SecondsSince(start));
          if (result.TracesWritten != kSectionTraces) state.SkipWithError("the section was not written");
        },
        [&] { writes.push_back(WriteTracesAlone(samples, models.Project() + "/ROHDATA/BENCHWRITE.DAT")); });
    state.SetIterationTime(section.back());
  }
  state.counters["section_ms"] = 1000 * platform::testsupport::Median(section);
  state.counters["writes_ms"] = 1000 * platform::testsupport::Median(writes);
  state.counters["ratio"] = platform::testsupport::MedianRatio(section, writes);
}

BENCHMARK(BM_VelocitySectionAgainstWrites)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

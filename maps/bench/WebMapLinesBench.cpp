// Drawing 50 listed lines of 100,000 traces each on the picture of the web map, beside the
// seeks and reads of the same traces alone; both figures and their ratio come from one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "maps/WebMapGeometry.h"
#include "maps/forms/GPSMapForm.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

constexpr int32_t kTraces = 100000;
constexpr int kLines = 50;

// One profile on disk, listed 50 times under names of its own (links to it).
std::vector<std::string> WriteLines(const platform::testsupport::TempFolder& folder) {
  shell::testprofile::ProfileShape shape;
  shape.traces = kTraces;
  shape.samples = 4;
  const std::string first = folder / "LINE00.00T";
  shell::testprofile::WriteSyntheticProfile(first, shape, [](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
    h.RecX = 8.6 + t * 1e-6;
    h.RecY = 50.1;
  });
  std::vector<std::string> names{first};
  for (int i = 1; i < kLines; ++i) {
    const std::string name = "LINE" + std::to_string(10 + i);
    std::filesystem::create_symlink(first, folder / (name + ".00T"));
    std::filesystem::create_symlink(shell::HeaderFileNameFor(first), folder / (name + ".00R"));
    names.push_back(folder / (name + ".00T"));
  }
  return names;
}

// The reference: the traces a line is drawn through, sought and read, in every file.
void SeekAndRead(const std::vector<std::string>& names) {
  const std::vector<int32_t> traces = maps::LineTraces(kTraces, true, 500);
  for (const std::string& name : names) {
    platform::RecordFile file;
    file.Open(name, platform::OpenMode::ReadOnly, shell::TraceRecordLength());
    for (const int32_t p : traces) {
      shell::SeekRecord64(file, p - 1);
      shell::ReadTrace(file, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples);
    }
  }
}

void BM_BitmapLinesBesideSeekAndRead(benchmark::State& state) {
  const platform::testsupport::TempFolder folder;
  const std::vector<std::string> names = WriteLines(folder);
  maps::TGPSMapForm form;
  form.show();
  form.ShowLinePosition->setChecked(true);
  form.UseBitmapImage->setChecked(true);
  for (const std::string& name : names) form.InputListBox->addItem(QString::fromStdString(name));
  std::vector<double> ours;
  std::vector<double> reference;
  for (auto _ : state) {
    auto start = platform::testsupport::BenchClock::now();
    form.ReplotAllLines();
    ours.push_back(platform::testsupport::SecondsSince(start));
    start = platform::testsupport::BenchClock::now();
    SeekAndRead(names);
    reference.push_back(platform::testsupport::SecondsSince(start));
  }
  state.counters["draw_s"] = platform::testsupport::Median(ours);
  state.counters["seek_read_s"] = platform::testsupport::Median(reference);
  state.counters["ratio"] = platform::testsupport::MedianRatio(ours, reference);
}
BENCHMARK(BM_BitmapLinesBesideSeekAndRead)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

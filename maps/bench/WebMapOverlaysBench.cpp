// The overlays of the web map picture: the CMP geometry of 2,500 and of 10,000 shots of 48
// traces each in one run (their ratio shows how the drawing grows with the traces), and the
// fixed-array slice of 128 lines of 2,000 traces of 512 samples beside a plain read of the same
// traces.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <filesystem>
#include <string>
#include <vector>

#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapSpinEdit.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"
#include "velocity/VelocityState.h"

namespace {

constexpr int32_t kTracesPerShot = 48;

// Shots along a line, each with its 48 receivers beside it; the traces of the shots interleaved.
void SetShotGeometry(int32_t shots) {
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  const int32_t n = shots * kTracesPerShot;
  // One element more than there are traces, because the arrays are filled from index 1 and element
  // 0 stays unused. Assigning also clears what a previous, larger geometry left behind.
  for (auto* v : {&g.GeometryShotX, &g.GeometryShotY, &g.GeometryReceiverX, &g.GeometryReceiverY}) {
    v->assign(static_cast<size_t>(n) + 1, 0);
  }
  // The CMP and offset numbers are only sized and zeroed here; the loop below fills the shot and
  // receiver numbers alone.
  for (auto* v : {&g.ShotNumbers, &g.ReceiverNumbers, &g.CmpNumbers, &g.OffsetNumbers}) {
    v->assign(static_cast<size_t>(n) + 1, 0);
  }
  for (int32_t t = 1; t <= n; ++t) {
    const auto i = static_cast<size_t>(t);
    // All shots come once for the first receiver, then again for the next. With 2,500 shots, trace
    // 2,500 is shot 2,500 at receiver 1 and trace 2,501 is shot 1 at receiver 2, so the traces of
    // one shot lie 2,500 apart.
    const int32_t shot = (t - 1) % shots + 1;
    const int32_t receiver = (t - 1) / shots + 1;
    g.ShotNumbers[i] = shot;
    // The numbers run against the position: the receiver nearest the shot gets 48, the farthest
    // gets 1.
    g.ReceiverNumbers[i] = kTracesPerShot + 1 - receiver;
    g.GeometryShotX[i] = 8.6 + shot * 1e-5;
    g.GeometryShotY[i] = 50.1;
    // Receivers step away diagonally from their shot: receiver 2 of shot 3 lies at 8.6 + 5e-5 in X
    // and 50.1 + 2e-5 in Y.
    g.GeometryReceiverX[i] = 8.6 + (shot + receiver) * 1e-5;
    g.GeometryReceiverY[i] = 50.1 + receiver * 1e-5;
  }
  g.CMPIndexTraceCount = n;
  g.LastShot = shots;
}

double SecondsOfGeometry(maps::TGPSMapForm& form, int32_t shots) {
  // The geometry lives in shared arrays that each call overwrites, so it is set before the clock
  // starts and only the drawing is timed.
  SetShotGeometry(shots);
  const auto start = platform::testsupport::BenchClock::now();
  form.ViewCMPGeometry(true, 0);
  return platform::testsupport::SecondsSince(start);
}

void BM_CmpGeometryOfTwoSizes(benchmark::State& state) {
  maps::TGPSMapForm form;
  form.show();
  form.ShowLinePosition->setChecked(true);
  form.UseBitmapImage->setChecked(true);
  std::vector<double> small;
  std::vector<double> large;
  for (auto _ : state) {
    small.push_back(SecondsOfGeometry(form, 2500));
    // Four times the traces of the small run, 480,000 against 120,000, so drawing that grows
    // linearly gives a ratio near 4 and quadratic growth one near 16.
    large.push_back(SecondsOfGeometry(form, 10000));
  }
  state.counters["shots_2500_s"] = platform::testsupport::Median(small);
  state.counters["shots_10000_s"] = platform::testsupport::Median(large);
  state.counters["ratio"] = platform::testsupport::MedianRatio(large, small);
}
BENCHMARK(BM_CmpGeometryOfTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int32_t kArrayLines = 128;
constexpr int32_t kArrayTraces = 2000;
constexpr uint16_t kArraySamples = 512;

// One line file on disk, listed 128 times under names of its own (links to it).
std::vector<std::string> WriteArrayLines(const platform::testsupport::TempFolder& folder) {
  shell::testprofile::ProfileShape shape;
  shape.traces = kArrayTraces;
  shape.samples = kArraySamples;
  const std::string first = folder / "FA000.00T";
  shell::testprofile::WriteSyntheticProfile(first, shape, [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
    h.RecX = 8.6 + t * 1e-5;
    h.RecY = 50.1;
    // Samples are filled from index 1 with whole values from 0 to 96 that vary with trace and
    // sample: trace 2, sample 50 gives 100 % 97 = 3. The largest product, 2,000 * 512, fits easily
    // in 32 bits.
    for (int32_t i = 1; i <= kArraySamples; ++i) s[static_cast<size_t>(i)] = static_cast<float>((t * i) % 97);
  });
  std::vector<std::string> names{first};
  // The real file is entry 0, so the links start at 1 and are named FA101 to FA227.
  for (int l = 1; l < kArrayLines; ++l) {
    const std::string name = "FA" + std::to_string(100 + l);
    std::filesystem::create_symlink(first, folder / (name + ".00T"));
    std::filesystem::create_symlink(shell::HeaderFileNameFor(first), folder / (name + ".00R"));
    names.push_back(folder / (name + ".00T"));
  }
  return names;
}

// The reference: every trace of every line read in the slice's order.
void ReadAllLines(const std::vector<std::string>& names) {
  // All 128 files stay open together, so each keeps its own read position while the loop below
  // goes round them.
  std::vector<platform::RecordFile> files(names.size());
  for (size_t l = 0; l < names.size(); ++l) {
    files[l].Open(names[l], platform::OpenMode::ReadOnly, shell::TraceRecordLength());
  }
  // Traces are the outer loop: trace 1 of every line is read before trace 2 of any. Swapping the
  // loops would read file by file and no longer match the slice's order.
  for (int32_t t = 1; t <= kArrayTraces; ++t) {
    for (platform::RecordFile& file : files) shell::ReadTrace(file, shell::Traces.TraceBuffer, kArraySamples);
  }
}

void BM_FixedArraySliceBesidePlainRead(benchmark::State& state) {
  const platform::testsupport::TempFolder folder;
  maps::WebMapRequest request(maps::WebMapCaller::FixedArrayGpsMap);
  // The request is filled in completely before the form receives it, and its file list also serves
  // the reference read, so both work on the same lines.
  request.FixedArrayLineFiles = WriteArrayLines(folder);
  request.FixedArrayFirstShownTrace = 1;
  request.FixedArrayLastShownTrace = kArrayTraces;
  maps::TGPSMapForm form;
  form.show();
  form.Request = request;
  form.ShowLinePosition->setChecked(true);
  form.UseBitmapImage->setChecked(true);
  form.ViewSliceTotalTime->setChecked(true);
  std::vector<double> ours;
  std::vector<double> reference;
  // Slice and plain read alternate within each iteration, so both figures come from the same
  // conditions.
  for (auto _ : state) {
    auto start = platform::testsupport::BenchClock::now();
    form.DrawFixedArraySliceOnMap();
    ours.push_back(platform::testsupport::SecondsSince(start));
    start = platform::testsupport::BenchClock::now();
    ReadAllLines(request.FixedArrayLineFiles);
    reference.push_back(platform::testsupport::SecondsSince(start));
  }
  state.counters["slice_s"] = platform::testsupport::Median(ours);
  state.counters["read_s"] = platform::testsupport::Median(reference);
  state.counters["ratio"] = platform::testsupport::MedianRatio(ours, reference);
}
BENCHMARK(BM_FixedArraySliceBesidePlainRead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// A layer show of 100,000 records with 20 layers drawn over a 1600 x 1000 section image and into
// a 1600 x 1000 depth image, beside a plain read of every record of the same .LAY file, in turns
// in the same run. The counters give the median milliseconds of both and their ratio (the
// drawing reads only the records of the pixel columns, so it should stay within 3 times the
// read).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/LayerShowIo.h"
#include "picks/bench/ScratchProject.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/BenchSupport.h"
#include "plot/LayerShowPlot.h"
#include "plot/PlotState.h"
#include "plot/bench/SectionBenchProfile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace {

using platform::testsupport::Median;
using platform::testsupport::SecondsSince;
using Clock = platform::testsupport::BenchClock;

constexpr int kRounds = 5;
constexpr int32_t kRecords = 100000;
constexpr int32_t kLayers = 20;

// Records 1 m apart, layer k at 10 k ns (rippling) and k / 2 m.
std::string WriteBenchLayerShow(const std::string& folder) {
  picks::LayerShowHeader header;
  header.LayerCount = 100;
  header.RecordFormat = 1;
  header.Increment = 1;
  header.StartPosition = 0;
  const std::string file = folder + "/LINEDATA/BENCH.LAY";
  picks::LayerShowWriter writer;
  writer.Begin(file, header);
  for (int32_t i = 0; i < kRecords; ++i) {
    picks::LayerShowRecord record;
    record.Position = static_cast<float>(i);
    for (std::size_t k = 1; k <= kLayers; ++k) {
      record.Layers[k].Time = 10.0F * static_cast<float>(k) + static_cast<float>(i % 37) * 0.1F;
      record.Layers[k].Depth = 0.5F * static_cast<float>(k);
      record.Layers[k].Velocity = 0.1F;
    }
    writer.Append(record);
  }
  writer.Commit();
  picks::ConstructionChangeTable table;
  picks::EmptyConstructionChangeTable(table);
  picks::WriteConstructionChangeTable(picks::ConstructionChangeFileName(file), table);
  return file;
}

double PlainReadSeconds(const std::string& file) {
  const auto start = Clock::now();
  picks::LayerShowReader reader;
  reader.Open(file);
  picks::LayerShowRecord record;
  float sum = 0;
  while (reader.ReadNextRecord(record)) sum += record.Layers[1].Time;
  benchmark::DoNotOptimize(sum);
  return SecondsSince(start);
}

void LayerShowDrawing(benchmark::State& state) {
  plot::benchsupport::EnsureBenchApplication();
  picks::benchsupport::ScratchProject project;
  const std::string file = WriteBenchLayerShow(project.Folder());
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DistanceDimension = "METER";
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.PlotMarginLeft = 60;
  g.PlotMarginRight = 40;
  g.PlotMarginTop = 50;
  g.PlotMarginBottom = 20;
  g.XMinValues[1] = 0;
  g.XMaxValues[1] = kRecords - 1;
  g.YMinValues[1] = 0;
  g.YMaxValues[1] = 250;
  g.XUnitsPerPixel[1] = static_cast<float>(kRecords) / 1500.0F;
  g.YUnitsPerPixel[1] = 250.0F / 930.0F;
  g.DepthAxisVelocity = 0.1F;
  for (std::size_t k = 1; k <= kLayers; ++k) shell::LayerShow.LayerShowColors[k] = platform::RgbColor(10 * k, 0, 0);
  platform::QtPicture section(1600, 1000), sectionWork(1, 1), depth(1600, 1000), depthWork(1, 1);
  plot::LayerShowPlotRequest request;
  request.FileName = file;
  request.Source = &section;
  request.SourceWork = &sectionWork;
  request.Target = &depth;
  request.TargetWork = &depthWork;
  request.SourceXMax = kRecords - 1;
  request.SourceYMax = 250;
  std::vector<double> drawSeconds, readSeconds;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      readSeconds.push_back(PlainReadSeconds(file));
      plot::LayerShowPlotResult result;
      const auto start = Clock::now();
      plot::PlotLayerShow(request, result);
      drawSeconds.push_back(SecondsSince(start));
      if (result.Failed) state.SkipWithError("the layer show was not drawn");
    }
  }
  state.counters["draw_ms"] = 1000 * Median(drawSeconds);
  state.counters["read_ms"] = 1000 * Median(readSeconds);
  state.counters["draw_to_read"] = Median(drawSeconds) / Median(readSeconds);
}

BENCHMARK(LayerShowDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

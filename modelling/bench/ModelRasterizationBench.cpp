// The rasterisation of a 20-layer elastic model onto 4,001 x 2,001 nodes (.FDP, .FDS and .FDD,
// 24 million values), timed beside writing the same values with shell::FixedField into the same
// three files, in turns over the rounds: the medians of both and of their ratio (at most 2.5).
// The two sets of files are compared, so a fast raster that differs fails the benchmark.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "modelling/LayerPoints.h"
#include "modelling/ModelFile.h"
#include "modelling/ModelRasterization.h"
#include "modelling/ModellingState.h"
#include "platform/testing/BenchSupport.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::SecondsSince;

// Being odd, the count makes the median one of the measured rounds.
constexpr int kRounds = 3;
constexpr int32_t kLayers = 20;
// These are intervals, not nodes: loops run from 0 to kNX and kNZ inclusive, which gives 4,001 x
// 2,001 nodes.
constexpr int32_t kNX = 4000;
constexpr int32_t kNZ = 2000;
constexpr float kSpacing = 0.5F;

// Layer k (1..20) starts at depth 50 (k - 1); its parameters rise with k.
std::array<float, 3> LayerParameters(int32_t k) {
  // Layer 1 has 1600, 750 and 1.81, layer 20 has 3500, 1700 and 2.0. Both the model and the
  // reference writer take their values from here, so a difference in the files comes from the
  // rasterising or formatting.
  return {1500.0F + 100.0F * static_cast<float>(k), 700.0F + 50.0F * static_cast<float>(k),
          1.8F + 0.01F * static_cast<float>(k)};
}

// Fills the global ModelData, which has to be allocated first. The boundaries are flat, so the
// expected layer at a node follows from its depth alone, and the reference needs no interpolation.
void BuildLayerModel() {
  modelling::AllocateModelData();
  modelling::TModelRecord& model = *modelling::ModelData;
  model.XMin = 0;
  model.XMax = kNX * kSpacing;
  model.ZMin = 0;
  model.ZMax = kNZ * kSpacing;
  model.ModelType = 10;
  for (int32_t k = 1; k <= kLayers; ++k) {
    modelling::TLayerRecord& layer = model.Layers[k];
    modelling::ClearLayerRecord(layer);
    const std::array<float, 3> p = LayerParameters(k);
    for (int32_t i = 1; i <= 5; ++i) {
      modelling::TLayerPoint& point = layer.Points[i];
      // Five points at x = 0, 500, 1000, 1500 and 2000 span the whole model width.
      point.X = static_cast<float>(i - 1) * kNX * kSpacing / 4;
      point.Z = 50.0F * static_cast<float>(k - 1);
      for (int j = 1; j <= 3; ++j) point.Par[j] = p[static_cast<std::size_t>(j - 1)];
    }
    layer.NumberOfPoints = 5;
  }
}

// The raster files of the same model written value by value with FixedField.
void WriteWithFixedField(const std::string& folder) {
  static constexpr std::array<const char*, 3> kExtensions{"/REF.FDP", "/REF.FDS", "/REF.FDD"};
  static constexpr std::array<int, 3> kDecimals{4, 4, 8};
  for (std::size_t f = 0; f < 3; ++f) {
    // Declared before the file object, so it is destroyed after it and still exists while the file
    // is closed.
    std::vector<char> buffer(1 << 20);
    platform::testsupport::StdioFile out = platform::testsupport::OpenStdio(folder + kExtensions[f], "wb", buffer);
    std::string line;
    // x is the outer loop and z the inner one, so the file holds one depth column after another;
    // the comparison depends on this order.
    for (int32_t ix = 0; ix <= kNX; ++ix) {
      for (int32_t iz = 0; iz <= kNZ; ++iz) {
        const double z = iz * static_cast<double>(kSpacing);
        // A node on a boundary belongs to the layer below it: z = 50 gives layer 2. The minimum
        // matters at the bottom node, where z = 1000 would give layer 21.
        const int32_t layer = std::min<int32_t>(kLayers, static_cast<int32_t>(z / 50.0) + 1);
        line += shell::FixedField(LayerParameters(layer)[f], 12, kDecimals[f]);
        // Rows hold ten values, and a column also ends its row: 2,001 nodes make 200 full rows and
        // one row with a single value.
        if ((iz + 1) % 10 == 0 || iz == kNZ) {
          line += "\r\n";
          std::fwrite(line.data(), 1, line.size(), out.get());
          line.clear();
        }
      }
    }
  }
}

std::string ReadAll(const std::string& path) {
  std::string content;
  std::vector<char> buffer(1 << 20);
  platform::testsupport::StdioFile in = platform::testsupport::OpenStdio(path, "rb", buffer);
  // A file that could not be opened skips the loop and gives an empty string.
  for (std::size_t got = 0; in && (got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0;)
    content.append(buffer.data(), got);
  return content;
}

void RasterizeTwentyLayers(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "sv_raster_XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
  // this call.
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no scratch folder");
    return;
  }
  const std::string folder = pattern;
  std::filesystem::create_directory(folder + "/MODEL");
  // The global folders point to the scratch folder before the rasterisation, whose files are later
  // read from its MODEL subfolder.
  shell::Globals.ProjectDir = folder;
  shell::Globals.ProgramDir = folder;
  BuildLayerModel();
  modelling::TFDParameterRecord fd;
  fd.XMax = kNX * kSpacing;
  fd.ZMax = kNZ * kSpacing;
  fd.DeltaX = kSpacing;
  fd.NX = kNX;
  fd.NZ = kNZ;
  fd.ModelType = 10;
  modelling::RasterizeRequest request;
  request.Name = "BENCH";
  // Each round adds one time to both vectors, so equal indices belong to the same round.
  std::vector<double> ours, reference;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const auto rasterize = [&] {
        const auto start = BenchClock::now();
        bool error = false;
        modelling::RasterizeModel(request, fd, error);
        ours.push_back(SecondsSince(start));
        if (error) state.SkipWithError("the rasterisation failed");
      };
      const auto write = [&] {
        const auto start = BenchClock::now();
        WriteWithFixedField(folder);
        reference.push_back(SecondsSince(start));
      };
      // Changing which one goes first spreads effects of order, such as warm caches, over both:
      // rounds 0 and 2 start with the raster, round 1 with the reference.
      if (round % 2 == 0) {
        rasterize();
        write();
      } else {
        write();
        rasterize();
      }
    }
  }
  // The files are compared after the timed rounds, so reading them does not count, and before the
  // folder is removed. They are those of the last round, as the names are the same in all rounds.
  for (const char* extension : {".FDP", ".FDS", ".FDD"})
    if (ReadAll(folder + "/MODEL/BENCH" + extension) != ReadAll(folder + "/REF" + extension))
      state.SkipWithError((std::string("the raster differs from the reference: ") + extension).c_str());
  state.counters["rasterize_s"] = Median(ours);
  state.counters["fixedfield_s"] = Median(reference);
  state.counters["ratio"] = MedianRatio(ours, reference);
  std::filesystem::remove_all(folder);
  modelling::ModelData.reset();
}

// One iteration is enough because the rounds are repeated inside the function; the reported
// results are its counters.
BENCHMARK(RasterizeTwentyLayers)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#pragma once
// Fixture of the rasterisation tests: a project with its MODEL folder as program and parameter
// folder, a seismic model of horizontal layers on a raster of 11 x 11 nodes spaced 1, and
// helpers that read the rasters back as values through the raster reader of the conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/LayerPoints.h"
#include "modelling/ModelRasterization.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/RecordingProgress.h"

namespace modelling::testing {

class ModelRasterizationTest : public ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    shell::Globals.ProgramDir = project_.Path();
    shell::Globals.ParameterDir = project_.Path();
    ModelData->XMin = 0;
    ModelData->XMax = 10;
    ModelData->ZMin = 0;
    ModelData->ZMax = 10;
    SetModelType(10);
    fd_.XMin = 0;
    fd_.XMax = 10;
    fd_.ZMin = 0;
    fd_.ZMax = 10;
    fd_.DeltaX = 1;
    fd_.NX = 10;
    fd_.NZ = 10;
  }

  void SetModelType(int32_t type) {
    ModelData->ModelType = type;
    fd_.ModelType = type;
  }

  // A boundary from x 0 to 10 at depth z (or through `points` (x, z)) with the parameters below.
  TLayerRecord& AddLayer(int32_t record, float z, float p1, float p2, float p3) {
    return AddLayer(record, {{0.0F, z}, {10.0F, z}}, p1, p2, p3);
  }
  TLayerRecord& AddLayer(int32_t record, std::vector<std::pair<float, float>> points, float p1, float p2, float p3) {
    TLayerRecord& layer = ModelData->Layers[record];
    ClearLayerRecord(layer);
    int32_t i = 0;
    for (const auto& [x, z] : points) {
      TLayerPoint& p = layer.Points[++i];
      p.X = x;
      p.Z = z;
      p.Par[1] = p1;
      p.Par[2] = p2;
      p.Par[3] = p3;
    }
    layer.NumberOfPoints = static_cast<int16_t>(i);
    return layer;
  }

  bool Rasterize(RasterizeRequest request = {}) {
    if (request.Name.empty()) request.Name = "M";
    platform::ScopedProgress scoped(progress_);
    bool error = false;
    RasterizeModel(request, fd_, error);
    return !error;
  }

  // The values of the raster <MODEL>/<fileName>, read column by column of the fixture's NZ, in
  // file order.
  std::vector<float> RasterValuesOf(const std::string& fileName) const {
    std::vector<float> values;
    RasterColumnReader reader;
    if (!reader.Open(ModelPath(fileName), RasterValueWidth)) return values;
    std::vector<float> column(static_cast<std::size_t>(fd_.NZ) + 1);
    while (reader.ReadColumn(column)) values.insert(values.end(), column.begin(), column.end());
    return values;
  }
  std::vector<float> RasterValues(const std::string& extension) const { return RasterValuesOf("M" + extension); }
  // Node iz of column ix of a raster of the fixture's NZ.
  float Node(const std::vector<float>& values, int32_t ix, int32_t iz) const {
    return values.at(static_cast<std::size_t>(ix * (fd_.NZ + 1) + iz));
  }

  TFDParameterRecord fd_;
  platform::RecordingProgress progress_;
};

}  // namespace modelling::testing

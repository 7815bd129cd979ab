#pragma once
// Fixture of the ray-tracing run tests: a project with MODEL, ASCII and LINEDATA folders, a ray
// record on a small grid, velocity rasters written as the rasteriser writes them, and readers
// of the calculated pick and ray files.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modelling/RayTracingRecord.h"
#include "modelling/tests/RasterConversionFixture.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickRecord.h"

namespace modelling::testing {

class RayRunTest : public RasterConversionTest {
 protected:
  void SetUp() override {
    RasterConversionTest::SetUp();
    platform::CreateFolder(project_ / "LINEDATA");
  }

  // A seismic grid of nx x nz intervals of spacing h from (0, 0), model "VEL", output "OUT".
  static TRayTracingRecord Record(int32_t nx, int32_t nz, double h) {
    TRayTracingRecord r;
    InitRayParameters(r);
    r.XMin = 0;
    r.ZMin = 0;
    r.XMax = nx * h;
    r.ZMax = nz * h;
    r.DeltaX = h;
    r.NX = nx;
    r.NZ = nz;
    r.ModelType = 10;
    r.ModelName = "VEL";
    r.OutputName = "OUT";
    r.TracingType = FDVidaleTracing;
    r.CalcRays = false;
    return r;
  }

  // <MODEL>/<name> holding value(x, z) at node (x, z), 1-based, for the grid of `r`.
  std::string WriteVelocityRaster(const TRayTracingRecord& r, const std::function<float(int32_t, int32_t)>& value,
                                  const std::string& name = "VEL.FDP") const {
    std::vector<std::vector<float>> columns;
    for (int32_t x = 1; x <= r.NX + 1; ++x) {
      std::vector<float>& column = columns.emplace_back();
      for (int32_t z = 1; z <= r.NZ + 1; ++z) column.push_back(value(x, z));
    }
    return WriteRaster(name, columns);
  }

  // The entries of <LINEDATA>/<name>.PCK and its header.
  std::vector<picks::LineGraphValueRecord> Picks(const std::string& name,
                                                 picks::LineGraphHeaderRecord* header = nullptr) const {
    picks::TotalLineGraphRecord set;
    int32_t count = 0;
    bool failed = false;
    std::string file = project_ / ("LINEDATA/" + name + ".PCK");
    picks::LoadPickFile(count, set, failed, file);
    EXPECT_FALSE(failed) << file;
    if (header) *header = set.LineGraphHeader;
    set.LineGraphValues.resize(static_cast<std::size_t>(ValidPickCount(count, set)));
    return set.LineGraphValues;
  }

  std::vector<std::string> AsciiLines(const std::string& fileName) const {
    return LinesOf(project_.Read("ASCII/" + fileName));
  }
  bool ProjectFileExists(const std::string& name) const { return platform::FileExists(project_ / name); }
};

// The rays of a ray file: the point lines between the "/" lines.
inline std::vector<std::vector<std::string>> RayBlocks(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> rays;
  std::vector<std::string> ray;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] != "/") {
      ray.push_back(lines[i]);
      continue;
    }
    if (ray.empty()) break;
    rays.push_back(ray);
    ray.clear();
  }
  return rays;
}

}  // namespace modelling::testing

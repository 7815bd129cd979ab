#pragma once
// 2D tomography runs from their files for the tests: a seismic start raster on a grid of square
// cells 0, d, 2d, ... from (0, 0), every cell of class 1, a data file of rays with times taken
// along exact straight lines through a velocity model, and the run's report read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/Tomography2D.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/FileSystem.h"
#include "shell/text/FieldTexts.h"
#include "signal/ProcessingState.h"

namespace modelling::testing {

// Velocity (m/s) of grid node (i, k), both 1-based.
using Velocity2D = std::function<double(int32_t i, int32_t k)>;

inline const Velocity2D Uniform2D1000 = [](int32_t, int32_t) { return 1000.0; };

// The crosshole grid of the inversion tests, and its block of 800 m/s in a model of 1000 m/s:
// nodes BlockX..BlockX + 4 in x, 8..12 in z.
inline constexpr int32_t CrossholeNx = 11, CrossholeNz = 20, CrossholeBlockX = 4;
inline const Velocity2D SlowBlock2D = [](int32_t i, int32_t k) {
  return i >= CrossholeBlockX && i <= CrossholeBlockX + 4 && k >= 8 && k <= 12 ? 800.0 : 1000.0;
};

// The mean slowness (ms/m) of that block in `velocities`, a crosshole raster in file order.
inline double CrossholeBlockSlowness(const std::vector<double>& velocities) {
  EXPECT_EQ(velocities.size(), static_cast<std::size_t>(CrossholeNx * CrossholeNz));
  if (velocities.size() != static_cast<std::size_t>(CrossholeNx * CrossholeNz)) return 0;
  double sum = 0;
  for (int32_t i = CrossholeBlockX; i <= CrossholeBlockX + 4; ++i) {
    for (int32_t k = 8; k <= 12; ++k) sum += 1000 / velocities[static_cast<std::size_t>((i - 1) * CrossholeNz + k - 1)];
  }
  return sum / 25;
}

// Time (ms) of the straight ray from grid position (sx, sz) to (rx, rz) through `velocity` on
// cells of edge d (m): the ray is cut at every cell face, each piece lies in the cell of its
// midpoint.
inline double StraightRayTime(double sx, double sz, double rx, double rz, double d, const Velocity2D& velocity) {
  std::vector<double> cuts{0.0, 1.0};
  const double s[2] = {sx, sz}, r[2] = {rx, rz};
  for (int a = 0; a < 2; ++a) {
    const double lo = std::min(s[a], r[a]), hi = std::max(s[a], r[a]);
    for (double face = std::floor(lo - 0.5) + 0.5; face <= hi; face += 1) {
      if (face > lo && face < hi) cuts.push_back((face - s[a]) / (r[a] - s[a]));
    }
  }
  std::sort(cuts.begin(), cuts.end());
  const double length = std::hypot(rx - sx, rz - sz) * d;
  double time = 0;
  for (std::size_t m = 0; m + 1 < cuts.size(); ++m) {
    const double t = (cuts[m] + cuts[m + 1]) / 2;
    const auto i = static_cast<int32_t>(std::floor(sx + t * (rx - sx) + 0.5));
    const auto k = static_cast<int32_t>(std::floor(sz + t * (rz - sz) + 0.5));
    time += (cuts[m + 1] - cuts[m]) * length * 1000 / velocity(i, k);
  }
  return time;
}

// A data line of class 1 from (sx, sz) to (rx, rz), positions in m, z as the second axis.
inline std::string DataLine(double time, double sx, double sz, double rx, double rz) {
  std::ostringstream line;
  line.precision(10);
  line << time << " 1 " << sx << " 0 " << sz << ' ' << rx << " 0 " << rz << "\r\n";
  return line.str();
}

class Tomography2DRunTest : public ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    for (const char* folder : {"ROHDATA", "LINEDATA", "ASCII"}) platform::CreateFolder(project_ / folder);
    ModellingControls.FinalModelEdit = "TOMO2D";
    InitRayParameters(ray_);
  }
  void TearDown() override {
    processing::ImageWindowHandOver = {};
    ModelProjectTest::TearDown();
  }

  // A seismic run of nx by nz nodes d apart with START.FDP of `velocity` as start raster, every
  // cell of class 1; no stop test but the iteration count bites early.
  TTomographyRecord Parameters(int32_t nx, int32_t nz, float d, const Velocity2D& velocity) {
    nx_ = nx;
    TTomographyRecord p{};
    p.NX = nx - 1;
    p.NZ = nz - 1;
    p.SpaceIncrement = d;
    p.XMax = static_cast<float>((nx - 1) * d);
    p.ZMax = static_cast<float>((nz - 1) * d);
    p.ModelType = 10;
    p.MaxIterations = 8;
    p.ConvergenceSearch = 20;
    p.DefaultModelChange = 50;
    p.ModelChangeA = 1;
    p.ModelChangeB = 0.5F;
    p.MaxTime = 100000;
    p.DefaultDataVariance = 0.01F;
    p.StartCurvedRay = 1;
    p.StartModelName = "START";
    p.FinalModelName = "FINAL";
    std::string start, classes;
    for (int32_t i = 1; i <= nx; ++i) {
      for (int32_t k = 1; k <= nz; ++k) {
        shell::AppendFixedField(start, velocity(i, k), 12, 4);
        classes += shell::IntegerField(1, 12);
        if (k % 10 == 0 || k == nz) start += "\r\n", classes += "\r\n";
      }
    }
    WriteModelFolderFile("START.FDP", start);
    WriteModelFolderFile("FINAL.FDI", classes);
    return p;
  }

  void WriteData(const std::string& content) { TomographyDataFileName = project_.Write("times.txt", content); }

  // Sources on every node of the left edge, receivers on every node of the right edge of an nx
  // by nz grid, with straight-ray times through `velocity`.
  void WriteCrossholeRays(int32_t nx, int32_t nz, double d, const Velocity2D& velocity) {
    std::string data;
    for (int32_t a = 1; a <= nz; ++a) {
      for (int32_t b = 1; b <= nz; ++b) {
        const double time = StraightRayTime(1, a, nx, b, d, velocity);
        data += DataLine(time, 0, (a - 1) * d, (nx - 1) * d, (b - 1) * d);
      }
    }
    WriteData(data);
  }

  std::vector<std::string> Run(TTomographyRecord p, bool& error, const SecondsOfDayClock& clock = {}) {
    std::vector<std::string> memo;
    error = false;
    float shift = 0;
    Run2DTomography(p, error, ray_, 1, std::vector<int32_t>(static_cast<std::size_t>(nx_) + 1, 0), shift, true, 1,
                    memo, clock);
    return memo;
  }

  // The lines of the report FINAL.INF.
  std::vector<std::string> ReportLines() const {
    std::istringstream in(ReadModelFile("FINAL.INF"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
    return lines;
  }
  // The misfit of iteration i in the report.
  double ReportMisfit(int32_t i) const {
    const std::string line = ReportLines().at(static_cast<std::size_t>(9 + i));
    return std::stod(line.substr(line.find("Residuals: ") + 11, 23));
  }
  int32_t ReportBestIteration() const {
    const std::string line = ReportLines().at(4);
    return std::stoi(line.substr(line.find(':') + 1));
  }

  // The final raster's values (m/s) in file order: column after column.
  std::vector<double> FinalVelocities() const {
    std::istringstream in(ReadModelFile("FINAL.FDP"));
    std::vector<double> values;
    for (double v = 0; in >> v;) values.push_back(v);
    return values;
  }

  TRayTracingRecord ray_;
  int32_t nx_ = 0;
};

}  // namespace modelling::testing

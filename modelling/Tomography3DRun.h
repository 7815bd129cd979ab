#pragma once
// The working state of a 3D travel-time tomography: the cubic inversion grid with its seven cell
// arrays, the rays of the data file, the per-iteration statistics and the class lists. It exists
// only while a run lasts. Lengths are in metres, times in ns (model types below 10) or ms.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "modelling/TomographyRecord.h"
#include "modelling/TomographyRun.h"

namespace modelling {

inline constexpr int32_t MaxTomography3DRays = 1000000;

// A point in grid coordinates: node i of an axis has coordinate i, its cell spans i - 0.5 to
// i + 0.5.
struct Tomography3DPoint {
  double X = 0, Y = 0, Z = 0;
};

// One data line: measured time, data variance (sigma squared), source and receiver.
struct Tomography3DRay {
  float Time = 0;
  float Variance = 1;
  Tomography3DPoint Source;
  Tomography3DPoint Receiver;
};

// One cell of a ray's path: its node numbers and the path length in it (metres).
struct Tomography3DSegment {
  int32_t X = 0, Y = 0, Z = 0;
  float Length = 0;
};

// One value per node; the nodes of a z column lie together, the columns x by x within a y slice
// (the order of the raster files).
class Tomography3DCells {
 public:
  void Allocate(int32_t nx, int32_t ny, int32_t nz);
  std::size_t Index(int32_t i, int32_t j, int32_t k) const {
    return (static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i - 1)) *
               static_cast<std::size_t>(nz_) +
           static_cast<std::size_t>(k - 1);
  }
  float& operator()(int32_t i, int32_t j, int32_t k) { return values_[Index(i, j, k)]; }
  float operator()(int32_t i, int32_t j, int32_t k) const { return values_[Index(i, j, k)]; }
  float& operator[](std::size_t index) { return values_[index]; }
  float operator[](std::size_t index) const { return values_[index]; }
  std::size_t size() const { return values_.size(); }
  std::vector<float>& Values() { return values_; }
  const std::vector<float>& Values() const { return values_; }

 private:
  std::vector<float> values_;
  int32_t nx_ = 0, nz_ = 0;
};

struct Tomography3DRun {
  TTomographyRecord Parameters;
  int32_t Nx = 0, Ny = 0, Nz = 0;  // nodes
  float D = 0;                     // node spacing
  double XMin = 0, YMin = 0, ZMin = 0;
  Tomography3DCells StartSlowness;
  Tomography3DCells ChangeLimit;  // allowed change in % of the cell's model class, -1 fixed
  Tomography3DCells Slowness;     // the current model
  Tomography3DCells Coverage;     // sum of length / variance of all rays (iteration 1)
  Tomography3DCells BestSlowness;
  Tomography3DCells Step;       // the last change of the cell
  Tomography3DCells UpdateSum;  // this iteration's back-projected residual; scratch at the end
  std::vector<Tomography3DRay> Rays;  // the data lines, read once
  std::vector<float> RayLength;       // path length of every ray, from iteration 1 (0: not used)
  int32_t Iteration = 0;              // n, 0 before the first iteration
  TomographyStatistics Statistics;
  float MeanVariance = 1;
  double LowerMisfitBound = 0, UpperMisfitBound = 0;
  int32_t ElapsedSeconds = 0;
  int32_t RayCounter = 0;  // rays of the last pass
  bool Stop = false;
  std::array<float, TomographyClassCount + 1> ModelClassChange{};
  std::array<float, TomographyClassCount + 1> DataClassSigma{};
  int32_t ModelClassCount = 0, DataClassCount = 0;

  std::size_t CellCount() const { return Slowness.size(); }
  // Room of one ray's segment list: a straight ray crosses at most Nx + Ny + Nz cells.
  std::size_t SegmentRoom() const {
    return 8 * (static_cast<std::size_t>(Nx) + static_cast<std::size_t>(Ny) + static_cast<std::size_t>(Nz));
  }
};

// Takes the parameters and sets the grid: Nx = NX + 1, Ny = NY + 1, Nz = NZ + 1 nodes of spacing
// SpaceIncrement from (XMin, YMin, ZMin).
void SetTomography3DGrid(Tomography3DRun& run, const TTomographyRecord& parameters);

// Creates the seven cell arrays (all 0). False, with nothing held, when the grid has no nodes or
// its arrays cannot be allocated.
bool CreateTomography3DCells(Tomography3DRun& run);

}  // namespace modelling

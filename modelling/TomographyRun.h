#pragma once
// The working state of a 2D travel-time tomography: the inversion grid with its seven cell
// arrays, the segment list of the ray in hand, that ray's values, the per-iteration statistics
// and the class lists. It exists only while a run lasts. All lengths and times in it are in
// working units (multiplied by LengthScale).
#include <array>
#include <cstdint>
#include <vector>

#include "modelling/TomographyRecord.h"

namespace modelling {

inline constexpr int32_t MaxTomographyIterations = 1000;
inline constexpr int32_t MaxTomographyXNodes = 100000;
inline constexpr int32_t TomographyClassCount = 100;  // entries of F1.MCL and F1.DCL

// One value per grid node, stored column by column: for each x node 1..Nx its Nz values.
class TomographyCellArray {
 public:
  void Allocate(int32_t nx, int32_t nz);
  void Fill(float value);
  float& operator()(int32_t i, int32_t k) { return values_[Index(i, k)]; }
  float operator()(int32_t i, int32_t k) const { return values_[Index(i, k)]; }

 private:
  std::size_t Index(int32_t i, int32_t k) const {
    return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(nz_) + static_cast<std::size_t>(k - 1);
  }
  std::vector<float> values_;
  int32_t nz_ = 0;
};

// One cell of a ray's path: its node numbers and the path length in it.
struct TomographySegment {
  int32_t X = 0;
  int32_t Z = 0;
  float Length = 0;
};

// The ray in hand: measured time, data variance (sigma squared), source and receiver in grid
// coordinates (node i has coordinate i), calculated time, residual and path length.
struct TomographyRay {
  float Time = 0;
  float Variance = 0;
  float Sx = 0, Sz = 0;
  float Rx = 0, Rz = 0;
  float CalculatedTime = 0;
  float Residual = 0;
  float PathLength = 0;
};

// Sums over the rays of one iteration; index 1..MaxTomographyIterations (room for one more).
struct TomographyStatistics {
  std::array<double, MaxTomographyIterations + 2> Misfit{};  // sum of r^2 / sigma^2 (rays with L > 0)
  std::array<int32_t, MaxTomographyIterations + 2> RayCount{};
  std::array<double, MaxTomographyIterations + 2> ResidualSum{};
  std::array<double, MaxTomographyIterations + 2> AbsResidualSum{};
  std::array<double, MaxTomographyIterations + 2> SquaredResidualSum{};
  std::array<int32_t, MaxTomographyIterations + 2> BestIteration{};
};

// BestIteration[n] for the iteration n: the first iteration of least misfit; it keeps its
// initial value when iteration 1 has the least. Returns that least misfit. The 2D and the 3D
// tomography search so.
double FindBestIteration(TomographyStatistics& statistics, int32_t iteration);

struct TomographyRun {
  // The parameters with the grid already scaled by LengthScale.
  TTomographyRecord Parameters;
  int32_t Nx = 0, Nz = 0;  // nodes
  float D = 0;             // node spacing
  float XMin = 0, ZMin = 0;
  TomographyCellArray StartSlowness;
  TomographyCellArray ChangeLimit;  // allowed change in % of the cell's model class, -1 fixed
  TomographyCellArray Slowness;     // the current model
  TomographyCellArray Coverage;     // this iteration's back-projected weight
  TomographyCellArray BestSlowness;
  TomographyCellArray Step;         // the last change of the cell
  TomographyCellArray UpdateSum;    // this iteration's back-projected residual
  // The deepest air node of each x node's column (index 1..Nx), 0 when the column has none.
  std::vector<int32_t> TopographyIndex;
  std::vector<TomographySegment> Segments;  // entries 0..SegmentCount-1
  int32_t SegmentCount = 0;
  TomographyRay Ray;
  int32_t Iteration = 0;  // n, 0 before the first iteration
  TomographyStatistics Statistics;
  float MeanVariance = 1;  // mean sigma^2 of all data lines
  // Last stop test: statistical bounds of the misfit and the elapsed seconds.
  double LowerMisfitBound = 0, UpperMisfitBound = 0;
  int32_t ElapsedSeconds = 0;
  int32_t RayCounter = 0;  // rays read in the last pass
  // The class lists of F1.MCL (change in %) and F1.DCL (standard deviation), index 1..100.
  std::array<float, TomographyClassCount + 1> ModelClassChange{};
  std::array<float, TomographyClassCount + 1> DataClassSigma{};
  int32_t ModelClassCount = 0, DataClassCount = 0;
  // Curved runs: the first line (1-based) of every shot 1..ShotCount of the sorted data file.
  std::vector<int32_t> ShotStart;
  int32_t ShotCount = 0;

  bool InsideGrid(int32_t i, int32_t k) const { return i >= 1 && i <= Nx && k >= 1 && k <= Nz; }
};

// Takes the scaled parameters, sets the grid (Nx = NX + 1, Nz = NZ + 1 nodes, at most
// MaxTomographyXNodes x nodes) and creates the cell arrays, the topography table (all 0) and the
// segment list, room 4 (Nx + Nz + 4). False for a grid without nodes or with too many.
bool CreateTomographyRun(TomographyRun& run, const TTomographyRecord& scaledParameters);

}  // namespace modelling

#pragma once
// First-arrival travel times by the cell-based scheme (the ray panel's "podvin"): slowness
// belongs to the cells between the nodes, and a new node takes the least of a wave transmitted
// through a cell, head waves along the cell edges and a wave diffracted at the opposite corner.
// Head waves along a contrast run along the new line at once, and the side is then swept back
// toward the source and out again as often as Iterations allows. Rings, grid, tables and the
// circular-wavefront fit are those of the expanding-square solver.
#include <cstdint>
#include <vector>

#include "modelling/TravelTimeGrid.h"
#include "modelling/TravelTimeStencils.h"

namespace modelling {

class CellTravelTimeSolver {
 public:
  // fitRadius: the ray record's WavefrontFitRadius (SpareInteger); iterations: its Iterations.
  CellTravelTimeSolver(TravelTimeGrid& grid, int32_t fitRadius, int32_t iterations)
      : grid_(grid), stencils_(grid.h, fitRadius), iterations_(iterations) {}

  // The calling order of the run: all times unset, the source and rings 1 and 2, then rings 3,
  // 4, ... as long as a side of the ring lies in the grid.
  void Solve(GridNode source);

  // Places the source at time 0, takes the near-source threshold from its slowness and computes
  // rings 1 and 2; the ring number is then 2.
  void InitCellSquare(GridNode source);
  // Computes the ring of the current ring number around the source.
  void ExpandCellRing(GridNode source);

  struct StencilResult {
    double Time = UnsetTravelTime;
    bool HeadWave = false;  // a head wave along a contrast won
  };
  // A (time a) is diagonal to the new node D, B and C are next to both; d is the slowness of the
  // cell A-B-C-D, e and f those of the cells beyond the edges B-D and C-D.
  StencilResult CellStencil(double a, double b, double c, double d, double e, double f);
  double HeadWaveStep(double t, double s1, double s2) const;

  int32_t Ring() const { return ring_; }
  // The ray-tracing run's second pass of a reflection starts again at ring 1.
  void SetRing(int32_t ring) { ring_ = ring; }
  bool RingProcessed() const { return ringProcessed_; }
  double NearSourceThreshold() const { return tau_; }
  // How many side re-sweeps ran with n passes (index n); read by the tests and the benchmark.
  const std::vector<int64_t>& ReSweepsByPasses() const { return reSweepsByPasses_; }

 private:
  double T(GridNode node) const { return grid_.TimeAt(node); }
  double Cell(int32_t x, int32_t z) const;
  double CellBeyondEdge(GridNode p, GridNode q, GridNode cell) const;
  double HeadWaveAcross(GridNode from, GridNode to) const;
  StencilResult StencilAt(GridNode d, GridNode a, GridNode b, GridNode c);
  void StoreStencil(GridNode d, GridNode a, GridNode b, GridNode c);
  void RingTwoSide(GridNode source, GridSide side, int32_t direction);
  void ExpandSide(GridSide side, int32_t sourceLine, int32_t innerLine, int32_t newLine, int32_t first,
                  int32_t last, int32_t direction);
  void HeadWaveMinima(GridSide side, int32_t innerLine, int32_t newLine, int32_t first, int32_t last);
  void CellSweep(GridSide side, int32_t innerLine, int32_t newLine, int32_t first, int32_t last);
  void ReSweep(GridSide side, int32_t sourceLine, int32_t newLine, int32_t first, int32_t last, int32_t direction);

  TravelTimeGrid& grid_;
  TravelTimeStencils stencils_;
  SideExtrema extrema_;
  int32_t iterations_;
  double tau_ = 0;
  int32_t ring_ = 0;
  bool ringProcessed_ = false;
  bool sideHeadWave_ = false;
  bool sideChanged_ = false;
  std::vector<int64_t> reSweepsByPasses_;
};

}  // namespace modelling

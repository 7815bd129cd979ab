#pragma once
// First-arrival travel times from one source node through a grid of node slownesses by expanding
// squares: rings of growing half-width around the source, each side built outward from the local
// minima of the times on the ring inside it. The ray-tracing run (method "FD-Vidale" without
// "podvin") and the curved-ray prestack migration use it; the run checks the grid and the source.
#include <cstdint>

#include "modelling/TravelTimeGrid.h"
#include "modelling/TravelTimeStencils.h"

namespace modelling {

class ExpandingSquareSolver {
 public:
  // fitRadius: the ray record's WavefrontFitRadius (SpareInteger).
  ExpandingSquareSolver(TravelTimeGrid& grid, int32_t fitRadius) : grid_(grid), stencils_(grid.h, fitRadius) {}

  // The calling order of the run: all times unset, the source and rings 1 and 2, then rings 3,
  // 4, ... as long as a side of the ring lies in the grid.
  void Solve(GridNode source);

  // Places the source at time 0 and computes rings 1 and 2; the ring number is then 2.
  void InitExpandingSquare(GridNode source);
  // Computes the ring of the current ring number around the source; RingProcessed() tells
  // whether any of its sides lay inside the grid.
  void ExpandSquareRing(GridNode source);

  int32_t Ring() const { return ring_; }
  // The ray-tracing run's second pass of a reflection starts again at ring 2.
  void SetRing(int32_t ring) { ring_ = ring; }
  bool RingProcessed() const { return ringProcessed_; }
  const TravelTimeStencils& Stencils() const { return stencils_; }

 private:
  double T(GridNode node) const { return grid_.TimeAt(node); }
  double S(GridNode node) const { return grid_.SlownessAt(node); }
  double EdgeAt(GridNode d, GridNode a, GridNode b, GridNode c) const;
  double CornerAt(GridNode d, GridNode a, GridNode b, GridNode c);
  void RingCorners(GridNode source);
  void RingTwoSide(GridNode source, GridSide side, int32_t direction);
  void ExpandSide(GridSide side, int32_t innerLine, int32_t newLine, int32_t first, int32_t last);
  void SideSweep(GridSide side, int32_t innerLine, int32_t newLine, int32_t first, int32_t last);

  TravelTimeGrid& grid_;
  TravelTimeStencils stencils_;
  SideExtrema extrema_;
  int32_t ring_ = 0;
  bool ringProcessed_ = false;
};

}  // namespace modelling

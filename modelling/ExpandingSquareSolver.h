#pragma once
// First-arrival travel times from one source node through a grid of node slownesses by expanding
// squares: rings of growing half-width around the source, each side built outward from the local
// minima of the times on the ring inside it. The ray-tracing run (method "FD-Vidale" without
// "podvin") and the curved-ray prestack migration use it; the run checks the grid and the source.
//
// The sides of a ring read only the ring inside it and write only their own line (an x side the
// nodes x = source x +- ring with |z - source z| < ring, a z side the same across), and the
// stretches of a side between two minima are computed apart from each other, so the sides of a
// large ring run at once in a few parts; the corners, which read the sides, follow them in their
// order. The times do not depend on how a ring is split.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "modelling/SlotHelpers.h"
#include "modelling/TravelTimeGrid.h"
#include "modelling/TravelTimeStencils.h"

namespace modelling {

class ExpandingSquareSolver {
 public:
  // fitRadius: the ray record's WavefrontFitRadius (SpareInteger); threads: the most threads a
  // large ring may use (0: as many as the platform keeps, up to four).
  ExpandingSquareSolver(TravelTimeGrid& grid, int32_t fitRadius, int threads = 0)
      : grid_(grid),
        stencils_(grid.h, fitRadius),
        threads_(threads),
        partWork_{PartWork{stencils_, {}}, PartWork{stencils_, {}}, PartWork{stencils_, {}}, PartWork{stencils_, {}}} {}

  // The calling order of the run: all times unset, the source and rings 1 and 2, then rings 3,
  // 4, ... as long as a side of the ring lies in the grid.
  void Solve(GridNode source);

  // Places the source at time 0 and computes rings 1 and 2; the ring number is then 2.
  void InitExpandingSquare(GridNode source);
  // Computes the ring of the current ring number around the source; RingProcessed() tells
  // whether any of its sides lay inside the grid. From the first large ring on, helper threads
  // wait for the next ring until one processes nothing or the solver ends.
  void ExpandSquareRing(GridNode source);

  int32_t Ring() const { return ring_; }
  // The ray-tracing run's second pass of a reflection starts again at ring 2.
  void SetRing(int32_t ring) { ring_ = ring; }
  bool RingProcessed() const { return ringProcessed_; }
  // How many circular fits the stencils accepted since construction.
  int64_t AcceptedFits() const;

 private:
  double T(GridNode node) const { return grid_.TimeAt(node); }
  double S(GridNode node) const { return grid_.SlownessAt(node); }
  // The nodes First .. Last of NewLine, one line outward of InnerLine.
  struct RingSide {
    GridSide Side;
    int32_t InnerLine = 0;
    int32_t NewLine = 0;
    int32_t First = 0;
    int32_t Last = 0;
  };
  // The positions From .. To - 1 of a side of the ring. A part computes the nodes opposite its
  // minima of the inner line and the stretches from each of them up to the next minimum; the
  // first part of a side also the stretch below the side's lowest minimum.
  struct SidePart {
    int32_t Side = 0;  // index into sides_
    int32_t From = 0;
    int32_t To = 0;
  };
  // What a part changes besides its nodes, kept apart for each part (on cache lines of its own,
  // as the fit count changes often).
  struct alignas(64) PartWork {
    TravelTimeStencils Stencils;
    std::vector<int32_t> Minima;
  };

  double EdgeAt(GridNode d, GridNode a, GridNode b, GridNode c) const;
  double CornerAt(GridNode d, GridNode a, GridNode b, GridNode c);
  void RingCorners(GridNode source);
  void RingTwoSide(GridNode source, GridSide side, int32_t direction);
  void ExpandSides(unsigned sides);
  void PlanParts(unsigned sides);
  void ExpandPart(const SidePart& part, PartWork& work);

  TravelTimeGrid& grid_;
  TravelTimeStencils stencils_;
  int threads_;
  std::array<RingSide, 4> sides_;  // the current ring's +x, -x, +z and -z side
  std::array<SidePart, 4> parts_;  // the parts of a large ring
  int partCount_ = 0;
  // Threads of a large ring, 0 until the first one; thread k takes the parts k, k + ringThreads_,
  // ... and keeps its work in partWork_[k].
  int ringThreads_ = 0;
  std::array<PartWork, SlotHelpers::kMaxSlots> partWork_;
  int32_t ring_ = 0;
  bool ringProcessed_ = false;
  // The parts of large rings run on helpers, kept from the first large ring to the last ring.
  std::optional<SlotHelpers> helpers_;
};

}  // namespace modelling

#pragma once
// The square grid of the finite-difference ray tracer: a slowness table and a travel-time table,
// both indexed [x][z] with one guard node on each side, and the run state the two travel-time
// solvers (expanding squares and cells) share. Nodes are numbered from 1: x 1 .. NXn, z 1 .. NZn;
// the guard nodes are x 0 and NXn + 1, z 0 and NZn + 1. Arithmetic is done in double and stored
// back in the single-precision tables.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/HugePageAllocator.h"

namespace modelling {

// The time of a node that no stencil has reached yet.
inline constexpr float UnsetTravelTime = 999999.0F;

// A node of the grid by its x and z index.
struct GridNode {
  int32_t X = 0;
  int32_t Z = 0;
};

// One table of the grid: a row of NZn + 2 values (z 0 .. NZn + 1) for every x 0 .. NXn + 1,
// indexed [x][z]. The rows lie one after the other in one block on huge pages, since the solvers
// step along x across the rows as often as along z.
class GridTable {
 public:
  void Assign(std::size_t rows, std::size_t columns, float value) {
    values_.assign(rows * columns, value);
    rows_ = rows;
    columns_ = columns;
  }
  void Fill(float value) { std::fill(values_.begin(), values_.end(), value); }
  float* operator[](std::size_t row) { return values_.data() + row * columns_; }
  const float* operator[](std::size_t row) const { return values_.data() + row * columns_; }
  std::size_t Rows() const { return rows_; }
  std::size_t Columns() const { return columns_; }
  // Every value, row after row.
  std::span<const float> Values() const { return values_; }

 private:
  std::vector<float, platform::HugePageAllocator<float>> values_;
  std::size_t rows_ = 0;
  std::size_t columns_ = 0;
};

struct TravelTimeGrid {
  int32_t NXn = 0;   // x nodes without the guards (the ray record's NX + 1)
  int32_t NZn = 0;   // z nodes without the guards (NZ + 1)
  double h = 0;      // node spacing, the same in x and z
  GridTable S;       // slowness of each node (or of each cell, for the cell-based solver)
  GridTable T;       // first-arrival time; UnsetTravelTime where unknown

  float& TimeAt(GridNode node) { return T[static_cast<std::size_t>(node.X)][static_cast<std::size_t>(node.Z)]; }
  float TimeAt(GridNode node) const {
    return T[static_cast<std::size_t>(node.X)][static_cast<std::size_t>(node.Z)];
  }
  float SlownessAt(GridNode node) const {
    return S[static_cast<std::size_t>(node.X)][static_cast<std::size_t>(node.Z)];
  }
};

// A grid of nxn x nzn nodes and spacing h with both tables allocated (guard rows included),
// slowness 0 and every time unset.
TravelTimeGrid MakeTravelTimeGrid(int32_t nxn, int32_t nzn, double h);

// Copies the inner neighbours of the slowness table into its guard rows and columns.
void CopySlownessIntoGuards(TravelTimeGrid& grid);

// Every node of T, guard nodes included, becomes UnsetTravelTime.
void FillTravelTimes(TravelTimeGrid& grid);

// A side of a ring: the nodes of one grid line (x = line for an x side, z = line for a z side),
// addressed by their position along it.
struct GridSide {
  bool AlongZ = true;  // an x side: positions run along z
  GridNode Node(int32_t line, int32_t position) const {
    return AlongZ ? GridNode{line, position} : GridNode{position, line};
  }
  float& T(TravelTimeGrid& grid, int32_t line, int32_t position) const {
    return grid.TimeAt(Node(line, position));
  }
  int32_t LastLine(const TravelTimeGrid& grid) const { return AlongZ ? grid.NXn : grid.NZn; }
  int32_t LastPosition(const TravelTimeGrid& grid) const { return AlongZ ? grid.NZn : grid.NXn; }
};

inline constexpr GridSide XSide{true};   // a side x = const, its positions along z
inline constexpr GridSide ZSide{false};  // a side z = const, its positions along x

// The local extrema of the times on one side: -1 local minimum, +1 strict local maximum, 0
// otherwise, for the nodes first .. last of a line (position k of the side is the node at
// first + k - 1). The positions 0 and last - first + 2 around them read as 0.
class SideExtrema {
 public:
  void Mark(TravelTimeGrid& grid, GridSide side, int32_t line, int32_t first, int32_t last);
  bool IsMinimum(int32_t node) const { return flags_[static_cast<std::size_t>(node - first_ + 1)] == -1; }

 private:
  std::vector<int8_t> flags_;
  int32_t first_ = 0;
};

}  // namespace modelling

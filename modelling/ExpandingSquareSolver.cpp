#include "modelling/ExpandingSquareSolver.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "platform/ParallelParts.h"

namespace modelling {
namespace {

// Below this many nodes a ring's sides cost less than handing them to other threads.
constexpr int32_t kParallelRingNodes = 1024;

}  // namespace

void ExpandingSquareSolver::Solve(GridNode source) {
  FillTravelTimes(grid_);
  InitExpandingSquare(source);
  do {
    ++ring_;
    ExpandSquareRing(source);
  } while (ringProcessed_);
}

int64_t ExpandingSquareSolver::AcceptedFits() const {
  return std::accumulate(partWork_.begin(), partWork_.end(), stencils_.AcceptedFits(),
                         [](int64_t sum, const PartWork& work) { return sum + work.Stencils.AcceptedFits(); });
}

double ExpandingSquareSolver::EdgeAt(GridNode d, GridNode a, GridNode b, GridNode c) const {
  return stencils_.Edge(T(a), S(a), T(b), S(b), T(c), S(c), S(d));
}

double ExpandingSquareSolver::CornerAt(GridNode d, GridNode a, GridNode b, GridNode c) {
  return stencils_.Corner(T(a), S(a), T(b), S(b), T(c), S(c), S(d));
}

void ExpandingSquareSolver::InitExpandingSquare(GridNode source) {
  ring_ = 1;
  grid_.TimeAt(source) = 0.0F;
  const GridNode neighbours[] = {{source.X + 1, source.Z}, {source.X - 1, source.Z},
                                 {source.X, source.Z + 1}, {source.X, source.Z - 1}};
  for (const GridNode n : neighbours) {
    if (n.X < 0 || n.X > grid_.NXn + 1 || n.Z < 0 || n.Z > grid_.NZn + 1) continue;
    grid_.TimeAt(n) = static_cast<float>(grid_.h * 0.5 * (S(source) + S(n)));
  }
  RingCorners(source);
  ring_ = 2;
  RingTwoSide(source, XSide, +1);
  RingTwoSide(source, XSide, -1);
  RingTwoSide(source, ZSide, +1);
  RingTwoSide(source, ZSide, -1);
  RingCorners(source);
}

// The side of ring 2 at two spacings from the source in the given direction: its axis node from
// the ring-1 node behind it, then the two nodes beside the axis node.
void ExpandingSquareSolver::RingTwoSide(GridNode source, GridSide side, int32_t direction) {
  const int32_t line = side.AlongZ ? source.X : source.Z;
  const int32_t axis = side.AlongZ ? source.Z : source.X;
  const int32_t innerLine = line + direction;
  const int32_t newLine = line + 2 * direction;
  if (newLine < 0 || newLine > side.LastLine(grid_) + 1) return;
  const GridNode a = side.Node(innerLine, axis);
  const GridNode d = side.Node(newLine, axis);
  grid_.TimeAt(d) = static_cast<float>(EdgeAt(d, a, side.Node(innerLine, axis - 1), side.Node(innerLine, axis + 1)));
  for (const int32_t beside : {axis + 1, axis - 1}) {
    const GridNode corner = side.Node(newLine, beside);
    grid_.TimeAt(corner) = static_cast<float>(CornerAt(corner, a, d, side.Node(innerLine, beside)));
  }
}

void ExpandingSquareSolver::RingCorners(GridNode source) {
  constexpr int32_t kSigns[4][2] = {{+1, +1}, {-1, +1}, {-1, -1}, {+1, -1}};
  for (const auto& sign : kSigns) {
    const int32_t x = std::clamp(source.X + sign[0] * ring_, 0, grid_.NXn + 1);
    const int32_t z = std::clamp(source.Z + sign[1] * ring_, 0, grid_.NZn + 1);
    const GridNode d{x, z};
    const double t = CornerAt(d, {x - sign[0], z - sign[1]}, {x, z - sign[1]}, {x - sign[0], z});
    if (t < T(d)) grid_.TimeAt(d) = static_cast<float>(t);
  }
}

void ExpandingSquareSolver::ExpandSquareRing(GridNode source) {
  unsigned sides = 0;
  const auto add = [&](int index, bool inGrid, RingSide side) {
    if (!inGrid) return;
    sides_[static_cast<std::size_t>(index)] = side;
    sides |= 1U << index;
  };
  const int32_t zFirst = std::max(source.Z - ring_ + 1, 0) + 1;
  const int32_t zLast = std::min(source.Z + ring_ - 1, grid_.NZn + 1) - 1;
  add(0, source.X + ring_ <= grid_.NXn + 1, {XSide, source.X + ring_ - 1, source.X + ring_, zFirst, zLast});
  add(1, source.X - ring_ >= 0, {XSide, source.X - ring_ + 1, source.X - ring_, zFirst, zLast});
  const int32_t xFirst = std::max(source.X - ring_ + 1, 0) + 1;
  const int32_t xLast = std::min(source.X + ring_ - 1, grid_.NXn + 1) - 1;
  add(2, source.Z + ring_ <= grid_.NZn + 1, {ZSide, source.Z + ring_ - 1, source.Z + ring_, xFirst, xLast});
  add(3, source.Z - ring_ >= 0, {ZSide, source.Z - ring_ + 1, source.Z - ring_, xFirst, xLast});
  ringProcessed_ = sides != 0;
  ExpandSides(sides);
  RingCorners(source);
}

void ExpandingSquareSolver::ExpandSides(unsigned sides) {
  int32_t nodes = 0;
  for (unsigned k = sides; k != 0; k &= k - 1) {
    const RingSide& side = sides_[static_cast<std::size_t>(std::countr_zero(k))];
    nodes += side.Last - side.First + 1;
  }
  if (nodes >= kParallelRingNodes && ringThreads_ == 0) {
    ringThreads_ = std::min(threads_ > 0 ? threads_ : platform::ParallelWidth(), SlotHelpers::kMaxSlots);
  }
  if (nodes < kParallelRingNodes || ringThreads_ < 2) {
    helpers_.reset();
    for (unsigned k = sides; k != 0; k &= k - 1) {
      const int32_t index = std::countr_zero(k);
      const RingSide& side = sides_[static_cast<std::size_t>(index)];
      ExpandPart({index, side.First, side.Last + 1}, partWork_[0]);
    }
    return;
  }
  PlanParts(sides);
  if (!helpers_) {
    helpers_.emplace(ringThreads_, [this](int slot) {
      for (int k = slot; k < partCount_; k += ringThreads_) {
        ExpandPart(parts_[static_cast<std::size_t>(k)], partWork_[static_cast<std::size_t>(slot)]);
      }
    });
  }
  helpers_->Run();
}

// One part for each thread, or for each side if there are more; each side one part at least,
// every further part to the side with the most nodes per part (the earlier one on a tie), which
// splits into parts of equal length.
void ExpandingSquareSolver::PlanParts(unsigned sides) {
  std::array<int32_t, 4> length{};
  std::array<int32_t, 4> count{};
  int used = 0;
  for (unsigned k = sides; k != 0; k &= k - 1) {
    const auto index = static_cast<std::size_t>(std::countr_zero(k));
    length[index] = sides_[index].Last - sides_[index].First + 1;
    count[index] = 1;
    ++used;
  }
  partCount_ = std::max(used, ringThreads_);
  for (; used < partCount_; ++used) {
    auto widest = static_cast<std::size_t>(std::countr_zero(sides));
    for (std::size_t index = widest + 1; index < 4; ++index) {
      if (count[index] > 0 && int64_t{length[index]} * count[widest] > int64_t{length[widest]} * count[index]) {
        widest = index;
      }
    }
    ++count[widest];
  }
  std::size_t part = 0;
  for (std::size_t index = 0; index < 4; ++index) {
    for (int32_t k = 0; k < count[index]; ++k) {
      const RingSide& side = sides_[index];
      const auto from = static_cast<int32_t>(side.First + int64_t{length[index]} * k / count[index]);
      const auto to = static_cast<int32_t>(side.First + int64_t{length[index]} * (k + 1) / count[index]);
      parts_[part++] = {static_cast<int32_t>(index), from, to};
    }
  }
}

// The new nodes opposite the minima of the inner line by the edge stencil, then the nodes between
// them by the corner stencil: upward from each minimum to the next one, replacing what the nodes
// held, then downward, keeping the smaller time. The first node's stretch below and the last
// node's stretch above are left to the fix-ups at the ends, which fill the nodes beyond the side
// if still unset.
void ExpandingSquareSolver::ExpandPart(const SidePart& part, PartWork& work) {
  const RingSide& ringSide = sides_[static_cast<std::size_t>(part.Side)];
  const GridSide side = ringSide.Side;
  const int32_t innerLine = ringSide.InnerLine;
  const int32_t newLine = ringSide.NewLine;
  const int32_t first = ringSide.First;
  const int32_t last = ringSide.Last;
  const auto inner = [&](int32_t i) { return side.T(grid_, innerLine, i); };
  const auto outer = [&](int32_t i) -> float& { return side.T(grid_, newLine, i); };
  // The ends of the side compare with their one neighbour, a side of one node is its minimum.
  const auto isMinimum = [&](int32_t i) {
    if (i < first || i > last) return false;
    if (first == last) return true;
    const float t = inner(i);
    if (i == first) return inner(i + 1) >= t;
    if (i == last) return inner(i - 1) >= t;
    return inner(i - 1) >= t && inner(i + 1) >= t;
  };
  const auto edgeAt = [&](int32_t i) {
    return static_cast<float>(EdgeAt(side.Node(newLine, i), side.Node(innerLine, i), side.Node(innerLine, i - 1),
                                     side.Node(innerLine, i + 1)));
  };
  // From the new node at `from`, whose time is given, to its neighbour `to`.
  const auto cornerFrom = [&](int32_t from, double fromTime, int32_t to) {
    const GridNode a = side.Node(innerLine, from);
    const GridNode c = side.Node(innerLine, to);
    return work.Stencils.Corner(T(a), S(a), fromTime, S(side.Node(newLine, from)), T(c), S(c),
                                S(side.Node(newLine, to)));
  };

  std::vector<int32_t>& minima = work.Minima;
  minima.clear();
  for (int32_t i = part.From; i < part.To; ++i) {
    if (isMinimum(i)) minima.push_back(i);
  }
  // The lowest minimum above the part, whose node the next part sets; last + 1 if none.
  int32_t next = part.To;
  while (next <= last && !isMinimum(next)) ++next;
  for (const int32_t m : minima) outer(m) = edgeAt(m);
  const float nextTime = next <= last ? edgeAt(next) : 0.0F;
  const bool firstPart = part.From == first && part.To > part.From;  // an empty part has nothing
  // The stretch below `next` begins at this part's highest minimum, or at the side's first node.
  const bool ownsStretchBelowNext = !minima.empty() || firstPart;

  for (const int32_t m : minima) {
    if (m == last && m != first) continue;  // the fix-up beyond the last node
    for (int32_t i = m; i <= last && !isMinimum(i + 1); ++i) {
      outer(i + 1) = static_cast<float>(cornerFrom(i, outer(i), i + 1));
    }
  }
  if (next > last && ownsStretchBelowNext) {
    float& beyondLast = outer(last + 1);
    if (beyondLast == UnsetTravelTime) {
      beyondLast = static_cast<float>(cornerFrom(last, outer(last), last + 1));
    }
  }
  const auto downward = [&](int32_t top, float topTime) {
    if (top == first && top != last) return;  // the fix-up before the first node
    for (int32_t i = top; i >= first && !isMinimum(i - 1); --i) {
      const double t = cornerFrom(i, i == top ? topTime : outer(i), i - 1);
      float& target = outer(i - 1);
      if (t < target) target = static_cast<float>(t);
    }
  };
  for (std::size_t k = firstPart ? 0 : 1; k < minima.size(); ++k) downward(minima[k], outer(minima[k]));
  if (next <= last && ownsStretchBelowNext) downward(next, nextTime);
  if (firstPart) {
    float& beforeFirst = outer(first - 1);
    if (beforeFirst == UnsetTravelTime) {
      beforeFirst = static_cast<float>(cornerFrom(first, outer(first), first - 1));
    }
  }
}

}  // namespace modelling

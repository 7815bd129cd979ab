/*
 * Turns the polygon in the shared edit table into a grid of byte weights in FKMasks.
 * FillPolygonMask drives one PolygonMaskBuilder through fixed steps: draw the outline, flood the
 * outside, classify the enclosed regions, choose the side that passes, then taper or clean up.
 * Each step reads the labels the one before left in the grid, so the order can't change. Labels
 * and pass value share the same cells until the last step has replaced the labels by weights.
 */
#include "signal/FkMask.h"

#include <algorithm>
#include <cmath>

#include "shell/scans/ScanState.h"

namespace processing {

// Every cell goes back to 0 even when the size stays the same. The builder relies on this, since 0
// means "not yet labelled".
void ByteGrid::Resize(int32_t width, int32_t height) {
  cells_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  width_ = width;
  height_ = height;
}

namespace {

// Labels of the cells while the mask is built (the pass value marks outline cells drawn once).
constexpr uint8_t MaskOutlineShared = 1;  // outline cell drawn more than once
constexpr uint8_t MaskOutside = 2;
constexpr uint8_t MaskInside = 3;
// Interim label of the cells claimed during one RegionPass, replaced by the final label before
// that pass returns.
constexpr uint8_t MaskRegionMark = 4;

// Slope of the outline's normal for a segment of constant y.
constexpr float MaskHorizontalNormal = 99999;

struct MaskCell {
  int32_t x;
  int32_t y;
};

// One entry per drawn cell, so a cell drawn twice is listed twice. The slope is 0 for vertical
// segments, whose normal runs along x.
struct OutlineCell {
  int32_t x;
  int32_t y;
  float normalSlope;  // dy/dx of the outline's normal at this cell
};

// Without diagonal steps a fill can't slip between two outline cells that touch only at their
// corners, as they do on sloped segments.
constexpr MaskCell MaskNeighbours[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Holds a reference to the grid, which must be zeroed beforehand and outlive the builder. The list
// outline_ is filled while drawing and later guides both the region search and the taper.
class PolygonMaskBuilder {
 public:
  PolygonMaskBuilder(ByteGrid& grid, uint8_t passValue) : grid_(grid), pass_(passValue) {}

  void DrawOutline(int32_t pointCount) {
    const auto& table = shell::EditValues.IntTable;
    // Joins point i to point i + 1, so the figure closes only because the last point repeats the
    // first. With fewer than two points nothing is drawn and the whole grid counts as outside.
    for (int32_t i = 1; i <= pointCount - 1; ++i) {
      const int32_t x1 = table[1][i], y1 = table[2][i], x2 = table[1][i + 1], y2 = table[2][i + 1];
      if (x1 == x2 && y1 == y2) {
        if (grid_.Contains(x1, y1)) {
          // A repeated point has no direction and hence no normal. As a shared cell it gets the
          // elliptic taper of a vertex instead.
          grid_(x1, y1) = MaskOutlineShared;
          outline_.push_back({x1, y1, 0});
        }
      } else if (x1 == x2) {
        for (int32_t y = std::min(y1, y2); y <= std::max(y1, y2); ++y) Mark(x1, y, 0);
      } else if (y1 == y2) {
        for (int32_t x = std::min(x1, x2); x <= std::max(x1, x2); ++x) Mark(x, y1, MaskHorizontalNormal);
      } else {
        const float m = static_cast<float>(y1 - y2) / static_cast<float>(x1 - x2);
        const float c = static_cast<float>(y1) - m * static_cast<float>(x1);
        const float normal = -1 / m;
        // Stepping along the steeper axis leaves no gaps. From (1, 1) to (3, 5) m is 2 and c is
        // -1, and y = 1..5 yields five cells, where stepping in x would yield three.
        if (std::fabs(m) > 1) {
          for (int32_t y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
            Mark(static_cast<int32_t>(std::nearbyint((static_cast<float>(y) - c) / m)), y, normal);
          }
        } else {
          for (int32_t x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
            Mark(x, static_cast<int32_t>(std::nearbyint(m * static_cast<float>(x) + c)), normal);
          }
        }
      }
    }
  }

  // Everything 4-connected to the bottom row without crossing the outline is outside.
  void FillOutside() {
    std::vector<MaskCell> front;
    // Polygon points start at 1, so row 0 is a free margin. Together with the margins on the other
    // sides it lets the flood run round the whole figure.
    for (int32_t x = 0; x < grid_.Width(); ++x) {
      if (grid_(x, 0) == 0) {
        grid_(x, 0) = MaskOutside;
        front.push_back({x, 0});
      }
    }
    Flood(front, MaskOutside);
  }

  // Even-odd classification: regions next to outside become inside, regions next to inside
  // outside again, as long as anything changes.
  void ClassifyRegions() {
    // A region behind one outline becomes inside, one behind a further outline outside again. The
    // loop ends because each successful pass labels at least one cell that was 0, and no cell
    // returns to 0.
    while (RegionPass(MaskOutside, MaskInside) && RegionPass(MaskInside, MaskOutside)) {
    }
  }

  // From here on MaskOutside means "stopped", whichever side was chosen. Outline cells keep their
  // labels, as the taper still has to tell shared ones apart.
  void SetPassAndStop(bool passInside) {
    for (int32_t x = 0; x < grid_.Width(); ++x) {
      for (int32_t y = 0; y < grid_.Height(); ++y) {
        uint8_t& cell = grid_(x, y);
        if (passInside) {
          if (cell == MaskInside) cell = pass_;
        } else if (cell == MaskInside) {
          cell = MaskOutside;
        } else if (cell == MaskOutside) {
          cell = pass_;
        }
      }
    }
  }

  void Taper(ByteGrid& taper, int32_t taperType, int32_t taperX, int32_t taperY) {
    taperType_ = taperType;
    taperX_ = static_cast<float>(taperX);
    taperY_ = static_cast<float>(taperY);
    taper.Resize(grid_.Width(), grid_.Height());
    // Ordinary cells must come first: the next loop turns shared cells into pass cells, which
    // would then be walked like ordinary ones. The weights go to a separate grid so that the
    // labels stay readable meanwhile.
    for (const OutlineCell& cell : outline_) {
      if (grid_(cell.x, cell.y) != MaskOutlineShared) WalkNormal(taper, cell);
    }
    for (const OutlineCell& cell : outline_) {
      if (grid_(cell.x, cell.y) != MaskOutlineShared) continue;
      // This also makes the loop skip further list entries for the same cell.
      grid_(cell.x, cell.y) = pass_;
      for (int32_t j = cell.x - taperX; j <= cell.x + taperX; ++j) {
        for (int32_t k = cell.y - taperY; k <= cell.y + taperY; ++k) {
          if (!grid_.Contains(j, k)) continue;
          const float d = Distance(cell, j, k);
          if (d <= 1 && grid_(j, k) == MaskOutside) Raise(taper, j, k, d);
        }
      }
    }
    for (int32_t x = 0; x < grid_.Width(); ++x) {
      for (int32_t y = 0; y < grid_.Height(); ++y) {
        // Weights were given only to cells that do not pass, so this never lowers a pass cell.
        if (taper(x, y) != 0) {
          grid_(x, y) = taper(x, y);
        } else if (grid_(x, y) == MaskOutside) {
          grid_(x, y) = 0;
        }
      }
    }
  }

  void FinishWithoutTaper() {
    for (int32_t x = 0; x < grid_.Width(); ++x) {
      for (int32_t y = 0; y < grid_.Height(); ++y) {
        uint8_t& cell = grid_(x, y);
        if (cell == MaskOutside) {
          cell = 0;
        } else if (cell == MaskOutlineShared) {
          cell = pass_;
        }
      }
    }
  }

 private:
  void Mark(int32_t x, int32_t y, float normalSlope) {
    if (!grid_.Contains(x, y)) return;
    uint8_t& cell = grid_(x, y);
    // A vertex is drawn by both of its segments: the first sets the pass value, the second turns
    // it into a shared cell.
    cell = cell == 0 ? pass_ : MaskOutlineShared;
    outline_.push_back({x, y, normalSlope});
  }

  // Breadth-first 4-connected fill of cells holding 0 with `label`, from cells already
  // labelled; `filled` collects them when given.
  void Flood(std::vector<MaskCell>& front, uint8_t label, std::vector<MaskCell>* filled = nullptr) {
    std::vector<MaskCell> next;
    while (!front.empty()) {
      next.clear();
      for (const MaskCell& cell : front) {
        for (const MaskCell& step : MaskNeighbours) {
          const int32_t x = cell.x + step.x, y = cell.y + step.y;
          if (!grid_.Contains(x, y) || grid_(x, y) != 0) continue;
          // Labelling a cell as soon as it is found keeps it from entering the front twice.
          grid_(x, y) = label;
          next.push_back({x, y});
          if (filled != nullptr) filled->push_back({x, y});
        }
      }
      front.swap(next);
    }
  }

  // Looks for outline cells with the known label on one side and an unlabelled cell on another,
  // and fills the region behind. Shared cells are skipped because several segments meet there and
  // their neighbours may belong to more than two regions. Returns whether anything was labelled.
  bool RegionPass(uint8_t known, uint8_t label) {
    std::vector<MaskCell> marked;
    for (const OutlineCell& cell : outline_) {
      if (grid_(cell.x, cell.y) == MaskOutlineShared) continue;
      bool seesKnown = false;
      MaskCell open{-1, -1};
      for (const MaskCell& step : MaskNeighbours) {
        const int32_t x = cell.x + step.x, y = cell.y + step.y;
        if (!grid_.Contains(x, y)) continue;
        if (grid_(x, y) == known) seesKnown = true;
        if (grid_(x, y) == 0) open = {x, y};
      }
      if (!seesKnown || open.x < 0) continue;
      grid_(open.x, open.y) = MaskRegionMark;
      // Flood collects only the cells it reaches, so the starting cell is added here.
      marked.push_back(open);
      std::vector<MaskCell> front{open};
      Flood(front, MaskRegionMark, &marked);
    }
    for (const MaskCell& cell : marked) grid_(cell.x, cell.y) = label;
    return !marked.empty();
  }

  // Equals 1 on an ellipse with the half-widths as axes. With taperX 4 and taperY 2, a cell 2
  // across and 1 up is at sqrt(4/16 + 1/4), about 0.71.
  float Distance(const OutlineCell& from, int32_t j, int32_t k) const {
    const auto dx = static_cast<float>(j - from.x);
    const auto dy = static_cast<float>(k - from.y);
    return std::sqrt(dx * dx / (taperX_ * taperX_) + dy * dy / (taperY_ * taperY_));
  }

  // Taper weight of a normalised distance; 0 beyond the taper zone for every kind.
  float Weight(float d) const {
    if (d > 1) return 0;
    constexpr float pi = 3.14159265F;
    switch (taperType_) {
      case FKTaperLinear:
        return 1 - d;
      case FKTaperHanning:
        return 0.5F * (1 + std::cos(pi * d));
      case FKTaperHanningSquared: {
        const float c = std::cos(pi * d / 2);
        return c * c;
      }
      default:
        return 0;
    }
  }

  void Raise(ByteGrid& taper, int32_t j, int32_t k, float d) {
    const float value = std::nearbyint(Weight(d) * static_cast<float>(pass_));
    // Several outline cells can reach the same stop cell, and the largest weight, that of the
    // nearest, is kept. With a linear taper and pass value 200, distance 0.25 gives 150, and a
    // later 0.5 (100) changes nothing.
    taper(j, k) = std::max(taper(j, k), static_cast<uint8_t>(std::clamp(value, 0.0F, 255.0F)));
  }

  // Walks from an outline cell along its normal into the stop side, three cells wide, until
  // the middle cell is farther than the taper zone or a cell leaves the grid.
  void WalkNormal(ByteGrid& taper, const OutlineCell& cell) {
    const float s = cell.normalSlope;
    const float c = static_cast<float>(cell.y) - s * static_cast<float>(cell.x);
    // Steps along the axis in which the normal is steeper, which also keeps the division by s
    // below away from 0.
    const bool alongY = std::fabs(s) >= 1;
    int32_t direction;
    if (alongY) {
      // Goes to the positive side if the neighbour there is stopped, otherwise to the negative
      // side.
      direction = grid_.Contains(cell.x, cell.y + 1) && grid_(cell.x, cell.y + 1) == MaskOutside ? 1 : -1;
    } else {
      direction = grid_.Contains(cell.x + 1, cell.y) && grid_(cell.x + 1, cell.y) == MaskOutside ? 1 : -1;
    }
    int32_t position = alongY ? cell.y : cell.x;
    for (;;) {
      position += direction;
      MaskCell visits[3];
      if (alongY) {
        const auto x0 = static_cast<int32_t>(std::nearbyint((static_cast<float>(position) - c) / s));
        visits[0] = {x0 - 1, position};
        visits[1] = {x0, position};
        visits[2] = {x0 + 1, position};
      } else {
        const auto y0 = static_cast<int32_t>(std::nearbyint(s * static_cast<float>(position) + c));
        visits[0] = {position, y0 - 1};
        visits[1] = {position, y0};
        visits[2] = {position, y0 + 1};
      }
      float middle = 0;
      for (int32_t v = 0; v < 3; ++v) {
        const MaskCell& visit = visits[v];
        if (!grid_.Contains(visit.x, visit.y)) return;
        const float d = Distance(cell, visit.x, visit.y);
        if (v == 1) middle = d;
        const uint8_t label = grid_(visit.x, visit.y);
        if (label != MaskOutlineShared && label != pass_) Raise(taper, visit.x, visit.y, d);
      }
      if (middle > 1) return;
    }
  }

  ByteGrid& grid_;
  uint8_t pass_;
  std::vector<OutlineCell> outline_;
  int32_t taperType_ = 0;
  float taperX_ = 1;
  float taperY_ = 1;
};

}  // namespace

void FillPolygonMask(int32_t nx, int32_t ny, int32_t taperType, int32_t taperY, int32_t taperX, bool passInside,
                     uint16_t passValue, int32_t& pointCount) {
  // Distance divides by the squared half-widths, so they must not be 0.
  taperY = std::max(taperY, 1);
  taperX = std::max(taperX, 1);
  ByteGrid& mask = FKMasks.FKMask;
  // The two extra columns and rows form the empty margin at 0 and at nx + 1 or ny + 1.
  mask.Resize(nx + 2, ny + 2);
  // Weights are bytes, so a pass value of 300 is used as 255.
  PolygonMaskBuilder builder(mask, static_cast<uint8_t>(std::min<uint16_t>(passValue, 255)));
  builder.DrawOutline(std::min(pointCount, shell::EditPointCapacity));
  builder.FillOutside();
  builder.ClassifyRegions();
  builder.SetPassAndStop(passInside);
  if (taperType > 0) {
    // Mind the order: this function takes taperY before taperX, the builder taperX before taperY.
    builder.Taper(FKMasks.FKTaperMask, taperType, taperX, taperY);
  } else {
    builder.FinishWithoutTaper();
  }
}

}  // namespace processing

#pragma once
// The geometry of a stack section, collected while its traces are written: the stack points
// (the receiver coordinates of the stack traces, set to their ensemble points), their spread
// along x and y, and the ensemble positions. From them the section gets its trace increment
// and its start and end, and learns whether its points lie on a line parallel to an axis and
// whether its traces are equidistant.
#include <cstdint>
#include <vector>

#include "velocity/EnsembleExtraction.h"

namespace velocity {

class StackSectionGeometry {
 public:
  // A stack trace at ensemble position `position` whose receiver lies at (x, y).
  void AddStackTrace(double position, double x, double y);
  int32_t Traces() const { return static_cast<int32_t>(positions_.size()); }
  double MinimumPosition() const { return minimum_; }
  double MaximumPosition() const { return maximum_; }
  // The horizontal distance between the first and the last stack point.
  double LinearDistance() const;
  // The sums of |dx| and |dy| between neighbouring stack points both differ from 0 and the
  // smaller exceeds 1 % of the larger: the points do not lie along an axis.
  bool OffAxisLine() const;
  // The positions of the traces in the order written.
  const std::vector<double>& Positions() const { return positions_; }

 private:
  std::vector<double> positions_;
  double minimum_ = 1e20, maximum_ = -1e20;
  double firstX_ = 0, firstY_ = 0, lastX_ = 0, lastY_ = 0;
  double sumDx_ = 0, sumDy_ = 0;
};

// What finishing the geometry leaves for the distance recalculation and the equidistant stack
// section.
struct StackSectionFinish {
  bool DistancesToRecalculate = false;  // the points lie off an axis-parallel line
  bool NotEquidistant = false;          // a trace step differs from the increment by > 0.1 %
  float NominalIncrement = 0;           // the input's trace increment, halved for CMP ensembles
};

// Sets TraceIncrement and the start and end of the header globals for a stack section of
// ensembles of `kind` starting at `startPosition` (the input's TraceIncrement in the header
// globals): the increment is (maximum - minimum) / (traces - 1) of the ensemble positions when
// there are two traces or more and the positions differ, the nominal one otherwise; a section
// off an axis-parallel line starts at 0. By the first letter of ProfileDirection, XStart/XEnd,
// YStart/YEnd or ZStart/ZEnd become start and start + (traces - 1) * increment.
StackSectionFinish FinishStackSectionGeometry(const StackSectionGeometry& geometry, EnsembleKind kind,
                                              double startPosition);

// Every step between neighbouring positions lies within 0.1 % of `increment`.
bool StackTracesEquidistant(const std::vector<double>& positions, float increment);

}  // namespace velocity

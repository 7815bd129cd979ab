/*
 * Collects the stack points trace by trace and then derives the section's increment, start and end
 * from them. AddStackTrace has to see the traces in written order, because the spread and the step
 * test compare neighbours; FinishStackSectionGeometry runs once after the last trace and changes
 * the header globals.
 */
#include "velocity/stack/StackSectionGeometry.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "shell/profile/ProfileState.h"

namespace velocity {

void StackSectionGeometry::AddStackTrace(double position, double x, double y) {
  if (positions_.empty()) {
    firstX_ = x;
    firstY_ = y;
  } else {
    // Absolute steps add up, so a line that runs out and back still shows its full spread.
    sumDx_ += std::fabs(x - lastX_);
    sumDy_ += std::fabs(y - lastY_);
  }
  lastX_ = x;
  lastY_ = y;
  positions_.push_back(position);
  minimum_ = std::min(minimum_, position);
  maximum_ = std::max(maximum_, position);
}

double StackSectionGeometry::LinearDistance() const { return std::hypot(lastX_ - firstX_, lastY_ - firstY_); }

bool StackSectionGeometry::OffAxisLine() const {
  // With sums of 100 and 0.5 the points count as lying along the axis, since 0.5 does not exceed
  // 1; with 100 and 2 they do not.
  return sumDx_ != 0 && sumDy_ != 0 && std::min(sumDx_, sumDy_) > 0.01 * std::max(sumDx_, sumDy_);
}

bool StackTracesEquidistant(const std::vector<double>& positions, float increment) {
  for (size_t k = 1; k < positions.size(); ++k) {
    // The absolute step lets falling positions pass too. For an increment of 0.5, steps from about
    // 0.4995 to 0.5005 are accepted.
    const double d = std::fabs(positions[k - 1] - positions[k]);
    if (std::fabs(d - increment) * 100 / increment > 0.1) return false;
  }
  return true;
}

StackSectionFinish FinishStackSectionGeometry(const StackSectionGeometry& geometry, EnsembleKind kind,
                                              double startPosition) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  StackSectionFinish finish;
  if (geometry.OffAxisLine()) {
    startPosition = 0;
    finish.DistancesToRecalculate = true;
  }
  // Halved before the nominal value is kept, and only once per section: a second call would halve
  // the header's increment again.
  if (kind == EnsembleKind::Cmp) h.TraceIncrement /= 2;
  finish.NominalIncrement = h.TraceIncrement;
  const int32_t traces = geometry.Traces();
  if (traces >= 2 && geometry.MaximumPosition() > geometry.MinimumPosition()) {
    h.TraceIncrement = static_cast<float>((geometry.MaximumPosition() - geometry.MinimumPosition()) / (traces - 1));
  }
  finish.NotEquidistant = !StackTracesEquidistant(geometry.Positions(), h.TraceIncrement);
  const double end = startPosition + (traces - 1) * static_cast<double>(h.TraceIncrement);
  const char axis = h.ProfileDirection.Empty()
                        ? ' '
                        : static_cast<char>(std::toupper(static_cast<unsigned char>(h.ProfileDirection.View()[0])));
  if (axis == 'X') {
    h.XStart = startPosition;
    h.XEnd = end;
  } else if (axis == 'Y') {
    h.YStart = startPosition;
    h.YEnd = end;
  } else if (axis == 'Z') {
    h.ZStart = startPosition;
    h.ZEnd = end;
  }
  return finish;
}

}  // namespace velocity

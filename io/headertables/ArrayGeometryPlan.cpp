/*
 * Turns the lines of a channel offset file into plan points and the extent that the chart axes are
 * derived from.
 */
#include "io/headertables/ArrayGeometryPlan.h"

#include <algorithm>

#include "headers/imports/CorrectOffsetFile.h"

namespace headers {

bool ReadArrayGeometryPlan(const std::string& offsetFile, double channelCount, ArrayGeometryPlan& plan) {
  plan = {};
  std::vector<headerimport::CorrectOffsetLine> lines;
  if (!headerimport::ReadCorrectOffsetLines(offsetFile, lines)) return false;
  for (const headerimport::CorrectOffsetLine& line : lines) {
    // Skipped lines do not widen the extent either.
    if (line.Index > channelCount) continue;
    const ArrayChannelPoint point{line.Index, line.Transverse, -line.Inline};
    plan.XMin = std::min(plan.XMin, point.X);
    plan.XMax = std::max(plan.XMax, point.X);
    plan.YMin = std::min(plan.YMin, point.Y);
    plan.YMax = std::max(plan.YMax, point.Y);
    if (point.X != 0 || point.Y != 0) plan.Channels.push_back(point);
  }
  // Since the extent includes the origin, equality means that all values are 0; the range becomes
  // -0.1 to 0.1 and LabelDrop 0.02 instead of 0.
  if (plan.YMin == plan.YMax) plan.YMax += 0.1, plan.YMin -= 0.1;
  if (plan.XMin == plan.XMax) plan.XMax += 0.1, plan.XMin -= 0.1;
  return true;
}

}  // namespace headers

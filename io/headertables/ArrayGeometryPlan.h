#pragma once
// The plan of a multichannel antenna array from the project's channel offset file: the GPS
// antenna at the origin and one point per channel at (lateral offset, - in-line offset), so that
// channels towed behind the antenna lie below it.
#include <cstdint>
#include <string>
#include <vector>

namespace headers {

struct ArrayChannelPoint {
  int32_t Channel = 0;
  double X = 0;
  double Y = 0;
};

struct ArrayGeometryPlan {
  // Extent of the points and the origin; an extent without width is widened by 0.1 both ways.
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  // The channels with an index up to the channel count, in file order, except those at the
  // origin (they coincide with the GPS mark).
  std::vector<ArrayChannelPoint> Channels;

  // The ranges of the chart axes: 5 % of the extent beside x, 20 % beside y.
  double ChartXLow() const { return XMin - 0.05 * (XMax - XMin); }
  double ChartXHigh() const { return XMax + 0.05 * (XMax - XMin); }
  double ChartYLow() const { return YMin - 0.2 * (YMax - YMin); }
  double ChartYHigh() const { return YMax + 0.2 * (YMax - YMin); }
  // How far below its mark a label is written.
  double LabelDrop() const { return 0.1 * (YMax - YMin); }
};

// Reads `offsetFile` and keeps the lines whose channel index is at most `channelCount`. False
// when the file cannot be read.
bool ReadArrayGeometryPlan(const std::string& offsetFile, double channelCount, ArrayGeometryPlan& plan);

}  // namespace headers

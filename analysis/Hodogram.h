#pragma once
// The hodogram of a three-component ensemble: the particle motion of the two components of a
// plane over a time window at a cursor time, drawn as points and lines around the centre of a
// picture with both axes and their labels, and the linearity and angle of the motion.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "signal/ThreeComponentPolarisation.h"

namespace analysis {

// What the hodogram window and the 3-component panel choose.
struct HodogramOptions {
  processing::ThreeCompAnalysisSettings Analysis;  // plane and window start
  bool SortedByComponents = false;                 // the panel is on and sorted by "components"
  bool ShowPoints = true;                          // "show points"
  bool ShowLine = true;                            // "show line"
};

// The motion in the plane: the horizontal and vertical component of samples 1..d of the window
// (index 0 unused; samples beyond the trace are 0), and its polarisation.
struct HodogramMotion {
  std::vector<float> Horizontal;
  std::vector<float> Vertical;
  float Linearity = 0;  // 0..1
  float Angle = 0;      // degrees
};

// The d samples of the window at `actTime` (d = Round(windowLength / TimeIncrement)) of the two
// plane components of the ensemble that starts at trace `firstTrace`, read from the open
// profile of the current header. False when d <= 0 or the plane has no two components.
bool ReadHodogramMotion(platform::RecordFile& file, int32_t firstTrace, double windowLength, double actTime,
                        const processing::ThreeCompAnalysisSettings& analysis, HodogramMotion& motion);

// The d samples of the window at `actTime` (as ReadHodogramMotion places it by `analysisStart`)
// of the three components of the ensemble that starts at trace `firstTrace`: components[c]
// holds component c (1..3) at 1..d (index 0 unused). False when d <= 0. Used by the 3D cube
// window's hodogram.
bool ReadThreeComponentWindow(platform::RecordFile& file, int32_t firstTrace, double windowLength, double actTime,
                              int32_t analysisStart, std::array<std::vector<float>, 4>& components);

// Draws the hodogram of the ensemble of `actTraceNumber` (component `actComp`) of `dataFile`
// into the canvas (filled with aqua first); `actWindow` is the display window under the
// cursor, whose number is the component when the panel sorts by components. A trace of the
// component outside the plane gets the axes' background only. actTraceNumber becomes the first
// trace of the ensemble once the file is open. The header globals are those of the primary
// profile (DataFileNames[1]) afterwards, when the file could be read.
void PlotHodogram(platform::Canvas& canvas, const std::string& dataFile, double windowLength, double actTime,
                  int32_t& actTraceNumber, int32_t actWindow, int32_t actComp, const HodogramOptions& options);

}  // namespace analysis

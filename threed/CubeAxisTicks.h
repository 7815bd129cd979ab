#pragma once
// The labels and tick numbers along the edges of the 3D window's cube: the text of an axis
// label with its arrow, the unit factor, decimals and precision of the tick numbers of a range,
// and the tick values. Called by the 3D window's cube frame.
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

// The label of an edge: without axis labelling the letter with "->" behind (increasing to the
// right or up) or "<-" in front; with it the manual name when one is asked for, else the
// letter + "[" + dimension + "]".
std::string CubeAxisLabel(const std::string& letter, bool showAxis, bool manualName, const std::string& manualText,
                          const std::string& dimension, bool increasing);

// How the tick numbers of an axis from lo to hi are written: value x factor shown with the
// decimals and precision.
struct CubeTickFormat {
  double Factor = 1;
  int32_t Decimals = 0;
  int32_t Precision = 4;
};
struct CubeTickRequest {
  double Lo = 0, Hi = 0;
  bool WithExponent = false;      // "AxisWithExponent"
  bool ManualIncrements = false;  // "ManualAxisIncrements"
  double Increment = 0;           // the manual increment
  bool ManualScaling = false;
  int32_t PlotHeight = 0;         // pixels
};
CubeTickFormat ChooseCubeTickFormat(const CubeTickRequest& request);

// The ticks of an axis: their values (unscaled) from the first whole step at or above lo up to
// hi, and the step found (the axis increment, unscaled; 0 with manual increments). No ticks for
// an empty range, a manual increment above 32000 scaled units or fewer than two ticks.
struct CubeTicks {
  std::vector<double> Values;
  double AxisIncrement = 0;
};
CubeTicks CubeAxisTickValues(const CubeTickRequest& request, const CubeTickFormat& format);

}  // namespace threed

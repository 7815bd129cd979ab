#pragma once
// The value the xy-filters give one sample from the window cells around it: the window's traces
// lo..hi (within the profile) around the output trace, each a 1-based sample array, visited
// trace by trace and, within a trace, sample by sample upwards.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace processing {

struct XYCells {
  const std::vector<const float*>* traces = nullptr;  // traces lo..hi, entry 0 is lo
  int32_t lo = 0;
  int32_t hi = 0;
  int32_t centre = 0;   // the output trace
  int32_t samples = 0;  // samples per trace
  int32_t hy = 0;       // half-height of the window in samples
  const float* Trace(int32_t t) const { return (*traces)[static_cast<size_t>(t - lo)]; }
};

// Work space of WindowMedians, kept between calls.
struct MedianWork {
  std::vector<float> sorted;
};

// For s = first..last: out[s] := the upper middle of the cells of the window around (centre, s)
// (the entry count div 2 + 1 of the cells sorted ascending). The cells are kept sorted as the
// window moves on by one sample: in each trace the sample that leaves is replaced by the one that
// enters.
void WindowMedians(const XYCells& cells, int32_t first, int32_t last, MedianWork& work, float* out);

// The cell within city-block distance d of (centre, s) of the largest (`largest`) or smallest
// magnitude, its sign kept; the first in visiting order on ties.
float ElementExtreme(const XYCells& cells, int32_t s, int32_t d, bool largest);

// The line rule of the "3*3 disk/li." element: the centre sample c, replaced by a cell v within
// distance d whose point mirror m through (centre, s) exists, when |v| and |m| both exceed |c|
// (dilation, `largest`) or both fall below it (erosion) and v is more extreme than the result
// so far.
float LineRuleValue(const XYCells& cells, int32_t s, int32_t d, bool largest);

}  // namespace processing

#pragma once
// 3D-files built from 2D lines of a project: parallel lines of equal spacing copied one after
// the other, or the traces of freely distributed lines (or of lines running purely in x and y)
// placed on the x/y raster of TimeSliceParameters and filled by inverse-distance interpolation
// time slice by time slice. The output is written under a temporary name and takes its own name
// only when it is complete; its header (".PAR") follows. The header globals describe the new
// file afterwards.
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

// The most raster points of the interpolated 3D-files in each direction.
inline constexpr int32_t MaxGeneratedPointsPerAxis = 8192;

// The chosen lines: line k (from 1) is Folder + "/" + Names[k - 1].
struct GenerateLineList {
  std::string Folder;
  std::vector<std::string> Names;
  int32_t Count() const { return static_cast<int32_t>(Names.size()); }
  std::string File(int32_t k) const { return Folder + "/" + Names[static_cast<size_t>(k - 1)]; }
};

// The choices of the interpolated types beside the raster parameters.
struct InterpolatedBlockChoices {
  int32_t ConstructionType = 1;      // 1 freely distributed lines, 2 pure x- and y-lines
  int32_t TimeIncrementScale = 1;    // every s-th sample is kept (below 1 counts as 1)
  bool KeepLargestMagnitude = false;  // a cell keeps its sample of largest magnitude
  bool MeanFilter = false;            // type 2: running sum over +-MeanFilterSize samples / sqrt(count)
  int32_t MeanFilterSize = 1;
};

// Types 1 and 2: the raster x/y range, increments, interpolation ranges, time end, sorting,
// weight and input scaling of TimeSliceParameters. Shows the reason and returns true (nothing
// written under `output`) when a check fails, a line cannot be read, the memory question is
// answered No (CancelProcessing then stays set), Cancel is pressed (the flag is cleared) or the
// output cannot be written.
bool GenerateInterpolated3DFile(const GenerateLineList& lines, const InterpolatedBlockChoices& choices,
                                const std::string& output);

// Type 0: the lines in list order, `lineIncrement` apart, every line padded with zero traces
// front and back to span the smallest start to the largest end. A line whose data file does not
// open is left out without a message. Every trace takes the record layout of line 1. Returns
// true, nothing written, when no line is chosen, line 1's header cannot be read or the output
// cannot be written.
bool GenerateEquidistant3DFile(const GenerateLineList& lines, float lineIncrement, const std::string& output);

}  // namespace threed

#pragma once
// The slice file of a time-slice pass: the header of data type "timeslice" made from the header
// of the last line read, the automatic or typed name in PROCDATA, and the interpolated raster
// written trace by trace; and the scratch copy through which the pure x/y interpolation adds its
// two passes.
#include <functional>
#include <string>

#include "threed/TimeSliceRaster.h"

namespace threed {

// The interpolation neighbourhood of `pass`: the ranges of TimeSliceParameters; in the pure
// x/y interpolation pass 1 takes the single x offset +1 with the normal y range, pass 2 the
// normal x range with the single y offset +1.
SliceNeighbourhood PassNeighbourhood(int32_t pass, bool pureXY, const TimeSliceRaster& raster);

struct SliceFileRequest {
  const TimeSliceRaster* Raster = nullptr;
  const SliceNeighbourhood* Neighbourhood = nullptr;
  double Begin = 0;  // the slice window
  double End = 0;
  // Pass 2 of the pure x/y interpolation: the samples of <project>/DUMMY1.DAT are added.
  bool AddScratchSlice = false;
  // Rebuilds the axis titles of the header globals.
  std::function<void()> SetAxisTitles;
};

// Sets the slice header on the header globals (those of the last line read), names the slice
// (FileNaming.ProcessedDataFileName, ProcessedHeaderFileName; Globals.OutputFileName and
// OutputHeaderFileName take them) and writes it. The progress window shows the stages and every
// 10th column; Cancel stops it. False on any failure: nothing then stands under the slice's
// name that was not there before, and a failed trace write leaves CancelProcessing set.
bool WriteSliceFile(const SliceFileRequest& request);

// After pass 1 of the pure x/y interpolation: the slice just written copied to
// <project>/DUMMY1.DAT, with its header as DUMMY1.PAR. False when the copy failed.
bool KeepScratchSlice();

// Deletes the data and header file of the slice just written (only its picture is kept).
void DeleteSliceFiles();

}  // namespace threed

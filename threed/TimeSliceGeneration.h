#pragma once
// Time slices from parallel 2D lines: horizontal amplitude maps gridded from the traces of the
// listed lines, each written as a profile file pair of data type "timeslice" in PROCDATA (one
// trace per raster column, one sample per raster row), plotted in the time-slice window and,
// optionally, written as a TIFF with a world file. <project>/TIMESLIC.REP lists the lines and
// every slice written.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "threed/TimeSliceImages.h"

namespace platform {
class Picture;
}

namespace threed {

// The time-slice window's check boxes that a run reads.
struct TimeSliceRunChoices {
  bool UseEnvelope = false;          // "use envelope"
  bool PureXYInterpolation = false;  // "interpolate for pure x-and y-lines"
  bool CreateGeoTiffFiles = false;   // "create Geotiff files"
  bool NoTimeSlicesFiles = false;    // "no timeslices files": only the pictures are kept
};

// What the time-slice window gives a run: its file list, its choices, the track map, the slice
// picture and the two plot-engine steps that stand above this library.
struct TimeSliceRunWindow {
  std::vector<std::string> ListedFiles;  // names in TimeSliceRun.SliceDataFolder
  TimeSliceRunChoices Choices;
  platform::Picture* TrackMap = nullptr;
  platform::Picture* SlicePicture = nullptr;
  // The axis titles of the header globals rebuilt for their data type and units.
  std::function<void()> SetAxisTitles;
  // Plots the slice file just written (FileNaming.ProcessedDataFileName) into SlicePicture, tells
  // what the picture shows and restores the active profile's names; false when the plot refused
  // the file.
  std::function<bool(SlicePlotExtent&)> PlotSlice;
  // The physical memory the raster is weighed against; 0 for the machine's.
  uint64_t PhysicalMemory = 0;
};

// Runs the slices of TimeSliceParameters over the first `fileCount` listed lines (lowered to
// 5000, after a warning, when larger). `create` false shows the tracks of the first slice only
// and writes no slice file. The raster passes the memory question before it is taken. `failed`
// is set on any failure or Cancel; an empty list also sets TimeSliceRun.SliceBatchAbort.
// ColorClassBounds and SliceCount are restored at the end, TimeBegin and TimeEnd keep the
// values "no summing" snaps them to.
void GenerateTimeSlices(const TimeSliceRunWindow& window, int32_t& fileCount, const std::string& direction,
                        const std::string& constant, bool create, bool& failed);

// Slice windows condensed in one pass over the lines at most: as many as fit in this many bytes
// of condensed values, at least one.
inline constexpr uint64_t SliceBatchBytes = uint64_t{256} << 20;

}  // namespace threed

#pragma once
// The picture export ("BITMAP"): a profile drawn by the plot engine into an off-screen picture
// of the chosen size (ExportSettings.ExportBitmapWidth/Height, the "BitmapOutput" options of
// ExportControls), optionally with axes, the export's pick files and the file name, saved as
// BMP, JPEG, TIFF or PCX and optionally with a world file that places it in profile distance
// and time.
#include <cstdint>
#include <string>

namespace io {

// Pictures larger than this in either direction (axes included) end the export run.
inline constexpr int32_t MaxExportBitmapSide = 32768;

// How a profile is thinned or thickened before it is drawn at a fixed picture size: the
// "expand" factors along the profile (Fx) and along the trace (Fy), and the trace and time
// increments that "traceincr-resampling" and "resampling" then give it.
struct BitmapResampling {
  int32_t Fx = 1;
  int32_t Fy = 1;
  float TraceIncrement = 0;
  float TimeIncrement = 0;
  bool Needed() const { return Fx > 1 || Fy > 1; }
};

// The resampling of the current header's profile for a picture of width x height pixels
// (factors 1 with the header's increments when the picture takes the profile's size).
BitmapResampling BitmapResamplingFor(int32_t width, int32_t height, bool autoSize);

// The picture height for `width` pixels at the y/x scale relation `relation` (the "YSize" of
// "scale relationship"), from the plot ranges of display slot 1; with a time axis the relation
// applies to depths at the depth-axis velocity when the depth axis is shown.
int32_t ScaleRelationHeight(int32_t width, int32_t relation);

// The world file beside `pictureFile`: its name without the last 4 characters, then ".jgw" for
// JPEG (`bitmapFormat` 1) and ".tfw" otherwise.
std::string WorldFileName(const std::string& pictureFile, int32_t bitmapFormat);

// The six lines of the world file of a picture of width x height pixels of the current header's
// profile: pixel width in distance, two rotations, negative pixel height in time, and the
// distance and time of the top left pixel (the last sample: the picture is stored flipped).
std::string WorldFileText(int32_t width, int32_t height);

// The export writer: draws `dataFile` (whose header the header globals hold) and saves the
// picture at ExportRun.OutputFileName, with its world file when ExportControls.TFWFile is ticked.
// False when no complete picture was saved; a picture beyond MaxExportBitmapSide also sets
// ExportRun.StopRun.
bool ExportBitmapFile(const std::string& dataFile);

}  // namespace io

#pragma once
// The picture outputs of a time slice just plotted: the TIFF with its world file for geographic
// programs, and the plot turned so that y grows upward on screen.
#include <cstdint>
#include <string>

namespace platform {
class Picture;
}

namespace threed {

// What the plot of a slice shows: the x range from the left to the right edge of the picture and
// the times of its first and last row (the section plotter gives every row a sample interval,
// centred on its time).
struct SlicePlotExtent {
  double XMin = 0;
  double XMax = 0;
  double TimeMin = 0;
  double TimeMax = 0;
};

// The six lines of the world file of a slice picture of width x height pixels mirrored top to
// bottom (the last time on top), with the sample interval of the header globals: pixel width,
// two zero rotations, minus the pixel height, and the centre of the upper-left pixel, as world
// files define it. Each number "%20.10f", lines ended by CR LF.
std::string SliceWorldFileText(int32_t width, int32_t height, const SlicePlotExtent& extent);

// <project>/ASCII/<NAME>.tif of the slice file ProcessedDataFileName (its upper-cased name
// without extension, with ',', '.', '/' and ':' as '_'): `plotted` mirrored top to bottom,
// beside it <NAME>.tfw. Globals.OutputFileName names the picture. False, after
// "error during writing outputfile " + name, when a file cannot be written.
bool WriteSliceGeoTiff(platform::Picture& plotted, const SlicePlotExtent& extent);

// `picture` replaced by its vertical mirror.
void FlipSliceImage(platform::Picture& picture);

}  // namespace threed

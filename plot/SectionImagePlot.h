#pragma once
// A profile plotted into an image at fixed scales in one pass over its data file, for the
// image, zoom, export, preview, velocity-analysis and 3D windows: point-mode traces go through
// a one-pixel-per-sample bitmap (the slot's dummy file) stretched into the plot area, wiggles are
// drawn straight onto the image, then markers, picks, isolines and axes are added.
#include <cstdint>
#include <string>

#include "platform/Picture.h"

namespace plot {

class PointColumnCache;

// The control that holds the image (a scroll box or panel): with relative scales the image
// size follows its size.
struct ImageHost {
  int32_t Width = 0;
  int32_t Height = 0;
};

// Largest point-mode pixel buffer, in bytes.
inline constexpr int64_t MaxPointBitmapBytes = 1000000000;

// The point-mode bitmap of a plot: one pixel per trace and sample (samples across with
// rotated display), rows of Stride bytes (the width raised to a multiple of 4).
struct PointBitmapGeometry {
  int32_t Width = 0;
  int32_t Height = 0;
  int64_t Stride = 0;
  int64_t Size = 0;  // Stride x Height
  bool Fits() const { return Size <= MaxPointBitmapBytes; }
};
PointBitmapGeometry PointBitmapGeometryOf(int32_t traces, int32_t samples, bool rotated);

// Plots `fileName` (a data file whose header lies beside it) into `image` with the ranges of
// display slot `slot` (1..12; the plot block of CheckPlotRange and YMinValues/YMaxValues).
// fullHeader takes the header's plot settings over. mode 1 adds isolines and the data export's
// pick files, mode 2 the pick set being edited, mode 3 first gives the slot the y range of
// slot 5; modes 3 and 10 never repaint the image. Leaves the margins, stretch factors and units
// per pixel of the slot, the header globals of the file and the slot's dummy file
// ParameterDir/dummy<slot>.bmp behind (mode 3 writes no dummy file). Failures end the call
// after their message. With `columns` a point-mode plot keeps its columns there and takes those
// it holds of the same source instead of reading and colouring the traces again.
void PlotSectionToImage(int32_t mode, platform::Picture& image, ImageHost& host, bool fullHeader,
                        std::string& fileName, int32_t slot, PointColumnCache* columns = nullptr);

}  // namespace plot

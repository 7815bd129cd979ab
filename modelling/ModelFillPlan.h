#pragma once
// The sizes and names of the modelling window's "fill": how many raster nodes the filled model
// gets for the picture, the printer or a data window that asked for a profile of its own size,
// which profile it writes, and how far the window shrinks to show the model free of distortion.
#include <cstdint>
#include <optional>
#include <string>

namespace modelling {

// Who asked for the fill: its own button (or menu item), the print command, or a data window
// (the layer-show exports and the CMP window's interval-velocity raster).
enum class FillSender { FillButton, Print, ExportLayerShow };

// The picture the fill draws into and what a caller asked for.
struct FillPictureSize {
  int32_t Width = 0, Height = 0;  // pixels of the model picture
  int32_t MarginLeft = 0, MarginTop = 0, MarginBottom = 0;
  int32_t AltitudeMargin = 0;                // right of the plot, 0 without the altitude axis
  int32_t PlotWidth = 0, PlotHeight = 0;     // the printed model picture
  int32_t InputTraces = 0, InputSamples = 0; // a data window's profile size
};

struct FillRasterNodes {
  int32_t NX = 0;
  int32_t NZ = 0;
};

// NX and NZ (one less than the traces and samples): the printed plot's size for the print
// command, the asked size less one for a data window, else the picture less its margins.
FillRasterNodes FillRasterNodeCounts(FillSender sender, const FillPictureSize& size);

// The profile the fill writes. A data window's fill: <project>/ROHDATA/<model file's name upper
// case, without folder and extension>.DAT. Otherwise <project>/ROHDATA/<rasterName>.DAT, or
// <project>/DUMMYDAT.DAT when rasterName is empty. None when rasterName holds a folder
// separator or "..", which would write outside ROHDATA.
std::optional<std::string> FillOutputFileName(FillSender sender, const std::string& modelFileName,
                                              const std::string& rasterName);

// The pixels by which the picture is higher than the model needs at equal x and z scales: the
// height less the top margin less round((width - left margin) * z range / x range). 0 without
// an x range.
int32_t DistortionFreeSurplus(double xRange, double zRange, int32_t width, int32_t height, int32_t marginLeft,
                              int32_t marginTop);

}  // namespace modelling

// Image preparation of PlotSectionToImage: picture size and plot area.
#include <algorithm>
#include <optional>

#include "platform/BmpFile.h"
#include "platform/PaletteSurface.h"
#include "platform/Prompter.h"
#include "plot/DummyBitmaps.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotOptionSetup.h"
#include "plot/SectionImagePlotSteps.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

// Widest picture that can be made.
constexpr int64_t kImageMaxWidth = 32767;
// Width of which the largest usable scale is told.
constexpr double kImageUsableWidth = 32000;
// Pixels of the host's border.
constexpr int32_t kImageHostBorder = 4;

// The callers work out maxScale from 32000 pixels, so the scale told to the user stays 767 pixels
// below the real limit.
void ShowImageTooBig(double maxScale) {
  platform::ShowError("image size too big - max XScale-value: " + FloatToTextGeneral(maxScale, 6));
}

}  // namespace

// For 101 traces of 500 samples the stride is 104 and the size 52000 bytes; rotated, the rows are
// 500 bytes wide and the size is 50500. Size is computed in 64 bits so that Fits can judge it
// before a buffer is allocated.
PointBitmapGeometry PointBitmapGeometryOf(int32_t traces, int32_t samples, bool rotated) {
  PointBitmapGeometry g;
  g.Width = rotated ? samples : traces;
  g.Height = rotated ? traces : samples;
  g.Stride = platform::BmpRowStride(g.Width, 8);
  g.Size = g.Stride * g.Height;
  return g;
}

// Needs Traces, Samples and the margins to be set, and fills in PlotRect, ImageWidth and
// ImageHeight. The picture is resized only after all checks, so a false result leaves its size as
// it was.
bool PrepareImageBitmap(ImagePlotCall& call) {
  PlotOptionGlobals& g = PlotGlobals;
  const int32_t left = g.PlotMarginLeft;
  const int32_t top = g.PlotMarginTop;
  platform::Rect& rect = call.PlotRect;
  int32_t width = 0;
  int32_t height = 0;
  platform::PaletteSurface fill;
  bool filled = false;
  std::optional<platform::Color> margins;
  if (g.PixelsPerTrace) {
    // Pixel mode has no rotated display. This changes the shared option, so the caller must work
    // out its bitmap geometry after this call.
    g.Rotate90Degree = false;
    const int32_t plotWidth = RoundToInt32(static_cast<double>(call.Traces) * g.XPixelScale);
    const int32_t plotHeight = RoundToInt32(static_cast<double>(call.Samples) * g.YPixelScale);
    rect = {left, top, left + plotWidth, top + plotHeight};
    const int64_t bitmapWidth = int64_t{plotWidth} + left + g.PlotMarginRight;
    if (bitmapWidth > kImageMaxWidth) {
      // The margins do not grow with the scale and are taken off first: 1000 traces with a left
      // margin of 50 give 31950 / 1000 = 31.95.
      ShowImageTooBig((kImageUsableWidth - left - g.PlotMarginRight) / call.Traces);
      return false;
    }
    width = static_cast<int32_t>(bitmapWidth);
    height = top + plotHeight;
  } else {
    // Here the scales apply to the whole picture, margins included. A host of 804 x 604 at scale 1
    // gives 800 x 600, and margins of 50 left and 30 top leave a plot area of 750 x 570.
    const double hostWidth = static_cast<double>(call.Host.Width) - kImageHostBorder;
    const double hostHeight = static_cast<double>(call.Host.Height) - kImageHostBorder;
    const int32_t bitmapWidth = RoundToInt32(g.XScale * hostWidth);
    const int32_t bitmapHeight = RoundToInt32(g.YScale * hostHeight);
    rect = {left, top, bitmapWidth - g.PlotMarginRight, bitmapHeight};
    if (bitmapWidth > kImageMaxWidth) {
      ShowImageTooBig(kImageUsableWidth / hostWidth);
      return false;
    }
    width = std::max(bitmapWidth, 1);
    height = std::max(bitmapHeight, 1);
    // The dummy bitmap gives the margins the fill colour of the point-mode scale; a plot that
    // keeps no dummy files takes the colour straight away.
    if (call.KeepsDummyFiles()) {
      filled = CreateDummyBitmap(bitmapWidth, bitmapHeight, fill);
    } else if (bitmapWidth >= 1 && bitmapHeight >= 1) {
      const platform::PaletteEntry e = DummyBitmapColors()[DummyBitmapFillIndex()];
      margins = platform::RgbColor(e.red, e.green, e.blue);
    }
  }
  call.ImageWidth = rect.Width();
  call.ImageHeight = rect.Height();
  // Margins that use up the whole scaled picture end here, before any drawing.
  if (call.ImageWidth <= 0) {
    platform::ShowError("image size in x-direction <= 0 - please check font size and/or window size");
    return false;
  }
  if (call.ImageHeight <= 0) {
    platform::ShowError("image size in y-direction <= 0 - please check font size and/or window size");
    return false;
  }

  call.Image.SetSize(width, std::max(height, 1));
  platform::Canvas& canvas = call.Image.GetCanvas();
  canvas.brush.style = platform::BrushStyle::Solid;
  // The whole picture is covered first and the plot area painted over it below, so the fill colour
  // remains in the margins alone. In pixel mode neither fill is set and just the plot area is
  // painted.
  if (filled) canvas.StretchSurface({0, 0, width, height}, fill, platform::CopyMode::Copy);
  if (margins) {
    canvas.brush.color = *margins;
    canvas.FillRect({0, 0, width, height});
  }
  canvas.brush.color = shell::FileHeader.PlotMode == "Pointmode" ? platform::clWhite : g.BackgroundColor;
  canvas.FillRect(rect);
  call.Repaint();
  return true;
}

}  // namespace plot

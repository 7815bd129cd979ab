#pragma once
// The page of the print preview: where the printer's sheet and the comment boxes lie in the
// preview picture, and the drawing of the sheet, the printable area, the frame of the plot and
// the boxes.
#include <cstdint>

#include "platform/Canvas.h"
#include "plot/PageComments.h"

namespace plot {

// The printer's sheet scaled into a picture; the picture's origin is the top-left corner of the
// printable area. Built from PrinterMetrics.
struct PreviewPageGeometry {
  float PreviewScale = 0;  // preview pixels per printer pixel
  float PenScale = 0;      // min(2 x PreviewScale, 1)
  platform::Rect PrintableRect{};

  // Pixel of a page position in cm from the paper's top-left corner.
  platform::Point PagePixel(double xCm, double yCm) const;
  // Page position in cm of a pixel.
  double PageX(int32_t px) const;
  double PageY(int32_t py) const;
  bool Valid() const { return PreviewScale > 0; }
};

// The geometry for a picture of width x height pixels; invalid while the printer's sheet has no
// size.
PreviewPageGeometry PreviewPageGeometryFor(int32_t width, int32_t height);

// The frame of the printed plot: at the borders of the print options, of the total print size.
platform::Rect PreviewPlotFrame(const PreviewPageGeometry& geometry);

// The box whose rectangle holds the pixel (edges included) and whose top-left corner is nearest
// to it (ties: the lower number); 0 for none.
int32_t CommentBoxAtPixel(const TPrintPageComments& page, const PreviewPageGeometry& geometry, platform::Point pixel);

// Draws the preview: grey around a white printable area, the plot picture (when given)
// stretched into the plot frame, the frame, and the boxes of `page` with their texts; the box
// `selectedBox` gets a thick frame. `fontScale` turns a line's font size in points into the
// preview's. Nothing is drawn while the geometry is invalid.
void DrawPrintPreviewPage(platform::Canvas& canvas, const PreviewPageGeometry& geometry,
                          const TPrintPageComments& page, int32_t selectedBox, const platform::Canvas* plot,
                          float fontScale);

}  // namespace plot

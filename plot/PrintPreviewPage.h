#pragma once
// The page of the print preview: where the printer's sheet and the comment boxes lie in the
// preview picture, and the drawing of the sheet, the printable area, the frame of the plot and
// the boxes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "plot/CommentBoxPictures.h"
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

// The factor from a line's font size in points to the preview's: PreviewScale x the width of
// `text` on the printer's canvas / its width on the preview's canvas, both in `font`. The fonts of
// both canvases are changed; previewScale alone when the text has no width on the preview.
float ComputeLineFontScale(platform::Canvas& printerCanvas, platform::Canvas& previewCanvas,
                           const platform::Font& font, const std::string& text, float previewScale);

// What is drawn over the sheet besides the boxes of the page.
struct PreviewPageContent {
  int32_t SelectedBox = 0;                  // drawn with a thick frame
  const platform::Canvas* Plot = nullptr;   // the plot picture, stretched into the plot frame
  platform::Canvas* PrinterText = nullptr;  // measures texts as the printer sets them (none: no scaling)
  CommentBoxPictures* Pictures = nullptr;   // the pictures of picture boxes (none: not drawn)
};

// Draws the preview: grey around a white printable area, the plot picture (when given)
// stretched into the plot frame, the frame, and the boxes of `page` with their pictures and
// texts. Nothing is drawn while the geometry is invalid. Returns the picture boxes whose
// picture could not be read.
std::vector<int32_t> DrawPrintPreviewPage(platform::Canvas& canvas, const PreviewPageGeometry& geometry,
                                          const TPrintPageComments& page, const PreviewPageContent& content);

}  // namespace plot

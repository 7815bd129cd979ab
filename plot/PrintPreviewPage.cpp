/*
 * Paints a reduced printer page on a canvas: the plot in its frame, then the comment boxes with
 * their pictures and text, and finds the box under a pixel. PreviewPageGeometryFor derives the
 * scale from the printer metrics, and drawing and hit testing both place boxes through PagePixel,
 * so a click meets what is shown. Pixel (0, 0) is the corner of the printable area, while
 * positions in cm count from the edge of the sheet. The geometry has to be computed anew when the
 * canvas size or the printer metrics change.
 */
#include "plot/PrintPreviewPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "plot/Axis.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PlotState.h"

namespace plot {
namespace {

int32_t RoundPreviewPixels(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Width and height may be negative, so left can exceed right and top can exceed bottom; users of
// the rectangle sort the edges where they need to.
platform::Rect PreviewBoxRect(const TPrintPageComments& page, const PreviewPageGeometry& geometry, int32_t box) {
  const platform::Point a = geometry.PagePixel(page.BoxX[box], page.BoxY[box]);
  const platform::Point b =
      geometry.PagePixel(page.BoxX[box] + page.BoxWidth[box], page.BoxY[box] + page.BoxHeight[box]);
  return {a.x, a.y, b.x, b.y};
}

}  // namespace

// The margin offset is rounded on its own, exactly as in PageX and PageY, so that the conversions
// agree. With 100 pixels per cm, an offset of 50 and scale 0.1, 2 cm gives 20 - 5 = 15, and
// PageX(15) gives (5 + 15) / 10 = 2 cm.
platform::Point PreviewPageGeometry::PagePixel(double xCm, double yCm) const {
  const PrinterMetricGlobals& m = PrinterMetrics;
  return {RoundPreviewPixels(xCm * m.PrinterPixelsPerCmX * PreviewScale) - RoundPreviewPixels(m.PrinterOffsetX * PreviewScale),
          RoundPreviewPixels(yCm * m.PrinterPixelsPerCmY * PreviewScale) - RoundPreviewPixels(m.PrinterOffsetY * PreviewScale)};
}

// Inverse of PagePixel, up to the rounding to whole pixels. It divides by the scale, so the
// geometry must be a valid one.
double PreviewPageGeometry::PageX(int32_t px) const {
  const PrinterMetricGlobals& m = PrinterMetrics;
  return (RoundPreviewPixels(m.PrinterOffsetX * PreviewScale) + px) / (m.PrinterPixelsPerCmX * PreviewScale);
}

double PreviewPageGeometry::PageY(int32_t py) const {
  const PrinterMetricGlobals& m = PrinterMetrics;
  return (RoundPreviewPixels(m.PrinterOffsetY * PreviewScale) + py) / (m.PrinterPixelsPerCmY * PreviewScale);
}

PreviewPageGeometry PreviewPageGeometryFor(int32_t width, int32_t height) {
  const PrinterMetricGlobals& m = PrinterMetrics;
  PreviewPageGeometry geometry;
  // Without usable printer metrics the default geometry is returned, before any division by them.
  if (m.PrinterPhysicalWidth <= 0 || m.PrinterPhysicalHeight <= 0 || m.PrinterPixelsPerCmX <= 0 ||
      m.PrinterPixelsPerCmY <= 0) {
    return geometry;
  }
  // The smaller ratio lets the whole sheet fit: a sheet of 4000 x 6000 on 400 x 300 pixels gives
  // min(0.1, 0.05) = 0.05. Pens shrink only half as much, here to 0.1, and are never enlarged.
  geometry.PreviewScale = std::min(static_cast<float>(width) / static_cast<float>(m.PrinterPhysicalWidth),
                                   static_cast<float>(height) / static_cast<float>(m.PrinterPhysicalHeight));
  geometry.PenScale = std::min(2 * geometry.PreviewScale, 1.0F);
  geometry.PrintableRect = {0, 0, RoundPreviewPixels(m.PrinterHorzRes * geometry.PreviewScale),
                            RoundPreviewPixels(m.PrinterVertRes * geometry.PreviewScale)};
  return geometry;
}

// Corner and size are rounded separately, so the frame keeps its size in pixels when only the
// borders change.
platform::Rect PreviewPlotFrame(const PreviewPageGeometry& geometry) {
  const PrintOptionGlobals& o = PrintSettings;
  const PrinterMetricGlobals& m = PrinterMetrics;
  const platform::Point corner = geometry.PagePixel(o.PrintLeftBorder, o.PrintUpperBorder);
  return {corner.x, corner.y,
          corner.x + RoundPreviewPixels(o.TotalPrintWidth * m.PrinterPixelsPerCmX * geometry.PreviewScale),
          corner.y + RoundPreviewPixels(o.TotalPrintHeight * m.PrinterPixelsPerCmY * geometry.PreviewScale)};
}

// Returns the box number, counted from 1, or 0 when no box is hit. Where boxes overlap, the one
// whose starting corner is nearest wins, and the lower number wins a tie. With corners at (10, 10)
// and (30, 30), a click at (35, 32) is 47 and 7 away, so the second box is taken.
int32_t CommentBoxAtPixel(const TPrintPageComments& page, const PreviewPageGeometry& geometry, platform::Point pixel) {
  const int32_t count = std::clamp<int32_t>(page.BoxCount, 0, MaxCommentBoxes);
  int32_t found = 0;
  int32_t nearest = 0;
  for (int32_t box = 1; box <= count; ++box) {
    const platform::Rect r = PreviewBoxRect(page, geometry, box);
    const bool inside = pixel.x >= std::min(r.left, r.right) && pixel.x <= std::max(r.left, r.right) &&
                        pixel.y >= std::min(r.top, r.bottom) && pixel.y <= std::max(r.top, r.bottom);
    if (!inside) continue;
    const int32_t distance = std::abs(pixel.x - r.left) + std::abs(pixel.y - r.top);
    if (found == 0 || distance < nearest) {
      found = box;
      nearest = distance;
    }
  }
  return found;
}

// Corrects the scale for the different text widths of the two canvases: 800 pixels on the printer,
// 200 on the preview and scale 0.1 give 0.4. Text without width falls back to the plain scale.
// Both canvases are left with `font` selected.
float ComputeLineFontScale(platform::Canvas& printerCanvas, platform::Canvas& previewCanvas,
                           const platform::Font& font, const std::string& text, float previewScale) {
  printerCanvas.font = font;
  previewCanvas.font = font;
  const int32_t previewWidth = previewCanvas.TextWidth(text);
  if (previewWidth <= 0) return previewScale;
  return previewScale * static_cast<float>(printerCanvas.TextWidth(text)) / static_cast<float>(previewWidth);
}

// Paints from back to front and returns the numbers of the boxes whose pictures could not be
// drawn, in ascending order. An invalid geometry paints nothing and returns an empty list.
std::vector<int32_t> DrawPrintPreviewPage(platform::Canvas& canvas, const PreviewPageGeometry& geometry,
                                          const TPrintPageComments& page, const PreviewPageContent& content) {
  std::vector<int32_t> unreadablePictures;
  if (!geometry.Valid()) return unreadablePictures;
  canvas.brush = {platform::clGray, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  canvas.brush.color = platform::clWhite;
  canvas.FillRect(geometry.PrintableRect);

  const platform::Rect frame = PreviewPlotFrame(geometry);
  const platform::Canvas* plot = content.Plot;
  if (plot != nullptr && plot->Width() > 0 && plot->Height() > 0) {
    canvas.StretchCopy(frame, *plot, {0, 0, plot->Width(), plot->Height()}, platform::CopyMode::Copy);
  }
  canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
  // A solid brush would make Rectangle paint over the plot just copied.
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Rectangle(frame.left, frame.top, frame.right, frame.bottom);

  const int32_t count = std::clamp<int32_t>(page.BoxCount, 0, MaxCommentBoxes);
  for (int32_t box = 1; box <= count; ++box) {
    const platform::Rect r = PreviewBoxRect(page, geometry, box);
    const int32_t frameWidth = page.FrameWidth[box];
    // The added 1 keeps the frame at least one pixel wide: width 5 at pen scale 0.5 gives 2 + 1 =
    // 3. The selected box gets a pen of 3 instead, but its picture is still inset by framePixels.
    const int32_t framePixels = static_cast<int32_t>(std::max(frameWidth, 0) * geometry.PenScale) + 1;
    canvas.pen.width = box == content.SelectedBox ? 3 : framePixels;
    canvas.pen.color = static_cast<platform::Color>(static_cast<int32_t>(page.FrameColor[box]));
    canvas.pen.style = frameWidth < 1 ? platform::PenStyle::Dash : platform::PenStyle::Solid;
    canvas.brush.color = static_cast<platform::Color>(static_cast<int32_t>(page.FillColor[box]));
    canvas.brush.style = page.Transparent[box] != 0 ? platform::BrushStyle::Clear : platform::BrushStyle::Solid;
    // A box without width or height is drawn as a line between its corners.
    if (r.left == r.right || r.top == r.bottom) {
      canvas.MoveTo(r.left, r.top);
      canvas.LineTo(r.right, r.bottom);
    } else {
      canvas.Rectangle(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                       std::max(r.top, r.bottom));
    }
    const bool hasPicture = page.HasPicture[box] != 0;
    // With no picture store given, pictures are skipped and not reported as unreadable.
    if (hasPicture && content.Pictures != nullptr &&
        !DrawCommentBoxPicture(canvas, *content.Pictures, page, box,
                               InsetBoxRect({r.left, r.top}, {r.right, r.bottom}, framePixels))) {
      unreadablePictures.push_back(box);
    }
    const TBoxTextRecord& text = page.BoxTexts[box];
    // In a box with a picture the last line is not drawn as text.
    const int32_t lastLine = hasPicture ? BoxTextLineCount - 1 : BoxTextLineCount;
    for (int32_t line = 1; line <= lastLine; ++line) {
      if (text.Lines[line].Empty()) continue;
      const std::string lineText(text.Lines[line].View());
      platform::Font font = BoxLineFont(page, box, line);
      const float fontScale = content.PrinterText != nullptr
                                  ? ComputeLineFontScale(*content.PrinterText, canvas, font, lineText, geometry.PreviewScale)
                                  : 1.0F;
      // At least 1, since a strong reduction could round the size to 0.
      font.size = std::max(1, RoundPreviewPixels(font.size * fontScale));
      const int32_t angle = page.TextAngle[box];
      std::optional<platform::Font> rotated;
      // The angle is passed on times ten, 45 as 450. If no rotated font results, the line is drawn
      // unrotated.
      if (angle >= 1) CreateRotatedFont(font, angle * 10, rotated);
      // Must follow ComputeLineFontScale, which selects the unscaled font on this canvas.
      canvas.font = rotated ? *rotated : font;
      canvas.brush.style = platform::BrushStyle::Clear;
      const platform::Point at = geometry.PagePixel(page.BoxX[box] + text.LineX[line], page.BoxY[box] + text.LineY[line]);
      canvas.TextOut(at.x, at.y, lineText);
    }
  }
  // Pen and brush go back to their defaults; the font of the last text line stays selected.
  canvas.pen = platform::Pen{};
  canvas.brush = platform::Brush{};
  return unreadablePictures;
}

}  // namespace plot

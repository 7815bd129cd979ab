// The comment markers of a printed section and the comment boxes of a printed page.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/Axis.h"
#include "plot/CommentBoxPictures.h"
#include "plot/DisplayProcessing.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PlotChecks.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/SectionImagePlotSteps.h"
#include "plot/SectionOverlays.h"
#include "plot/SectionPrint.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// Marker values from 101 up carry a comment text; smaller non-zero values count only as plain
// header markers.
constexpr int32_t kFirstPrintCommentMarker = 101;

// A page position (cm from the paper's top-left corner) in printer pixels of the printable area.
platform::Point PrintPagePixel(double xCm, double yCm) {
  const PrinterMetricGlobals& m = PrinterMetrics;
  // The offset comes off after rounding, in whole pixels: 2 cm at 100 pixels per cm with an offset
  // of 30 gives 200 - 30 = 170. A position nearer the paper's edge than the offset gives a
  // negative pixel.
  return {RoundToInt32(xCm * m.PrinterPixelsPerCmX) - m.PrinterOffsetX,
          RoundToInt32(yCm * m.PrinterPixelsPerCmY) - m.PrinterOffsetY};
}

void PrintMarkerText(platform::Canvas& canvas, const std::string& text, int32_t x, int32_t y) {
  canvas.font = shell::Globals.NumberFont;
  canvas.font.color = platform::clBlack;
  canvas.brush.color = platform::clWhite;
  // The brush style decides whether the text has a white ground or lets the traces show through.
  canvas.brush.style = shell::GlobalSettings.CommentMarkerTransparent != 0 ? platform::BrushStyle::Clear
                                                                          : platform::BrushStyle::Solid;
  // Half the text's width to the left centres it on x: a text 40 pixels wide at x = 500 starts at
  // 480. The font must be set by then, as the width depends on it.
  canvas.TextOut(x - canvas.TextWidth(text) / 2, y, text);
  canvas.brush.style = platform::BrushStyle::Solid;
}

bool StartsWithConstructionChange(const std::string& text) {
  const std::string& marker = shell::GlobalSettings.ConstructionChangeMarker;
  // An empty marker would match every text, since comparing zero characters gives equality, so it
  // is ruled out first.
  return !marker.empty() && text.compare(0, marker.size(), marker) == 0;
}

}  // namespace

// Returns true also when there is nothing to print, as with an empty file name or markers switched
// off; false follows a failed header read, an empty range or a file error.
bool PrintCommentMarkers(platform::Canvas& canvas, bool fullHeader, std::string& fileName, int32_t slot,
                         const SectionPrintArea& area, int32_t lineLength) {
  if (fileName.empty()) return true;
  PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  slot = std::clamp(slot, 1, DisplaySlotCount);
  if (!ReadPrintHeader(fullHeader, fileName, slot)) return false;
  // Counts the traces before XMin, so it needs the header just read. With ProfileStart 0,
  // TraceIncrement 0.5 and XMin 10 it is 20, and the loop starts at trace 21, whose distance is
  // 10. lastTrace serves only the range check.
  const int64_t firstTrace = TruncToInt32((area.XMin - h.ProfileStart) / h.TraceIncrement);
  const int64_t lastTrace = TruncToInt32((area.XMax - h.ProfileStart) / h.TraceIncrement);
  if (lastTrace < firstTrace || area.YMax < area.YMin) {
    platform::ShowError("plot range <= 0");
    return false;
  }
  if (!g.ShowMarker) return true;
  const bool headerMarkers = IsChecked(PlotOptionControls.ShowHeadermarker);
  const bool commentMarkers = IsChecked(PlotOptionControls.ShowCommentMarker);

  platform::RecordFile data;
  if (!data.Open(fileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) {
    data.ClearIoResult();
    platform::ShowError("error during opening file " + fileName);
    return false;
  }
  const platform::Color wiggle = g.WiggleColor == platform::clWhite ? platform::clBlack : g.WiggleColor;
  // Skips the records before the first trace wanted, so that the first read matches the loop's
  // starting t.
  if (firstTrace > 0 && firstTrace <= h.NumberOfTraces) shell::SeekRecord64(data, firstTrace);
  ClearDisplayTrace();
  for (int64_t t = std::max<int64_t>(firstTrace, 0) + 1; t <= h.NumberOfTraces; ++t) {
    // Each trace is read even if it turns out to have no marker: its marker and distance are in
    // the trace header, and the file position must keep step with t.
    if (!shell::ReadTrace(data, shell::Traces.TraceBuffer, h.NumberOfSamples)) {
      data.ClearIoResult();
      platform::ShowError("error during reading file " + fileName);
      return false;
    }
    const shell::TTraceRecord& header = shell::Traces.TraceHeader;
    const double d = g.TraceHeaderDistances ? header.Distance
                                            : h.ProfileStart + static_cast<double>(t - 1) * h.TraceIncrement;
    // Header distances need not follow the trace increment, so a trace outside the range is passed
    // over rather than ending the loop.
    if (d < area.XMin || d > area.XMax) continue;
    const int32_t marker = header.Marker;
    const bool plainMarked = h.FormatMarkerMode == 1 && marker != 0 && headerMarkers;
    const bool commentMarked = marker >= kFirstPrintCommentMarker && commentMarkers;
    if (!plainMarked && !commentMarked) continue;

    // With XMin 10 and 0.05 units per pixel, a trace at distance 15 lies 100 pixels right of the
    // plot's left edge.
    const int32_t x = RoundToInt32((d - area.XMin) / area.XUnitsPerPixel) + area.PrintRect.left;
    const int32_t y = area.PrintRect.top;
    canvas.font = shell::Globals.NumberFont;
    // Half the width of an H in the marker font, so the box, 2 * s wide and high, grows with the
    // font.
    const int32_t s = canvas.TextWidth("H") / 2;
    auto drawBox = [&] {
      canvas.pen.color = wiggle;
      canvas.pen.style = platform::PenStyle::Solid;
      canvas.brush.color = platform::clWhite;
      canvas.brush.style = platform::BrushStyle::Solid;
      canvas.Rectangle(x - s, y, x + s, y + 2 * s);
    };
    if (!commentMarked && headerMarkers) drawBox();
    std::string text;
    GetCommentMarkerText(text, marker, fileName);
    if (text.empty()) {
      // A comment marker without a text still shows its place by a box.
      if (headerMarkers) drawBox();
      continue;
    }
    PrintMarkerText(canvas, text, x, y);
    if (StartsWithConstructionChange(text)) {
      canvas.pen.color = platform::clBlack;
      canvas.MoveTo(x, y);
      canvas.LineTo(x, y + lineLength);
    }
  }
  data.Close();
  return true;
}

void PrintCommentBoxes(platform::Canvas& canvas) {
  const TPrintPageComments& page = PageCommentPages.PageComments;
  // The clamp keeps the 1-based box index within the arrays whatever count the page holds.
  const int32_t count = std::clamp<int32_t>(page.BoxCount, 0, MaxCommentBoxes);
  CommentBoxPictures pictures;
  for (int32_t box = 1; box <= count; ++box) {
    const float x = page.BoxX[box];
    const float y = page.BoxY[box];
    const float width = page.BoxWidth[box];
    const float height = page.BoxHeight[box];
    const platform::Point p1 = PrintPagePixel(x, y);
    const platform::Point p2 = PrintPagePixel(x + width, y + height);
    const int32_t frame = page.FrameWidth[box];
    // At least one pixel wide, because a box thin enough to be printed as a line is drawn even
    // with frame width 0.
    canvas.pen.width = std::max(frame, 1);
    canvas.pen.style = platform::PenStyle::Solid;
    canvas.pen.color = static_cast<platform::Color>(static_cast<int32_t>(page.FrameColor[box]));
    canvas.brush.color = static_cast<platform::Color>(static_cast<int32_t>(page.FillColor[box]));
    canvas.brush.style = page.Transparent[box] != 0 ? platform::BrushStyle::Clear : platform::BrushStyle::Solid;
    // A box no more than 0.05 cm wide or high becomes a line between its two corners: 5 cm by 0.02
    // cm gives an almost level line. fabs lets a negative size, drawn leftwards or upwards, be
    // judged alike.
    if (std::fabs(width) <= 0.05F || std::fabs(height) <= 0.05F) {
      canvas.MoveTo(p1.x, p1.y);
      canvas.LineTo(p2.x, p2.y);
    } else if (frame > 0) {
      // The corners are put in order here because a negative width or height places p2 left of or
      // above p1.
      canvas.Rectangle(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y));
    } else if (page.Transparent[box] == 0) {
      // Without a frame only the fill is printed.
      canvas.FillRect({std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y)});
    }
    const bool picture = page.HasPicture[box] != 0;
    // A picture that cannot be read leaves its box without one; the print goes on.
    if (picture) DrawCommentBoxPicture(canvas, pictures, page, box, InsetBoxRect(p1, p2, 2));
    const TBoxTextRecord& text = page.BoxTexts[box];
    // In a box with a picture the last text line is not printed.
    const int32_t lastLine = picture ? BoxTextLineCount - 1 : BoxTextLineCount;
    for (int32_t line = 1; line <= lastLine; ++line) {
      if (text.Lines[line].Empty()) continue;
      const platform::Font font = BoxLineFont(page, box, line);
      // Set again for each line, so that the text leaves the box's fill or picture visible around
      // its letters.
      canvas.brush.style = platform::BrushStyle::Clear;
      // Line positions are in cm from the box's corner: a box at 3 cm with LineX 0.5 starts its
      // text at 3.5 cm.
      const platform::Point at = PrintPagePixel(x + text.LineX[line], y + text.LineY[line]);
      const int32_t angle = page.TextAngle[box];
      if (angle > 0) {
        std::optional<platform::Font> rotated;
        // An angle of 90 is passed as 900. If no rotated font comes back, the line is printed
        // unrotated.
        CreateRotatedFont(font, angle * 10, rotated);
        canvas.font = rotated ? *rotated : font;
      } else {
        canvas.font = font;
      }
      canvas.TextOut(at.x, at.y, std::string(text.Lines[line].View()));
    }
  }
  // Puts back the default pen and brush, so that later drawing does not inherit the last box's
  // frame, colours or clear brush.
  canvas.pen = platform::Pen{};
  canvas.brush = platform::Brush{};
}

}  // namespace plot

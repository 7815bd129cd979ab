/*
 * Turns trace positions into pixels and writes a text from the trace header wherever a position
 * falls on a label step. DrawTraceHeaderAxis walks the traces in order, and the helpers above it
 * read one header and format its numbers. The trace count, start and increment come from
 * shell::FileHeader, so that must already describe the file being opened. Headers pass through the
 * shared shell::Traces.TraceHeader, which afterwards holds the last one read.
 */
#include "plot/TraceHeaderAxis.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/RecordFile.h"
#include "plot/Axis.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/TraceFile.h"

namespace plot {

namespace {

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// A coordinate in fixed notation, right-aligned in the pick export's field.
std::string CoordinateText(double value) {
  std::string text = shell::FormatFixed(value, 30, shell::GlobalSettings.PickDecimalPlaces);
  // A negative PickPlaces is raised to 0 first, because as an unsigned size it would become a huge
  // padding width.
  const auto width = static_cast<std::size_t>(std::max(0, shell::GlobalSettings.PickPlaces));
  // Pads only; a text already wider than the field keeps all its characters.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// Seconds of the day as hours:minutes:seconds.
std::string TimeOfDayText(double seconds) {
  // 3725 s splits into 1 hour, 2 minutes and a rest of 5 s. Hours and minutes are written without
  // leading zeros, and a fraction of a second stays in the rest.
  const auto hours = static_cast<int64_t>(std::trunc(seconds / 3600));
  const auto minutes = static_cast<int64_t>(std::trunc((seconds - 3600.0 * hours) / 60));
  const double rest = seconds - 3600.0 * hours - 60.0 * minutes;
  return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + FloatToTextGeneral(rest, 7);
}

// The header of trace `trace` into Traces.TraceHeader; a failed read leaves it as it was.
void ReadTraceHeaderAt(platform::RecordFile& file, int32_t trace) {
  // Traces count from 1, records from 0.
  shell::SeekRecord64(file, trace - 1);
  // Asks for 0 samples, as only the header fields are used here.
  shell::ReadTrace(file, shell::Traces.TraceBuffer, 0);
}

}  // namespace

void DrawTraceHeaderAxis(platform::Canvas& canvas, const std::string& fileName, const TraceHeaderAxisRequest& axis) {
  // Written as !(x > 0) so that a NaN scale is turned away along with zero and negative ones,
  // before anything divides by it.
  if (!PlotGlobals.ShowAxis || !(axis.XPerPixel > 0) || IsChecked(PlotOptionControls.FlipXAxis) ||
      PlotGlobals.Rotate90Degree) {
    return;
  }
  platform::RecordFile file;
  file.Open(fileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength());

  canvas.font = shell::Globals.NumberFont;
  const platform::Font previous = canvas.font;
  std::optional<platform::Font> rotated;
  // Only the label of AtMinDistance is horizontal. The other labels are turned, in the opposite
  // sense when the y axis is flipped, and the offsets further down depend on that sense.
  if (!axis.AtMinDistance) {
    CreateRotatedFont(canvas.font, PlotGlobals.FlipYAxis ? 900 : -900, rotated);
    if (rotated) canvas.font = *rotated;
  }
  canvas.brush.color = platform::clWhite;
  canvas.brush.style = shell::GlobalSettings.CommentMarkerTransparent == 1 ? platform::BrushStyle::Clear
                                                                          : platform::BrushStyle::Solid;
  const bool flipY = PlotGlobals.FlipYAxis;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  for (int32_t i = 1; i <= header.NumberOfTraces; ++i) {
    double position = 0;
    double spacing = 0;
    if (PlotGlobals.TraceHeaderDistances) {
      // Here the position is stored in the trace itself, so each header has to be read before it
      // is known whether the trace gets a label.
      ReadTraceHeaderAt(file, i);
      position = shell::Traces.TraceHeader.Distance;
      // Mean spacing: the shown distance shared among all traces. 0.5 units per pixel over 1000
      // pixels and 500 traces gives 1. The loop does not run with no traces, so the divisor is at
      // least 1.
      spacing = static_cast<double>(axis.XPerPixel) * axis.Width / header.NumberOfTraces;
    } else {
      // Positions follow from the trace number alone, so this mode reads only the headers of
      // traces that get a label.
      position = header.ProfileStart + (i - 1) * static_cast<double>(header.TraceIncrement);
      spacing = header.TraceIncrement;
    }
    // Kept as a double until the range check is passed, since converting a far off value to int
    // would be undefined. The negated test also drops NaN.
    const double pixel = std::nearbyint((position - axis.XMin) / axis.XPerPixel);
    if (!(pixel >= 0 && pixel <= axis.Width)) continue;
    const int px = axis.X0 + static_cast<int>(pixel);
    // The tolerance is half the spacing. With labels every 10 and traces every 3, the traces at 9
    // and 21 are labelled, while 12 and 18 are 2 away and exceed the 1.5 allowed.
    if (!shell::IsNearMultiple(static_cast<float>(position), axis.LabelIncrement, static_cast<float>(spacing * 0.5))) {
      continue;
    }
    ReadTraceHeaderAt(file, i);
    const std::string xText = CoordinateText(shell::Traces.TraceHeader.RecX);
    const std::string yText = CoordinateText(shell::Traces.TraceHeader.RecY);
    // With AtMinDistance this text is only measured, to centre the label; that branch writes the
    // coordinates itself.
    std::string text = axis.AtMinDistance ? xText : xText + "/" + yText;
    if (axis.WithTimeOfDay) text = TimeOfDayText(shell::Traces.TraceHeader.TimeCollect);
    const int tw = canvas.TextWidth(text);
    const int th = canvas.TextHeight(text);
    if (axis.AtTheTop) {
      // The text is turned, so its height runs along x: half of it centres the label on the trace,
      // on the side given by the turn.
      canvas.TextOut(flipY ? px - th / 2 : px + th / 2, flipY ? axis.Y0 + axis.Height : axis.Y0, text);
    } else if (axis.AtTheBottom) {
      // The text's width runs along y here, so tw shifts the starting point for the label to end
      // at the edge.
      canvas.TextOut(flipY ? px - th / 2 : px + th / 2, flipY ? axis.Y0 + tw : axis.Y0 + axis.Height - tw, text);
    } else if (axis.AtMinDistance) {
      // The first labelled trace alone, its coordinates in plain text on one or two lines.
      const int x = std::max(0, px - RoundHalfEven(tw * 0.5));
      // Two lines need 3.5 text heights above the plot. With th = 12 that is 42 pixels: Y0 = 40
      // gives one line at y = 10, Y0 = 50 gives lines at 8 and 20.
      if (axis.Y0 < RoundHalfEven(th * 3.5)) {
        const int y = flipY ? axis.Y0 + axis.Height + RoundHalfEven(th * 2.5) : axis.Y0 - RoundHalfEven(th * 2.5);
        canvas.TextOut(x, y, xText + "/" + yText);
      } else if (flipY) {
        canvas.TextOut(x, axis.Y0 + axis.Height + RoundHalfEven(th * 3.5), xText);
        canvas.TextOut(x, axis.Y0 + axis.Height + RoundHalfEven(th * 2.5), yText);
      } else {
        canvas.TextOut(x, axis.Y0 - RoundHalfEven(th * 3.5), xText);
        canvas.TextOut(x, axis.Y0 - RoundHalfEven(th * 2.5), yText);
      }
      // Leaves the loop rather than the function, so the font is still restored and the file
      // closed.
      break;
    }
  }
  canvas.font = previous;
  file.Close();
}

}  // namespace plot

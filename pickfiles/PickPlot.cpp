/*
 * Draws a range of picks over a section image, as crosses, dashes or joined lines, with optional
 * code labels and difference values. PlotPicks hands 3D sets to DrawThreeDPicks; otherwise it
 * restores the picture from the work image on request, then finds colour, pixel and visibility
 * pick by pick. Marks gather in a PickMarkBatch, which is flushed before text so that the drawing
 * order holds. Settings, the actual pick code, the CMP order and the difference mode come from
 * shared globals, and in difference mode plotting can change the stored picks.
 */
#include "pickfiles/PickPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "pickfiles/PickInterpolation.h"
#include "pickfiles/PickState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

enum PickSymbolItem { kCrossSymbols = 0, kDashSymbols = 1, kLineSymbols = 2 };

platform::Color LayerShowColorOf(int32_t code) {
  // The index runs from 1 to 100, so entry 0 of the table is not used here.
  return shell::LayerShow.LayerShowColors[static_cast<size_t>(LayerShowColorIndexOfCode(code))];
}

// The colour of one pick: erased and secondary picks keep the set's colour unless secondary
// picks take their layer colour; with pick codes, picks of other codes than the actual one are
// drawn as inactive or in their layer colour.
platform::Color ColorOfPick(const LineGraphValueRecord& pick, const PickPlotStyle& style, platform::Color setColor,
                            bool erase, bool secondary) {
  // Tested before the codes, so that erasing paints in the set colour, the background, whatever
  // code the pick has.
  if (secondary || erase) {
    return secondary && style.SecPicksUseLayerShowColors ? LayerShowColorOf(pick.Code) : setColor;
  }
  if (!shell::GlobalSettings.PickUseCode || pick.Code == PickSets.ActPickCode) return style.PickColor;
  return style.UseLayerShowColors ? LayerShowColorOf(pick.Code) : shell::GlobalSettings.NotActivePicksColor;
}

bool InBand(const platform::Rect& band, int64_t x, int64_t y) {
  // Right and bottom are exclusive: a band from 10 to 12 holds pixels 10 and 11.
  return x >= band.left && x < band.right && y >= band.top && y < band.bottom;
}

std::string FixedNumber(double value) {
  const shell::GlobalSettingsState& s = shell::GlobalSettings;
  char text[96];
  // The limits keep the globals from asking for huge widths, and snprintf cuts longer text to the
  // buffer.
  std::snprintf(text, sizeof text, "%*.*f", std::clamp(s.PickPlaces, 0, 40), std::clamp(s.PickDecimalPlaces, 0, 20),
                value);
  return text;
}

// Halves go to the even neighbour in the default rounding mode: 32.5 gives 32 and 37.5 gives 38.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// The pixel of a pick shown at `time`. In CMP display order it lies at its displayed trace with
// the time unflipped; a pick whose trace the order does not show is not shown (at (0, 0)).
PickPixel PixelOfPick(const PickWindowView& view, const LineGraphValueRecord& pick, double time, bool& shown) {
  shown = true;
  if (PickSets.CMPTraceOrder.empty()) return PickPixelOf(view, pick.Distance, time);
  int32_t trace = pick.TraceNumber;
  int32_t displayTrace = 0;
  double distance = 0;
  FindCMPDisplayPosition(trace, displayTrace, distance);
  // Displayed traces count from 1, so a displayTrace still 0 after the search means the trace was
  // not found.
  shown = displayTrace != 0;
  if (!shown) return {0, 0};
  PickWindowView unflipped = view;
  unflipped.FlipYAxis = false;
  return PickPixelOf(unflipped, static_cast<float>(distance), time);
}

void CopyWorkOntoImage(platform::Picture& imageWork, platform::Picture& image) {
  // Copies only the area both pictures share. Source and target rectangles are equal, so nothing
  // is scaled.
  const int w = std::min(image.Width(), imageWork.Width());
  const int h = std::min(image.Height(), imageWork.Height());
  if (w < 1 || h < 1) return;
  image.GetCanvas().StretchCopy({0, 0, w, h}, imageWork.GetCanvas(), {0, 0, w, h}, platform::CopyMode::Copy);
}

}  // namespace

void DrawPickDifferences(platform::Canvas& canvas, int x, int y, const PickWindowView& view,
                         const LineGraphValueRecord& reference, const LineGraphValueRecord& pick, bool withDistance) {
  const float dt = static_cast<float>(std::fabs(DisplayTimeOf(view, pick) - DisplayTimeOf(view, reference)));
  // Half the time difference times the velocity, as for a two-way time: 0.2 at velocity 3000 gives
  // 300.
  const double dz = dt * 0.5 * view.Velocity;
  const double dx = std::fabs(pick.Distance - reference.Distance);
  canvas.font = shell::Globals.NumberFont;
  const int lineHeight = canvas.TextHeight("H");
  const auto centred = [&](double value, double lines) {
    const std::string text = FixedNumber(value);
    canvas.TextOut(x - canvas.TextWidth(text) / 2, y - RoundHalfEven(lines * lineHeight), text);
  };
  centred(dt, 2.5);
  centred(dz, 1.5);
  if (withDistance) centred(dx, 3.5);
  // PlotPicks goes on to write the code labels of later picks, which use the symbol font.
  canvas.font = shell::Globals.SymbolFont;
}

void PlotPicks(platform::Picture& image, platform::Picture& imageWork, const PickWindowView& view,
               const PickPlotStyle& style, const PickPlotRequest& request, int32_t count, TotalLineGraphRecord& picks) {
  if (style.ThreeDPicks) {
    const ThreeDPickDisplay& display = *style.ThreeDPicks;
    // Window 1 draws every request; other windows draw only a single pick or a removal or change.
    if (display.Window == 1 || request.First == request.Last || display.RemoveOrChange) {
      DrawThreeDPicks(display, style, request, count, picks);
    }
    return;
  }
  // Written as negations so that NaN scales are refused as well as 0 and negative ones;
  // PickPixelOf divides by both.
  if (!(view.DistancePerPixel > 0) || !(view.TimePerPixel > 0) || request.Last < request.First) return;
  // Done before the range is checked, so old marks vanish even when no pick is left. An empty set
  // returns below before the final Repaint and therefore needs its own.
  if (request.RedrawAll) {
    CopyWorkOntoImage(imageWork, image);
    if (count == 0) image.Repaint();
  }
  const int32_t first = std::max(request.First, 1);
  const int32_t last = std::min(request.Last, ValidPickCount(count, picks));
  if (last < 1) return;

  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  const bool differencePick = PickSets.DifferencePick;
  const int32_t symbols = shell::GlobalSettingsControls.PickSymbols.ItemIndex;
  const int32_t step = std::max(settings.PickDisplayStep, 1);
  // The line symbol falls back to a dash for a single pick, which has nothing to join. LineMode
  // joins picks with any symbol, and crosses are then drawn as well.
  const bool joined = request.LineMode || (symbols == kLineSymbols && first != last && !style.SeparateMarks);
  // Secondary wins over Erase: a request with both set uses the secondary colour, not the
  // background.
  const platform::Color setColor = request.Secondary ? settings.SecPicksColor
                                   : request.Erase   ? style.BackgroundColor
                                                     : style.PickColor;
  platform::Canvas& canvas = image.GetCanvas();
  const PickMarkSize size = SetUpPickMarkPen(canvas, setColor);
  canvas.brush.color = style.BackgroundColor;
  canvas.brush.style = style.PickCodeTransparent ? platform::BrushStyle::Clear : platform::BrushStyle::Solid;
  const int width = image.Width();
  const int height = image.Height();
  PickMarkBatch marks(canvas);

  // Starts one pixel outside the plot, so the first pick gets no line leading to it. To draw the
  // line into pick 5, a request has to begin at pick 4 or earlier.
  PickPixel previous{view.MarginLeft - 1, view.MarginTop - 1};
  int32_t previousCode = 0;
  for (int32_t i = first; i <= last; ++i) {
    // Counts by pick number: step 3 shows picks 3, 6, 9. Skipped picks do not touch previous, so a
    // line runs straight from 3 to 6.
    if (i % step != 0) continue;
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i - 1)];
    marks.SetColor(ColorOfPick(pick, style, setColor, request.Erase, request.Secondary));
    const bool secondOfPair = differencePick && i >= 2 && i % 2 == 0;
    // Picks pair up as (1, 2), (3, 4) and so on. For pick 4 the index i - 2 is 2, which holds pick
    // 3, its reference.
    const LineGraphValueRecord* reference = secondOfPair ? &picks.LineGraphValues[static_cast<size_t>(i - 2)] : nullptr;
    if (secondOfPair && !style.UsePickDiffDistance) {
      // Writes the reference's place into the stored pick, which is why the set is not const. It
      // has to happen before the pixel is computed, since the distance and the reduced time depend
      // on these fields.
      pick.Distance = reference->Distance;
      pick.SourceX = reference->SourceX;
      pick.SourceY = reference->SourceY;
      pick.SourceZ = reference->SourceZ;
      pick.ReceiverX = reference->ReceiverX;
      pick.ReceiverY = reference->ReceiverY;
      pick.ReceiverZ = reference->ReceiverZ;
    }
    bool shown = true;
    const PickPixel p = PixelOfPick(view, pick, DisplayTimeOf(view, pick), shown);
    // With CrossHairOnly, only marks inside one of the two bands are drawn again. Difference picks
    // are exempt and drawn wherever they lie.
    const bool inBands =
        shown && (!request.CrossHairOnly || differencePick || InBand(style.CrossHairBands[0], p.x, p.y) ||
                  InBand(style.CrossHairBands[1], p.x, p.y));
    const bool visible = inBands && p.x >= view.MarginLeft && p.x <= width - view.MarginRight &&
                         p.y >= view.MarginTop && p.y <= height;
    if (visible) {
      const int x = static_cast<int>(p.x);
      const int y = static_cast<int>(p.y);
      if (symbols == kCrossSymbols) {
        marks.AddCross(x, y, size);
      } else if (!joined) {
        marks.AddDash(x, y, size, view.Rotate90Degree);
      }
      if (style.ShowPickCode) {
        marks.Flush();
        canvas.TextOut(x + size.Half + 2, y - RoundHalfEven(0.5 * canvas.TextHeight("H")), std::to_string(pick.Code));
      }
      if (secondOfPair && style.ShowPickDifferences) {
        marks.Flush();
        DrawPickDifferences(canvas, x, y, view, *reference, pick, style.UsePickDiffDistance);
      }
      if (joined) {
        // With codes a line ends where the code changes.
        if (i >= 2 && previous.x >= view.MarginLeft && previous.y >= view.MarginTop &&
            (!settings.PickUseCode || pick.Code == previousCode)) {
          marks.AddLine(static_cast<int>(previous.x), static_cast<int>(previous.y), x, y);
        }
        // Runs from the pick numbered by the global edit count, not by the count argument, to the
        // image edge, past the right margin. Pick 1 is extended back only to the plot margin. When
        // rotated, both lines run vertically.
        if (request.ExtendToEdges && i == shell::EditValues.Count) {
          marks.AddLine(x, y, view.Rotate90Degree ? x : width, view.Rotate90Degree ? height : y);
        }
        if (request.ExtendToEdges && i == 1) {
          marks.AddLine(view.Rotate90Degree ? x : view.MarginLeft, view.Rotate90Degree ? view.MarginTop : y, x, y);
        }
      }
    }
    // Updated for picks outside the plot too, so a pick left of or above it breaks the line and is
    // not bridged from the last visible one.
    previousCode = pick.Code;
    previous = p;
  }
  // Flush sets the pen to the batch colour, so it must run before the pen is put back to black,
  // and before Repaint so that the last marks show.
  marks.Flush();
  canvas.pen.color = platform::clBlack;
  canvas.brush.style = platform::BrushStyle::Clear;
  image.Repaint();
}

}  // namespace picks

// The ensemble axis of the 2D window's CMP display: above window 1 (and the zoom window) while
// they show ensembles, a tick where the ensemble changes with each ensemble's number between its
// ticks and, when the second axis differs from the sorting, each shown trace's second number.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickState.h"
#include "platform/Canvas.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// The numbers of every source trace by a choice of the sorting (0 CMP, 1 shot, 2 receiver,
// 3 offset) or of the second axis (the same and 4 field record).
const std::vector<int32_t>& TraceNumbersOf(int choice) {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  // The position in this list is the button index itself, and nothing here checks it.
  // ShowCMPNewAxis therefore tests both choices, 0 to 3 for the sorting and 0 to 4 for the second
  // axis, before it calls.
  const std::vector<int32_t>* const numbers[] = {&g.CmpNumbers, &g.ShotNumbers, &g.ReceiverNumbers,
                                                 &g.OffsetNumbers, &g.GeometryFieldRecord};
  return *numbers[choice];
}

// A source trace that is negative or beyond the numbers read gives 0, so a trace order longer than
// the geometry arrays does not read outside them.
int32_t NumberOfTrace(const std::vector<int32_t>& numbers, int32_t sourceTrace) {
  const auto index = static_cast<size_t>(sourceTrace);
  return sourceTrace >= 0 && index < numbers.size() ? numbers[index] : 0;
}

}  // namespace

void TDataAnalysis::ShowCMPNewAxis(platform::Canvas& image, int32_t slot, int32_t FirstTrace, int32_t LastTrace) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto s = static_cast<size_t>(slot);
  const double xPerPixel = g.XUnitsPerPixel[s];
  const int item = CMPSortingGroup->ItemIndex();
  // The negated comparison also turns away a scale that is NaN, which a test for <= 0 would let
  // pass. The item is -1 until a sorting is chosen, and must be refused before it indexes the
  // number lists.
  if (!AnalysisWindow.CMPDisplayActive || !g.ShowAxis || !(xPerPixel > 0) || item < 0 || item > 3) return;
  const std::vector<int32_t>& ensembles = TraceNumbersOf(item);
  const int secondChoice = ShowSecondAxis->ItemIndex();
  const bool secondIsSorting = secondChoice == item;
  const bool secondNumbers = !secondIsSorting && secondChoice >= 0 && secondChoice <= 4;
  // Maps the shown trace, counted from 1, to its source trace. SetCMPDisplayState fills it, with
  // element 0 as filler; when it is empty, last becomes -1 and no tick is drawn.
  const std::vector<int32_t>& order = picks::PickSets.CMPTraceOrder;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int top = g.PlotMarginTop;
  const int left = g.PlotMarginLeft;
  const int right = image.Width() - g.PlotMarginRight;
  // Heights in the top margin. With a margin of 60 the axis lies at 55; the ensemble numbers are
  // centred at 40 when they stand alone, or at 45 when the second numbers need the room, which
  // then start at 5.
  const int y0 = top - 5;
  const int yNumbers = secondIsSorting ? y0 - top / 4 : y0 - static_cast<int>(std::lround(top / 6.0));
  const int ySecond = y0 - static_cast<int>(std::lround(top / 1.2));
  image.brush = {.color = platform::clWhite, .style = platform::BrushStyle::Solid};
  image.FillRect({.left = left, .top = 0, .right = right, .bottom = top});
  image.font = shell::Globals.TextFont;
  image.pen.color = platform::clBlack;
  image.MoveTo(left, y0);
  image.LineTo(right, y0);
  const int titleRaise = static_cast<int>(std::lround(0.95 * image.TextHeight(h.XAxisText)));
  if (secondIsSorting) {
    image.TextOut((left + right - image.TextWidth(h.XAxisText)) / 2, y0 - top / 2 - titleRaise, h.XAxisText);
  } else {
    image.TextOut(left - image.TextWidth(h.XAxisText), yNumbers - titleRaise, h.XAxisText);
  }
  platform::Font numberFont = shell::Globals.NumberFont;
  platform::Font downwards = numberFont;
  // Tenths of a degree: a quarter turn clockwise, so the text reads from top to bottom.
  downwards.orientation = -900;
  // Every k-th trace's second number, so that the numbers written downwards do not overlap.
  int32_t labelStep = 1;
  if (secondNumbers) {
    image.font = downwards;
    // At a trace increment of 0.5 and 0.25 units per pixel a trace takes 2 pixels; a text that
    // needs 11 pixels then gives a step of 6. The upper bound in the loop ends it when the
    // increment is 0.
    const double pixelsPerTrace = std::fabs(h.TraceIncrement) / xPerPixel;
    const int needed = image.TextHeight("1") - 1;
    while (labelStep * pixelsPerTrace < needed && labelStep < 1000000) ++labelStep;
  }
  image.brush.style = platform::BrushStyle::Clear;
  const int tick = top / 20;
  // The flag first, not this start value, tells that no ensemble is open yet, so an ensemble that
  // really has the number -10000 is still handled.
  int32_t previous = -10000;
  int previousX = 0;
  bool first = true;
  const int32_t last = std::min(LastTrace, static_cast<int32_t>(order.size()) - 1);
  for (int32_t t = std::max(FirstTrace, 1); t <= last; ++t) {
    const double distance = h.ProfileStart + (t - 1) * static_cast<double>(h.TraceIncrement);
    const int x = left + static_cast<int>(std::lround((distance - plot::PlotBlocks.BlockXMin[s]) / xPerPixel));
    // Traces outside the plot are skipped before the ensemble is compared, so an ensemble that
    // begins left of the plot is centred over its visible part.
    if (x < left || x > right) continue;
    const int32_t source = order[static_cast<size_t>(t)];
    const int32_t ensemble = NumberOfTrace(ensembles, source);
    // A change of number closes the ensemble before it: for 7, 7, 7, 8 the tick stands at the
    // fourth trace and "7" is centred between the first and the fourth. The profile's last trace
    // closes its ensemble too, although no other number follows.
    if (ensemble != previous || first || t == h.NumberOfTraces) {
      image.font = numberFont;
      if (!first) {
        image.MoveTo(x, y0 - tick);
        image.LineTo(x, y0 + tick + 1);
        const std::string text = std::to_string(previous);
        image.TextOut((previousX + x - image.TextWidth(text)) / 2, yNumbers - image.TextHeight(text) / 2, text);
      }
      first = false;
      previous = ensemble;
      previousX = x;
    }
    // Counted from the profile's first trace and not from the first one drawn, so the labels stay
    // on the same traces when the range changes.
    if (secondNumbers && t % labelStep == 0) {
      image.font = downwards;
      const std::string text = std::to_string(NumberOfTrace(TraceNumbersOf(secondChoice), source));
      // Turned text extends to the left of its starting point; half a text height to the right
      // centres it on the trace.
      image.TextOut(x + image.TextHeight(text) / 2, ySecond, text);
    }
  }
}

}  // namespace analysis

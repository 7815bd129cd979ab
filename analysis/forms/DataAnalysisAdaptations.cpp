// The velocity adaptations over the display windows: how windows 1 and 2 show their profiles
// to the adaptation curves, the redraw of the table's entries after a plot or an edit, and the
// curve that follows the mouse.
#include <QCheckBox>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "plot/AdaptationDisplay.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/AdaptationTable.h"
#include "velocity/VelocityState.h"

namespace analysis {

// Gathers the scale, shown ranges, margins and tick boxes of a display window into one view record
// and hands it to the velocity code, which draws the adaptation table's entries on the pictures of
// windows 1 and 2. The table is global, so both windows work on the same entries. Edits and fresh
// plots draw straight onto the shown pictures. The two restore functions instead refill a shown
// picture from its work copy, without or with the stored entries, which also wipes a curve drawn
// there for the mouse.
velocity::AdaptationWindowView TDataAnalysis::AdaptationViewOf(int32_t window) {
  // The fixed-array windows 10 and 11 are not part of this window: their entries use windows 1 and 2.
  const auto n = static_cast<size_t>(window == 10 ? 1 : window == 11 ? 2 : std::clamp(window, 1, 4));
  // The slot n, not the window number passed in, indexes everything below. Numbers outside 1 to 4
  // are clamped, so 0 reads slot 1 and 7 reads slot 4, while 11 has already become 2.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  plot::UseUnitsOfDisplaySlot(static_cast<int32_t>(n));
  velocity::AdaptationWindowView view = plot::AdaptationDisplaySettings();
  view.XScale = g.XUnitsPerPixel[n];
  view.YScale = g.YUnitsPerPixel[n];
  view.XStart = g.ShownXMinValues[n];
  view.YStart = g.ShownYMinValues[n];
  view.YEnd = g.ShownYMaxValues[n];
  view.TraceIncrement = AnalysisWindow.WinTraceIncrement[n];
  view.MarginLeft = g.PlotMarginLeft;
  view.MarginTop = g.PlotMarginTop;
  const platform::QtPicture& image = Images[n]->Picture();
  // The area starts at the margins, but its right and bottom edges are the full picture size, not
  // the size left after the margins.
  view.Bounds = {g.PlotMarginLeft, g.PlotMarginTop, image.Width(), image.Height()};
  view.UseSRDistance = UseSRDistance->isChecked();
  return view;
}

// Intercept and VSP are merged into one flag, so the kind returned cannot tell them apart. The
// line argument is separate from the LineAdaptation button: the mouse curve passes the state of
// the two-point button.
int32_t TDataAnalysis::ChosenAdaptationKind(bool line) const {
  return velocity::AdaptationKindOf(DiffractionAdaptation->isChecked(), ReflectionAdaptation->isChecked(),
                                    LineAdaptation->isChecked(), line, CoreAdaptation->isChecked(),
                                    InterceptAdaptation->isChecked() || VSPAdaptation->isChecked());
}

void TDataAnalysis::RestoreFromWorkCopy(int32_t window) {
  platform::QtPicture& image = Images[static_cast<size_t>(window)]->Picture();
  platform::Picture& work = *WorkImages[static_cast<size_t>(window)];
  // The whole work copy is stretched over the whole picture, so the two may differ in size.
  // Whatever was drawn only on the shown picture is lost, and callers that need it must draw it
  // again.
  image.GetCanvas().StretchCopy({0, 0, image.Width(), image.Height()}, work.GetCanvas(),
                                {0, 0, work.Width(), work.Height()}, platform::CopyMode::Copy);
  image.Repaint();
}

// Keeps one backdrop per window, the work copy with the stored entries already drawn in, so that
// repeated calls with nothing changed cost a single stretched copy instead of a full redraw.
void TDataAnalysis::RestoreWithStoredAdaptations(int32_t window) {
  AdaptationBackdrop& b = adaptationBackdrops_[static_cast<size_t>(window)];
  const WorkPicture& workPicture = *WorkImages[static_cast<size_t>(window)];
  const QImage& work = workPicture.Image();
  const velocity::AdaptationState& a = velocity::Adaptations;
  // Entries are counted from 1: with a count of 3, Points[1] to Points[3] are copied, and a count
  // of 0 gives an empty list.
  const auto* first = &a.AdaptationTable.Points[1];
  const std::vector<velocity::AdaptationPointRecord> entries(first, first + a.AdaptationCount);
  // The backdrop is reused only if everything recorded with it still matches. Entries are compared
  // byte by byte, and the empty test keeps memcmp away from the pointers of empty lists. A new
  // option that changes how entries look must join both this test and the assignments below, or
  // the old backdrop stays on show.
  const bool same = b.Picture != nullptr && b.WorkChanges == workPicture.Changes() &&
                    b.Entries.size() == entries.size() &&
                    (entries.empty() ||
                     std::memcmp(b.Entries.data(), entries.data(), entries.size() * sizeof(entries[0])) == 0) &&
                    b.SecondLine == ShowAdaptationOnSecondLine->isChecked() &&
                    b.UseSRDistance == UseSRDistance->isChecked() && b.SymbolFont == shell::Globals.SymbolFont &&
                    b.NumberFont == shell::Globals.NumberFont;
  if (!same) {
    b.WorkChanges = workPicture.Changes();
    b.Entries = entries;
    b.SecondLine = ShowAdaptationOnSecondLine->isChecked();
    b.UseSRDistance = UseSRDistance->isChecked();
    b.SymbolFont = shell::Globals.SymbolFont;
    b.NumberFont = shell::Globals.NumberFont;
    b.Picture = std::make_unique<platform::QtPicture>(work);
    velocity::AdaptationRedraw redraw;
    (window == 1 ? redraw.ImageA : redraw.ImageB) = b.Picture.get();
    // Only the window number is set, so this pass draws the entries and leaves the table unedited.
    redraw.Edit = {.Window = window};
    redraw.ViewOf = [this](int32_t n) { return AdaptationViewOf(n); };
    velocity::UpdateAndPlotAdaptations(redraw);
    // For window 1 the first pass draws its own entries and this one adds those of window 2. Both
    // go into the same backdrop.
    if (b.SecondLine) {
      redraw.View = 2;
      velocity::UpdateAndPlotAdaptations(redraw);
    }
  }
  platform::QtPicture& image = Images[static_cast<size_t>(window)]->Picture();
  image.GetCanvas().StretchCopy({0, 0, image.Width(), image.Height()}, b.Picture->GetCanvas(),
                                {0, 0, b.Picture->Width(), b.Picture->Height()}, platform::CopyMode::Copy);
  image.Repaint();
}

void TDataAnalysis::UpdateAndPlotAdaptations(const velocity::AdaptationEdit& edit) {
  velocity::AdaptationRedraw redraw;
  redraw.Edit = edit;
  redraw.ImageA = &Images[1]->Picture();
  redraw.ImageB = &Images[2]->Picture();
  redraw.ViewOf = [this](int32_t window) { return AdaptationViewOf(window); };
  velocity::UpdateAndPlotAdaptations(redraw);
  if (!ShowAdaptationOnSecondLine->isChecked()) return;
  // The second view draws the entries of window 2 on the first image and the others on the
  // second, so that every entry shows on both lines; the table is edited once.
  redraw.Edit = {.Window = edit.Window};
  redraw.View = 2;
  velocity::UpdateAndPlotAdaptations(redraw);
}

// Windows above 2 are left out because only the pictures of windows 1 and 2 are handed to the
// redraw. The edit carries just the window number, so a plot does not alter the table.
void TDataAnalysis::DrawAdaptationsAfterPlot(int32_t window) {
  if (!SpeedVelAdaptation->isChecked() || window > 2) return;
  UpdateAndPlotAdaptations({.Window = window});
}

// Draws the trial curve from the mouse position and the current hyperbola parameters without
// storing an entry. It does not erase the previous curve, so the picture has to be restored
// beforehand or the curves pile up.
void TDataAnalysis::DrawActiveAdaptation(int32_t window, float distance, float time) {
  const velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  velocity::AdaptationWindowView view = AdaptationViewOf(window);
  const platform::QtPicture& first = Images[1]->Picture();
  view.Bounds.right = first.Width();
  view.Bounds.bottom = first.Height();
  platform::QtPicture& image = Images[static_cast<size_t>(window == 2 ? 2 : 1)]->Picture();
  velocity::DrawAdaptationCurve(image.GetCanvas(), view,
                                {.Kind = ChosenAdaptationKind(Line2PointsAdaptation->isChecked()),
                                 .Position = distance,
                                 .Time = time,
                                 .Velocity = h.HyperbolaVelocity,
                                 .Angle = h.HyperbolaAngle,
                                 .Radius = h.HyperbolaRadius,
                                 .Width = h.HyperbolaWidth},
                                false);
  image.Repaint();
}

}  // namespace analysis

// Velocity picking in the CMP velocity analysis window's analysis image: the model's layer
// bottoms marked there as picks, a press that inserts, changes or removes a pick and rebuilds
// the model from the picks, the drag of a pick, and the moveout curve of the cursor's pick over
// the gather.
#include <QCheckBox>
#include <cmath>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/ModelTravelTimes.h"
#include "velocity/VelocityPicks.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Turns mouse positions in the analysis image into time and velocity picks and keeps the pick list
// and NmoModel in step. A press first derives the list afresh from the model, then edits it,
// converts it back with PicksToModel and replots. A drag repeats that cycle on every move, while a
// move without a drag draws the moveout curve of the cursor position over the gather. The list,
// the mode flags and the back-shifted values live in NmoWindow, which ties these handlers
// together.
constexpr int32_t kAnalysisWindow = 5;
constexpr double kPickPixelLimit = 32000;

float PickVelocityFactor() {
  float f1 = 1, f2 = 1;
  shell::ShortString unit = shell::FileHeader.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  // A zero factor is replaced by 1, so callers never receive zero.
  return f2 != 0 ? f2 : 1;
}

// The pixel offset of `value` from `start` at `step` per pixel; none when it lies too far away.
std::optional<int> PickPixel(double value, double start, double step) {
  const double p = std::nearbyint((value - start) / step);
  // The negated comparison also refuses NaN and infinity, which a step of 0 would give, so the
  // cast to int stays in range. For example, value 2000 from start 1500 at step 10 gives pixel 50.
  if (!(std::fabs(p) < kPickPixelLimit)) return std::nullopt;
  return static_cast<int>(p);
}

}  // namespace

bool TSnvNmoForm::AnalysisViewChecked() const {
  return SemblanceButton->isChecked() || CorrelationButton->isChecked() || CVMoveoutButton->isChecked() ||
         CVStackButton->isChecked();
}

// Uses the same group box flag and unit factors as ModelToPicks in DrawModelPicksInAnalysisImage;
// the two must agree or picks would shift on every round trip. Each refused pick raises its own
// message, and the model is replotted only if one was built.
void TSnvNmoForm::ConvertVelocityPicksToModel() {
  NmoWindowState& w = NmoWindow;
  const PicksToModelResult result = PicksToModel(w.VelocityPicks, VelocityGroupBox->ItemIndex() == 0,
                                                 PickVelocityFactor(), plot::GetDistanceUnitPerBaseUnit(), NmoModel);
  for (int32_t i = 0; i < result.Refused; ++i) {
    platform::ShowError("choosen velocity too small - calculated layer velocity <= 0");
  }
  if (result.Built) ReplotModel(0);
}

// Replaces NmoWindow.VelocityPicks with picks derived from the model, so an edit to the list must
// come after this call and reach the model before the next one. The scales are units per pixel; a
// zero scale returns early and leaves the list as it was.
void TSnvNmoForm::DrawModelPicksInAnalysisImage(platform::Canvas& canvas, int32_t left, int32_t top, double xScale,
                                                double yScale) {
  if (xScale == 0 || yScale == 0) return;
  NmoWindowState& w = NmoWindow;
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  platform::QtPicture& picture = AnalysisImage->Picture();
  // Only the window's own picture is restored from its work copy, which wipes earlier marks, and
  // updated at the end. Any other canvas, such as the printer page, is just drawn on.
  const bool onImage = &canvas == &picture.GetCanvas();
  if (onImage && AnalysisImageWork.Width() == picture.Width() && AnalysisImageWork.Height() == picture.Height() &&
      picture.Width() > 0 && picture.Height() > 0) {
    canvas.StretchCopy({0, 0, picture.Width(), picture.Height()}, AnalysisImageWork.GetCanvas(),
                       {0, 0, picture.Width(), picture.Height()}, platform::CopyMode::Copy);
  }
  w.VelocityPicks = ModelToPicks(NmoModel, VelocityGroupBox->ItemIndex() == 0, PickVelocityFactor(),
                                 plot::GetDistanceUnitPerBaseUnit());
  const plot::SectionWindowState& view = Win[kAnalysisWindow];
  const platform::Font& symbol = shell::Globals.SymbolFont;
  const bool bold = symbol.IsBoldOnly();
  canvas.font = symbol;
  canvas.pen = {symbol.color, bold ? 2 : 1, platform::PenStyle::Solid};
  // A text height of 18 gives s = 3, so the cross reaches 3 pixels to one side of the pick and,
  // with the thin pen, 4 to the other.
  const int s = canvas.TextHeight("x") / 6;
  const int widen = bold ? 0 : 1;
  for (const VelocityPick& pick : w.VelocityPicks) {
    const std::optional<int> dx = PickPixel(pick.Velocity, view.ShownXMin, xScale);
    const std::optional<int> dy = PickPixel(pick.Time, view.ShownYMin, yScale);
    if (!dx || !dy) continue;
    const int px = left + *dx, py = top + *dy;
    canvas.MoveTo(px - s, py - s);
    canvas.LineTo(px + s + widen, py + s + widen);
    canvas.MoveTo(px - s, py + s);
    canvas.LineTo(px + s + widen, py - s - widen);
  }
  const float interval = w.AnalysisVelocityStep;
  if ((CVMoveoutButton->isChecked() || CVStackButton->isChecked()) && interval > 0) {
    canvas.pen = {settings.CMPCurvesColor, std::max(1, settings.CMPCurvesPenSize), platform::PenStyle::Solid};
    const std::optional<int> bottom = PickPixel(view.ShownYMax, view.ShownYMin, yScale);
    // Borders lie halfway between neighbouring panel velocities. From 1000 to 2000 at a step of
    // 100 there are 11 panels and 10 borders, the first at 1050 and the last at 1950.
    const auto panels =
        static_cast<int32_t>(std::nearbyint((w.AnalysisMaxVelocity - w.AnalysisMinVelocity) / interval)) + 1;
    for (int32_t i = 2; i <= panels && bottom; ++i) {
      const double border = w.AnalysisMinVelocity + (i - 1) * static_cast<double>(interval) - interval / 2.0;
      const std::optional<int> dx = PickPixel(border, view.ShownXMin, xScale);
      if (!dx) continue;
      canvas.MoveTo(left + *dx, top);
      canvas.LineTo(left + *dx, top + *bottom);
    }
  }
  canvas.pen = {};
  if (onImage) AnalysisImage->update();
}

// Draws straight into the picture without erasing an earlier curve. With back shift on, it also
// stores the shifted time and velocity that PickAtCursor later returns; an empty curve leaves the
// previous ones in place.
void TSnvNmoForm::DrawPickHyperbola(float time, float velocity, int32_t slot, platform::ImageControl* image) {
  NmoWindowState& w = NmoWindow;
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto n = static_cast<size_t>(slot);
  const plot::SectionWindowState& view = Win[n];
  const double xStep = g.XUnitsPerPixel[n], yStep = g.YUnitsPerPixel[n];
  if (xStep == 0 || yStep == 0) return;
  PickCurveRequest request;
  request.XStart = view.ShownXMin;
  request.XEnd = view.ShownXMax;
  request.ShotPosition =
      slot == 9 && ReadSecondShotPosition->isChecked() ? w.SecondLineShotPosition : w.CurveShotPosition;
  request.SRDistance = shell::FileHeader.SRDistance;
  request.DistanceFactor = plot::GetDistanceUnitPerBaseUnit();
  request.VelocityFactor = PickVelocityFactor();
  request.Points = CurvePointCount(settings.CMPCurvesSize, slot == 9, view.ShownXMax - view.ShownXMin,
                                   Win[8].ShownXMax - Win[8].ShownXMin);
  const bool backShift = SemblanceBackShift->isChecked() && w.BackShiftTime > 0;
  if (backShift) request.BackShiftTime = w.BackShiftTime;
  const PickCurve curve = PickHyperbola(time, velocity, request);
  if (curve.X.empty()) return;

  platform::Canvas& canvas = image->Picture().GetCanvas();
  const auto draw = [&](const std::vector<double>& times) {
    // A point too far away clears `previous`, so the curve gets a gap there: with the third of
    // five points missing, only 1-2 and 4-5 are joined.
    std::optional<platform::Point> previous;
    for (size_t m = 0; m < times.size(); ++m) {
      const std::optional<int> dx = PickPixel(curve.X[m], view.ShownXMin, xStep);
      const std::optional<int> dy = PickPixel(times[m], view.ShownYMin, yStep);
      std::optional<platform::Point> point;
      if (dx && dy) point = platform::Point{g.PlotMarginLeft + *dx, g.PlotMarginTop + *dy};
      if (previous && point) {
        canvas.MoveTo(previous->x, previous->y);
        canvas.LineTo(point->x, point->y);
      }
      previous = point;
    }
  };
  canvas.pen = {settings.CMPCurvesColor, std::max(1, settings.CMPCurvesPenSize), platform::PenStyle::Solid};
  draw(curve.T);
  if (backShift) {
    canvas.pen = {platform::RgbColor(0, 128, 0), std::max(1, settings.CMPCurvesPenSize), platform::PenStyle::Solid};
    draw(curve.ShiftedT);
    w.BackShiftedTime = curve.BackShiftedTime;
    w.BackShiftedVelocity = curve.BackShiftedVelocity;
  }
  canvas.pen = {};
  image->update();
}

// With back shift on, the result is not the cursor position but the pair last stored by
// DrawPickHyperbola, so it depends on a curve having been drawn before.
VelocityPick TSnvNmoForm::PickAtCursor(int32_t x, int32_t y) {
  const NmoWindowState& w = NmoWindow;
  const MouseCoordinates at = MouseToCoordinates(x, y, kAnalysisWindow, AnalysisImage);
  if (SemblanceBackShift->isChecked() && w.BackShiftTime > 0) return {w.BackShiftedTime, w.BackShiftedVelocity};
  return {static_cast<float>(at.B), static_cast<float>(at.A)};
}

void TSnvNmoForm::AnalysisImageMouseDown(int32_t x, int32_t y) {
  NmoWindowState& w = NmoWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (!AnalysisViewChecked()) return;
  ReplotDerivedViews();
  // Refreshes the pick list from the model, so the index found below belongs to the current
  // layers.
  DrawModelPicksInAnalysisImage(AnalysisImage->Picture().GetCanvas(), g.PlotMarginLeft, g.PlotMarginTop,
                                g.XUnitsPerPixel[kAnalysisWindow], g.YUnitsPerPixel[kAnalysisWindow]);
  const VelocityPick pick = PickAtCursor(x, y);
  // With no pick to change or remove, the press switches to item 1 before the mode flags below are
  // read.
  if (w.VelocityPicks.empty()) {
    ChangeGroupBox->SetItemIndex(1);
    ChangeGroupBoxClick();
  }
  if (w.AdaptChange || w.AdaptRemove) {
    // Nearness is judged by time alone; the velocity of the press plays no part.
    const int32_t nearest = NearestPickIndex(w.VelocityPicks, pick.Time);
    if (nearest >= 0 && w.AdaptRemove) w.VelocityPicks.erase(w.VelocityPicks.begin() + nearest);
    if (nearest >= 0 && w.AdaptChange) {
      w.VelocityPicks[static_cast<size_t>(nearest)] = pick;
      w.MouseDragActive = true;
    }
  }
  if (w.AdaptInsert) {
    // One pick per layer: a model that cannot take another layer takes no further pick.
    if (static_cast<int32_t>(w.VelocityPicks.size()) >= MaxPickLayers) {
      platform::ShowError("max. number of layers reached");
      // Leaves before the conversion, so the model stays as it was.
      return;
    }
    // The new pick goes to the end of the list whatever its time; the next redraw derives the list
    // from the model again.
    w.VelocityPicks.push_back(pick);
  }
  ConvertVelocityPicksToModel();
  ReplotDataAndDerivedImages(true);
}

void TSnvNmoForm::AnalysisImageMouseUp() { NmoWindow.MouseDragActive = false; }

void TSnvNmoForm::AnalysisImageMouseMove(int32_t x, int32_t y) {
  NmoWindowState& w = NmoWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  w.MouseMoveCount = 0;
  if (w.MouseDragActive && w.AdaptChange) {
    DrawModelPicksInAnalysisImage(AnalysisImage->Picture().GetCanvas(), g.PlotMarginLeft, g.PlotMarginTop,
                                  g.XUnitsPerPixel[kAnalysisWindow], g.YUnitsPerPixel[kAnalysisWindow]);
    const VelocityPick pick = PickAtCursor(x, y);
    // The dragged pick is not remembered by index. It is looked up by time on each move, after the
    // redraw has rebuilt the list from the model.
    const int32_t nearest = NearestPickIndex(w.VelocityPicks, pick.Time);
    if (nearest >= 0) w.VelocityPicks[static_cast<size_t>(nearest)] = pick;
    ConvertVelocityPicksToModel();
    ReplotDataAndDerivedImages(true);
    return;
  }
  const MouseCoordinates at = MouseToCoordinates(x, y, kAnalysisWindow, AnalysisImage);
  // The curves over the data are redrawn first, because DrawPickHyperbola only adds its curve to
  // what the picture holds.
  RedrawCurvesOverData(8);
  DrawPickHyperbola(static_cast<float>(at.B), static_cast<float>(at.A), 8, DataImage1);
}

}  // namespace velocity

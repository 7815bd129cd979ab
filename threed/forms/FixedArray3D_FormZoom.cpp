// The fixed-array window's zoom (buttons and the rectangle of the manual zoom) and scrolling of
// the profile images, the colour bar beside them, the amplitude scale of the plot mode and the
// plot options.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "maps/forms/GPSMapForm.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/AmplitudeScale.h"
#include "plot/ColorBar.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/ZoomRectangle.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

namespace threed {
using fixedarray::SlotIndex;

namespace {

// Runs `step` in the plot mode of the wiggle button, the mode the window plots in.
template <typename Step>
auto InPlotModeOf(const QToolButton& wiggleButton, Step step) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The header's own mode is kept and put back, so the step sees the button's mode without
  // changing it for other users of the header. The step must return a value, since its result is
  // stored before the mode is restored.
  const shell::ShortString kept = h.PlotMode;
  h.PlotMode = wiggleButton.isChecked() ? "Wigglemode" : "Pointmode";
  const auto result = step();
  h.PlotMode = kept;
  return result;
}

// The scroll position of `origin` on `bar` with `step` units per position, within the bar.
int32_t ScrollPositionOf(const QScrollBar& bar, double origin, double step) {
  // Without a positive step no position can be worked out, and the bar goes to its start.
  // Otherwise the nearest position is taken: origin 12 with step 5 gives 2.4 and so position 2.
  if (step <= 0) return bar.minimum();
  return std::clamp(static_cast<int32_t>(std::lround(origin / step)) + bar.minimum(), bar.minimum(), bar.maximum());
}

// Changes a bar without its signals, since these would start a replot for every half-finished
// state. The earlier blocking state is restored rather than simply lifted, and a negative maximum
// becomes 0.
void SetScrollBarQuietly(QScrollBar& bar, int32_t maximum, int32_t position) {
  const bool blocked = bar.blockSignals(true);
  bar.setRange(0, std::max(0, maximum));
  bar.setValue(position);
  bar.blockSignals(blocked);
}

}  // namespace

plot::SectionWindowControls TFixedArray3D_Form::ControlsOfSlot(int32_t slot) {
  const size_t n = SlotIndex(slot);
  return {ImageOfSlot(slot)->Picture(), bitmaps_[n], horzBars_[n], vertBars_[n], dpb1_, dpb1help_, plotPalette_,
          nullptr, nullptr};
}

// The one pair of scroll bars serves all three slots, so each gets the same values. This has to be
// repeated after every change of the bars, because ControlsOfSlot hands out these copies.
void TFixedArray3D_Form::CopyScrollBarsToSlots() {
  for (const int32_t slot : {10, 11, 12}) {
    const size_t n = SlotIndex(slot);
    horzBars_[n] = {HorScrollBar1->minimum(), HorScrollBar1->maximum(), HorScrollBar1->value()};
    vertBars_[n] = {VerScrollBar1->minimum(), VerScrollBar1->maximum(), VerScrollBar1->value()};
  }
}

// Common end of all zoom changes: the callers set the scale factors first and pass the origin to
// keep. The origin comes by value, so a caller may pass win_[10].XScrollOffset although it is
// overwritten here. Without lines the origins become 0, and the replot still runs.
void TFixedArray3D_Form::ZoomAndReplot(double StartDistance, double StartTime) {
  FixedArrayState& a = FixedArray;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int32_t size = shell::GlobalSettings.ScrollSize;
  // The bar's length grows with the zoom: XScale 3 and ScrollSize 100 give positions 0 to 300.
  SetScrollBarQuietly(*HorScrollBar1, static_cast<int32_t>(std::lround(g.XScale * size)), 0);
  SetScrollBarQuietly(*VerScrollBar1, static_cast<int32_t>(std::lround(g.YScale * size)), 0);
  CopyScrollBarsToSlots();
  double distanceOrigin = 0;
  double timeOrigin = 0;
  if (a.LineCount >= 1) {
    plot::SectionWindowState& w = win_[10];
    plot::SectionWindowControls controls = ControlsOfSlot(10);
    const int32_t line = std::clamp(a.ActProfileNumber, 1, a.LineCount);
    // Runs before the scroll steps of this window are read below, and after the new bar ranges
    // were copied to the slots it is given.
    plot::SetupSectionWindow(controls, w, true, 10, a.LineFiles[SlotIndex(line)]);
    // The distance runs along the vertical bar in a rotated display.
    QScrollBar* distanceBar = g.Rotate90Degree ? VerScrollBar1 : HorScrollBar1;
    QScrollBar* timeBar = g.Rotate90Degree ? HorScrollBar1 : VerScrollBar1;
    const int32_t distancePosition = ScrollPositionOf(*distanceBar, StartDistance, w.XScrollStep);
    const int32_t timePosition = ScrollPositionOf(*timeBar, StartTime, w.YScrollStep);
    // The origin is taken back from the whole bar position: a start of 12 with step 5 becomes
    // position 2 and origin 10. TakeScrollOrigin uses the same formula, so it finds no difference
    // until the bar really moves.
    distanceOrigin = (distancePosition - distanceBar->minimum()) * std::max(w.XScrollStep, 0.0);
    timeOrigin = (timePosition - timeBar->minimum()) * std::max(w.YScrollStep, 0.0);
    SetScrollBarQuietly(*distanceBar, distanceBar->maximum(), distancePosition);
    SetScrollBarQuietly(*timeBar, timeBar->maximum(), timePosition);
  }
  // Slots 10 to 12 share the distance origin, slots 9 to 11 the time origin; TakeScrollOrigin
  // keeps the same grouping.
  for (const int32_t slot : {10, 11, 12}) win_[SlotIndex(slot)].XScrollOffset = distanceOrigin;
  for (const int32_t slot : {9, 10, 11}) win_[SlotIndex(slot)].YScrollOffset = timeOrigin;
  CopyScrollBarsToSlots();
  ProfileTrackPosition = 0;
  ReplotFixedArray(true, true, true);
}

void TFixedArray3D_Form::ReplotAtZoomOne() {
  plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
  ZoomAndReplot(0, 0);
}

void TFixedArray3D_Form::SpeedButton10Click() {
  SpeedButton10->setChecked(true);
  ReplotAtZoomOne();
  SpeedButton10->setChecked(false);
}

// Places the images anew first, then replots with the zoom and origin of slot 10 unchanged.
void TFixedArray3D_Form::ShowSecondProfileClick() {
  ArrangeFixedArrayImages();
  ZoomAndReplot(win_[10].XScrollOffset, win_[10].YScrollOffset);
}

void TFixedArray3D_Form::ShowColorBarsClick() { ShowSecondProfileClick(); }

void TFixedArray3D_Form::XZoomPlusClick() {
  plot::PlotGlobals.XScale += 1;
  ZoomAndReplot(win_[10].XScrollOffset, win_[10].YScrollOffset);
}

void TFixedArray3D_Form::XZoomMinusClick() {
  // The factor does not fall below 1: from 1.5 it goes to 1, not to 0.5.
  plot::PlotGlobals.XScale = std::max(1.0F, plot::PlotGlobals.XScale - 1);
  ZoomAndReplot(win_[10].XScrollOffset, win_[10].YScrollOffset);
}

void TFixedArray3D_Form::YZoomPlusClick() {
  plot::PlotGlobals.YScale += 1;
  ZoomAndReplot(win_[10].XScrollOffset, win_[10].YScrollOffset);
}

void TFixedArray3D_Form::YZoomMinusClick() {
  plot::PlotGlobals.YScale = std::max(1.0F, plot::PlotGlobals.YScale - 1);
  ZoomAndReplot(win_[10].XScrollOffset, win_[10].YScrollOffset);
}

void TFixedArray3D_Form::SpeedButton9Click() {
  if (plot::PlotGlobals.PixelsPerTrace) {
    platform::ShowWarning("manual zooming not allowed for pointmode PixelsPerTrace");
    // The click has already pressed the button, so a refusal has to release it again.
    SpeedButton9->setChecked(false);
    return;
  }
  // A second click leaves the manual zoom again without a rectangle being drawn.
  ManualZoomActive = !ManualZoomActive;
  SpeedButton9->setChecked(ManualZoomActive);
  if (ManualZoomActive) WorkingInfo->setText(QStringLiteral("Choose zoom range in primary line"));
}

// Both corners start at the same pixel, so the rectangle is empty until the mouse moves.
void TFixedArray3D_Form::ManualZoomRectangleStart(int32_t X, int32_t Y) {
  const FixedArrayCursorData data = ImagePixelToData(X, Y, 10);
  DragStartDistance = data.Distance;
  DragStartTime = data.Time;
  DragStartX = DragEndX = X;
  DragStartY = DragEndY = Y;
  DragActive = true;
}

void TFixedArray3D_Form::ManualZoomRectangleMove(int32_t X, int32_t Y) {
  // The band is drawn over the work copy (with the cross lines when they are shown).
  if (!ViewCrossLines->isChecked()) RestoreFromWork(10);
  // DragEndX and DragEndY still hold the previous corner during this call and take the new one
  // only afterwards.
  InvertRubberBand(X, Y);
  DragEndX = X;
  DragEndY = Y;
}

void TFixedArray3D_Form::ManualZoomRectangleEnd() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Takes the rubber band off the image before anything else is done with it.
  RestoreFromWork(10);
  DragActive = false;
  WorkingInfo->clear();
  const FixedArrayImageMargins& m = margins_[10];
  // An empty result means that the drag gives no zoom; the scale then stays as it is, but the drag
  // is still finished below.
  const std::optional<plot::ZoomRectangle> zoom = plot::ManualZoomRectangle(
      {.StartX = DragStartX, .StartY = DragStartY, .EndX = DragEndX, .EndY = DragEndY,
       .ImageWidth = ProfileImage1->Picture().Width(), .ImageHeight = ProfileImage1->Picture().Height(),
       .MarginLeft = m.Left, .MarginRight = m.Right, .MarginTop = m.Top, .MarginBottom = m.Bottom,
       .FlipX = plot::IsChecked(plot::PlotOptionControls.FlipXAxis), .FlipY = g.FlipYAxis});
  if (zoom) {
    const bool reduction = g.UseReductionVelocity;
    // The reduction velocity is off only while the corner is converted, so that the corner's time
    // is read without it, and is back before the replot.
    g.UseReductionVelocity = false;
    const FixedArrayCursorData corner = ImagePixelToData(zoom->CornerX, zoom->CornerY, 10);
    g.UseReductionVelocity = reduction;
    // The origins count from the start of the line.
    const plot::SectionWindowState& w = win_[10];
    // The bracket is the start of the line: with ShownXMin 110 and offset 10 the line starts at
    // 100, so a corner at 130 gives the origin 30. This must be read before ZoomAndReplot stores
    // new offsets.
    const double distance = corner.Distance - (w.ShownXMin - w.XScrollOffset);
    const double time = corner.Time - (w.ShownYMin - w.YScrollOffset);
    plot::MultiplyZoomFactors(zoom->XFactor, zoom->YFactor);
    // A corner before the start of the line is taken as its start.
    ZoomAndReplot(std::max(distance, 0.0), std::max(time, 0.0));
  }
  FinishRectangleDrag();
}

// Leaves the manual zoom whether or not a rectangle was taken. The web map gets the description of
// the lines before its position is reset.
void TFixedArray3D_Form::FinishRectangleDrag() {
  ManualZoomActive = false;
  SpeedButton9->setChecked(false);
  DragEndX = DragEndY = 0;
  if (WebMapShown()) {
    DescribeLinesForWebMap(maps::GPSMapForm->Request);
    maps::GPSMapForm->ResetPosition(true);
  }
}

// Takes the origins from the bars and returns false when neither has changed, which spares the
// scroll handlers a replot. On a change it has already stored the new origins in the slots, so the
// caller must replot.
bool TFixedArray3D_Form::TakeScrollOrigin() {
  const plot::SectionWindowState& w = win_[10];
  const bool rotated = plot::PlotGlobals.Rotate90Degree;
  const QScrollBar* distanceBar = rotated ? VerScrollBar1 : HorScrollBar1;
  const QScrollBar* timeBar = rotated ? HorScrollBar1 : VerScrollBar1;
  const double distance = (distanceBar->value() - distanceBar->minimum()) * std::max(w.XScrollStep, 0.0);
  const double time = (timeBar->value() - timeBar->minimum()) * std::max(w.YScrollStep, 0.0);
  if (distance == w.XScrollOffset && time == w.YScrollOffset) return false;
  for (const int32_t slot : {10, 11, 12}) win_[SlotIndex(slot)].XScrollOffset = distance;
  for (const int32_t slot : {9, 10, 11}) win_[SlotIndex(slot)].YScrollOffset = time;
  CopyScrollBarsToSlots();
  return true;
}

void TFixedArray3D_Form::HorScrollBar1Scroll() {
  // The line count is tested first, so without lines TakeScrollOrigin is not called and the stored
  // origins stay as they are.
  if (FixedArray.LineCount < 1 || !TakeScrollOrigin()) return;
  ReplotFixedArray(true, false, true);
  RecentreWebMap();
  ShowSliceOnWebMap();
}

void TFixedArray3D_Form::VerScrollBar1Scroll() {
  if (FixedArray.LineCount < 1 || !TakeScrollOrigin()) return;
  ReplotFixedArray(true, true, false);
}

void TFixedArray3D_Form::ShowPlotScale() {
  // The scale is read in the mode of the wiggle button, which can differ from the mode the header
  // holds at the moment.
  const double scale = InPlotModeOf(*SpeedButton21, [] { return plot::AmplitudeScaleOfPlotMode(); });
  PlotscaleEdit->setText(platform::FromWin1252(shell::FormatGeneral(scale, 7)));
}

void TFixedArray3D_Form::SpeedButton21Click() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool wiggle = SpeedButton21->isChecked();
  // Here the header's mode is changed for good, unlike in InPlotModeOf.
  shell::FileHeader.PlotMode = wiggle ? "Wigglemode" : "Pointmode";
  g.ShowWiggle = wiggle;
  // Every trace is used for wiggles or with distances from the trace headers, otherwise every
  // tenth.
  g.NthTrace = wiggle || g.TraceHeaderDistances ? 1 : 10;
  if (wiggle) g.FirstTrace = 1;
  WiggleOnlyTransverse->setEnabled(wiggle);
  ShowPlotScale();
  ReplotFixedArray(true, true, true);
}

void TFixedArray3D_Form::PlotscaleEditChange() {
  const std::string text = platform::ToWin1252(PlotscaleEdit->text());
  const bool taken = InPlotModeOf(*SpeedButton21, [&] {
    // Storing and syncing run within one step so that both work in the same plot mode; text that
    // is not accepted changes nothing.
    const bool stored = plot::StoreAmplitudeScaleText(text);
    if (stored) plot::SyncPointScaleAndRange(false);
    return stored;
  });
  if (!taken) {
    // Puts the scale in force back into the field in place of the rejected text, without a replot.
    ShowPlotScale();
    return;
  }
  ReplotFixedArray(true, true, true);
}

// Also called for the keys "<" and ">" from FormKeyPress, where ">" means up. The step returns
// true only because InPlotModeOf needs a result.
void TFixedArray3D_Form::SpinButton1Click(bool up) {
  InPlotModeOf(*SpeedButton21, [up] {
    plot::ChangeAmplitudeScale(up ? 0.2F : -0.2F);
    return true;
  });
  ShowPlotScale();
  ReplotFixedArray(true, true, true);
}

void TFixedArray3D_Form::Options1SpeedButtonClick() {
  plot::TPlotOptions* options = plot::PlotOptions;
  // Nothing happens as long as the options window has not been created.
  if (options == nullptr) return;
  options->show();
  options->FormShow(Options1SpeedButton);
}

// The bar fills the whole picture beside the profile; the caller chooses the background to suit
// the screen or a copy.
void TFixedArray3D_Form::DrawProfileColorBar(platform::Color background) {
  platform::QtPicture& picture = ProfileViewColorBarsImage->Picture();
  plot::DrawColorBar(picture.GetCanvas(), background, 0, 0, picture.Width(), picture.Height(), "AMPLITUDE");
  ProfileViewColorBarsImage->update();
}

}  // namespace threed

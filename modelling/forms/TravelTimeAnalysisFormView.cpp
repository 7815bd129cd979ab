// The travel-time window's view: ranges and redraw after a change of the travel times, the
// reset of the zoom, the manual zoom's rectangle and the scroll bars, the cursor read-out and
// the copy of the picture.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeExtents.h"
#include "modelling/TravelTimeSort.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "modelling/forms/TravelTimePlot.h"
#include "modelling/forms/ZoomScrollBar.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// The plot options' velocity in distance units per time unit of the data.
float PlotOptionsReductionVelocity() {
  // Both factors are filled in by the call and only the first is used. If it came back as 0.001,
  // an option value of 2000 would give a reduction velocity of 2.
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  return plot::PlotGlobals.DepthAxisVelocity * f1;
}

}  // namespace

// Shorthand for the window's own travel times; the overload below does the work for a set given by
// the caller.
void TTravelTimeAnalysisForm::ComputeTravelTimeExtents(bool resetTimeRange) {
  TravelTimeSetState& d = TravelTimeData;
  ComputeTravelTimeExtents(d.TravelTimes(), d.TravelTimeCount(), resetTimeRange);
}

// The reduction velocity is refreshed first because it is part of the window state handed to the
// range calculation. Then the points are sorted and the plot is redrawn with the new ranges. Set
// and count go by reference and belong together.
void TTravelTimeAnalysisForm::ComputeTravelTimeExtents(picks::TotalLineGraphRecord& set, int32_t& count,
                                                       bool resetTimeRange) {
  TravelTimeWindowState& w = TravelTimeWindow;
  w.ReductionVelocity = PlotOptionsReductionVelocity();
  ComputeTravelTimeRanges(set, count, resetTimeRange, plot::PlotGlobals.UseReductionVelocity, w);
  SortTravelTimePoints(set, count, resetTimeRange, TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation, false);
  ReplotTravelTimes();
}

// Redraws the picture from the current plot ranges and derives the pixel steps that the cursor
// read-out and the labels rely on. With a picture 800 wide and a left margin of 60, 740 pixels
// remain, so a distance range of 370 gives 0.5 per pixel.
void TTravelTimeAnalysisForm::ReplotTravelTimes() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  TravelTimeWindowState& w = TravelTimeWindow;
  // All margins are cleared first, as the axis may have been switched off or flipped since the
  // last plot and an old margin would otherwise remain.
  w.PlotMarginLeft = w.PlotMarginTop = w.PlotMarginBottom = 0;
  if (g.ShowAxis) {
    w.PlotMarginLeft = g.DefaultMarginLeft;
    (g.FlipYAxis ? w.PlotMarginBottom : w.PlotMarginTop) = g.DefaultMarginTop;
  }
  platform::QtPicture& picture = Image1->Picture();
  w.PlotWidthPixels = Image1->width() - w.PlotMarginLeft;
  w.PlotHeightPixels = Image1->height() - w.PlotMarginTop - w.PlotMarginBottom;
  // A picture no larger than its margins leaves nothing to draw, and a zero size would divide by
  // zero below. The old picture and steps stay as they were.
  if (w.PlotWidthPixels <= 0 || w.PlotHeightPixels <= 0) return;
  w.DistancePerPixel = (w.PlotDistanceEnd - w.PlotDistanceStart) / static_cast<float>(w.PlotWidthPixels);
  w.TimePerPixel = (w.PlotTimeEnd - w.PlotTimeStart) / static_cast<float>(w.PlotHeightPixels);
  w.ReductionVelocity = PlotOptionsReductionVelocity();
  picture.SetSize(Image1->width(), Image1->height());
  TravelTimePlotRequest request = PlotRequestFromControls();
  request.ImageWidth = picture.Width();
  request.ImageHeight = picture.Height();
  request.MarginLeft = w.PlotMarginLeft;
  request.MarginTop = w.PlotMarginTop;
  request.MarginBottom = w.PlotMarginBottom;
  PlotTravelTimes(picture.GetCanvas(), request, w);
  picture.Repaint();
  Image1Work.SetSize(picture.Width(), picture.Height());
  const platform::Rect whole{0, 0, picture.Width(), picture.Height()};
  // The copy is taken before labels or a zoom rectangle are drawn over Image1, so it holds the
  // bare plot.
  Image1Work.GetCanvas().StretchCopy(whole, picture.GetCanvas(), whole, platform::CopyMode::Copy);
}

// Collects what to draw from the controls and the window state, for the screen and the print
// alike. Image size and margins are left to the caller. The request points into the shared travel
// times instead of copying them, so it must be used before those change.
TravelTimePlotRequest TTravelTimeAnalysisForm::PlotRequestFromControls() const {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimePlotRequest request;
  request.TravelTimes = &d.TravelTimes();
  request.Count = d.TravelTimeCount();
  request.SecondTravelTimes = &d.SecondTravelTimes();
  request.SecondCount = d.SecondTravelTimeCount();
  request.ShowSecondTravelTimes = secondtraveltimes1->isChecked();
  request.ShowPoints = showtraveltimepoints1->isChecked();
  request.ShowLines = showtraveltimelines1->isChecked();
  request.UseLayerShowColorsByShot = PickUseLayerShowColorsBox->isChecked();
  request.HighlightedShot = ViewShotNumberInBold->value();
  const TravelTimeWindowState& w = TravelTimeWindow;
  request.AssignOrCombineMode = SpeedAssign->isChecked() || SpeedCombine->isChecked();
  request.ActLayerNumber = w.ActLayerNumber;
  // The original times are hidden only while combining by hand with combined times present and
  // "show original" off. With no combined times yet, they stay visible so that there is something
  // to pick from.
  request.ShowTravelTimes = !(SpeedCombine->isChecked() && d.CombinedTravelTimeCount > 0 && ManualCombineChosen() &&
                              !ShowOriginalData->isChecked());
  request.CombinedTravelTimes = &d.CombinedTravelTimes;
  request.CombinedCount = d.CombinedTravelTimeCount;
  request.ShowCombined = combine1->isChecked();
  request.ForwardShotNumber = w.ForwardShotNumber;
  request.ReverseShotNumber = w.ReverseShotNumber;
  request.CombineReadoutActive = w.CombineReadoutActive;
  // The marked start of a change range is drawn as soon as it is set; its other end is passed on
  // only while the mouse is being dragged.
  if (SpeedChange->isChecked() && SetRemoveGroup->ItemIndex() == 0 && w.ChangeRangeMarked) {
    request.ChangeRangeFirst = w.ChangeRangeFirst;
    if (w.MouseDragging) request.ChangeRangeLast = w.ChangeRangeLast;
  }
  return request;
}

// Returns to the full ranges, leaves the scroll bars nothing to scroll and redraws. The argument
// is not used, so other methods may pass null, as the print does.
void TTravelTimeAnalysisForm::ResetPlotButtonClick(QObject*) {
  TravelTimeWindowState& w = TravelTimeWindow;
  ReadLayerAndShotNumbers();
  w.PlotDistanceStart = w.FullDistanceStart;
  w.PlotDistanceEnd = w.FullDistanceEnd;
  w.PlotTimeStart = w.FullTimeStart;
  w.PlotTimeEnd = w.FullTimeEnd;
  ShowLayerAndShotNumbers();
  ResetPlotButton->setChecked(false);
  HorScrollBar1->setRange(0, 0);
  VerScrollBar1->setRange(0, 0);
  // Changed plot options can alter the ranges themselves, so these are computed anew with the time
  // range reset. The flag is cleared afterwards so that the next reset does not repeat it.
  if (plot::PlotGlobals.PlotOptionsChanged) {
    ComputeTravelTimeExtents(true);
    plot::PlotGlobals.PlotOptionsChanged = false;
  }
  ReplotTravelTimes();
}

void TTravelTimeAnalysisForm::ManualZoomButtonClick() {
  TravelTimeWindow.ManualZoomActive = ManualZoomButton->isChecked();
}

// Turns a mouse position into distance and time, the reverse of plotting, and returns both through
// the references. With a start of 100, a margin of 60 and 0.5 per pixel, x = 160 gives 100 + 100 *
// 0.5 = 150.
void TTravelTimeAnalysisForm::ShowCursorPosition(int x, int y, float& distance, float& time) {
  const TravelTimeWindowState& w = TravelTimeWindow;
  distance = w.PlotDistanceStart + static_cast<float>(x - w.PlotMarginLeft) * w.DistancePerPixel;
  // With a flipped axis the top of the plot is PlotTimeEnd and time falls going down; otherwise
  // the top is PlotTimeStart and time grows.
  time = plot::PlotGlobals.FlipYAxis ? w.PlotTimeEnd - static_cast<float>(y - w.PlotMarginTop) * w.TimePerPixel
                                     : w.PlotTimeStart + static_cast<float>(y - w.PlotMarginTop) * w.TimePerPixel;
  ShowCoordinates->item(0)->setText(platform::FromWin1252("d: " + shell::FloatToTextShort(distance)));
  ShowCoordinates->item(1)->setText(platform::FromWin1252("t: " + shell::FloatToTextShort(time)));
  if (shotnumber1->isChecked()) {
    TravelTimeSetState& d = TravelTimeData;
    const int32_t nearest = FindNearestTravelTimePoint(distance, time, d.TravelTimes(), d.TravelTimeCount(), false, true, false);
    // Indexes count from 1, so anything below means no point was found, and the shot shown before
    // stays in the list.
    if (nearest > 0) {
      const int32_t shot = d.TravelTimes().LineGraphValues[static_cast<std::size_t>(nearest - 1)].ProfileNumber;
      ShowCoordinates->item(2)->setText(QStringLiteral("no. ") + QString::number(shot));
    }
  }
}

void TTravelTimeAnalysisForm::DrawZoomRectangle(int x, int y) {
  const TravelTimeWindowState& w = TravelTimeWindow;
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  // This pen inverts the pixels beneath it, so drawing the same rectangle a second time brings the
  // picture back. To move the rectangle, the old corner must be drawn again before the new one.
  canvas.pen = {platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Rectangle(w.MouseDownX, w.MouseDownY, x, y);
  // Without this, later lines on the same canvas would invert the picture too.
  canvas.pen.mode = platform::PenMode::Copy;
  Image1->Picture().Repaint();
}

// The scroll handlers below multiply the bar position by these same steps, so bars and steps must
// be set up together after each zoom.
void TTravelTimeAnalysisForm::SetUpScrollBarsAfterZoom() {
  TravelTimeWindowState& w = TravelTimeWindow;
  SetUpZoomScrollBar(*HorScrollBar1, w.FullDistanceStart, w.FullDistanceEnd, w.PlotDistanceStart, w.PlotDistanceEnd,
                 w.HorScrollStep);
  SetUpZoomScrollBar(*VerScrollBar1, w.FullTimeStart, w.FullTimeEnd, w.PlotTimeStart, w.PlotTimeEnd, w.VerScrollStep);
}

void TTravelTimeAnalysisForm::HorScrollBar1Scroll(int position) {
  TravelTimeWindowState& w = TravelTimeWindow;
  // The width is taken before the start moves, so scrolling shifts the window without changing the
  // zoom. From a full start of 100 with step 0.5, position 40 above the minimum starts at 120, and
  // a width of 50 ends at 170.
  const float width = w.PlotDistanceEnd - w.PlotDistanceStart;
  w.PlotDistanceStart = w.FullDistanceStart + static_cast<float>(position - HorScrollBar1->minimum()) * w.HorScrollStep;
  w.PlotDistanceEnd = w.PlotDistanceStart + width;
  ReplotTravelTimes();
}

void TTravelTimeAnalysisForm::VerScrollBar1Scroll(int position) {
  TravelTimeWindowState& w = TravelTimeWindow;
  // As with the distance, the span must be read before PlotTimeStart is overwritten, or the zoom
  // would change with each scroll.
  const float span = w.PlotTimeEnd - w.PlotTimeStart;
  w.PlotTimeStart = w.FullTimeStart + static_cast<float>(position - VerScrollBar1->minimum()) * w.VerScrollStep;
  w.PlotTimeEnd = w.PlotTimeStart + span;
  ReplotTravelTimes();
}

void TTravelTimeAnalysisForm::CopyToClipboardButtonClick() {
  CopyToClipboardButton->setChecked(true);
  // The picture is copied as it stands, including anything drawn over the plot, such as the
  // reciprocal time labels.
  QGuiApplication::clipboard()->setImage(Image1->Picture().Image());
  CopyToClipboardButton->setChecked(false);
}

}  // namespace modelling

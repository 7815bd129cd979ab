// The travel-time window's print: the print dialog, the plot of the whole ranges at the
// dialog's size or scale on the printer's page, and the comment, frame and comment boxes.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "modelling/ModellingState.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "modelling/forms/TravelTimePlot.h"
#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/PrintLayout.h"
#include "plot/PrinterMetrics.h"
#include "plot/SectionPrint.h"
#include "plot/Units.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "plot/forms/WindowPrintDialog.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// Prints the travel-time picture on one page. The confirm dialog comes first, then lengths in
// centimetres from the shared print settings become printer pixels, and the same plot routine as
// on screen draws into the printer's canvas. On the way the shared print lengths and the window's
// plot state are overwritten. The lengths are therefore put back on each way out, and a plot reset
// rebuilds the window's state once its ranges have been touched.
int32_t RoundPixels(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

void TTravelTimeAnalysisForm::print1Click() {
  constexpr int32_t kTravelTimePrintSource = 5;
  if (plot::ConfirmWindowPrint(kTravelTimePrintSource, [this] { return Image1->Picture().Image(); })) PrintTravelTimes();
}

void TTravelTimeAnalysisForm::PrintTravelTimes() {
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  TravelTimeWindowState& w = TravelTimeWindow;
  const float keptXLength = o.PrintXLength;
  const float keptYLength = o.PrintYLength;
  // At a scale the picture is as long on paper as the scale makes the shown ranges (cm).
  const float cmPerUnit = 100.0F / plot::GetDistanceUnitPerMeter();
  // With one distance unit per metre, a range of 200 at scale 1000 gives 200 / 1000 * 100 = 20 cm.
  // The result goes into the shared settings because the pixel sizes below are read from there.
  if (o.XScaleForOutput) o.PrintXLength = (w.PlotDistanceEnd - w.PlotDistanceStart) / o.PrintXScale * cmPerUnit;
  if (o.YScaleForOutput) o.PrintYLength = (w.PlotTimeEnd - w.PlotTimeStart) / o.PrintYScale * cmPerUnit;
  // Each return from here on must call this, or the computed lengths would stay behind as the
  // user's own settings.
  const auto restoreLengths = [&] {
    o.PrintXLength = keptXLength;
    o.PrintYLength = keptYLength;
  };

  // An empty result means that no page was begun. A held false is a valid earlier orientation, so
  // the test below asks for presence, not for the value.
  const std::optional<bool> keptLandscape = plot::BeginWindowPrintPage();
  if (!keptLandscape) {
    restoreLengths();
    return;
  }
  platform::PrinterDevice& printer = platform::CurrentPrinter();
  platform::Canvas& canvas = *printer.PageCanvas();
  const plot::PrintPageLayout layout = plot::CalculatePrintLayout(canvas, false, false);
  if (layout.Failed) {
    restoreLengths();
    ResetPlotButtonClick(nullptr);
    return;
  }

  const plot::PrinterMetricGlobals& m = plot::PrinterMetrics;
  // Borders count from the paper's edge, while canvas pixels start at the printer's offset. For
  // example, 3 cm at 100 pixels per cm with an offset of 20 gives 300 - 20 = 280. A border smaller
  // than the offset is clamped to 0.
  const int32_t left = std::max(0, RoundPixels((o.PrintLeftBorder + layout.LeftCm) * m.PrinterPixelsPerCmX) - m.PrinterOffsetX);
  const float topCm = g.FlipYAxis ? o.PrintUpperBorder : o.PrintUpperBorder + layout.TopCm;
  const int32_t top = std::max(0, RoundPixels(topCm * m.PrinterPixelsPerCmY) - m.PrinterOffsetY);
  const int32_t width = RoundPixels(o.PrintXLength * m.PrinterPixelsPerCmX);
  const int32_t height = RoundPixels(o.PrintYLength * m.PrinterPixelsPerCmY);
  w.PlotDistanceStart = w.FullDistanceStart;
  w.PlotDistanceEnd = w.FullDistanceEnd;
  w.PlotTimeStart = w.FullTimeStart;
  w.PlotTimeEnd = w.FullTimeEnd;
  w.PlotWidthPixels = width;
  w.PlotHeightPixels = height;
  // A zero size would divide by zero; the two steps then keep their earlier values.
  if (width > 0 && height > 0) {
    w.DistancePerPixel = (w.PlotDistanceEnd - w.PlotDistanceStart) / static_cast<float>(width);
    w.TimePerPixel = (w.PlotTimeEnd - w.PlotTimeStart) / static_cast<float>(height);
  }

  TravelTimePlotRequest request = PlotRequestFromControls();
  request.MarginLeft = left;
  request.MarginTop = top;
  // The image size includes the margin, so exactly width by height pixels remain for the plot
  // itself.
  request.ImageWidth = left + width;
  request.ImageHeight = top + height;
  PlotTravelTimes(canvas, request, w);

  const int32_t frameLeft = layout.OffsetXPx;
  const int32_t frameTop = layout.OffsetYPx;
  const int32_t frameBottom = frameTop + layout.TotalHeightPx;
  if (o.PrintWithGeneralComment && plot::SonvexPrint != nullptr) {
    canvas.font = shell::Globals.TextFont;
    canvas.brush.style = platform::BrushStyle::Clear;
    const std::string comment = platform::ToWin1252(plot::SonvexPrint->GeneralCommentEdit->text());
    canvas.TextOut(frameLeft, frameBottom + 2 * canvas.TextHeight("H"), comment);
  }
  if (o.PrintWithFrame) {
    canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.Rectangle(frameLeft, frameTop, frameLeft + layout.TotalWidthPx, frameBottom);
  }
  if (o.PrintHeaderBoxesOn) plot::PrintCommentBoxes(canvas);
  // The page is finished before the orientation goes back, so the change cannot touch the running
  // print job.
  printer.EndDoc();
  printer.SetLandscape(*keptLandscape);
  restoreLengths();
  // Replots the window from its own size, replacing the printer's pixel sizes and steps in the
  // shared state.
  ResetPlotButtonClick(nullptr);
}

}  // namespace modelling

// The print of the CMP velocity analysis window: one page with the model, the gather with the
// model's travel-time curves and the loaded travel times and, while it is shown, the analysis
// image with the velocity picks, each with its axes, side by side from the left.
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "modelling/ModelPrintPlan.h"
#include "pickfiles/PickMarks.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "platform/qt/ImageControl.h"
#include "plot/Axis.h"
#include "plot/AxisTitles.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/PrintLayout.h"
#include "plot/SectionPrint.h"
#include "plot/Units.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "plot/forms/WindowPrintDialog.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/RefinedCopies.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/NmoPrintLayout.h"
#include "velocity/forms/SemblancePalette.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// The print dialog's caller kind of the modelling and the velocity analysis windows.
constexpr int32_t kNmoPrintSource = 4;
// Prints the model, the gather and, if visible, the analysis image side by side on one page. It
// borrows the screen's plotting code: margins, plot mode, palette and shown ranges are switched to
// print values, the panels are drawn, and the screen state is put back before the final reset.
// Panel positions are worked out in printer pixels, from left to right. The scales returned by the
// gather's print place the loaded travel times on it, and the model's plot height serves as the
// height of both data panels.
constexpr size_t kGather = 8;
constexpr size_t kAnalysis = 5;

// Halves go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundPixels(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Without the dialog the normal print is used.
bool FastPrintChosen() { return plot::SonvexPrint != nullptr && plot::SonvexPrint->FastPrint->isChecked(); }

// While it lives, display window `window` counts as showing its full ranges, from which the
// curves and picks drawn over it are placed; the shown ranges come back afterwards.
class FullRangeShown {
 public:
  // The state is copied before the body overwrites the ranges.
  FullRangeShown(plot::SectionWindowState& view, size_t window) : view_(view), kept_(view) {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    view.ShownXMin = g.XMinValues[window];
    view.ShownXMax = g.XMaxValues[window];
    view.ShownYMin = g.YMinValues[window];
    view.ShownYMax = g.YMaxValues[window];
  }
  // Puts back the whole window state, so other changes made to it during the object's life are
  // undone as well, also on an early exit.
  ~FullRangeShown() { view_ = kept_; }
  FullRangeShown(const FullRangeShown&) = delete;
  FullRangeShown& operator=(const FullRangeShown&) = delete;

 private:
  plot::SectionWindowState& view_;
  plot::SectionWindowState kept_;
};

// The axes 0.1 cm outside `rect`: distance along the top and time down the left side (the two
// exchanged on a rotated display), and with the depth axis a depth scale on the right.
void PrintDataAxes(platform::Canvas& canvas, size_t window, const platform::Rect& rect, double distancePerPixel,
                   double timePerPixel) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const plot::PrinterMetricGlobals& m = plot::PrinterMetrics;
  // Across and down are converted separately, as a printer may differ in the two. At 236 pixels
  // per cm the gap is 24 pixels.
  const int gapX = RoundPixels(0.1 * m.PrinterPixelsPerCmX);
  const int gapY = RoundPixels(0.1 * m.PrinterPixelsPerCmY);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const plot::AxisRequest alongTop{.X0 = rect.left, .Y0 = rect.top - gapY, .Width = width, .Height = height,
                                   .Side = -1, .Horizontal = true, .MarginX = g.PlotMarginLeft,
                                   .MarginY = g.PlotMarginTop};
  const plot::AxisRequest downLeft{.X0 = rect.left - gapX, .Y0 = rect.top, .Width = width, .Height = height,
                                   .MarginX = g.PlotMarginLeft, .MarginY = g.PlotMarginTop};
  plot::AxisRequest distance = g.Rotate90Degree ? downLeft : alongTop;
  distance.MinValue = g.XMinValues[window];
  distance.MaxValue = g.XMaxValues[window];
  distance.Title = h.XAxisText;
  plot::AxisRequest time = g.Rotate90Degree ? alongTop : downLeft;
  time.MinValue = g.YMinValues[window];
  time.MaxValue = g.YMaxValues[window];
  time.Title = h.YAxisText;
  plot::DrawAxis(canvas, distance, static_cast<float>(distancePerPixel), g.AxisIncrementX[window]);
  plot::DrawAxis(canvas, time, static_cast<float>(timePerPixel), g.AxisIncrementY[window]);
  // The depth scale stands beside an upright time axis, so a rotated display gets none.
  if (!g.DepthAxis || g.Rotate90Degree) return;
  float f1 = 1, f2 = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, false);
  // Half the velocity turns two-way time into depth. With velocity 0.1 and f1 = 1 the factor is
  // 0.05, and times from 0 to 200 become depths from 0 to 10.
  const float factor = g.DepthAxisVelocity * 0.5F * f1;
  plot::AxisRequest depth{.X0 = rect.right + gapX, .Y0 = rect.top, .Width = width, .Height = height,
                          .MinValue = time.MinValue * factor, .MaxValue = time.MaxValue * factor, .Side = -1,
                          .MarginX = g.PlotMarginLeft, .MarginY = g.PlotMarginTop};
  plot::BuildDepthAxisTitle(depth.Title, h.VerticalAxisIsTime, static_cast<int32_t>(window));
  // Increment and scale per pixel carry the same factor, so the depth ticks have the same spacing
  // on paper as the time ticks.
  float increment = g.AxisIncrementY[window] * factor;
  plot::DrawAxis(canvas, depth, static_cast<float>(timePerPixel) * factor, increment);
}

}  // namespace

void TSnvNmoForm::print1Click() {
  Reset1Click();
  plot::TSonvexPrint* dialog = plot::SonvexPrint;
  // The dialog is shared through a global pointer, so the button is hidden for this call only and
  // comes back whether or not the print is confirmed.
  if (dialog != nullptr) dialog->PreviewButton->hide();
  const bool confirmed = plot::ConfirmWindowPrint(kNmoPrintSource, [this] { return ClipboardPicture(); });
  if (dialog != nullptr) dialog->PreviewButton->show();
  if (confirmed) PrintVelocityAnalysis();
}

void TSnvNmoForm::PrintVelocityAnalysis() {
  // The chosen orientation stays set after the print.
  if (!plot::BeginWindowPrintPage()) return;
  platform::PrinterDevice& printer = platform::CurrentPrinter();
  platform::Canvas& canvas = *printer.PageCanvas();
  const bool analysisShown = AnalysisImageScrollBox->isVisible();
  const plot::PrintPageLayout layout = CalculateNmoPrintLayout(canvas, analysisShown);
  if (layout.Failed) return;

  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::PrintOptionGlobals& o = plot::PrintSettings;
  const plot::PrinterMetricGlobals& m = plot::PrinterMetrics;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  NmoWindowState& w = NmoWindow;
  // Must come before the margins below are overwritten, since the restore after the print relies
  // on it.
  SavePlotOptionsState();
  const float ppx = m.PrinterPixelsPerCmX;
  const float ppy = m.PrinterPixelsPerCmY;
  // The border is measured from the paper's edge, but the page starts at the printer's offset. A
  // border of 236 pixels with an offset of 100 gives 136; one smaller than the offset gives 0.
  const int32_t left = std::max(0, RoundPixels(o.PrintLeftBorder * ppx) - m.PrinterOffsetX);
  const int32_t top = std::max(0, RoundPixels(o.PrintUpperBorder * ppy) - m.PrinterOffsetY);
  const int32_t bottom = top + RoundPixels(layout.TotalHeightCm * ppy);
  const int32_t plotWidth = RoundPixels(o.PrintXLength * ppx);
  const int32_t screenPlotWidth = DataImage1->width() - g.PlotMarginLeft - g.PlotMarginRight;
  // Passed on as the wiggle factor. A plot 2400 pixels wide on paper and 800 on screen gives 3;
  // the lower bound of 1 prevents a division by zero.
  printToScreenRatio_ = static_cast<float>(plotWidth) / static_cast<float>(std::max(1, screenPlotWidth));

  const bool gatherLoaded = !h.DataFileNames[kGather].empty();
  // Without axes the panels adjoin with no margins; with axes the margins hold printer pixels
  // until the restore below.
  g.PlotMarginTop = g.PlotMarginRight = g.PlotMarginLeft = g.PlotMarginBottom = 0;
  if (g.ShowAxis) {
    g.PlotMarginTop = RoundPixels(layout.TopCm * ppy);
    g.PlotMarginLeft = RoundPixels(layout.LeftCm * ppx);
    if (g.DepthAxis && (gatherLoaded || !g.Rotate90Degree)) g.PlotMarginRight = g.PlotMarginLeft;
  }
  const float modelScale = shell::GlobalSettings.CMPDisplayScale;
  // The model's rectangle includes its left margin, and each later panel starts one left margin
  // further on for its own axis. With left 50, a model width of 600, margins of 150 left and 0
  // right and a plot width of 2000, the model ends at 800, the gather covers 950 to 2950 and the
  // analysis starts at 3100.
  const platform::Rect modelRect{left, top, left + RoundPixels(modelScale * o.PrintXLength * ppx) + g.PlotMarginLeft,
                                 bottom};
  const int32_t dataTop = top + g.PlotMarginTop;
  const platform::Rect gatherRect{modelRect.right + g.PlotMarginLeft, dataTop,
                                  modelRect.right + g.PlotMarginLeft + plotWidth, bottom};
  const int32_t analysisLeft = gatherRect.right + g.PlotMarginRight + g.PlotMarginLeft;
  const platform::Rect analysisRect{analysisLeft, dataTop, analysisLeft + plotWidth, bottom};

  // Set before the panels are drawn: PrintNmoDataImage takes its height from ModelPlotHeight, not
  // from its rectangle.
  w.ModelPlotWidth = RoundPixels(o.PrintXLength * modelScale * ppx);
  w.ModelPlotHeight = RoundPixels(o.PrintYLength * ppy);
  PlotModel(canvas, w.ModelPlotWidth, w.ModelPlotHeight, modelRect, 0, g.PlotMarginLeft, g.PlotMarginTop);

  const PrintScales gather =
      PrintNmoDataImage(canvas, PrintedFileOf(static_cast<int32_t>(kGather), "DUMMYDA1"), kGather, gatherRect, false);
  if (analysisShown) PrintNmoAnalysisImage(canvas, analysisRect);
  if (w.TravelTimePickCount > 0) PrintNmoTravelTimePicks(canvas, gatherRect, gather);

  if (o.PrintWithFrame) {
    canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    // A clear brush keeps the frame from painting over the finished page.
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.Rectangle(layout.OffsetXPx, layout.OffsetYPx, layout.OffsetXPx + layout.TotalWidthPx,
                     layout.OffsetYPx + layout.TotalHeightPx);
  }
  if (o.PrintHeaderBoxesOn) plot::PrintCommentBoxes(canvas);
  printer.EndDoc();
  RestorePlotOptionsState();
  // Applied after the restore, so the default margins win over the saved ones.
  if (g.ShowAxis) {
    g.PlotMarginLeft = g.DefaultMarginLeft;
    g.PlotMarginTop = g.DefaultMarginTop;
    g.PlotMarginRight = gatherLoaded ? g.PlotMarginLeft : 0;
  }
  // Back to 1 before the reset, so the screen's replot does not work with the print ratio.
  printToScreenRatio_ = 1;
  Reset1Click();
}

// Returns the file to print: the original, or a refined copy in the project folder when point
// mode, auto interpolation and a stretch above 1 come together. The gather and the analysis image
// use the same copy name, so the first must be printed before the second is prepared. Making a
// copy also changes the global output file names.
std::string TSnvNmoForm::PrintedFileOf(int32_t window, const std::string& copyName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto n = static_cast<size_t>(window);
  const std::string file = h.DataFileNames[n];
  if (file.empty() || h.PlotMode != "Pointmode" || !g.AutoInterpolation) return file;
  const plot::SectionWindowState& view = Win[n];
  // Traces lie along the distance axis, so rotation swaps the factors. StretchX 3 and StretchY 2
  // mean 3 for traces and 2 for samples, and the reverse when rotated.
  int32_t traceFactor = g.Rotate90Degree ? view.StretchY : view.StretchX;
  int32_t sampleFactor = g.Rotate90Degree ? view.StretchX : view.StretchY;
  if (traceFactor <= 1 && sampleFactor <= 1) return file;
  const std::string base = platform::JoinPath(shell::Globals.ProjectDir, copyName);
  shell::Globals.OutputFileName = base + ".DAT";
  h.OutputHeaderFileName = base + ".PAR";
  shell::AutoInterpolateDataFile(file, shell::Globals.OutputFileName, traceFactor, sampleFactor, window,
                                 plot::IsChecked(plot::PlotOptionControls.IgnoreMinColorForAutointerpolation));
  return shell::Globals.OutputFileName;
}

// Prints one data panel over the window's full ranges, not the zoomed part, and returns the units
// per pixel so that overlays land on the data. With `analysis` set, the travel-time curves are
// left out and the caller adds its own marks.
TSnvNmoForm::PrintScales TSnvNmoForm::PrintNmoDataImage(platform::Canvas& canvas, std::string fileName,
                                                        int32_t window, const platform::Rect& rect, bool analysis) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto n = static_cast<size_t>(window);
  const int32_t width = rect.right - rect.left;
  const int32_t height = NmoWindow.ModelPlotHeight;
  const float xMin = g.XMinValues[n], xMax = g.XMaxValues[n];
  const float yMin = g.YMinValues[n], yMax = g.YMaxValues[n];
  plot::SectionPrintArea area{.XMin = xMin, .XMax = xMax, .YMin = yMin, .YMax = yMax,
                              .PrintRect = {rect.left, rect.top, rect.left + width, rect.top + height}};
  // A panel without width or height keeps the default scales instead of dividing by zero.
  if (width >= 1 && height >= 1) {
    area.XUnitsPerPixel = (xMax - xMin) / static_cast<float>(width);
    area.YUnitsPerPixel = (yMax - yMin) / static_cast<float>(height);
  }
  const bool fast = FastPrintChosen();
  plot::SectionPrintRequest request{.FastPrint = fast, .Slot = window, .PlotWidthPx = width, .PlotHeightPx = height,
                                    .WiggleFactor = printToScreenRatio_};
  const bool pointMode = shell::FileHeader.PlotMode == "Pointmode";
  if (fileName.empty()) {
    if (g.Rotate90Degree && width >= 1 && height >= 1) {
      // Converts the scales to the exchanged axes. A range of 100 over width 400 is 0.25 per
      // pixel; times 400 / 200 it becomes 0.5, which is 100 over height 200.
      area.XUnitsPerPixel = area.XUnitsPerPixel * static_cast<float>(width) / static_cast<float>(height);
      area.YUnitsPerPixel = area.YUnitsPerPixel * static_cast<float>(height) / static_cast<float>(width);
    }
  } else {
    const plot::SectionPrintResult whole = plot::PrintSectionData(canvas, request, fileName, area);
    // A fast print in point mode leaves its picture for the page; one too wide for one picture
    // is printed in blocks.
    const auto place = [&](int32_t blockLeft, int32_t blockWidth) {
      if (fast && pointMode) {
        plot::StretchPrintDummyBitmap(canvas, window, {blockLeft, rect.top, blockLeft + blockWidth, rect.top + height});
      }
    };
    // Each block takes a part of the distance range and the matching strip of the panel. It works
    // on a copy of `area`, so the scales returned below still describe the whole panel.
    if (!whole.Failed && whole.Partitioned && whole.PartitionCount >= 2) {
      for (const modelling::RasterPrintPart& part :
           modelling::RasterPrintParts(xMin, xMax, rect.left, width, whole.PartitionCount)) {
        std::string name = fileName;
        plot::SectionPrintArea block = area;
        block.XMin = part.XMin;
        block.XMax = part.XMax;
        block.PrintRect = {part.Left, rect.top, part.Left + part.Width, rect.top + height};
        const plot::SectionPrintResult printed = plot::PrintSectionData(canvas, request, name, block);
        // Ends the panel at the first block that fails or is still too wide; blocks already placed
        // stay on the page.
        if (printed.Failed || printed.Partitioned) break;
        place(part.Left, part.Width);
      }
    } else if (!whole.Failed && !whole.Partitioned) {
      place(rect.left, width);
    }
  }
  const PrintScales scales{area.XUnitsPerPixel, area.YUnitsPerPixel};
  const platform::Rect plotRect{rect.left, rect.top, rect.left + width, rect.top + height};
  if (g.ShowAxis) PrintDataAxes(canvas, n, plotRect, scales.DistancePerPixel, scales.TimePerPixel);
  if (!analysis) {
    // The curves are placed from the window's shown start, which has to equal the start of the
    // printed range; a zoomed screen would otherwise shift them.
    const FullRangeShown full(Win[n], n);
    DrawTravelTimeCurves(window, canvas, plotRect, rect.left, rect.top, scales.DistancePerPixel, scales.TimePerPixel);
  }
  return scales;
}

// Forces point mode and the semblance palette for this panel, then restores mode, wiggle flag and
// palette. The steps in between depend on these globals, so the restore has to stay last.
void TSnvNmoForm::PrintNmoAnalysisImage(platform::Canvas& canvas, const platform::Rect& rect) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::ShortString keptMode = h.PlotMode;
  const bool keptWiggle = g.ShowWiggle;
  const int32_t keptPalette = plot::Palettes.ColorPaletteIndex;
  h.PlotMode = "Pointmode";
  g.ShowWiggle = false;
  UseSemblancePalette(NmoWindow.SemblancePaletteIndex);
  // Needed after each palette choice, as the bitmaps hold copies of the colours.
  ApplyWindowPalette();
  std::string file = h.DataFileNames[kAnalysis];
  if (!file.empty()) {
    shell::ReadListedFileHeader(static_cast<int32_t>(kAnalysis));
    // Set again because reading the header can bring in the file's own plot mode, and
    // PrintedFileOf makes its copy in point mode only.
    h.PlotMode = "Pointmode";
    file = PrintedFileOf(static_cast<int32_t>(kAnalysis), "DUMMYDA1");
  }
  const PrintScales scales = PrintNmoDataImage(canvas, file, static_cast<int32_t>(kAnalysis), rect, true);
  {
    const FullRangeShown full(Win[kAnalysis], kAnalysis);
    // Given the page canvas, this draws marks and panel borders without touching the screen
    // picture, though it still derives the pick list from the model anew.
    DrawModelPicksInAnalysisImage(canvas, rect.left, rect.top, scales.DistancePerPixel, scales.TimePerPixel);
  }
  UseSemblancePalette(keptPalette);
  ApplyWindowPalette();
  h.PlotMode = keptMode;
  g.ShowWiggle = keptWiggle;
}

// Draws the loaded travel times over the printed gather. `scales` must be those returned for the
// same rectangle, or the marks would miss the data.
void TSnvNmoForm::PrintNmoTravelTimePicks(platform::Canvas& canvas, const platform::Rect& rect,
                                          const PrintScales& scales) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  NmoWindowState& w = NmoWindow;
  float f1 = 1, f2 = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, false);
  picks::PickWindowView view;
  view.DistanceStart = g.XMinValues[kGather];
  view.DistancePerPixel = scales.DistancePerPixel;
  view.TimeStart = w.GatherTimeStart;
  view.TimeEnd = w.GatherTimeEnd;
  view.TimePerPixel = scales.TimePerPixel;
  // The panel's corner serves as margin, so the pixels computed from this view are page positions.
  view.MarginLeft = rect.left;
  view.MarginTop = rect.top;
  view.Rotate90Degree = g.Rotate90Degree;
  view.FlipYAxis = g.FlipYAxis;
  view.Velocity = static_cast<double>(g.DepthAxisVelocity) * f1;
  view.UseReductionVelocity = g.UseReductionVelocity;
  view.ShotPosition = shell::FileHeader.ShotPosition;
  const picks::PickPlotStyle style = NmoHooks.CurrentPickStyle ? NmoHooks.CurrentPickStyle() : picks::PickPlotStyle{};
  const picks::PickMarkSize size = picks::SetUpPickMarkPen(canvas, style.PickColor);
  canvas.brush.style = style.PickCodeTransparent ? platform::BrushStyle::Clear : platform::BrushStyle::Solid;
  const bool codeColors = settings.PickUseCode && style.UseLayerShowColors;
  // Bounded by the counter and by the values present: a counter of 120 with 100 values draws 100,
  // and a negative one draws none.
  const auto count = std::min<size_t>(static_cast<size_t>(std::max(0, w.TravelTimePickCount)),
                                      w.LoadedTravelTimes.LineGraphValues.size());
  picks::PickMarkBatch marks(canvas);
  marks.SetColor(style.PickColor);
  for (size_t k = 0; k < count; ++k) {
    const picks::LineGraphValueRecord& pick = w.LoadedTravelTimes.LineGraphValues[k];
    if (codeColors) {
      marks.SetColor(shell::LayerShow.LayerShowColors[static_cast<size_t>(picks::LayerShowColorIndexOfCode(pick.Code))]);
    }
    const picks::PickPixel at = picks::PickPixelOf(view, pick.Distance, picks::DisplayTimeOf(view, pick));
    // Picks beyond the panel are dropped so that they do not run into its neighbours. Left and top
    // edges count as inside, right and bottom as outside, and the test comes before the cast to
    // int.
    if (at.x < rect.left || at.x >= rect.right || at.y < rect.top || at.y >= rect.bottom) continue;
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    if (settings.PickSymbol == 0) {
      marks.AddCross(x, y, size);
    } else {
      marks.AddDash(x, y, size, false);
    }
  }
  // The marks are collected in a batch and have to be written out before pen and brush are reset
  // below.
  marks.Flush();
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid};
}

}  // namespace velocity

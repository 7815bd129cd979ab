// The modelling window's print: the whole model as one page at the print dialog's axis lengths
// or scales, with the background raster, its isolines and colour bar, the travel-time panel
// below the model, the general comment, the frame and the comment boxes.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <cmath>
#include <string>

#include "modelling/ModelPrintPlan.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelRaster.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/TravelTimePicture.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/ColorBar.h"
#include "plot/IsolineSettings.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/PrintLayout.h"
#include "plot/PrinterMetrics.h"
#include "plot/SectionPrint.h"
#include "plot/Units.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "plot/forms/WindowPrintDialog.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "signal/Isolines.h"

namespace modelling {
namespace {

// The print dialog's window kind of the model print.
constexpr int32_t kModelPrintSource = 4;
// The room of the colour bar beside the plot, cm.
constexpr float kColorBarAllowanceCm = 3;

// The plot options the raster is printed with (as the screen shows it behind the model), put
// back when the print is done.
class RasterPrintOptions {
 public:
  RasterPrintOptions() {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    g.TraceNormalize = false;
    g.FlipYAxis = false;
    g.ManualScaling = true;
    g.XScale = g.YScale = 1;
  }
  ~RasterPrintOptions() {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    g.TraceNormalize = saved_.TraceNormalize;
    g.FlipYAxis = saved_.FlipYAxis;
    g.ManualScaling = saved_.ManualScaling;
    g.XScale = saved_.XScale;
    g.YScale = saved_.YScale;
  }
  RasterPrintOptions(const RasterPrintOptions&) = delete;
  RasterPrintOptions& operator=(const RasterPrintOptions&) = delete;

 private:
  plot::PlotOptionGlobals saved_ = plot::PlotGlobals;
};

// The page of one print: the canvas and the model plot's rectangle on it.
struct ModelPage {
  platform::Canvas& Canvas;
  ModelPrintRect Plot;
  bool FastPrint = false;
};

// One call of the section print for the raster over xMin..xMax into `width` columns from `left`.
plot::SectionPrintResult PrintRasterPart(const ModelPage& page, float xMin, float xMax, int32_t left,
                                         int32_t width) {
  const ModelPlotState& v = ModelPlot;
  plot::SectionPrintRequest request;
  request.FastPrint = page.FastPrint;
  request.Slot = RasterSlot;
  request.PlotWidthPx = page.Plot.Width;
  request.PlotHeightPx = page.Plot.Height;
  plot::SectionPrintArea area;
  area.XMin = xMin;
  area.XMax = xMax;
  area.YMin = v.PlotZMin;
  area.YMax = v.PlotZMax;
  area.XUnitsPerPixel = v.PlotXScale;
  area.YUnitsPerPixel = v.PlotZScale;
  area.PrintRect = {left, page.Plot.Y0, left + width, page.Plot.Bottom()};
  std::string fileName = shell::FileHeader.DataFileNames[RasterSlot];
  return plot::PrintSectionData(page.Canvas, request, fileName, area);
}

// The picture of one part onto its columns. It exists only when the part was printed in point
// mode with fast print; otherwise the section print has drawn the raster itself, and a picture
// left from an earlier print must not be placed.
void PlaceRasterPicture(const ModelPage& page, int32_t left, int32_t width) {
  if (!page.FastPrint || shell::FileHeader.PlotMode != "Pointmode") return;
  plot::StretchPrintDummyBitmap(page.Canvas, RasterSlot, {left, page.Plot.Y0, left + width, page.Plot.Bottom()});
}

// The background raster over the whole x range, in parts when the section print asks for them.
void PrintBackgroundRaster(const ModelPage& page) {
  const ModelPlotState& v = ModelPlot;
  const ModelPrintRect& r = page.Plot;
  const plot::SectionPrintResult whole = PrintRasterPart(page, v.PlotXMin, v.PlotXMax, r.X0, r.Width);
  if (whole.Failed) return;
  if (!whole.Partitioned || whole.PartitionCount <= 1) {
    PlaceRasterPicture(page, r.X0, r.Width);
    return;
  }
  for (const RasterPrintPart& part : RasterPrintParts(v.PlotXMin, v.PlotXMax, r.X0, r.Width, whole.PartitionCount)) {
    const plot::SectionPrintResult printed = PrintRasterPart(page, part.XMin, part.XMax, part.Left, part.Width);
    if (printed.Failed || printed.Partitioned) return;
    PlaceRasterPicture(page, part.Left, part.Width);
  }
}

void PrintRasterIsolines(const ModelPage& page) {
  const ModelPlotState& v = ModelPlot;
  processing::IsolinePlotGeometry geometry;
  geometry.xMinimum = v.PlotXMin;
  geometry.xMaximum = v.PlotXMax;
  geometry.yMinimum = v.PlotZMin;
  geometry.yMaximum = v.PlotZMax;
  geometry.xUnitsPerPixel = v.PlotXScale;
  geometry.yUnitsPerPixel = v.PlotZScale;
  geometry.leftPixel = page.Plot.X0;
  geometry.topPixel = page.Plot.Y0;
  geometry.clip = {page.Plot.X0, page.Plot.Y0, page.Plot.Right(), page.Plot.Bottom()};
  processing::PlotIsolines(page.Canvas, shell::FileHeader.DataFileNames[RasterSlot], geometry,
                           plot::CurrentIsolineOptions());
}

}  // namespace

void TModellingForm::print1Click() {
  if (!ModelData) return;
  if (plot::ConfirmWindowPrint(kModelPrintSource, [this] { return Image1->Picture().Image(); })) PrintModel();
}

void TModellingForm::PrintModel() {
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  ModelPlotState& v = ModelPlot;
  const float allowanceCm = ShowColorBars->isChecked() ? kColorBarAllowanceCm : 0;
  const double unitsPerMeter = plot::GetDistanceUnitPerMeter();
  if (o.XScaleForOutput) o.PrintXLength = AxisLengthAtScale(v.PlotXMax - v.PlotXMin, o.PrintXScale, unitsPerMeter);
  if (o.YScaleForOutput) o.PrintYLength = AxisLengthAtScale(v.PlotZMax - v.PlotZMin, o.PrintYScale, unitsPerMeter);

  if (!plot::BeginWindowPrintPage()) return;
  platform::PrinterDevice& printer = platform::CurrentPrinter();

  platform::Canvas& canvas = *printer.PageCanvas();
  const bool raster = showadditionalrasterfile1->isChecked();
  const bool colorBar = raster && ShowColorBars->isChecked();
  const bool travelTimes = calctraveltimes1->isChecked() || datatraveltimes1->isChecked();
  const bool altitude = ModelData->Altitude != 0;
  const float barSpaceCm = colorBar ? ColorBarLayoutCm(allowanceCm) : 0;
  o.PrintXLength += barSpaceCm;
  const plot::PrintPageLayout layout = plot::CalculatePrintLayout(canvas, travelTimes, altitude);
  o.PrintXLength -= barSpaceCm;
  if (layout.Failed) return;

  const plot::PrinterMetricGlobals& m = plot::PrinterMetrics;
  const ModelPrintRect plotRect = ModelPlotRectOnPage({.LeftBorderCm = o.PrintLeftBorder,
                                                       .UpperBorderCm = o.PrintUpperBorder,
                                                       .LeftAxisCm = layout.LeftCm,
                                                       .TopAxisCm = layout.TopCm,
                                                       .XAxisLengthCm = o.PrintXLength,
                                                       .YAxisLengthCm = o.PrintYLength,
                                                       .PixelsPerCmX = m.PrinterPixelsPerCmX,
                                                       .PixelsPerCmY = m.PrinterPixelsPerCmY,
                                                       .OffsetX = m.PrinterOffsetX,
                                                       .OffsetY = m.PrinterOffsetY});
  const int32_t W = plotRect.Width;
  const int32_t H = plotRect.Height;
  v.PlotAreaWidth = W;
  v.PlotAreaHeight = H;
  // The axes take the room left of and above the plot; the altitude axis as much on the right.
  const bool axes = plot::PlotGlobals.ShowAxis;
  const ModelMargins margins{plotRect.X0,
                             axes && altitude ? static_cast<int32_t>(std::nearbyint(layout.LeftCm * m.PrinterPixelsPerCmX)) : 0,
                             plotRect.Y0};
  v.ModelMarginRight = margins.Right;
  v.PlotXMin = v.ModelXMin;
  v.PlotXMax = v.ModelXMax;
  v.PlotZMin = v.ModelZMin;
  v.PlotZMax = v.ModelZMax;
  if (W > 0 && H > 0) {
    v.PlotXScale = (v.PlotXMax - v.PlotXMin) / static_cast<float>(W);
    v.PlotZScale = (v.PlotZMax - v.PlotZMin) / static_cast<float>(H);
  }

  const ModelPage page{canvas, plotRect, plot::SonvexPrint != nullptr && plot::SonvexPrint->FastPrint->isChecked()};
  if (raster) {
    const std::string dummyRaster = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.DAT");
    if (shell::FileHeader.DataFileNames[RasterSlot] == dummyRaster) FillButtonClick(FillSender::Print);
    const RasterPrintOptions options;
    PrintBackgroundRaster(page);
  }
  DrawModel(canvas, W, H, margins, false);
  if (raster && plot::IsChecked(plot::PlotOptionControls.ShowIsolines)) PrintRasterIsolines(page);
  if (colorBar) {
    const ModelPrintBar bar = ModelPrintColorBar(plotRect, m.PrinterPixelsPerCmX, allowanceCm);
    plot::DrawColorBar(canvas, platform::clWhite, bar.Left, bar.Top, bar.Width, bar.Height, "AMPLITUDE");
  }

  const int32_t pageBottom = layout.OffsetYPx + layout.TotalHeightPx;
  if (travelTimes) {
    TravelTimePictureLayout panel;
    panel.Margins = {plotRect.X0, margins.Right, plotRect.Y0 + layout.TotalHeightPx / 2};
    panel.RayMargins = margins;
    panel.DrawingLength = ModelView.TravelTimeProjection == XProjection ? H : W;
    panel.ImageWidth = plotRect.Right() + margins.Right;
    panel.ImageHeight = pageBottom;
    panel.ModelImageWidth = plotRect.Right();
    panel.ModelImageHeight = plotRect.Bottom();
    panel.PictureTop = plotRect.Bottom();
    const ModelTravelTimeState& sets = ModelTravelTimes;
    if (datatraveltimes1->isChecked()) {
      DrawTravelTimesAndRays(canvas, canvas, sets.DataTravelTimes, sets.DataTravelTimeCount, panel, false);
    }
    if (calctraveltimes1->isChecked()) {
      DrawTravelTimesAndRays(canvas, canvas, sets.CalcTravelTimes, sets.CalcTravelTimeCount, panel, true);
    }
  }
  if (o.PrintWithGeneralComment && plot::SonvexPrint != nullptr) {
    canvas.font = shell::Globals.TextFont;
    canvas.brush.style = platform::BrushStyle::Clear;
    const std::string comment = platform::ToWin1252(plot::SonvexPrint->GeneralCommentEdit->text());
    canvas.TextOut(layout.OffsetXPx, pageBottom + 2 * canvas.TextHeight("H"), comment);
  }
  if (o.PrintWithFrame) {
    canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.Rectangle(layout.OffsetXPx, layout.OffsetYPx, layout.OffsetXPx + layout.TotalWidthPx, pageBottom);
  }
  if (o.PrintHeaderBoxesOn) plot::PrintCommentBoxes(canvas);
  printer.EndDoc();
  ResetPlotButtonClick(nullptr);
}

}  // namespace modelling

// The model of the CMP velocity analysis window: loading a 1D model with its view ranges, the
// model image (axes, model and mean-velocity curves, the second model, the VSP local
// velocities), the layer table and the central replot that every model change ends in.
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "pickfiles/PickRecord.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/Axis.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/ModelViewRanges.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"
#include "velocity/VelocityTraces.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

constexpr int32_t kVspReflectionType = 2;

// An empty path is refused before the disk is asked; a name that differs only in upper and lower
// case still counts as there.
bool ModelFileThere(const std::string& path) {
  return !path.empty() && (platform::FileExists(path) || platform::ResolvePathIgnoringCase(path).has_value());
}

// Pixels of model points: velocity across, depth down.
struct ModelPixels {
  // The two scales are divisors and must not be 0; PlotModel and PlotSecondModel return before
  // building this when one is. With left 50, minVelocity 0.05 and 0.0005 per pixel, a velocity of
  // 0.1 lands at x = 50 + 100 = 150.
  int32_t left = 0, top = 0;
  double minVelocity = 0, minDepth = 0, velocityPerPixel = 1, depthPerPixel = 1;
  platform::Point At(double velocity, double depth) const {
    return {left + static_cast<int>(std::nearbyint((velocity - minVelocity) / velocityPerPixel)),
            top + static_cast<int>(std::nearbyint((depth - minDepth) / depthPerPixel))};
  }
};

bool Inside(const platform::Rect& r, platform::Point p) {
  // Right and bottom are exclusive: in a rectangle from 0 to 100, x = 99 is inside and x = 100 is
  // not.
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void JoinInside(platform::Canvas& canvas, const platform::Rect& r, platform::Point from, platform::Point to) {
  // A segment is not clipped at the edge but left out entirely when either end lies outside.
  if (!Inside(r, from) || !Inside(r, to)) return;
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

float VelocityFactor() {
  float f1 = 1, f2 = 1;
  // A copy, because the call takes the unit as a variable and the header's own unit has to stay.
  shell::ShortString unit = shell::FileHeader.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  // The factor multiplies velocities for display, so 0 is replaced by 1, which leaves them
  // unchanged instead of wiping them out.
  return f2 != 0 ? f2 : 1;
}

std::string Cell(double value) { return shell::FormatGeneral(value, 7); }

}  // namespace

// Measures the headings in row 0 of the grid, so that row must be filled before the call. Returns
// the width that shows all the given columns, with both frame edges and room for a vertical scroll
// bar.
int SizeColumnsToHeaders(QTableWidget& grid, const std::vector<int>& widths) {
  int total = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
    const QTableWidgetItem* header = grid.item(0, c);
    const int text = header != nullptr ? grid.fontMetrics().horizontalAdvance(header->text()) + 12 : 0;
    // The given width is a minimum: with 35 given and a heading 40 pixels wide, the column gets 40
    // + 12 = 52.
    grid.setColumnWidth(c, std::max(widths[static_cast<size_t>(c)], text));
    total += grid.columnWidth(c);
  }
  return total;
}

namespace {

}  // namespace

// Three ways in: fromFile reads the named model file, resetMode alone empties the model, and
// neither keeps the model and fits the view again. fromFile wins if both are set. Each way then
// goes through FitModelViewToModel, the panel edits and a replot.
void TSnvNmoForm::LoadModelIntoWindow(bool fromFile, bool resetMode) {
  NmoModelState& m = NmoModel;
  NmoWindowState& w = NmoWindow;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  bool modelRead = !fromFile && !resetMode;  // the model kept, its ranges computed anew
  if (fromFile) {
    // A file that is not there keeps the model as it is, without a message.
    if (ModelFileThere(m.ModelFileName)) {
      VelocityModel1D model;
      // Title, unit and position enter the read with their present values and are copied back
      // afterwards with the points.
      model.Title = m.ModelTitle;
      model.Dimension = m.ModelDimension;
      model.Position = m.ModelPosition;
      model.Position2 = m.ModelSecondCoordinate;
      modelRead = Read1DVelocityFile(m.ModelFileName, false, plot::GetDistanceUnitPerMeter(), model);
      m.ModelVelocities = model.Velocities;
      m.ModelDepths = model.Depths;
      m.ModelPointCount = model.Count;
      m.ModelTitle = model.Title;
      m.ModelDimension = model.Dimension;
      m.ModelPosition = model.Position;
      m.ModelSecondCoordinate = model.Position2;
    }
  } else if (resetMode) {
    // Only the count is reset; the arrays keep their old values, so the count has to be respected
    // wherever points are read.
    m.ModelPointCount = 0;
  }
  // Starts from the present view, so that values the fit does not touch come back unchanged.
  ModelViewRange range{w.MinVelocity, w.MaxVelocity, w.VelocityAxisStep, w.MinDepth, w.MaxDepth, w.DepthAxisStep};
  FitModelViewToModel(m, modelRead, w.FirstModelLoad,
                      {.TimeDimension = h.TimeDimension.Str(), .DistanceDimension = h.DistanceDimension.Str(),
                       .DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter(), .DataTimeRange = w.DataTimeRange},
                      range);
  w.MinVelocity = range.MinVelocity;
  w.MaxVelocity = range.MaxVelocity;
  w.VelocityAxisStep = range.VelocityAxisStep;
  w.MinDepth = range.MinDepth;
  w.MaxDepth = range.MaxDepth;
  w.DepthAxisStep = range.DepthAxisStep;
  // Taken before the VSP extension below, so LoadedMaxDepth holds the fitted depth and not the
  // extended one.
  w.LoadedMinVelocity = w.MinVelocity;
  w.LoadedMaxVelocity = w.MaxVelocity;
  w.LoadedMinDepth = w.MinDepth;
  w.LoadedMaxDepth = w.MaxDepth;
  WritePanelEdits();
  // A VSP reaching below the model's depth range extends the depth axis to its last receiver.
  if (ReflectionTypeGroupBox->ItemIndex() == kVspReflectionType && !h.DataFileNames[8].empty() &&
      h.ProfileEnd > w.MaxDepth) {
    w.MaxDepth = static_cast<float>(h.ProfileEnd);
    // The panel edits were written before the extension, so this one field is brought up to date
    // separately.
    MaxDepthEdit->setText(platform::FromWin1252(shell::FormatGeneral(w.MaxDepth, 7)));
  }
  // Nothing is selected: in boundary modes 0 and 2 the marked segment would be number 1, and
  // drawing starts with segment 2.
  ReplotModel(0);
  // Cleared only after the fit above has been told that this was the first load.
  w.FirstModelLoad = false;
}

// The order is fixed: PlotModel wipes the canvas and computes the scales, and the second model is
// drawn over it with those scales. The analysis image then gets its model picks again if it is
// visible.
void TSnvNmoForm::ReplotModel(int32_t selected) {
  NmoWindowState& w = NmoWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  platform::QtPicture& picture = ModelImage->Picture();
  // Only the left and top margins are taken off: a picture 400 wide with a margin of 50 leaves
  // 350. PlotSecondModel uses the stored height for its line to the lower edge.
  w.ModelPlotWidth = picture.Width() - g.PlotMarginLeft;
  w.ModelPlotHeight = picture.Height() - g.PlotMarginTop;
  PlotModel(picture.GetCanvas(), w.ModelPlotWidth, w.ModelPlotHeight, {0, 0, picture.Width(), picture.Height()},
            selected, g.PlotMarginLeft, g.PlotMarginTop);
  std::string name = platform::FileNameOfPath(platform::ToForwardSlashes(NmoModel.ModelFileName));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  ModelImageInfo->setText(platform::FromWin1252(name));
  ModelImageInfo->adjustSize();
  if (showsecondmodel1->isChecked() && !NmoModel.SecondModelFileName.empty()) PlotSecondModel();
  if (AnalysisImageScrollBox->isVisible()) {
    DrawModelPicksInAnalysisImage(AnalysisImage->Picture().GetCanvas(), g.PlotMarginLeft, g.PlotMarginTop,
                                  g.XUnitsPerPixel[5], g.YUnitsPerPixel[5]);
  }
  if (shell::GlobalSettings.CMPRepaintImages == 1) FormPaint();
  ModelImage->update();
}

// Draws from back to front: white ground, semblance, axes, mean velocity and model, VSP local
// velocities. The scales are stored in the window state because PlotSecondModel needs them
// afterwards.
void TSnvNmoForm::PlotModel(platform::Canvas& canvas, int32_t width, int32_t height, const platform::Rect& rect,
                            int32_t selected, int32_t left, int32_t top) {
  NmoWindowState& w = NmoWindow;
  const NmoModelState& m = NmoModel;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.FillRect(rect);
  canvas.pen = {};
  // A plot without width gets the scale 0 as a mark. A range from 0.05 to 0.25 over 400 pixels
  // gives 0.0005 per pixel.
  w.VelocityPerPixel = width < 1 ? 0 : (w.MaxVelocity - w.MinVelocity) / static_cast<float>(width);
  w.DepthPerPixel = height < 1 ? 0 : (w.MaxDepth - w.MinDepth) / static_cast<float>(height);
  // A scale of 0, from an empty plot area or an empty range, leaves the image white, since the
  // pixel conversion would divide by it.
  if (w.VelocityPerPixel == 0 || w.DepthPerPixel == 0) return;
  PlotSemblanceInModelImage();

  if (g.ShowAxis) {
    plot::CheckBoxControl& manualIncrements = plot::PlotOptionControls.ManualAxisIncrements;
    // Both settings are shared with the other plots. They are forced on so that the axes use the
    // window's own steps, and put back right after the axes are drawn.
    const bool keptIncrements = manualIncrements.Checked;
    const bool keptScaling = g.ManualScaling;
    manualIncrements.Checked = true;
    g.ManualScaling = true;
    shell::ShortString unit = h.VelocityDimension;
    float f1 = 1, f2 = 1;
    plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
    const int x0 = rect.left + left;
    const int y0 = rect.top + top;
    const plot::AxisRequest velocityAxis{.X0 = x0, .Y0 = y0, .Width = width, .Height = height,
                                         .MinValue = w.MinVelocity, .MaxValue = w.MaxVelocity, .Side = -1,
                                         .Horizontal = true, .Title = "velocity [" + unit.Str() + "]",
                                         .MarginX = left, .MarginY = top};
    const plot::AxisRequest depthAxis{.X0 = x0, .Y0 = y0, .Width = width, .Height = height,
                                      .MinValue = w.MinDepth, .MaxValue = w.MaxDepth,
                                      .Title = "depth [" + h.DistanceDimension.Str() + "]", .MarginX = left,
                                      .MarginY = top};
    // Copies, because the step is handed over as a variable; the window's own steps must survive
    // the drawing.
    float velocityStep = w.VelocityAxisStep;
    float depthStep = w.DepthAxisStep;
    plot::DrawAxis(canvas, velocityAxis, w.VelocityPerPixel, velocityStep);
    plot::DrawAxis(canvas, depthAxis, w.DepthPerPixel, depthStep);
    manualIncrements.Checked = keptIncrements;
    g.ManualScaling = keptScaling;
  }

  const ModelPixels pixel{rect.left + left, rect.top + top, w.MinVelocity, w.MinDepth, w.VelocityPerPixel,
                          w.DepthPerPixel};
  // The points are numbered from 1, and the limit keeps the loop inside the arrays even if the
  // count is larger.
  const int32_t count = std::min(m.ModelPointCount, MaxVelocityPoints);
  const int32_t boundaryVelocity = BoundaryVelocity->ItemIndex();
  // Segment j runs from point j - 1 to point j. In modes 0 and 2 a selected point 3 marks segment
  // 4. In mode 1 a selected point 2, the bottom of layer 1, marks segment 2 for the layer above,
  // segment 4 for the layer below, or both when the boundary itself is modified.
  const auto marked = [&](int32_t j) {
    if (boundaryVelocity == 0 || boundaryVelocity == 2) return j == selected + 1;
    if (boundaryVelocity != 1) return false;
    return ((w.ModifyInLayer || w.ModifyUpper || w.ModifyAtBoundary) && j == selected) ||
           ((w.ModifyLower || w.ModifyAtBoundary) && j == selected + 2);
  };
  const int32_t averageMode = VelocityGroupBox->ItemIndex() == 1 ? AverageVelocityMode : RmsVelocityMode;
  float totalTime = 0, intervalTime = 0, sum = 0, mean = m.ModelVelocities[1];
  platform::Point previousMean{};
  for (int32_t j = 1; j <= count; ++j) {
    const auto jj = static_cast<size_t>(j);
    // Points come in pairs, the top and bottom of a layer, so a layer is complete at every even j.
    // Depths 0, 2, 2, 5 give thickness 2 at j = 2 and 3 at j = 4. The totals carry over from layer
    // to layer, so the order must not change.
    if (j % 2 == 0) {
      AddLayerToMeanVelocity(m.ModelVelocities[jj], m.ModelDepths[jj] - m.ModelDepths[jj - 1], totalTime,
                             intervalTime, mean, sum, averageMode);
      const platform::Point meanPoint = pixel.At(mean, m.ModelDepths[jj]);
      // The mean curve joins the bottoms of the layers, and the first has no predecessor.
      if (j >= 4) {
        canvas.pen = {platform::clBlack, 1, platform::PenStyle::Dot};
        JoinInside(canvas, rect, previousMean, meanPoint);
      }
      previousMean = meanPoint;
    }
    if (j >= 2) {
      // Set for each segment, because the mean curve may just have left its dotted pen.
      canvas.pen = {marked(j) ? platform::clRed : platform::clBlack, 1, platform::PenStyle::Solid};
      JoinInside(canvas, rect, pixel.At(m.ModelVelocities[jj - 1], m.ModelDepths[jj - 1]),
                 pixel.At(m.ModelVelocities[jj], m.ModelDepths[jj]));
    }
  }
  canvas.pen = {};
  if (count >= 1) {
    const platform::Point top0 = pixel.At(m.ModelVelocities[static_cast<size_t>(count)],
                                          m.ModelDepths[static_cast<size_t>(count)]);
    canvas.MoveTo(top0.x, top0.y);
    // Below its last point the model continues with constant velocity down to the lower edge of
    // the plot.
    canvas.LineTo(top0.x, rect.top + top + height);
  }

  // The local velocities of the VSP picks.
  if (!VSPDirectInversion->isChecked() || ReflectionTypeGroupBox->ItemIndex() != kVspReflectionType ||
      w.TravelTimePickCount < 2) {
    return;
  }
  const int32_t picks = picks::ValidPickCount(w.TravelTimePickCount, w.LoadedTravelTimes);
  std::vector<VspPick> vsp;
  // One entry per pick, so that index k means the same pick in vsp and in the local velocities.
  for (int32_t k = 0; k < picks; ++k) {
    const picks::LineGraphValueRecord& p = w.LoadedTravelTimes.LineGraphValues[static_cast<size_t>(k)];
    // Data type 7 has the receiver depth in z, the others in y.
    vsp.push_back({h.DataType == 7 ? static_cast<double>(p.ReceiverZ) : static_cast<double>(p.ReceiverY),
                   static_cast<double>(p.Time)});
  }
  float window = 0;
  // Text that is not a number counts as a window of 0.
  if (!shell::TextToSingle(platform::ToWin1252(VSPLocalVelWindowEdit->text()), window)) window = 0;
  const std::vector<std::optional<double>> local = VspLocalVelocities(vsp, window, h.TraceIncrement, VelocityFactor());
  canvas.pen = {VspLocalVelocityColor(), 1, platform::PenStyle::Solid};
  std::optional<platform::Point> previous;
  for (size_t k = 0; k < local.size(); ++k) {
    // A pick without a local velocity is passed over, and the line goes from the last valid point
    // straight to the next one.
    if (!local[k]) continue;
    const platform::Point point = pixel.At(*local[k], vsp[k].Depth);
    if (previous) JoinInside(canvas, rect, *previous, point);
    previous = point;
  }
  canvas.pen = {};
}

// Uses the scales and plot height left by the last PlotModel, so both models share the same axes;
// it has to run after it.
void TSnvNmoForm::PlotSecondModel() {
  const NmoWindowState& w = NmoWindow;
  const std::string& fileName = NmoModel.SecondModelFileName;
  if (!ModelFileThere(fileName) || w.VelocityPerPixel == 0 || w.DepthPerPixel == 0) return;
  VelocityModel1D second;
  // A model without points must stop here, since the code below takes the last element of the
  // point list.
  if (!Read1DVelocityFile(fileName, false, plot::GetDistanceUnitPerMeter(), second) || second.Count < 1) return;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const ModelPixels pixel{g.PlotMarginLeft, g.PlotMarginTop, w.MinVelocity, w.MinDepth, w.VelocityPerPixel,
                          w.DepthPerPixel};
  platform::Canvas& canvas = ModelImage->Picture().GetCanvas();
  canvas.pen = {platform::clGreen, 1, platform::PenStyle::Solid};
  std::vector<platform::Point> points;
  const int32_t count = std::min(second.Count, MaxVelocityPoints);
  for (int32_t j = 1; j <= count; ++j) {
    points.push_back(pixel.At(second.Velocities[static_cast<size_t>(j)], second.Depths[static_cast<size_t>(j)]));
  }
  points.push_back(points.back());  // the polyline leaves out its last point
  canvas.Polyline(points);
  canvas.MoveTo(points.back().x, points.back().y);
  // Continues the last velocity to the lower edge, as for the first model.
  canvas.LineTo(points.back().x, g.PlotMarginTop + w.ModelPlotHeight);
  canvas.pen = {};
  ModelImage->update();
  ModelImageInfo->repaint();
  // The stack trace of the gather corrected with the second model, over that of the model.
  if (StackTrace->isChecked() && !shell::FileHeader.DataFileNames[8].empty()) PlotStackTraceOfSecondModel();
}

void TSnvNmoForm::ShowLayerTable() {
  const NmoModelState& m = NmoModel;
  // Two points make a layer, so 6 points give 3 rows. The clamp keeps the row number within the
  // layer arrays.
  const int32_t layers = std::clamp(m.ModelPointCount / 2, 0, MaxVelocityPoints / 2);
  QTableWidget& grid = *ModelSpreadsheet;
  grid.clear();
  grid.setRowCount(layers + 1);
  grid.setColumnCount(5);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  grid.setSelectionMode(QAbstractItemView::ContiguousSelection);
  const auto put = [&grid](int row, int column, const std::string& text) {
    auto* item = new QTableWidgetItem(platform::FromWin1252(text));
    // Headings and layer numbers are locked, the remaining cells can be edited.
    if (row == 0 || column == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // The table takes ownership of the item, so nothing has to delete it.
    grid.setItem(row, column, item);
  };
  const char* const headers[] = {"layer", "thickness", "layer velocity", "mean velocity", "vert.heterog."};
  for (int c = 0; c < 5; ++c) put(0, c, headers[c]);
  // Called once the headings are in place, because the column widths are measured from them.
  const int tableWidth = SizeColumnsToHeaders(grid, {35, 70, 70, 70, 70});
  const float factor = VelocityFactor();
  for (int32_t k = 1; k <= layers; ++k) {
    const auto layer = static_cast<size_t>(k);
    put(k, 0, std::to_string(k));
    put(k, 1, Cell(m.LayerThickness[layer]));
    // Velocities are converted to the display unit; thickness and heterogeneity are shown as
    // stored.
    put(k, 2, Cell(static_cast<double>(m.LayerVelocity[layer]) * factor));
    put(k, 3, Cell(static_cast<double>(m.LayerMeanVelocity[layer]) * factor));
    put(k, 4, Cell(m.LayerHeterogeneity[layer]));
  }
  // The grid stands in the lower left corner of the gather, no larger than it.
  int tableHeight = 2 * grid.frameWidth();
  // Counts the heading as row 0, hence up to and including layers.
  for (int r = 0; r <= layers; ++r) tableHeight += grid.rowHeight(r);
  const QRect data = DataImage1ScrollBox->geometry();
  grid.resize(std::min(tableWidth, std::max(1, data.width())), std::min(tableHeight, std::max(1, data.height())));
  // QRect's bottom is the last pixel inside, hence the + 1: a gather with top 100 and height 300
  // has bottom 399, and a grid 120 high is placed at 280 and ends flush with it. Both positions
  // are relative to the parent widget.
  grid.move(data.left(), data.bottom() + 1 - grid.height());
  grid.show();
  grid.raise();
}

// Hidden parts are skipped. A hidden gather also ends the method before the derived views,
// whatever derivedImages says.
void TSnvNmoForm::ReplotDataAndDerivedImages(bool derivedImages) {
  const NmoWindowState& w = NmoWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (ModelScrollbox->isVisible()) ReplotModel(w.SelectedModelPoint);
  if (!DataImage1ScrollBox->isVisible()) return;
  RedrawCurvesOverData(8);
  if (w.SecondLineLoaded && g.ShowSecondLine) RedrawCurvesOverData(9);
  if (derivedImages) ReplotDerivedViews();
}

// Renews the curves without plotting the traces again: the work picture holds the image to go back
// to, and the curves are drawn over its copy.
void TSnvNmoForm::RedrawCurvesOverData(int32_t window) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  platform::ImageControl* image = ImageOfWindow(window);
  platform::QtPicture& picture = image->Picture();
  platform::QtPicture& work = WorkOfWindow(window);
  const auto slot = static_cast<size_t>(window);
  const platform::Rect clip{g.PlotMarginLeft, g.PlotMarginTop, picture.Width() - g.PlotMarginRight, picture.Height()};
  const double distanceStep = g.XUnitsPerPixel[slot], timeStep = g.YUnitsPerPixel[slot];
  // The work picture fits only while it has the same size as the shown one and is not empty.
  // Otherwise nothing is restored and the curves go straight onto the present picture.
  const bool restorable = work.Width() == picture.Width() && work.Height() == picture.Height() &&
                          picture.Width() > 0 && picture.Height() > 0;
  std::optional<CurveLines> reflections;
  if (restorable) {
    reflections = ReflectionCurveLines(window, clip, g.PlotMarginLeft, g.PlotMarginTop, distanceStep, timeStep);
  }
  if (reflections) {
    // The hyperbolas stay the same while the mouse only moves: the kept picture has them drawn.
    (window == 9 ? DataImage2Curves : DataImage1Curves).Show(picture, work, *reflections);
  } else {
    // Takes away the curves of the previous call, which would otherwise pile up.
    if (restorable) picture.RestoreFrom(work);
    DrawTravelTimeCurves(window, picture.GetCanvas(), clip, g.PlotMarginLeft, g.PlotMarginTop, distanceStep,
                         timeStep);
  }
  image->update();
}

platform::Color TSnvNmoForm::VspLocalVelocityColor() const {
  // The text colour of the button serves as the store for the chosen curve colour, so the button
  // and the curve in PlotModel match.
  const QColor colour = VSPLocalVelColor->palette().color(QPalette::ButtonText);
  return platform::RgbColor(colour.red(), colour.green(), colour.blue());
}

}  // namespace velocity

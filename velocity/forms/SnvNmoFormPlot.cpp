// The drawing of the CMP velocity analysis window's data images: the window palette, the plot
// of one display window with its overlays and, for loaded travel times without a gather, the
// empty frame with axes and picks; the repaint with the window palette.
#include <QAction>
#include <QLabel>

#include "pickfiles/PickPlot.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/Axis.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Plots one display window into its picture and leaves behind the state that overlays and mouse
// handling build on. The section plot, or a bare frame when only travel times are loaded, sets the
// shown ranges and scales; loaded picks are drawn over it, and the result is copied to a work
// picture from which later overlays can be wiped. Windows are addressed by number, and the same
// number indexes the plot globals, Win and the file names. Plotting another window may change the
// current file header, so window 8's header is read back afterwards.
void CopyPicture(platform::Picture& from, platform::Picture& to) {
  const int w = from.Width();
  const int h = from.Height();
  to.SetSize(w, h);
  // The target has already taken the size, so an empty source leaves an equally empty copy.
  if (w < 1 || h < 1) return;
  to.GetCanvas().StretchCopy({0, 0, w, h}, from.GetCanvas(), {0, 0, w, h}, platform::CopyMode::Copy);
}

// The pick view of display slot `slot` as its last plot left it.
picks::PickWindowView PickViewOf(size_t slot) {
  // Reads PlotGlobals rather than Win, so PlotDataWindow has to copy the shown ranges there before
  // it asks for this view.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  picks::PickWindowView view;
  view.DistanceStart = g.ShownXMinValues[slot];
  view.DistancePerPixel = g.XUnitsPerPixel[slot];
  view.TimeStart = g.ShownYMinValues[slot];
  view.TimeEnd = g.ShownYMaxValues[slot];
  view.TimePerPixel = g.YUnitsPerPixel[slot];
  view.MarginLeft = g.PlotMarginLeft;
  view.MarginTop = g.PlotMarginTop;
  view.MarginRight = g.PlotMarginRight;
  view.Rotate90Degree = g.Rotate90Degree;
  view.FlipYAxis = g.FlipYAxis;
  return view;
}

}  // namespace

// Numbers other than 5, 7 and 9 fall to the first data image, as window 8 does. WorkOfWindow and
// InfoOfWindow use the same mapping and must change with it, or a picture would be paired with
// another window's copy or label.
platform::ImageControl* TSnvNmoForm::ImageOfWindow(int32_t window) const {
  switch (window) {
    case 5: return AnalysisImage;
    case 7: return ModelImage;
    case 9: return DataImage2;
    default: return DataImage1;
  }
}

platform::QtPicture& TSnvNmoForm::WorkOfWindow(int32_t window) {
  switch (window) {
    case 5: return AnalysisImageWork;
    case 7: return ModelImageWork;
    case 9: return DataImage2Work;
    default: return DataImage1Work;
  }
}

QLabel* TSnvNmoForm::InfoOfWindow(int32_t window) const {
  switch (window) {
    case 5: return AnalysisImageInfo;
    case 7: return ModelImageInfo;
    case 9: return DataImage2Info;
    default: return DataImage1Info;
  }
}

void TSnvNmoForm::ApplyWindowPalette() {
  platform::TPalette palette;
  // Starts all entries as white, so those the colour table does not fill have a defined colour.
  for (platform::PaletteEntry& entry : palette.LogPalette) entry = {255, 255, 255, 1};
  plot::FillPaletteFromColorTable(palette);
  // The window, the section plot and both bitmaps hold separate copies of the palette; setting
  // them together keeps their colours alike.
  WindowPalette = palette;
  plotPalette_ = palette;
  dpb1_.SetPalette(palette.LogPalette);
  dpb1help_.SetPalette(palette.LogPalette);
}

void TSnvNmoForm::FormPaint() {
  if (shell::GlobalSettings.CMPRepaintImages != 1) return;
  ApplyWindowPalette();
  for (platform::ImageControl* image : {DataImage1, DataImage2, AnalysisImage}) image->update();
  if (StackTrace->isChecked()) StackTraceImage->update();
}

// Prepares window 8 for picks without a data file: it sets ranges and scales as a section plot
// would, clears the picture and draws the axes. The picks themselves are added afterwards by
// PlotDataWindow. Returns false, with nothing changed, when the margins leave no room.
bool TSnvNmoForm::PlotEmptyFrameWithPicks() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const NmoWindowState& w = NmoWindow;
  constexpr size_t slot = 8;
  const float xMin = g.XMinValues[slot], xMax = g.XMaxValues[slot];
  const float yMin = g.YMinValues[slot], yMax = g.YMaxValues[slot];
  platform::QtPicture& image = DataImage1->Picture();
  const int plotWidth = image.Width() - g.PlotMarginLeft - g.PlotMarginRight;
  const int plotHeight = image.Height() - g.PlotMarginTop;
  if (plotWidth < 1 || plotHeight < 1) return false;
  // On a rotated display distance runs down and time across. A picture of 800 by 600 with margins
  // of 60 left, 0 right and 40 top leaves 740 by 560; a distance range of 148 then gives 0.2 per
  // pixel, or about 0.264 when rotated.
  const int distancePixels = g.Rotate90Degree ? plotHeight : plotWidth;
  const int timePixels = g.Rotate90Degree ? plotWidth : plotHeight;
  g.XUnitsPerPixel[slot] = (xMax - xMin) / static_cast<float>(distancePixels);
  g.YUnitsPerPixel[slot] = (yMax - yMin) / static_cast<float>(timePixels);
  // The ranges go into both PlotGlobals and Win, because the pick overlay reads the former and the
  // curves and picks of the window read the latter.
  g.ShownXMinValues[slot] = xMin;
  g.ShownYMinValues[slot] = yMin;
  g.ShownYMaxValues[slot] = yMax;
  plot::SectionWindowState& view = Win[slot];
  view.ShownXMin = xMin;
  view.ShownXMax = xMax;
  view.ShownYMin = yMin;
  view.ShownYMax = yMax;
  // With no data file, the units for the axes come from the loaded travel times.
  h.TimeDimension = w.LoadedTravelTimes.LineGraphHeader.TimeDimension;
  h.DistanceDimension = w.LoadedTravelTimes.LineGraphHeader.DistanceDimension;

  platform::Canvas& canvas = image.GetCanvas();
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, image.Width(), image.Height()});
  // The scales are already set, so picks can be placed even without axes.
  if (!g.ShowAxis) return true;
  const int left = g.PlotMarginLeft;
  const int top = g.PlotMarginTop;
  const plot::AxisRequest alongTop{.X0 = left, .Y0 = top, .Width = plotWidth, .Height = plotHeight, .Side = -1,
                                   .Horizontal = true, .MarginX = left, .MarginY = top};
  const plot::AxisRequest downLeft{.X0 = left, .Y0 = top, .Width = plotWidth, .Height = plotHeight, .MarginX = left,
                                   .MarginY = top};
  plot::AxisRequest distance = g.Rotate90Degree ? downLeft : alongTop;
  distance.MinValue = xMin;
  distance.MaxValue = xMax;
  distance.Title = h.XAxisText;
  plot::AxisRequest time = g.Rotate90Degree ? alongTop : downLeft;
  time.MinValue = yMin;
  time.MaxValue = yMax;
  time.Title = h.YAxisText;
  if (g.FlipYAxis && !g.Rotate90Degree) time.Direction = -1;
  plot::DrawAxis(canvas, distance, g.XUnitsPerPixel[slot], g.AxisIncrementX[slot]);
  plot::DrawAxis(canvas, time, g.YUnitsPerPixel[slot], g.AxisIncrementY[slot]);
  return true;
}

// Works in a fixed order: plot, publish the shown ranges, draw the picks, copy to the work
// picture, then restore the gather's header. Derived views follow last, and only when window 8
// shows a file.
void TSnvNmoForm::PlotDataWindow(int32_t window, bool fullHeader) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  NmoWindowState& w = NmoWindow;
  const auto n = static_cast<size_t>(window);
  const std::string fileName = h.DataFileNames[n];
  // Kept so that plotting the analysis image cannot alter the scaling choice; it is put back for
  // window 5 only.
  const bool manualScaling = g.ManualScaling;
  platform::ImageControl* image = ImageOfWindow(window);
  const bool travelTimesOnly = window == 8 && fileName.empty() && w.TravelTimePickCount >= 1;
  if (travelTimesOnly) {
    PlotEmptyFrameWithPicks();
  } else {
    plot::SectionWindowControls controls{image->Picture(), windowBitmaps_[n], horzBars_[n], vertBars_[n],
                                         dpb1_,            dpb1help_,          plotPalette_, nullptr, nullptr};
    plot::SectionPlotRequest request;
    request.FileName = fileName;
    request.Slot = window;
    request.FullHeader = fullHeader;
    request.ReadHeader = true;
    request.DataXMin = g.XMinValues[n];
    request.DataXMax = g.XMaxValues[n];
    request.DataYMin = g.YMinValues[n];
    request.DataYMax = g.YMaxValues[n];
    if (window == 5 || window == 7) {  // the analysis result is coloured over its own value range
      request.UseColorRange = true;
      request.ColorMin = w.AnalysisMinValue;
      request.ColorMax = w.AnalysisMaxValue;
    }
    plot::PlotSectionInWindow(controls, Win[n], request);
    // What the window shows, for the overlays and the mouse.
    g.ShownXMinValues[n] = Win[n].ShownXMin;
    g.ShownYMinValues[n] = Win[n].ShownYMin;
    g.ShownYMaxValues[n] = Win[n].ShownYMax;
  }
  if (window == 5) g.ManualScaling = manualScaling;
  if (window == 8 && w.TravelTimePickCount >= 1) {
    picks::PlotPicks(image->Picture(), WorkOfWindow(window), PickViewOf(n), picks::PickPlotStyle{},
                     {.First = 1, .Last = w.TravelTimePickCount}, w.TravelTimePickCount, w.LoadedTravelTimes);
  }
  // Taken after the picks and before any curves or velocity marks, so restoring from the copy
  // removes those but keeps the picks.
  CopyPicture(image->Picture(), WorkOfWindow(window));
  image->update();
  if (NmoHooks.DataFileInfoShown && NmoHooks.DataFileInfoShown()) {
    QLabel* info = InfoOfWindow(window);
    info->setText(platform::FromWin1252(fileName + " / traces: " + std::to_string(h.NumberOfTraces) +
                                        " / samples: " + std::to_string(h.NumberOfSamples)));
    info->adjustSize();
  }
  if (window == 9 && g.ShowSecondLine && w.SecondLineLoaded) DataImage2ScrollBox->show();
  if (window == 9) {
    // Must be read before the next line, which replaces the second line's header with that of
    // window 8.
    w.SecondLineShotPosition = h.ShotPosition;
    shell::ReadListedFileHeader(8);
  } else if (window == 5) {
    shell::ReadListedFileHeader(8);
  }
  if (window == 8 && !fileName.empty()) ReplotDerivedViews();
}

}  // namespace velocity

// The magnifier of the 2D window: while the magnifying-glass button is down every move shows the
// part of the section around the cursor in the zoom window, with a cross at the cursor's place.
// The zoom is plotted anew from the profile through display slot 6, which the section view
// uses as well: the slot gets its name and ranges back after each zoom plot. The zoom window
// keeps the columns of the section it showed, so that a move reads and colours only the
// traces that come into view.
#include <QComboBox>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/DataZoomForm.h"
#include "platform/qt/ImageControl.h"
#include "plot/BitmapTools.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/SectionImagePlot.h"
#include "shell/profile/ProfileState.h"

namespace analysis {
namespace {

// The display slot of the zoom plot and the slot whose time range the plot takes over.
constexpr int32_t kZoomSlot = 6;
constexpr int32_t kZoomTimeSlot = 5;

int32_t Rounded(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// What a zoom plot changes of the plot state besides its picture: the name and ranges of its
// slot, the time range it takes over, the margins and stretch factors. Taken before the plot,
// given back after it.
class ZoomPlotState {
 public:
  ZoomPlotState() {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    name_ = shell::FileHeader.DataFileNames[kZoomSlot];
    for (size_t i = 0; i < kSlotArrays.size(); ++i) slotValues_[i] = (g.*kSlotArrays[i])[kZoomSlot];
    for (size_t i = 0; i < kShownArrays.size(); ++i) shownValues_[i] = (g.*kShownArrays[i])[kZoomSlot];
    blockMin_ = plot::PlotBlocks.BlockXMin[kZoomSlot];
    blockMax_ = plot::PlotBlocks.BlockXMax[kZoomSlot];
    timeMin_ = g.YMinValues[kZoomTimeSlot];
    timeMax_ = g.YMaxValues[kZoomTimeSlot];
    margins_ = {g.PlotMarginLeft, g.PlotMarginRight, g.PlotMarginTop, g.PlotMarginBottom};
    stretch_ = {g.XStretchFactor, g.YStretchFactor};
    depthAxis_ = g.DepthAxis;
  }
  ~ZoomPlotState() {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    shell::FileHeader.DataFileNames[kZoomSlot] = name_;
    for (size_t i = 0; i < kSlotArrays.size(); ++i) (g.*kSlotArrays[i])[kZoomSlot] = slotValues_[i];
    for (size_t i = 0; i < kShownArrays.size(); ++i) (g.*kShownArrays[i])[kZoomSlot] = shownValues_[i];
    plot::PlotBlocks.BlockXMin[kZoomSlot] = blockMin_;
    plot::PlotBlocks.BlockXMax[kZoomSlot] = blockMax_;
    g.YMinValues[kZoomTimeSlot] = timeMin_;
    g.YMaxValues[kZoomTimeSlot] = timeMax_;
    g.PlotMarginLeft = margins_[0];
    g.PlotMarginRight = margins_[1];
    g.PlotMarginTop = margins_[2];
    g.PlotMarginBottom = margins_[3];
    g.XStretchFactor = stretch_[0];
    g.YStretchFactor = stretch_[1];
    g.DepthAxis = depthAxis_;
  }
  ZoomPlotState(const ZoomPlotState&) = delete;
  ZoomPlotState& operator=(const ZoomPlotState&) = delete;

 private:
  using SlotArray = plot::SlotValues plot::PlotOptionGlobals::*;
  using ShownArray = std::array<double, plot::DisplaySlotCount + 1> plot::PlotOptionGlobals::*;
  static constexpr std::array<SlotArray, 10> kSlotArrays{
      &plot::PlotOptionGlobals::XMinValues,     &plot::PlotOptionGlobals::XMaxValues,
      &plot::PlotOptionGlobals::YMinValues,     &plot::PlotOptionGlobals::YMaxValues,
      &plot::PlotOptionGlobals::XRangeValues,   &plot::PlotOptionGlobals::YRangeValues,
      &plot::PlotOptionGlobals::XUnitsPerPixel, &plot::PlotOptionGlobals::YUnitsPerPixel,
      &plot::PlotOptionGlobals::AxisIncrementX, &plot::PlotOptionGlobals::AxisIncrementY};
  static constexpr std::array<ShownArray, 3> kShownArrays{&plot::PlotOptionGlobals::ShownXMinValues,
                                                          &plot::PlotOptionGlobals::ShownYMinValues,
                                                          &plot::PlotOptionGlobals::ShownYMaxValues};
  std::string name_;
  std::array<float, kSlotArrays.size()> slotValues_{};
  std::array<double, kShownArrays.size()> shownValues_{};
  float blockMin_ = 0;
  float blockMax_ = 0;
  float timeMin_ = 0;
  float timeMax_ = 0;
  std::array<int32_t, 4> margins_{};
  std::array<float, 2> stretch_{};
  bool depthAxis_ = false;
};

}  // namespace

void TDataAnalysis::MagnifierMove(int32_t n, int32_t X, int32_t Y) {
  if (DataZoomForm == nullptr || shell::FileHeader.DataFileNames[static_cast<size_t>(n)].empty()) return;
  platform::QtPicture& zoom = DataZoomForm->Image1->Picture();
  const int32_t width = zoom.Width();
  const int32_t height = zoom.Height();
  if (width <= 0 || height <= 0) return;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  int32_t marginLeft = g.PlotMarginLeft;
  int32_t marginTop = g.PlotMarginTop;
  if (g.Rotate90Degree || g.FlipYAxis) {
    // The picture is not plotted the usual way round: its pixels around the cursor are
    // stretched over the whole zoom image, evenly in both directions.
    platform::QtPicture& section = Images[static_cast<size_t>(n)]->Picture();
    const int32_t w = Rounded(width * ZoomFactors.ZoomSquareFactor);
    const int32_t h = Rounded(height * ZoomFactors.ZoomSquareFactor);
    const auto place = [](int32_t centre, int32_t size, int32_t room) {
      const int32_t start = centre - size / 2;
      return start + size > room ? room - size : std::max(start, 0);
    };
    const int32_t left = place(X, w, section.Width());
    const int32_t top = place(Y, h, section.Height());
    zoom.GetCanvas().StretchCopy({0, 0, width, height}, section.GetCanvas(), {left, top, left + w, top + h},
                                 platform::CopyMode::Copy);
  } else {
    const ZoomPlotState kept;
    MagnifierPlot(n, X, Y);
    marginLeft = g.PlotMarginLeft;
    marginTop = g.PlotMarginTop;
  }
  plot::DrawCrossMark(zoom.GetCanvas(), (width - marginLeft) / 2 + marginLeft, (height - marginTop) / 2 + marginTop);
  zoom.Repaint();
}

void TDataAnalysis::MagnifierPlot(int32_t n, int32_t X, int32_t Y) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  TDataZoomForm& form = *DataZoomForm;
  platform::QtPicture& zoom = form.Image1->Picture();
  const int32_t w = Rounded((zoom.Width() - g.PlotMarginLeft) * ZoomFactors.ZoomXFactor);
  const int32_t ht = Rounded((zoom.Height() - g.PlotMarginTop) * ZoomFactors.ZoomYFactor);
  // The values of the two corners. The read-out's trace stays that of the cursor (the CMP
  // display looks the corner traces up); no amplitude is read.
  CursorContext context = ReadOutContext();
  context.ReadAmplitude = false;
  const CursorReadOutState readOut = CursorReadOut;
  const CursorValues a = PixelToDataValues(X - w / 2, Y - ht / 2, n, context);
  const CursorValues b = PixelToDataValues(X + w / 2, Y + ht / 2, n, context);
  CursorReadOut = readOut;
  const bool cmp = context.CMPDisplay && n == 1;
  h.DataFileNames[kZoomSlot] = h.DataFileNames[static_cast<size_t>(n)];
  double first = h.ProfileStart;
  double last = h.ProfileEnd;
  if (form.ComboBox1->currentIndex() > 0) {
    first = cmp ? a.D : a.H;
    last = cmp ? b.D : b.H;
    // A point plot gives each trace the columns from its distance on, where the section centres
    // them about it: half a trace on, the zoom's centre is the cursor's place.
    if (h.PlotMode == "Pointmode" && !g.TraceHeaderDistances) {
      first += 0.5 * h.TraceIncrement;
      last += 0.5 * h.TraceIncrement;
    }
  }
  double top = h.StartTime;
  double bottom = h.StartTime + (h.NumberOfSamples - 1) * static_cast<double>(h.TimeIncrement);
  if (form.ComboBox2->currentIndex() > 0) {
    top = a.V;
    bottom = b.V;
  }
  // The zoom is drawn the usual way round: on a mirrored display the corners' distances come
  // in the other order.
  plot::PlotBlocks.BlockXMin[kZoomSlot] = static_cast<float>(std::min(first, last));
  plot::PlotBlocks.BlockXMax[kZoomSlot] = static_cast<float>(std::max(first, last));
  g.YMinValues[kZoomTimeSlot] = static_cast<float>(std::min(top, bottom));
  g.YMaxValues[kZoomTimeSlot] = static_cast<float>(std::max(top, bottom));
  g.DepthAxis = false;
  plot::ImageHost host{form.ScrollBox1->viewport()->width(), form.ScrollBox1->viewport()->height()};
  plot::PlotSectionToImage(3, zoom, host, false, h.DataFileNames[kZoomSlot], kZoomSlot, &form.Columns);
  if (cmp) ShowCMPNewAxis(zoom.GetCanvas(), kZoomSlot, 1, h.NumberOfTraces);
}

}  // namespace analysis

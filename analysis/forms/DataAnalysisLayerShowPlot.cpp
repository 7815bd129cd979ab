// The layer show of the 2D data analysis window: while the layer-show tool is on, the current
// layer show is drawn over window 1 and as a depth image into window 2 after every plot of
// window 1.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/LayerShowPlot.h"

namespace analysis {

// Read afresh from the controls for each plot, so a changed box takes effect at the next replot
// without a handler of its own.
plot::LayerShowPrintStyle TDataAnalysis::LayerShowStyle() const {
  plot::LayerShowPrintStyle style;
  style.Fill = LayerShowFill->isChecked();
  style.FillWithVelocities = LayerShowFillWithVelocities->isChecked();
  style.UseColors = LayerShowUseColors->isChecked();
  style.ShowPicks = ShowPicks->isChecked();
  style.LegendName = platform::ToWin1252(LegendNameEdit->text());
  style.LegendSize = AnalysisWindow.LegendMaxChars;
  style.LegendRows = AnalysisWindow.LegendRowCount;
  return style;
}

void TDataAnalysis::PlotLayerShowIntoWindow2() { PlotLayerShowInto(AnalysisWindow.LayerShowFileName, 1, 2, true); }

// Collects pictures, ranges and controls into a request, lets PlotLayerShow draw it and takes the
// resulting range over into the target window. Returns true only if something was drawn without
// failure.
bool TDataAnalysis::PlotLayerShowInto(const std::string& file, int32_t sourceWindow, int32_t targetWindow,
                                      bool overSection) {
  AnalysisWindowState& w = AnalysisWindow;
  const auto s = static_cast<size_t>(sourceWindow);
  const auto t = static_cast<size_t>(targetWindow);
  plot::LayerShowPlotRequest request;
  request.FileName = file;
  // Only a plot over a section names a source picture; otherwise the source window supplies just
  // its slot and ranges.
  if (overSection) {
    request.Source = &Images[s]->Picture();
    request.SourceWork = WorkImages[s].get();
  }
  request.Target = &Images[t]->Picture();
  request.TargetWork = WorkImages[t].get();
  request.SourceSlot = sourceWindow;
  request.TargetSlot = targetWindow;
  request.Style = LayerShowStyle();
  request.LegendPosition = LegendRadioGroup->ItemIndex();
  request.LegendMargin = overSection && sourceWindow == 1;
  // A copy: the target may be the source window itself.
  const plot::SectionWindowState source = w.Win[s];
  request.SourceXMin = source.ShownXMin;
  request.SourceXMax = source.ShownXMax;
  request.SourceYMin = source.ShownYMin;
  request.SourceYMax = source.ShownYMax;
  // The request keeps a pointer to this local, so it must live until PlotLayerShow has returned.
  plot::SectionWindowControls velocityControls = ControlsOf(targetWindow);
  request.VelocityControls = &velocityControls;
  request.VelocityState = &w.Win[t];
  plot::LayerShowPlotResult result;
  plot::PlotLayerShow(request, result);
  // Drawn and Failed differ: with nothing drawn the target stays as it is, while a failed drawing
  // is still shown but gets no file name and makes the result false.
  if (!result.Drawn) return false;
  // Uses the copy taken above, as this call writes into the target's state.
  plot::TakeLayerImageRange(source, result, w.Win[t]);
  // The cursor read-out keeps one top margin, that of window 2, so plots into other windows must
  // not overwrite it.
  if (targetWindow == 2) CursorReadOut.LayerShowMarginTop = result.MarginTop;
  QLabel* info = InfoLabels[t];
  if (ImageInfo1->isChecked() && !result.Failed) {
    info->setText(platform::FromWin1252(file));
    // The label is fitted to the name's width in its own font, plus 4 pixels.
    info->resize(QFontMetrics(info->font()).horizontalAdvance(info->text()) + 4, info->height());
    info->show();
  }
  Images[t]->show();
  Images[t]->Picture().Repaint();
  return !result.Failed;
}

}  // namespace analysis

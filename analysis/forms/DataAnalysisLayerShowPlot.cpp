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

plot::LayerShowPrintStyle TDataAnalysis::LayerShowStyle() const {
  plot::LayerShowPrintStyle style;
  style.Fill = LayerShowFill->isChecked();
  style.FillWithVelocities = LayerShowFillWithVelocities->isChecked();
  style.UseColors = LayerShowUseColors->isChecked();
  style.ShowPicks = ShowPicks->isChecked();
  style.LegendName = platform::ToWin1252(LegendNameEdit->text());
  return style;
}

void TDataAnalysis::PlotLayerShowIntoWindow2() {
  AnalysisWindowState& w = AnalysisWindow;
  plot::LayerShowPlotRequest request;
  request.FileName = w.LayerShowFileName;
  request.Source = &Images[1]->Picture();
  request.SourceWork = WorkImages[1].get();
  request.Target = &Images[2]->Picture();
  request.TargetWork = WorkImages[2].get();
  request.Style = LayerShowStyle();
  request.LegendPosition = LegendRadioGroup->ItemIndex();
  const plot::SectionWindowState& source = w.Win[1];
  request.SourceXMin = source.ShownXMin;
  request.SourceXMax = source.ShownXMax;
  request.SourceYMin = source.ShownYMin;
  request.SourceYMax = source.ShownYMax;
  plot::SectionWindowControls velocityControls = ControlsOf(2);
  request.VelocityControls = &velocityControls;
  request.VelocityState = &w.Win[2];
  plot::LayerShowPlotResult result;
  plot::PlotLayerShow(request, result);
  if (!result.Drawn) return;
  plot::SectionWindowState& target = w.Win[2];
  target.ShownXMin = source.ShownXMin;
  target.ShownXMax = source.ShownXMax;
  target.ShownXRange = source.ShownXRange;
  target.ShownYMin = result.TargetYMin;
  target.ShownYMax = result.TargetYMax;
  target.ShownYRange = result.TargetYMax - result.TargetYMin;
  CursorReadOut.LayerShowMarginTop = result.MarginTop;
  QLabel* info = InfoLabels[2];
  if (ImageInfo1->isChecked() && !result.Failed) {
    info->setText(platform::FromWin1252(w.LayerShowFileName));
    info->resize(QFontMetrics(info->font()).horizontalAdvance(info->text()) + 4, info->height());
    info->show();
  }
  Images[2]->show();
  Images[2]->Picture().Repaint();
}

}  // namespace analysis

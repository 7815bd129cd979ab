// The modelling window's pictures: their layout in the room the panels leave, the redraw of
// the model and travel-time pictures and of the colour bar, the plot reset and the range of the
// travel-time axis.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>

#include "modelling/ModelTypeBoxes.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelRasterView.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/ColorBar.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// Layout values shared with the other section windows, in pixels.
constexpr int32_t PictureLeft = 1;
// Kept free below the pictures when FormResize works out their height.
constexpr int32_t BottomMargin = 20;
constexpr int32_t ColorBarWidth = 100;
constexpr int32_t ColorBarMaxHeight = 500;
constexpr int32_t ColorBarGap = 20;

int32_t FrameWidth() { return shell::Globals.WindowFrameWidth; }

// Either set is enough to show the lower picture, which halves the height of the model picture.
bool TravelTimeViewShown() { return ModelView.DataTravelTimes || ModelView.CalcTravelTimes; }

// The larger magnitude of the reduced times of one set into the axis range.
void WidenTimeRange(const picks::TotalLineGraphRecord& set, int32_t count, float reductionVelocity) {
  ModelPlotState& v = ModelPlot;
  // The count is kept within the stored values, so a larger or negative one cannot lead outside
  // the vector.
  const int32_t n = std::clamp(count, 0, static_cast<int32_t>(set.LineGraphValues.size()));
  for (int32_t i = 0; i < n; ++i) {
    const picks::LineGraphValueRecord& p = set.LineGraphValues[static_cast<std::size_t>(i)];
    double t = p.Time;
    // The reduced time is the time less the source-receiver distance over the reduction velocity:
    // with offsets of 3 and 4, velocity 1 and time 20 it is 20 - 5 = 15. A velocity of 0 leaves
    // the time as it is instead of dividing by it.
    if (plot::PlotGlobals.UseReductionVelocity && reductionVelocity != 0) {
      t -= std::fabs(std::hypot(p.SourceX - p.ReceiverX, p.SourceY - p.ReceiverY) / reductionVelocity);
    }
    // The range only grows, so calls for both sets give one range that covers them together.
    // Reduced times can be negative, hence the lower end.
    v.TimeMax = std::max(v.TimeMax, static_cast<float>(t));
    v.TimeMin = std::min(v.TimeMin, static_cast<float>(t));
  }
}

}  // namespace

// Shows or hides the panels first, because the width left for the pictures depends on them, then
// sizes and redraws the pictures and at last places the panels beside them. The sender matters in
// one case: ShowColorBars makes the pictures be rebuilt whatever their size.
void TModellingForm::FormResize(QObject* sender) {
  FDGroupBox->setVisible(FDButton->isChecked());
  TomographyGroupBox->setVisible(TomographyButton->isChecked());
  RayGroupBox->setVisible(RayButton->isChecked());
  QWidget* client = centralWidget();
  Panel1->setGeometry(0, 0, client->width(), Panel1->sizeHint().height());
  EditPanel->setGeometry(0, Panel1->height(), client->width(), EditPanel->sizeHint().height());
  // A minimised window has no client area.
  PictureHeight = isMinimized() ? 0 : client->height();
  // isHidden tells whether the panel itself was hidden, so the result is right even before the
  // window is on the screen, when isVisible would still be false.
  const int32_t editHeight = EditPanel->isHidden() ? 0 : EditPanel->height();
  TopAreaHeight = height() - PictureHeight + Panel1->height() + editHeight;
  // The window's own height cancels out: with a client height of 700, a top panel of 60 and an
  // edit panel of 40, 700 - 100 - 20 = 580 is left.
  const int32_t newHeight = std::max(0, height() - TopAreaHeight - BottomMargin);
  int32_t newWidth = width() - PictureLeft - FrameWidth();
  for (QGroupBox* panel : {FDGroupBox, TomographyGroupBox, RayGroupBox}) {
    if (!panel->isHidden()) newWidth -= panel->sizeHint().width();
  }
  newWidth = std::max(0, newWidth);
  // PictureHeight still holds the client height at this point, not the last picture height. In a
  // minimised window both heights are 0, so a changed width or ShowColorBars as the sender is
  // needed to rebuild.
  if (newHeight != PictureHeight || newWidth != PictureWidth || sender == ShowColorBars) {
    PictureHeight = newHeight;
    PictureWidth = newWidth;
    // The layout gives the pictures bitmaps of the new size, so it has to come before the drawing.
    LayoutImages(true);
    RedrawModel(false, true, false, true);
  }
  // The panels right of the pictures, from the top of the pictures down.
  const int32_t top = Panel1->height() + editHeight;
  int32_t left = PictureLeft + PictureWidth;
  for (QGroupBox* panel : {FDGroupBox, TomographyGroupBox, RayGroupBox}) {
    if (panel->isHidden()) continue;
    const int32_t panelWidth = panel->sizeHint().width();
    // A panel reaches down to the window's lower edge but is not made lower than its controls
    // need.
    panel->setGeometry(left, top, panelWidth, std::max(panel->sizeHint().height(), client->height() - top));
    left += panelWidth;
  }
  const int32_t w = client->width();
  const int32_t h = client->height();
  Memo1->setGeometry(0, h / 4, w / 2, h / 2);
  ExitMemo1->move(Memo1->width() / 2, Memo1->y() + Memo1->height() * 2 / 3);
  ListBox1->setGeometry(0, h / 4, w / 2, h / 2);
  BatchGroupBox->setGeometry(PictureLeft, top, BatchGroupBox->sizeHint().width(), BatchGroupBox->sizeHint().height());
  ExitListBox1->move(ListBox1->width() / 2, ListBox1->y() + ListBox1->height() / 2);
}

// Divides the room from FormResize between the model picture, the travel-time picture and the
// colour bar. Because new bitmaps have to be filled again, FormResize redraws right after calling
// this.
void TModellingForm::LayoutImages(bool recreateBitmaps) {
  const bool travelTimes = TravelTimeViewShown();
  const bool colorBars = ShowColorBars->isChecked();
  const int32_t top = Panel1->height() + (EditPanel->isHidden() ? 0 : EditPanel->height());
  const int32_t barHeight = HorScrollBar1->sizeHint().height();
  const int32_t barWidth = VerScrollBar1->sizeHint().width();
  int32_t height = std::max(0, PictureHeight - barHeight - 1);
  // With a picture height of 580 and a scroll bar of 17, 562 is left for one picture, or 281 for
  // each of two.
  if (travelTimes) height /= 2;
  // The colour bar takes its strip, frame included, from the right of both pictures; without it
  // just the vertical scroll bar needs room.
  const int32_t width =
      std::max(0, colorBars ? PictureWidth - ColorBarWidth - FrameWidth() : PictureWidth - barWidth - 1);
  Image1->setGeometry(PictureLeft, top, width, height);
  // The raster surface lies exactly over the model picture, so the two have to be moved and sized
  // together.
  Dpb1->setGeometry(Image1->geometry());
  if (recreateBitmaps) {
    Image1->Picture().SetSize(width, height);
    Dpb1->DIBSurface().Clear();
  }
  HorScrollBar1->setGeometry(PictureLeft, top + height, width, barHeight);
  VerScrollBar1->setGeometry(PictureLeft + width, top, barWidth, height);
  for (QWidget* control : std::initializer_list<QWidget*>{Image2, HorScrollBar2, VerScrollBar2}) {
    control->setVisible(travelTimes);
  }
  if (travelTimes) {
    const int32_t top2 = top + height + barHeight;
    Image2->setGeometry(PictureLeft, top2, width, height);
    if (recreateBitmaps) Image2->Picture().SetSize(width, height);
    HorScrollBar2->setGeometry(PictureLeft, top2 + height, width, barHeight);
    VerScrollBar2->setGeometry(PictureLeft + width, top2, barWidth, height);
  }
  ColorBarsImage->setVisible(colorBars);
  if (colorBars) {
    // The bar is centred on the picture area: for a height of 580 it is cut to 500 and begins 20 +
    // 290 - 250 = 60 below the top.
    const int32_t barsHeight = std::min(ColorBarMaxHeight, PictureHeight);
    ColorBarsImage->setGeometry(PictureLeft + PictureWidth - ColorBarWidth + 2,
                                top + ColorBarGap + PictureHeight / 2 - barsHeight / 2, ColorBarWidth, barsHeight);
    ColorBarsImage->Picture().SetSize(ColorBarWidth, barsHeight);
  }
}

void TModellingForm::RedrawModel(bool removeOutside, bool setTopLayer, bool drawDataRays, bool newPicture) {
  // Created at the first redraw and kept by the form for the later ones.
  if (!rasterView_) rasterView_ = std::make_shared<ModelRasterView>();
  // The namespace is needed: the bare name would find this method and not the free function that
  // draws.
  modelling::RedrawModel(Image1->Picture().GetCanvas(), Image2->Picture().GetCanvas(), removeOutside, setTopLayer,
                         drawDataRays, newPicture, &rasterView_->Target(Image1->Picture(), Dpb1->DIBSurface()));
  // An empty picture has no room for a bar, for instance while the window is minimised.
  if (ShowColorBars->isChecked() && ColorBarsImage->width() > 0 && ColorBarsImage->height() > 0) {
    plot::DrawColorBar(ColorBarsImage->Picture().GetCanvas(), platform::clBtnFace, 0, 0, ColorBarsImage->width(),
                       ColorBarsImage->height(), "");
  }
  Image1->update();
  Image2->update();
  ColorBarsImage->update();
}

void TModellingForm::ShowModelBounds() {
  ModelPlotState& v = ModelPlot;
  // Needs a loaded model. The plot bounds are set with the model bounds, so the view starts on the
  // whole model.
  const TModelRecord& model = *ModelData;
  v.ModelXMin = v.PlotXMin = model.XMin;
  v.ModelXMax = v.PlotXMax = model.XMax;
  v.ModelZMin = v.PlotZMin = model.ZMin;
  v.ModelZMax = v.PlotZMax = model.ZMax;
}

// Carries a loaded model into the window: the selection boxes and checks first, then the number
// panels, and the drawing last, when the settings it depends on are in place.
void TModellingForm::ShowLoadedModel() {
  TFDParameterRecord& fd = FDParameters;
  SetBoundaryBox(fd.BoundaryCondition, 0);
  SetSourceTypeBox(fd.SourceType, 0);
  SetSignalTypeBox(fd.SignalType, 0);
  SetOutputTypeBox(fd.OutputType, 0);
  ConvertFrequencyPeriod(FDNominalFrequency, fd.Period, false);
  ShowFDStability();
  ShowModelBounds();
  {
    // Blocks the box's signals, so taking over the model's setting does not count as the user
    // switching topography.
    const QSignalBlocker quiet(TopographyBox);
    TopographyBox->setChecked(ModelData->Topography != 0);
  }
  AltitudeBox->setChecked(ModelData->Altitude != 0);
  // Called by hand, so the altitude settings are applied even if the mark did not change.
  AltitudeBoxClick();
  ActualizeParameterPanels();
  RedrawModel(true, true, false, true);
}

void TModellingForm::ResetPlotButtonClick(QObject*) {
  // Entries are read first; if one is refused, the view stays as it is. The plot bounds read with
  // them are then replaced by the model's and written back to the panels.
  if (!GetParametersFromPanels()) return;
  ModelPlotState& v = ModelPlot;
  v.PlotXMin = v.ModelXMin;
  v.PlotXMax = v.ModelXMax;
  v.PlotZMin = v.ModelZMin;
  v.PlotZMax = v.ModelZMax;
  ActualizeParameterPanels();
  CalcTravelTimeAxisRange();
  RedrawModel(false, true, false, true);
  ResetPlotButton->setChecked(false);
  // The whole model is in view again, so there is nothing to scroll.
  VerScrollBar1->setMaximum(0);
  HorScrollBar1->setMaximum(0);
}

void TModellingForm::CalcTravelTimeAxisRange() {
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  ModelPlotState& v = ModelPlot;
  v.ReductionVelocity = plot::PlotGlobals.DepthAxisVelocity * f1;
  // Both ends start at 0, so the axis includes time 0 and stays empty when neither set is shown.
  v.TimeMin = 0;
  v.TimeMax = 0;
  ModelTravelTimeState& sets = ModelTravelTimes;
  if (ModelView.DataTravelTimes) {
    sets.DataTravelTimes.LineGraphHeader.PickColor = 0;
    WidenTimeRange(sets.DataTravelTimes, sets.DataTravelTimeCount, v.ReductionVelocity);
  }
  if (ModelView.CalcTravelTimes) {
    sets.CalcTravelTimes.LineGraphHeader.PickColor = 0;
    WidenTimeRange(sets.CalcTravelTimes, sets.CalcTravelTimeCount, v.ReductionVelocity);
  }
  // Leaves 5 percent of room above the largest time: 200 becomes 210.
  v.TimeMax *= 1.05F;
}

}  // namespace modelling

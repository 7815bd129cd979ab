// GenerateBoxSizes and FormResize: the display windows, their scroll bars, info labels and
// colour bars, the tool panels and the working-info strip of the 2D data analysis window.
#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "analysis/AnalysisState.h"
#include "analysis/WindowLayout.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "plot/PlotState.h"
#include "shell/WindowUtilities.h"

namespace analysis {
namespace {

// A narrow form can lead to a negative width or height. It becomes 0 here, so a width of -5 gives
// an empty control at Left, Top.
void Place(QWidget* control, const BoxRect& r) {
  control->setGeometry(r.Left, r.Top, std::max(r.Width, 0), std::max(r.Height, 0));
}

}  // namespace

// Collects options and strip heights into a BoxLayoutInput, has ComputeBoxLayout turn them into
// rectangles and applies these to the widgets. The margins are set first because both the
// rectangles and the area check depend on them. Sender is merely handed on to the repeated call.
void TDataAnalysis::GenerateBoxSizes(bool ResetImageBitmap, QObject* Sender) {
  AnalysisWindowState& w = AnalysisWindow;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int32_t n = g.DataSlotCount;
  QWidget* client = centralWidget();
  FitPanel1ToWidth();
  PlaceCrossholePanel();

  // Strip heights and the font-dependent widths.
  const int32_t textHeight = QFontMetrics(WorkingInfo->font()).height();
  // Without image info the margin is 0, and the info labels, which take their height from it
  // further down, collapse with it.
  w.FrameMarginTop = ImageInfo1->isChecked() ? textHeight + 2 : 0;
  w.FrameMarginBottom = textHeight + 2;
  shell::UpdatePlotMarginsFromFonts(Images[1]->Picture().GetCanvas(), g.DefaultMarginLeft, g.DefaultMarginTop);
  w.ColorBarWidth = shell::LayoutBoxWidth;
  const bool horizontalBars = HorizontalColorBarsWanted(ShowColorBars->isChecked(), g.HorizontalSplit, n,
                                                        g.HeaderOptionsAlways);
  // From here ColorBarWidth means the height of a horizontal bar. The bar takes the place of the
  // working-info strip, so it also sets the bottom margin and the strip is hidden. Each call
  // starts again from LayoutBoxWidth, otherwise the conversion would be applied to its own result.
  if (horizontalBars) {
    w.ColorBarWidth = HorizontalColorBarHeight(w.ColorBarWidth);
    w.FrameMarginBottom = w.ColorBarWidth;
  }
  WorkingInfoPanel->setVisible(!horizontalBars);
  SpeedButton4->setEnabled(n <= 2);
  SecondToPrimary->setEnabled(n <= 2);
  if (n <= 2) {
    InfoLabels[3]->hide();
    InfoLabels[4]->hide();
  }

  // The tool panels between the tool bar and the windows, in their order.
  int32_t panelTop = Panel1->y() + Panel1->height();
  int32_t toolPanelsHeight = 0;
  // Visible panels are stacked without gaps: below a Panel1 that ends at 50, panels of height 30
  // and 40 land at 50 and 80 and add 70 to the total. isHidden asks about the panel itself, so the
  // stacking also works while the form is not on screen yet.
  for (QFrame* panel : {HyperbelPanel, PickPanel, CMPProcessingPanel, LayerShowPanel, CommentMarkerPanel,
                        GPSSynchronizationPanel, ThreeCompPanel}) {
    if (panel->isHidden()) continue;
    panel->setGeometry(0, panelTop, client->width(), panel->sizeHint().height());
    panelTop += panel->height();
    toolPanelsHeight += panel->height();
  }
  const bool twoColumnStrip = add2columdata1->isChecked() && !Add2ColumData->isHidden();
  if (twoColumnStrip) toolPanelsHeight += Add2ColumData->height();

  BoxLayoutInput in;
  in.WindowCount = n;
  in.VerticalSplit = g.VerticalSplit;
  in.HorizontalSplit = g.HorizontalSplit;
  in.OverlaySplit = g.OverlaySplit;
  in.ShowSecondLine = g.ShowSecondLine;
  in.ShowColorBars = ShowColorBars->isChecked();
  if (WiggleWindow1->isChecked() && WiggleWindowForm != nullptr && WiggleWindowForm->DockedOverDataAnalysis()) {
    in.DockedWiggleWidth = WiggleWindowForm->frameGeometry().width();
  }
  in.HorizontalColorBars = horizontalBars;
  in.StackedColorBars = StackedColorBarsWanted(g.VerticalSplit, n, g.HeaderOptionsAlways, false);
  in.AreaHeight = w.WindowAreaHeight;
  in.AreaWidth = w.WindowAreaWidth;
  in.InfoHeight = InfoLabels[1]->height();
  in.ScrollBarHeight = HorScrollBars[1]->sizeHint().height();
  in.ScrollBarWidth = VerScrollBars[1]->sizeHint().width();
  in.ColorBarWidth = w.ColorBarWidth;
  in.ColorBarMaxHeight = w.ColorBarMaxHeight;
  in.FrameMarginLeft = w.FrameMarginLeft;
  in.FrameMarginRight = w.FrameMarginRight;
  in.FrameMarginTop = w.FrameMarginTop;
  in.PanelBottom = Panel1->y() + Panel1->height();
  in.ToolPanelsHeight = toolPanelsHeight;
  in.WorkingInfoLeft = WorkingInfoPanel->x();
  const BoxLayout layout = ComputeBoxLayout(in);
  for (int32_t k = 1; k <= AnalysisWindowCount; ++k) Place(Images[k], layout.Images[k]);
  // The strip is as wide as window 1, so it can be sized once the images are placed. Its vertical
  // position has to wait until info label 1 has moved.
  if (twoColumnStrip) Add2ColumData->resize(Images[1]->width(), Add2ColumData->height());

  // The area check: a changed strip height lays the window out once more.
  const int32_t h = std::max(0, height() - w.PanelsHeight - w.FrameMarginTop - w.FrameMarginBottom);
  // The new height is stored before the repeated call; otherwise the repeat would find the same
  // difference and recurse without end. For example, a form height of 800 with 100 for panels and
  // margins of 18 and 18 gives 664; switching the image info off makes the top margin 0 and the
  // height 682.
  if (h != w.WindowAreaHeight) {
    w.WindowAreaHeight = h;
    GenerateBoxSizes(true, Sender);
  }

  for (int32_t k = 1; k <= AnalysisWindowCount; ++k) {
    const auto i = static_cast<size_t>(k);
    const int iw = Images[i]->width();
    const int ih = Images[i]->height();
    // The window bitmaps are resized and marked as renewed on request, while the visible pictures
    // are resized and filled with the background in every call. The caller therefore has to plot
    // again afterwards, as FormResize does.
    if (ResetImageBitmap) {
      windowBitmaps_[i].SetSize(iw, ih);
      w.WindowBitmapRenewed[i] = true;
    }
    platform::Picture& picture = Images[i]->Picture();
    picture.SetSize(iw, ih);
    if (iw > 0 && ih > 0) {
      platform::Canvas& canvas = picture.GetCanvas();
      canvas.brush.style = platform::BrushStyle::Solid;
      canvas.brush.color = g.TotalBackgroundColor;
      canvas.FillRect({0, 0, iw, ih});
    }
    WorkImages[i]->SetSize(iw, ih);

    // The bars lie outside the image, along its lower and right edges, so the image width and
    // height stay the pure drawing area.
    HorScrollBars[i]->setGeometry(Images[i]->x(), Images[i]->y() + ih, iw, in.ScrollBarHeight);
    VerScrollBars[i]->setGeometry(Images[i]->x() + iw, Images[i]->y(), in.ScrollBarWidth, ih);
    InfoLabels[i]->setGeometry(Images[i]->x(), Images[i]->y() - w.FrameMarginTop, iw, w.FrameMarginTop);
  }
  InfoLabels[2]->setVisible(!Images[2]->isHidden() && ImageInfo1->isChecked());
  if (twoColumnStrip) Add2ColumData->move(Add2ColumData->x(), InfoLabels[1]->y() - Add2ColumData->height());
  const bool split = g.HorizontalSplit || g.VerticalSplit || n > 2;
  for (int32_t k = 2; k <= AnalysisWindowCount; ++k) {
    // Window 2 gets scroll bars through a split or a count above 2; an overlay alone gives it
    // none. Windows 3 and 4 go by the count, so with n = 3 the bars of windows 2 and 3 show and
    // those of window 4 do not.
    const bool shown = k == 2 ? split : n >= k;
    HorScrollBars[k]->setVisible(shown);
    VerScrollBars[k]->setVisible(shown);
  }

  const int32_t showSizeWidth = 60;
  const int32_t bottom = std::min(client->height(), height()) - w.FrameMarginBottom;
  ImageShowSize->setGeometry(w.FrameMarginLeft, bottom, showSizeWidth, w.FrameMarginBottom);
  ImageShowSize->Picture().SetSize(showSizeWidth, w.FrameMarginBottom);
  // The panel fills what the size display leaves of the area: with an area width of 1000 and a
  // left margin of 5 it is 1000 - 60 - 5 = 935 wide.
  WorkingInfoPanel->setGeometry(ImageShowSize->x() + showSizeWidth, bottom,
                                std::max(0, w.WindowAreaWidth - showSizeWidth - ImageShowSize->x()), w.FrameMarginBottom);

  for (int32_t k = 1; k <= AnalysisWindowCount; ++k) {
    const auto i = static_cast<size_t>(k);
    // The bar of window 1 follows the layout alone; the others also need the colour-bar button to
    // be on.
    const bool shown = layout.ColorBarVisible[i] && (k == 1 || ShowColorBars->isChecked());
    ColorBarsImages[i]->setVisible(shown);
    if (!shown) continue;
    Place(ColorBarsImages[i], layout.ColorBars[i]);
    ColorBarsImages[i]->Picture().SetSize(ColorBarsImages[i]->width(), ColorBarsImages[i]->height());
  }
}

void TDataAnalysis::FormResize(QObject* Sender) {
  // The layout follows a shown window; a hidden one is laid out when it is shown.
  if (!isVisible()) return;
  AnalysisWindowState& w = AnalysisWindow;
  // The panel height has to be refreshed first, since the window height below is what remains
  // after subtracting it.
  GetVisiblePanelsHeight(w.PanelsHeight);
  const int32_t h = std::max(0, height() - w.PanelsHeight - w.FrameMarginTop - w.FrameMarginBottom);
  const int32_t width = this->width() - w.FrameMarginLeft - w.FrameMarginRight;
  // An unchanged area needs no new layout or plot. ShowColorBars is let through because switching
  // the bars changes the layout inside an area of the same size.
  if (h == w.WindowAreaHeight && width == w.WindowAreaWidth && Sender != ShowColorBars) return;
  w.WindowAreaHeight = h;
  w.WindowAreaWidth = width;
  GenerateBoxSizes(true, Sender);
  // The flag is set before the replot so that it is up while the windows are drawn; LoadDataClick
  // clears it at its end.
  w.PlotScaleChanged = true;
  LoadDataClick(Plot1);
}

}  // namespace analysis

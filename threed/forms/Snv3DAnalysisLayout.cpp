// The 3D data interpretation window's layout: the room for the images after a resize, the
// places of the image windows, the track bar, the memo and the colour bar, the windows view's
// combination box, the automatic scrolling and the axis titles of the views.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/PlotState.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/forms/ImageWindowLayout.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {

// Divides the window between the image boxes, the option boxes, the track bar, the memo and the
// colour bar, and names the axes of the current view. FormResize measures the room and stores it
// in Analysis3D, from where Arrange3DImageWindows derives the places. ImageAreaTop gives the
// common upper edge. Arranging clears the picture of Image1, so a replot has to follow.
// Set3DAxisTitles also sets the flags for distance and depth axes, and the distortion-free box
// depends on the first of them.
int32_t TSnv3DAnalysis::ImageAreaTop() const {
  // The bottom of a QRect is its last pixel row: a panel at 0 with height 40 has the bottom 39,
  // and the images start at 40.
  const int32_t top = Panel1->geometry().bottom() + 1;
  return PickPanel->isVisible() ? top + PickPanel->height() : top;
}

// Measures the image area and replots only if it changed, since a replot of the 3D data is costly.
// ShowColorBars as the sender passes the test, because the bar changes the division of the room
// while the area keeps its size.
void TSnv3DAnalysis::FormResize(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  a.ImageAreaHeight = height() - a.PanelsHeight - 40;
  a.ImageAreaWidth = width() - 20;
  Panel1->setGeometry(0, 0, centralWidget()->width(), Panel1->sizeHint().height());
  if (a.ImageAreaHeight == a.LastImageAreaHeight && a.ImageAreaWidth == a.LastImageAreaWidth &&
      sender != ShowColorBars) {
    return;
  }
  Update3DViewControls(sender, 0, 1, 0, 1);
  // Only the scroll view is replotted here, and only with a primary 3D-file name; the second
  // window follows with its own controls and data.
  if (a.ScrollMode && !a.Data3DFileNames[1].empty()) {
    Replot3DWindows(0, true, Image1, SliceAwarePrimaryData(), 1);
    if (Second3DFile->isChecked()) {
      Update3DViewControls(sender, 0, 1, 0, 2);
      Replot3DWindows(0, true, Image2, Secondary3DData, 2);
    }
  }
  a.LastImageAreaHeight = a.ImageAreaHeight;
  a.LastImageAreaWidth = a.ImageAreaWidth;
}

void TSnv3DAnalysis::Arrange3DImageWindows() {
  const Analysis3DState& a = Analysis3D;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool second = Second3DFile->isChecked();
  const bool scrollView = a.ScrollMode || a.CubeMode;
  // The bar gets the width its numbers and title need before it is placed and sized.
  ComputeColorBarWidth();
  int32_t w = 0;
  // isHidden tells whether a box was hidden explicitly; isVisible would also be false while the
  // window itself is not shown yet, and the options would get no room.
  if (!ScrollGroupBox->isHidden()) {
    w = ScrollGroupBox->width();
    if (scrollView && !ScrollProcessingBox->isHidden()) w += ScrollProcessingBox->width();
  } else if (a.CubeMode && !Cube3DOptions->isHidden()) {
    w = Cube3DOptions->width();
  }
  const int32_t top = ImageAreaTop();
  ScrollGroupBox->move(2, top + 2);
  Cube3DOptions->move(2, top + 2);
  // The options reach down to the window's bottom and scroll inside when they are longer.
  ScrollGroupBox->resize(ScrollGroupBox->width(), std::max(0, centralWidget()->height() - top - 4));
  ScrollBox3->hide();
  ScrollBox2->setVisible(second);
  int32_t width = 0;
  int32_t height = 0;
  if (scrollView) {
    if (g.PixelsPerTrace) {
      // With a fixed pixel scale the data set the size: 200 traces at 2 pixels and a left margin
      // of 60 give 460, and 470 with the 10 added below. The available area limits the result, and
      // the box then scrolls. The depth axis takes a second margin.
      height = shell::RoundHalfEven(Axes3D.ZCount3D * g.YPixelScale);
      width = shell::RoundHalfEven(Axes3D.XCount3D * g.XPixelScale);
      if (g.ShowAxis) {
        width += g.DepthAxis ? 2 * g.DefaultMarginLeft : g.DefaultMarginLeft;
        height += g.DefaultMarginTop;
      }
      height = std::min(height, a.ImageAreaHeight - 2 * TrackBar2->height()) + 10;
      width = std::min(width, a.ImageAreaWidth - w - 20) + 10;
    } else {
      width = a.ImageAreaWidth - w - 10 - (ShowColorBars->isChecked() ? a.ColorBarWidth : 0);
      // The memo and the track bar with Panel5 lie side by side below the image, so the taller of
      // the two decides the height taken away.
      height = a.ImageAreaHeight - std::max(ScrollMemo->height(), TrackBar2->height() + Panel5->height()) - 20;
    }
    // Two windows share the room: 800 by 600 becomes 400 by 600 each for a horizontal split,
    // otherwise 800 by 300. This precedes the distortion-free box, which has to fit into one half.
    if (second) (g.HorizontalSplit ? width : height) /= 2;
    if (!g.PixelsPerTrace && DistortionFree->isChecked() && a.DistanceAxes3D && a.Primary3DFileLoaded && !a.CubeMode) {
      const BoxSize box = DistortionFreeBox({width, height}, Axes3D.XEnd3D - Axes3D.XStart3D,
                                            Axes3D.YEnd3D - Axes3D.YStart3D, g.Rotate90Degree,
                                            g.PlotMarginTop + g.PlotMarginBottom, g.DefaultMarginLeft);
      width = box.Width;
      height = box.Height;
    }
    ScrollBox1->setGeometry(w + 10, top + 20, width, height);
    TrackBar2->hide();
    Panel5->hide();
    const QRect box1 = ScrollBox1->geometry();
    // The track bar ends at the middle of the box but does not reach into the options on the left.
    int32_t trackLeft = std::max(w, box1.left() + box1.width() / 2 - TrackBar2->width());
    int32_t trackTop = box1.top() + box1.height() + TrackBar2->height() / 2;
    if (second && !g.HorizontalSplit) trackTop += box1.height();
    ScrollMemo->setVisible(!SpeedButton25->isChecked());
    ScrollMemo->clear();
    // The memo is aligned to the right edge of the box. For a box at 200 with width 400, a track
    // bar of 150 and a memo of 300, trackLeft is 250 and memoLeft is max(300, 400) = 400; the gap
    // is then below 10 pixels, so the track bar moves back to 240.
    const int32_t memoLeft = std::max(box1.left() + box1.width() - ScrollMemo->width(), trackLeft + TrackBar2->width());
    ScrollMemo->move(memoLeft, trackTop);
    if (memoLeft < trackLeft + TrackBar2->width() + 10) trackLeft = memoLeft - TrackBar2->width() - 10;
    TrackBar2->move(trackLeft, trackTop);
    Panel5->move(trackLeft, trackTop + TrackBar2->height());
  } else {
    width = a.ImageAreaWidth - (ShowColorBars->isChecked() ? a.ColorBarWidth : 0);
    height = a.ImageAreaHeight;
    if (second) (g.HorizontalSplit ? width : height) /= 2;
    ScrollBox1->setGeometry(10, top + 20, width, height);
    TrackBar2->hide();
    Panel5->hide();
    ScrollMemo->hide();
  }
  if (second) {
    const QRect box1 = ScrollBox1->geometry();
    // right and bottom name the last pixel inside the box, so adding 2 leaves one free pixel
    // between the windows.
    ScrollBox2->setGeometry(g.HorizontalSplit ? box1.right() + 2 : box1.left(),
                            g.HorizontalSplit ? box1.top() : box1.bottom() + 2, box1.width(), box1.height());
  }
  Image1Info->setGeometry(w + ScrollGroupBox->x(), top + 5, a.ImageAreaWidth - w, 15);
  if (ShowColorBars->isChecked()) {
    const int32_t barHeight = std::min(a.ImageAreaHeight, a.ColorBarMaxHeight);
    ColorBarsImage->setGeometry(a.ImageAreaWidth - a.ColorBarWidth + 10, top + a.ImageAreaHeight / 2 - barHeight / 2 + 20,
                                a.ColorBarWidth, barHeight);
    ColorBarsImage->Picture().SetSize(a.ColorBarWidth, barHeight);
    ColorBarsImage->show();
  } else {
    ColorBarsImage->hide();
  }
  // Image1 loses its picture: the next replot draws it again.
  Image1->DIBSurface().Clear();
  ShowMemo();
}

// Reads "columns/rows", so "3/2" means 3 columns and 2 rows. An empty text is valid and gives 1
// and 1. "3" alone is reported as an error, because the rows are empty. Anything after a second
// slash is ignored.
bool TSnv3DAnalysis::WindowCombinationsChange() {
  Analysis3DState& a = Analysis3D;
  a.WindowColumns = 1;
  a.WindowRows = 1;
  const std::string text = WindowCombinations->currentText().toStdString();
  if (text.empty()) return true;
  const size_t slash = text.find('/');
  const std::string columns = text.substr(0, slash);
  const std::string rows = slash == std::string::npos ? "" : text.substr(slash + 1, text.find('/', slash + 1) - slash - 1);
  for (auto [part, target] : {std::pair{columns, &a.WindowColumns}, std::pair{rows, &a.WindowRows}}) {
    int32_t value = 0;
    if (part.empty() || !shell::TextToInteger(part, value)) {
      platform::ShowError("'" + part + "' is not a valid integer value");
      return false;
    }
    *target = value;
  }
  return true;
}

// Scrolls step by step until the image's right edge lies at least 32 pixels inside the viewport.
// It also stops when the bar no longer moves, which ends the loop at the bar's maximum. repaint
// draws at once; an update would wait for the event loop, which does not run here.
void TSnv3DAnalysis::Autoscroll1Click() {
  QScrollBar* bar = ScrollBox1->horizontalScrollBar();
  while (true) {
    const int before = bar->value();
    const QRect shown = Image1->geometry();
    if (shown.left() + shown.width() <= ScrollBox1->viewport()->width() - 32) return;
    bar->setValue(before + bar->singleStep());
    Image1->repaint();
    if (bar->value() == before) return;
  }
}

void TSnv3DAnalysis::Set3DAxisTitles() {
  Analysis3DState& a = Analysis3D;
  // Both flags get their defaults even without a loaded block, so no state of an earlier view
  // remains.
  a.DepthAxisAllowed3D = true;
  a.DistanceAxes3D = false;
  if (!a.Primary3DFileLoaded) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string& x = Reader3D.Axis3DTitleX;
  const std::string& y = Reader3D.Axis3DTitleZ;
  // "FD-Snapshots" has exactly 12 characters, so a longer sorting text that starts with it matches
  // too.
  const std::string sorting = h.SortingType.Str().substr(0, 12);
  // For views whose two axes are both distances: there is no time axis to convert, so the depth
  // axis is not allowed.
  const auto distances = [&a](std::string first, std::string second, shell::FileHeaderGlobals& header) {
    header.XAxisText = std::move(first);
    header.YAxisText = std::move(second);
    a.DepthAxisAllowed3D = false;
    a.DistanceAxes3D = true;
  };
  if (sorting == "FD-Snapshots") {
    if (a.XCutsMode) {
      h.XAxisText = y;
      h.YAxisText = x;
      a.DepthAxisAllowed3D = false;
    } else if (a.YCutsMode) {
      distances("X-" + x, "Z-" + x, h);
    } else {
      h.XAxisText = x;
      h.YAxisText = y;
    }
  } else if (sorting == "xyz-data") {
    if (a.XCutsMode) {
      h.XAxisText = "Y-" + x;
      h.YAxisText = y;
    } else if (a.YCutsMode) {
      h.XAxisText = "X-" + x;
      h.YAxisText = y;
    } else {
      distances("X-" + x, "Y-" + x, h);
    }
  } else if (a.XCutsMode || a.YCutsMode) {
    h.XAxisText = x;
    h.YAxisText = y;
  } else {
    distances("X-" + x, "Y-" + x, h);
    // The cube also has the vertical data axis, so its title replaces the second distance.
    if (a.CubeMode) h.YAxisText = y;
  }
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::PlotOptionControlState& edits = plot::PlotOptionControls;
  const bool zAxisName = plot::PlotOptionDialogControls.ZAxisName.Checked;
  // Names entered by hand win over the derived ones and therefore come last. An x cut runs along
  // y, which is why its horizontal axis takes the name of the y axis.
  if (a.XCutsMode) {
    if (g.YAxisNameManual) h.XAxisText = edits.YAxisEdit.Text;
    if (zAxisName) h.YAxisText = edits.ZAxisEdit.Text;
  } else if (a.YCutsMode) {
    if (g.XAxisNameManual) h.XAxisText = edits.XAxisEdit.Text;
    if (zAxisName) h.YAxisText = edits.ZAxisEdit.Text;
  } else if (a.SlicesMode) {
    if (g.XAxisNameManual) h.XAxisText = edits.XAxisEdit.Text;
    if (g.YAxisNameManual) h.YAxisText = edits.YAxisEdit.Text;
  }
  if (g.DepthAxisNameManual) plot::PlotGlobals.DepthAxisText = edits.DepthAxisEdit.Text;
}

}  // namespace threed

// The 3D data interpretation window's xyz-cuts view: a time slice, a y-cut and an x-cut of the
// primary 3D data in three image windows, each moved with its own track bar; the layout of the
// three windows in five groupings and the options of the group "XYZ-cuts options".
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "threed/ThreeDState.h"
#include "threed/XYZCutsLayout.h"
#include "threed/forms/Adjust3DFilesPanel.h"
#include "threed/forms/Generate3DPanel.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3dEffectsForm.h"
#include "threed/forms/XYZCutsPanel.h"

namespace threed {
namespace {

// Half the display velocity of the depth axis in distance units per time unit: a time extent
// times this is its depth extent.
double DepthPerTime() {
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit = shell::FileHeader.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  // With a velocity of 0.1 and f1 at 1, a time extent of 200 becomes a depth extent of 0.5 * 0.1 *
  // 200 = 10.
  return 0.5 * double{plot::PlotGlobals.DepthAxisVelocity} * f1;
}

// The layout's boxes are relative to the image area, so the origin is added here.
void Place(QScrollArea* box, QPoint origin, const XYZBox& b) {
  box->setGeometry(origin.x() + b.Left, origin.y() + b.Top, b.Width, b.Height);
  box->show();
}

}  // namespace

// Has to run before the other methods here, which use XYZCutsGroupBox without a null check. The
// layout makes ScrollGroupBox the Qt parent, which then owns the panel.
void TSnv3DAnalysis::CreateXYZCutsPanel() {
  XYZCutsGroupBox = new TXYZCutsPanel(ScrollGroupBox);
  XYZCutsGroupBox->hide();
  ScrollGroupBox->layout()->addWidget(XYZCutsGroupBox);
  TXYZCutsPanel& p = *XYZCutsGroupBox;
  connect(SpeedButton25, &QToolButton::clicked, this, [this] { SpeedButton25Click(); });
  // Bars and edits share one handler, and the captured pointer tells it which control moved.
  // valueChanged also fires on changes made by code, so the handler blocks signals while it syncs
  // a pair.
  for (QSlider* bar : {p.XTrackBar, p.YTrackBar, p.ZTrackBar}) {
    connect(bar, &QSlider::valueChanged, this, [this, bar] { XTrackBarChange(bar); });
  }
  for (QSpinBox* edit : {p.XTrackEdit, p.YTrackEdit, p.ZTrackEdit}) {
    connect(edit, &QSpinBox::valueChanged, this, [this, edit] { XTrackBarChange(edit); });
  }
  connect(p.XYZCutsGrouping, &platform::RadioGroup::Clicked, this, [this] { XYZCutsGroupingClick(XYZCutsGroupBox); });
  // clicked is not emitted by setChecked, so the code below can switch these boxes without
  // starting another reset.
  connect(p.DistortionFreeXYZ, &QCheckBox::clicked, this, [this] { DistortionFreeClick(); });
  connect(p.DepthAxisSizeXYZ, &QCheckBox::clicked, this, [this] { DepthAxisSizeXYZClick(); });
  connect(p.XYZStepRangeEdit, &QSpinBox::valueChanged, this, [this] { XYZStepRangeEditChange(); });
  connect(p.XYZSmoothingEdit, &QSpinBox::valueChanged, this, [this] { XYZSmoothingEditChange(); });
  connect(p.XYZSmoothingOnlySlices, &QCheckBox::clicked, this, [this] { XYZSmoothingEditChange(); });
  connect(p.XYZCutsMouseWheel, &QToolButton::clicked, this, [this] { XYZCutsMouseWheelClick(); });
}

// Runs after Qt has toggled the button, so isChecked() is already the wanted state. Without
// primary data the button pops up again; a released button leads back through SpeedButton1Click; a
// pressed one sets up the three windows.
void TSnv3DAnalysis::SpeedButton25Click() {
  Analysis3DState& a = Analysis3D;
  XYZCutsViewState& xyz = XYZCutsView;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (!a.Primary3DFileLoaded) {
    SpeedButton25->setChecked(false);
    return;
  }
  if (!SpeedButton25->isChecked()) {
    // The grouping by geometry may have switched the depth axis off, so the saved setting returns
    // before the next view is drawn.
    g.DepthAxis = xyz.SavedDepthAxis;
    SpeedButton1Click(SpeedButton25);
    return;
  }
  // Must come before XYZCutsGroupingClick, which writes SavedDepthAxis back into the globals and
  // would otherwise bring in an outdated value.
  xyz.SavedDepthAxis = g.DepthAxis;
  Second3DFile->setChecked(false);
  ShowTimeSliceInAddition->setChecked(false);
  // The scroll view is set up with the button up, so that its replot draws the single window.
  SpeedButton25->setChecked(false);
  SpeedButton5Click(SpeedButton25);
  SpeedButton25->setChecked(true);
  SpeedButton6->setChecked(true);
  SpeedButton5->setChecked(true);
  SpeedButton4->setChecked(false);
  SpeedButton19->setChecked(false);
  ScrollGroupBox->show();
  a.XCutsMode = a.ScrollMode = true;
  a.YCutsMode = a.SlicesMode = a.WindowsMode = a.CubeMode = false;
  ScrollMemo->hide();
  LeaveIndividualCut();
  ScrollGroupBox1->hide();
  XYZCutsGroupBox->show();
  // Passing SpeedButton25 as the sender suppresses the reset inside XYZCutsGroupingClick. The
  // windows are arranged first, and the one reset follows at the end.
  XYZCutsGroupingClick(SpeedButton25);
  ArrangeXYZCutWindows();
  Reset1Click(SpeedButton17);
}

// Brings the two scale options in line with the chosen grouping. An option that the grouping
// dictates is checked and locked, while the time scale option is at most cleared and stays open to
// the user.
void TSnv3DAnalysis::XYZCutsGroupingClick(QObject* sender) {
  TXYZCutsPanel& p = *XYZCutsGroupBox;
  // Undoes the depth axis switch-off of an earlier grouping by geometry; ArrangeXYZCutWindows
  // switches it off again if that grouping still holds.
  plot::PlotGlobals.DepthAxis = XYZCutsView.SavedDepthAxis;
  XYZCutsView.XYZCutsGroupingIndex = p.XYZCutsGrouping->ItemIndex();
  p.DistortionFreeXYZ->setEnabled(true);
  p.DepthAxisSizeXYZ->setEnabled(true);
  switch (p.XYZCutsGrouping->ItemIndex()) {
    case XYZByGeometry:
    case XYZByColumnsRows:
      p.DistortionFreeXYZ->setChecked(true);
      p.DistortionFreeXYZ->setEnabled(false);
      break;
    case XYZByRowsColumns:
      p.DistortionFreeXYZ->setChecked(true);
      p.DistortionFreeXYZ->setEnabled(false);
      p.DepthAxisSizeXYZ->setChecked(false);
      break;
    case XYZByColumns:
      p.DepthAxisSizeXYZ->setChecked(false);
      break;
    default:
      break;
  }
  if (sender != SpeedButton25) Reset1Click(sender);
}

// Copies the 3D axes into the view state, has ArrangeXYZCuts compute the three boxes from the free
// area, and applies the result. Options that the layout had to give up are cleared in the panel
// too, so that panel, state and windows agree.
void TSnv3DAnalysis::ArrangeXYZCutWindows() {
  Analysis3DState& a = Analysis3D;
  XYZCutsViewState& xyz = XYZCutsView;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  TXYZCutsPanel& p = *XYZCutsGroupBox;
  ComputeColorBarWidth();
  // isHidden() reports an explicit hide, so the panel's width also counts while the form itself is
  // not yet on screen.
  const int32_t optionsWidth = ScrollGroupBox->isHidden() ? 0 : ScrollGroupBox->width();
  const int32_t marginLeft = g.ShowAxis ? g.DefaultMarginLeft : 0;
  const int32_t marginTop = g.ShowAxis ? g.DefaultMarginTop : 0;
  const int32_t top = ImageAreaTop();
  // The 20 pixels above the windows hold Image1Info, which starts at top + 5 and is 15 high.
  const QPoint origin(ScrollGroupBox->x() + optionsWidth + 1, top + 20);
  ScrollGroupBox->move(2, top + 2);
  ScrollGroupBox->resize(ScrollGroupBox->width(), std::max(0, centralWidget()->height() - top - 4));
  const Axes3DState& axes = Axes3D;
  xyz.XYZXStart = axes.XStart3D;
  xyz.XYZYStart = axes.YStart3D;
  xyz.XYZZStart = axes.TimeStart3D;
  xyz.XYZXIncrement = axes.XIncrement3D;
  xyz.XYZYIncrement = axes.YIncrement3D;
  xyz.XYZZIncrement = axes.ZIncrement3D;
  // At least 1, so that an axis without entries still gives the track controls a valid range.
  xyz.XTrackMax = std::max(axes.XCount3D, 1);
  xyz.YTrackMax = std::max(axes.YCount3D, 1);
  xyz.ZTrackMax = std::max(axes.ZCount3D, 1);
  p.SetCounts(xyz.XTrackMax, xyz.YTrackMax, xyz.ZTrackMax);
  // Read back after SetCounts, so that the state takes the positions the edits hold under the new
  // counts.
  xyz.XTrackValue = p.XTrackEdit->value();
  xyz.YTrackValue = p.YTrackEdit->value();
  xyz.ZTrackValue = p.ZTrackEdit->value();

  XYZCutsLayoutRequest request;
  // An extent runs from the first to the last position: 101 cuts at an increment of 0.5 span 50,
  // not 50.5.
  request.ExtentX = (axes.XCount3D - 1) * double{axes.XIncrement3D};
  request.ExtentY = (axes.YCount3D - 1) * double{axes.YIncrement3D};
  request.ExtentZ = (axes.ZCount3D - 1) * double{axes.ZIncrement3D};
  request.DepthFactor = DepthPerTime();
  // An area of 1200 with a panel of 200, a margin of 60 and color bars of 80 leaves 860 for the
  // windows.
  request.Width = a.ImageAreaWidth - optionsWidth - marginLeft - (ShowColorBars->isChecked() ? a.ColorBarWidth : 0);
  request.Height = a.ImageAreaHeight;
  request.MarginLeft = marginLeft;
  request.MarginTop = marginTop;
  request.Grouping = p.XYZCutsGrouping->ItemIndex();
  request.DistortionFreeXY = p.DistortionFreeXYZ->isChecked();
  request.TrueTimeScale = p.DepthAxisSizeXYZ->isChecked();
  const XYZCutsLayout layout = ArrangeXYZCuts(request);
  if (layout.DistortionFreeXYOff) {
    platform::ShowInformation("y-scale differs too much from x-scale - option time xy-axis free of distortion will be "
                              "deactivated");
    p.DistortionFreeXYZ->setChecked(false);
    // The group must show the fallback grouping, because ReplotOtherXYZCutWindows reads it there
    // to decide on the rotation. Signals are blocked so that XYZCutsGroupingClick cannot start a
    // reset in the middle of the arrangement.
    const QSignalBlocker blocker(p.XYZCutsGrouping);
    p.XYZCutsGrouping->SetItemIndex(layout.Grouping);
  }
  if (layout.TrueTimeScaleOff) {
    platform::ShowInformation(
        "z-scale differs too much from x- and/or y-scale - option time axis free of distortion will be deactivated");
    p.DepthAxisSizeXYZ->setChecked(false);
  }
  xyz.XYZCutsGroupingIndex = layout.Grouping;
  // The rotated x-cut beside the slice has no room for the depth axis at its right.
  if (layout.Grouping == XYZByGeometry) g.DepthAxis = false;
  // The box numbers are the window numbers used below: 1 is the y-cut, 2 the slice and 3 the
  // x-cut.
  Place(ScrollBox2, origin, layout.Slice);
  Place(ScrollBox1, origin, layout.YCut);
  Place(ScrollBox3, origin, layout.XCut);

  Image1Info->setGeometry(optionsWidth + ScrollGroupBox->x(), top + 5, a.ImageAreaWidth - optionsWidth, 15);
  if (ShowColorBars->isChecked()) {
    const int32_t barHeight = std::min(a.ImageAreaHeight, a.ColorBarMaxHeight);
    // Centers the bars on the image area, shifted down by the same 20 pixels as the windows. With
    // an area height of 800 and a bar height of 500 they start at top + 400 - 250 + 20 = top +
    // 170.
    ColorBarsImage->setGeometry(a.ImageAreaWidth - a.ColorBarWidth + 10, top + a.ImageAreaHeight / 2 - barHeight / 2 + 20,
                                a.ColorBarWidth, barHeight);
    ColorBarsImage->Picture().SetSize(a.ColorBarWidth, barHeight);
    ColorBarsImage->show();
  } else {
    ColorBarsImage->hide();
  }
  for (QWidget* panel : {static_cast<QWidget*>(GenerateGroupBox), static_cast<QWidget*>(Adjust3DFilesGroupBox)}) {
    if (panel != nullptr) {
      panel->move(a.ImageAreaWidth / 2 - panel->width() / 2, a.ImageAreaHeight / 2 - panel->height() / 2);
    }
  }
  TrackBar2->hide();
  Panel5->hide();
  ScrollMemo->hide();
}

// Syncs a track bar with its edit and replots. The partner of the moved control still holds the
// previous position, so comparing the two gives both the change and its direction.
void TSnv3DAnalysis::XTrackBarChange(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  TXYZCutsPanel& p = *XYZCutsGroupBox;
  struct Pair {
    QSlider* Bar;
    QSpinBox* Edit;
    int32_t Window;
  };
  const Pair pairs[] = {{p.XTrackBar, p.XTrackEdit, 3}, {p.YTrackBar, p.YTrackEdit, 1}, {p.ZTrackBar, p.ZTrackEdit, 2}};
  const Pair* moved = nullptr;
  bool forward = false;
  bool fromBar = false;
  for (const Pair& pair : pairs) {
    // Without the blockers, each setValue below would call this handler again and replot more than
    // once.
    const QSignalBlocker barBlocker(pair.Bar);
    const QSignalBlocker editBlocker(pair.Edit);
    if (sender == pair.Bar && pair.Bar->value() != pair.Edit->value()) {
      const int32_t before = pair.Edit->value();
      // One arrow or wheel step moves by the step range.
      const int32_t difference = pair.Bar->value() - before;
      // Qt has already moved the bar by 1, so the rest of the step is added. With a step range of
      // 5, going from 10 to 11 ends at 15, and from 10 to 9 at 5. The slider clamps the result to
      // its range, and larger jumps stay as they are.
      if (std::abs(difference) == 1) pair.Bar->setValue(pair.Bar->value() + difference * (p.XYZStepRangeEdit->value() - 1));
      forward = pair.Bar->value() > before;
      // Takes the bar's value after clamping, so both controls agree at the ends of the range.
      pair.Edit->setValue(pair.Bar->value());
      moved = &pair;
      fromBar = true;
    } else if (sender == pair.Edit && pair.Edit->value() != pair.Bar->value()) {
      if (pair.Edit == p.ZTrackEdit) {
        a.XCutsMode = a.YCutsMode = false;
        a.SlicesMode = true;
      }
      forward = pair.Edit->value() > pair.Bar->value();
      pair.Bar->setValue(pair.Edit->value());
      moved = &pair;
    }
  }
  // Bar and edit already agree, so there is nothing to replot.
  if (moved == nullptr) return;
  XYZCutsViewState& xyz = XYZCutsView;
  // Stored before the replot, because XYZTrackCut and the cube icons take their positions from
  // this state.
  xyz.XTrackValue = p.XTrackEdit->value();
  xyz.YTrackValue = p.YTrackEdit->value();
  xyz.ZTrackValue = p.ZTrackEdit->value();
  PlotButtonClick(sender);
  // Picks are taken over only when a bar moves forward while it has the focus; typing a number or
  // stepping back leaves them alone. This comes after the plot of the new cut.
  if (TakeOverPick->isChecked() && SpeedPick->isChecked() && p.XYZCutsMouseWheel->isChecked() && fromBar && forward &&
      FocusedXYZTrackWindow() == moved->Window) {
    TakeOverPicksForCut(moved->Window);
  }
}

void TSnv3DAnalysis::DepthAxisSizeXYZClick() {
  if (!IndividualCut.IndividualCutUpdateLock) Reset1Click(XYZCutsGroupBox->DepthAxisSizeXYZ);
}

// Applies to the edits alone; single steps of the bars are stretched in XTrackBarChange.
void TSnv3DAnalysis::XYZStepRangeEditChange() {
  TXYZCutsPanel& p = *XYZCutsGroupBox;
  for (QSpinBox* edit : {p.XTrackEdit, p.YTrackEdit, p.ZTrackEdit}) edit->setSingleStep(p.XYZStepRangeEdit->value());
}

// Smoothing does not enter the layout request, so a replot without a new arrangement is enough.
void TSnv3DAnalysis::XYZSmoothingEditChange() { PlotButtonClick(XYZCutsGroupBox->XYZSmoothingEdit); }

// Moves the focus from a track bar to the form, so FocusedXYZTrackWindow returns 0 until a bar
// gets it again.
void TSnv3DAnalysis::XYZCutsMouseWheelClick() { setFocus(); }

void TSnv3DAnalysis::LeaveXYZCutsForXCuts() {
  plot::PlotGlobals.DepthAxis = XYZCutsView.SavedDepthAxis;
  // setChecked does not emit clicked, so the handler is called directly once both buttons are set.
  SpeedButton1->setChecked(true);
  SpeedButton25->setChecked(false);
  SpeedButton1Click(SpeedButton1);
}

// Ends the xyz-cuts view when the form is activated after a window that is not its own. A last
// code of 42 keeps the view, and so does an activation by the form itself when it was not left for
// another window.
void TSnv3DAnalysis::LeaveXYZCutsOnActivation(QObject* sender) {
  // The codes its effects, cube, processing and movie windows leave when they were active last.
  constexpr int32_t kFirstOwnWindowCode = 41;
  constexpr int32_t kLastOwnWindowCode = 44;
  const int32_t last = Analysis3D.ActiveWindowCode;
  const bool fromOwnWindow = (last >= kFirstOwnWindowCode && last <= kLastOwnWindowCode) ||
                             sender == Snv3dEffectsForm || sender == PredefinedPalettes ||
                             (sender == this && !leftForOtherWindow_);
  if (SpeedButton25->isChecked() && !fromOwnWindow) LeaveXYZCutsForXCuts();
}

// Returns the window number of the focused track bar, or 0 if none has the focus or the panel is
// not visible.
int32_t TSnv3DAnalysis::FocusedXYZTrackWindow() const {
  const QWidget* focused = focusWidget();
  const TXYZCutsPanel& p = *XYZCutsGroupBox;
  if (focused == nullptr || !p.isVisible()) return 0;
  if (focused == p.XTrackBar) return 3;
  if (focused == p.YTrackBar) return 1;
  if (focused == p.ZTrackBar) return 2;
  return 0;
}

// The reverse of FocusedXYZTrackWindow: 3 gives the x bar, 2 the z bar, and any other number the y
// bar.
void TSnv3DAnalysis::FocusXYZTrackBarOf(int32_t imageNo) {
  const TXYZCutsPanel& p = *XYZCutsGroupBox;
  QSlider* bar = imageNo == 3 ? p.XTrackBar : imageNo == 2 ? p.ZTrackBar : p.YTrackBar;
  bar->setFocus(Qt::MouseFocusReason);
}

// Depends on the mode flags of the window being drawn. SlicesMode is tested first, and the y
// position is the fallback.
int32_t TSnv3DAnalysis::XYZTrackCut() const {
  const Analysis3DState& a = Analysis3D;
  const XYZCutsViewState& xyz = XYZCutsView;
  if (a.SlicesMode) return xyz.ZTrackValue;
  return a.XCutsMode ? xyz.XTrackValue : xyz.YTrackValue;
}

// Draws windows 3 and 2, then leaves the shared mode flags, plot options and smoothing set for
// window 1, which is not drawn here. The order matters, since each window is drawn from the same
// globals.
void TSnv3DAnalysis::ReplotOtherXYZCutWindows(int32_t cutNumber, bool resetRange, bool savedFlip) {
  Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const XYZCutsViewState& xyz = XYZCutsView;
  const TXYZCutsPanel& p = *XYZCutsGroupBox;
  const int32_t smoothing = p.XYZSmoothingEdit->value();
  // With the box checked and a smoothing of 5, the slice gets 5 and both cuts get 1.
  const int32_t smoothingOfCuts = p.XYZSmoothingOnlySlices->isChecked() ? 1 : smoothing;
  // Window 3: the x-cut, rotated beside the slice in the grouping "by geometry".
  v.XYZCutsMode = a.XCutsMode = true;
  a.YCutsMode = a.SlicesMode = g.FlipYAxis = false;
  plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked = false;
  if (p.XYZCutsGrouping->ItemIndex() == XYZByGeometry) g.Rotate90Degree = true;
  Update3DViewControls(SpeedButton25, 1, 0, 0, 3);
  // Set again after each Update3DViewControls, so that the button is down whatever that call did
  // to it.
  SpeedButton25->setChecked(true);
  a.CutSmoothing = smoothingOfCuts;
  DrawCubePositionIcon(xyz.XTrackValue, true, p.CubeImageXYZ);
  Replot3DWindows(cutNumber, resetRange, Image3, Primary3DData, 3);
  // Window 2: the slice.
  g.Rotate90Degree = false;
  a.XCutsMode = a.YCutsMode = false;
  a.SlicesMode = true;
  // The caller's flip setting applies to the slice alone; it is off for both cuts.
  g.FlipYAxis = savedFlip;
  Update3DViewControls(SpeedButton25, 1, 0, 0, 2);
  SpeedButton25->setChecked(true);
  a.CutSmoothing = smoothing;
  DrawCubePositionIcon(xyz.ZTrackValue, false, p.CubeImageXYZ);
  // The slice may come from the second data set, while the x-cut is drawn from the primary one.
  Replot3DWindows(cutNumber, resetRange, Image2, a.SlicesFromSecondArray ? Secondary3DData : Primary3DData, 2);
  update();
  // Window 1 goes on as the y-cut.
  a.YCutsMode = true;
  a.XCutsMode = a.SlicesMode = g.FlipYAxis = false;
  v.CurrentWindow = 1;
  Update3DViewControls(SpeedButton25, 1, 0, 0, 1);
  DrawCubePositionIcon(xyz.YTrackValue, false, p.CubeImageXYZ);
  SpeedButton25->setChecked(true);
  v.XYZCutsMode = true;
  a.CutSmoothing = smoothingOfCuts;
}

}  // namespace threed

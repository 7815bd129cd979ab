// The handlers of the 3-component panel of the 2D data analysis window: the mode switch, the
// display of the components over the windows, the plane, the colouring by polarisation angle,
// the hodogram and 3D cube windows and the save of the angle and linearity profiles.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "analysis/AnalysisState.h"
#include "analysis/ThreeComponentProfiles.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/HodogramForm.h"
#include "analysis/forms/ThreeCompTraceHeaders.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "signal/ThreeCompAnalysisSettings.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"

namespace analysis {
namespace {

// Items of the sort box.
constexpr int kEnsembles = 0;

// Items of the view box: all three components, two of them, one.
constexpr int kViewXyz = 0;
// Relies on the order of the items in BuildThreeCompPanel: 0 is xyz, 1 to 3 are xy, xz and yz, and
// 4 to 6 are the single components.
constexpr int kViewLastPair = 3;

// The view mode of the cube window that shows the hodogram and the three component traces.
constexpr int32_t kCubeHodogram = 2;

// Amplitude scale and zero level of the angle colouring: 0..360 degrees, or -180..180 about
// the antenna orientation of the dipole/frame analysis.
void SetAngleColourScale(bool dipoleFrame) {
  // Changes only the header; the callers follow it with UpdatePlotHost.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.PlotScale = dipoleFrame ? 11.375F : 22.75F;
  h.AmplitudeZeroLevel = dipoleFrame ? 180.0F : 0.0F;
}

void CloseHodogramAndCube() {
  if (HodogramForm != nullptr) HodogramForm->close();
  threed::CloseCube3DForm();
}

}  // namespace

// Switches the 3-component mode on or off for both the tool button and the menu action. Switching
// on forces wiggle mode and manual picking and locks the other picking controls; switching off
// releases them.
void TDataAnalysis::Speed3CompClick(QObject* Sender) {
  // A click on the button has toggled it already, but the menu action has not, so it is done here.
  // toggle emits no clicked signal and thus does not call this handler again.
  if (Sender == N3componentanalysis1) Speed3Comp->toggle();
  const bool on = Speed3Comp->isChecked();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (on) {
    shell::FileHeader.PlotMode = "Wigglemode";
    ManualPick->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly.
    ManualPickClick(ManualPick);
    PhaseFollower->setEnabled(false);
    ContinuousPick->setEnabled(false);
    LoadSecPicks->setChecked(false);
    LoadSecPicks->setEnabled(false);
    ThreeCompSortBox->SetItemIndex(kEnsembles);
    ThreeCompEnableOrDisableOptions(Sender);
    // Stays behind the sort box call, whose handler sets the count to 1 when it runs.
    g.DataSlotCount = 2;
    ShowAmplitudes->setChecked(true);
    g.EnergyDecay = false;
    if (SpeedLayerShow->isChecked()) {
      CloseLayerShow();
      LayerShowColors->hide();
    }
  } else {
    if (ThreeCompColorAssignment->isChecked()) {
      // Unchecking in code does not run the clicked handler. It is called by hand to bring back
      // the saved wiggle fill and the amplitude label.
      ThreeCompColorAssignment->setChecked(false);
      ThreeCompColorAssignmentClick();
    }
    for (QWidget* control : std::initializer_list<QWidget*>{PhaseFollower, ContinuousPick, LoadSecPicks}) {
      control->setEnabled(true);
    }
  }
  UpdatePlotHost();
  ShowToolPanel(ThreeCompPanel, on, Sender);
  if (on) Check3CompTraceHeaders(shell::FileHeader.DataFileNames[1]);
}

// Gives the slots first to last the primary file, so that several windows can show components of
// one file. The range (2, 3) serves three windows and (2, 2) serves two; entry 1 is the source and
// must be set.
void TDataAnalysis::ShowPrimaryInSlots(int32_t first, int32_t last) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  for (int32_t slot = first; slot <= last; ++slot) {
    std::string& name = h.DataFileNames[static_cast<size_t>(slot)];
    name = h.DataFileNames[1];
    bool failed = false;
    plot::CheckPlotRange(failed, name, slot);
  }
}

// Last step of the sort and view handlers. Slot count, split flags and file names must be set
// before it, since the redraw starts here.
void TDataAnalysis::ReplotThreeCompDisplay() {
  UpdatePlotHost();
  Reset1Click(ThreeCompPanel);
  shell::ReadPrimaryFileDistances();
}

void TDataAnalysis::ThreeCompSortBoxClick() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (ThreeCompSortBox->ItemIndex() == kEnsembles) {
    ThreeCompView->setEnabled(false);
    g.DataSlotCount = 1;
    g.ShowSecondLine = false;
    InfoLabels[3]->hide();
    g.HorizontalSplit = false;
    g.VerticalSplit = false;
  } else {
    ThreeCompView->setEnabled(true);
    // Runs ThreeCompViewClick when the item changes. If xyz was already chosen nothing runs, so
    // the slot count, second line and files are set below in either case.
    ThreeCompView->SetItemIndex(kViewXyz);
    g.DataSlotCount = 3;
    g.ShowSecondLine = true;
    InfoLabels[3]->show();
    ShowPrimaryInSlots(2, 3);
  }
  ReplotThreeCompDisplay();
}

void TDataAnalysis::ThreeCompViewClick() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int view = ThreeCompView->ItemIndex();
  if (view == kViewXyz) {
    g.DataSlotCount = 3;
    g.ShowSecondLine = true;
    g.HorizontalSplit = g.VerticalSplit = false;
    InfoLabels[3]->show();
    ShowPrimaryInSlots(2, 3);
  } else if (view <= kViewLastPair) {
    g.HorizontalSplit = true;
    g.DataSlotCount = 2;
    g.ShowSecondLine = true;
    InfoLabels[3]->hide();
    ShowPrimaryInSlots(2, 2);
  } else {
    g.DataSlotCount = 1;
    g.ShowSecondLine = false;
    InfoLabels[3]->hide();
  }
  ReplotThreeCompDisplay();
}

void TDataAnalysis::ThreeCompPlanesClick() {
  UpdatePlotHost();
  // The plane decides between the hodogram window and the 3D cube, so an open window is closed and
  // the handler picks the right one again.
  if (ThreeCompHodogram->isChecked()) {
    CloseHodogramAndCube();
    ThreeCompHodogramClick();
  }
  // With all three components there is no single plane, and colouring, colour transfer and save
  // are disabled.
  const bool analysable = ThreeCompPlanes->ItemIndex() != processing::ThreeCompPlaneXYZ;
  for (QWidget* control : std::initializer_list<QWidget*>{ThreeCompColorAssignment, ThreeCompColorTransfer,
                                                          ThreeCompSave}) {
    control->setEnabled(analysable);
  }
  UpdatePlotHost();
}

void TDataAnalysis::ThreeCompHodogramClick() {
  if (!ThreeCompHodogram->isChecked()) {
    CloseHodogramAndCube();
    return;
  }
  if (ThreeCompPlanes->ItemIndex() == processing::ThreeCompPlaneXYZ) {
    threed::TCube3DForm& cube = threed::CreateCube3DFormWhenMissing(this);
    WatchCubeWindow(cube);
    // Set before show, so the window appears in the hodogram view.
    threed::CubeViewMode = kCubeHodogram;
    cube.show();
    return;
  }
  if (HodogramForm == nullptr) {
    HodogramForm = new THodogramForm(this);
    // Clears the global pointer when the form is destroyed. Without it the next click, or
    // CloseHodogramAndCube, would use a dead window.
    connect(HodogramForm, &QObject::destroyed, [] { HodogramForm = nullptr; });
  }
  HodogramForm->show();
}

void TDataAnalysis::ThreeCompColorAssignmentClick() {
  const bool colored = ThreeCompColorAssignment->isChecked();
  ThreeCompColorTransfer->setEnabled(colored);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (colored) {
    h.PlotMode = "Wigglemode";
    // Must be read before the fill is overwritten below; the unchecked branch puts this value
    // back.
    AnalysisWindow.SavedWiggleFill = h.WiggleFill;
    h.WiggleFill = 0;  // filled in the colours of the angles
    SetAngleColourScale(ThreeCompGPR->isChecked());
    // The escape is the single Windows-1252 byte of the degree sign, not UTF-8.
    h.ValueDimension = "angle \xB0";
  } else {
    h.ValueDimension = "amplitude";
    h.WiggleFill = AnalysisWindow.SavedWiggleFill;
  }
  UpdatePlotHost();
}

void TDataAnalysis::ThreeCompGPRClick() {
  SetAngleColourScale(ThreeCompGPR->isChecked());
  UpdatePlotHost();
}

void TDataAnalysis::ThreeCompSaveClick() {
  // The button is checkable but works as a one-shot: it is released again at the end, and a click
  // that leaves it up does nothing.
  if (!ThreeCompSave->isChecked()) return;
  ThreeCompConvertTextToInput();
  UpdatePlotHost();
  plot::PlotHostState& host = plot::PlotHost;
  shell::ReadListedFileHeader(1);
  const std::string folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA");
  SaveThreeComponentProfiles(shell::FileHeader.DataFileNames[1], folder, host.ThreeCompAnalysisWindow,
                             ThreeCompColorTransfer->isChecked(), host.ThreeCompAnalysis);
  // Read again after the save, so the shared header describes file 1 whatever the save left in it.
  shell::ReadListedFileHeader(1);
  ThreeCompSave->setChecked(false);
}

}  // namespace analysis

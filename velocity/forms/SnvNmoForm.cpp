// The CMP velocity analysis window: its creation, showing, activation and closing, the tabs,
// the view items and the walk through the ensemble files.
#include "velocity/forms/SnvNmoForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "shell/WindowUtilities.h"
#include "shell/forms/ButtonGlyphs.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SyntheticSeismogramsPanel.h"

namespace velocity {
namespace {

// Opening size of the window where the screen leaves room for it.
constexpr int kOpeningWidth = 1340;
constexpr int kOpeningHeight = 720;

}  // namespace

// Creates the controls before any signal is connected: ConnectHandlers reads the menu, panel and
// image pointers and the buttons of SyntheticSeismograms, so a control created after it would be
// connected through an unset pointer. The panels hidden at the end leave the adaptation tab with
// the reflection type as the opening state.
TSnvNmoForm::TSnvNmoForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("SnvNmoForm"));  // the global settings find the open window by it
  setWindowTitle(QStringLiteral("Sonvexw-CMP velocity analysis"));
  setCentralWidget(new QWidget(this));
  CreateMenus();
  CreatePanel1();
  CreateImages();
  SyntheticSeismograms = new TSyntheticSeismogramsPanel(centralWidget());
  ConnectHandlers();
  Panel1->adjustSize();
  const QSize room = platform::FormRoomOnScreen(*this);
  // At least as wide as the tool panel plus 11 pixels, but the screen's room wins: a panel hint of
  // 1400 asks for 1411, and a screen with 1280 pixels of room gives 1280.
  resize(std::min(std::max(kOpeningWidth, Panel1->sizeHint().width() + 11), room.width()),
         std::min(kOpeningHeight, room.height()));
  for (QLabel* info : {ModelImageInfo, DataImage1Info, WorkingInfo}) info->show();
  for (QLabel* info : {AnalysisImageInfo, DataImage2Info}) info->hide();
  TwoDModelPanel->hide();
  SemblancePanel->hide();
  RefractionPanel->hide();
  VSPPanel->hide();
  SyntheticSeismograms->hide();
}

void TSnvNmoForm::ConnectHandlers() {
  for (QAction* item : {rohdata1, procdata1, procdatafilter1, rohdata2, procdata2, procdatafilter2, rohdata3, procdata3,
                        procdatafilter3, loadtraveltimes1}) {
    connect(item, &QAction::triggered, this, [this, item] { LoadDataClick(item); });
  }
  connect(exit1, &QAction::triggered, this, [this] { close(); });
  connect(Reset1, &QAction::triggered, this, [this] { Reset1Click(); });
  connect(syntheticseismograms1, &QAction::triggered, this, [this] { syntheticseismograms1Click(); });
  connect(SyntheticSeismograms->stratawave_start, &QPushButton::clicked, this, [this] { stratawave_startClick(); });
  connect(SyntheticSeismograms->stratawave_cancel, &QPushButton::clicked, this, [this] { stratawave_cancelClick(); });
  connect(SpeedButton10, &QToolButton::clicked, this, [this] { Reset1Click(); });
  connect(Options1, &QAction::triggered, this, [this] { Options1SpeedButtonClick(); });
  connect(Options1SpeedButton, &QToolButton::clicked, this, [this] { Options1SpeedButtonClick(); });
  connect(NextCMP, &QToolButton::clicked, this, [this] { NextCMPClick(NextCMP); });
  connect(LastCMP, &QToolButton::clicked, this, [this] { NextCMPClick(LastCMP); });
  connect(TabControl2, &QTabBar::currentChanged, this, [this] { TabControl2Change(); });
  connect(StackTrace, &QAction::triggered, this, [this] { StackTraceClick(); });
  connect(stacktracesAdjacentCMPS, &QAction::triggered, this, [this] { stacktracesAdjacentCMPSClick(); });
  connect(NMOcorrectedfile1, &QAction::triggered, this, [this] { NMOcorrectedfile1Click(); });
  connect(loadmodel1, &QAction::triggered, this, [this] { loadmodel1Click(); });
  connect(ResetModel, &QToolButton::clicked, this, [this] { ResetModelClick(); });
  connect(modelspreadsheet1, &QAction::triggered, this, [this] { modelspreadsheet1Click(); });
  connect(showsecondmodel1, &QAction::triggered, this, [this] { showsecondmodel1Click(); });
  connect(VSPtraveltimedifferences1, &QAction::triggered, this, [this] { VSPtraveltimedifferences1Click(); });
  for (QCheckBox* box : {CalculateMultiples, ReadSecondShotPosition}) {
    connect(box, &QCheckBox::clicked, this, [this] { CalculateMultiplesClick(); });
  }
  connect(ReflectionTypeGroupBox, &platform::RadioGroup::Clicked, this, [this] { ReflectionTypeGroupBoxClick(); });
  connect(VelocityGroupBox, &platform::RadioGroup::Clicked, this, [this] { VelocityGroupBoxClick(); });
  connect(SemblanceHeterCorr, &QCheckBox::clicked, this, [this] { SemblanceHeterCorrClick(); });
  connect(VSPDirectInversion, &QCheckBox::clicked, this, [this] { VSPDirectInversionClick(); });
  connect(VSPLocalVelColor, &QToolButton::clicked, this, [this] { VSPLocalVelColorClick(); });
  connect(SortTravelTimesByDistance, &QCheckBox::clicked, this, [this] { SortTravelTimesByDistanceClick(); });
  connect(CorridorStackUpgoingFilter, &QCheckBox::clicked, this, [this] { CorridorStackUpgoingFilterClick(); });
  connect(UndoModel, &QToolButton::clicked, this, [this] { UndoModelClick(); });
  ConnectModelSavingHandlers();
  ConnectPickingHandlers();
  ConnectWindowOptionHandlers();
  connect(StartAnalysis, &QToolButton::clicked, this, [this] { StartAnalysisClick(); });
  connect(LoadSemblanceRasterFile, &QToolButton::clicked, this, [this] { LoadSemblanceRasterFileClick(); });
  // setChecked does not emit clicked, so TabControl2Change can clear these boxes without running
  // AnalysisViewButtonMouseUp.
  for (QCheckBox* view : {SemblanceButton, CorrelationButton, CVMoveoutButton, CVStackButton}) {
    connect(view, &QCheckBox::clicked, this, [this, view] { AnalysisViewButtonMouseUp(view); });
  }
  connect(ViewSemblance, &QCheckBox::clicked, this, [this] { ViewSemblanceClick(); });
  // activated fires for a choice by the user and not for changes made by code, so FormActivate can
  // clear, refill and preselect the list without calling the handler.
  connect(SemblancePredefinedPalettes, &QComboBox::activated, this, [this] { SemblancePredefinedPalettesChange(); });
  connect(UpperLowerGroupBox, &platform::RadioGroup::Clicked, this, [this] { UpperLowerGroupBoxClick(); });
  connect(ChangeGroupBox, &platform::RadioGroup::Clicked, this, [this] { ChangeGroupBoxClick(); });
  // The mouse in the model image; moves without a button pressed update the read-out.
  ModelImage->installEventFilter(this);
  ModelImage->setMouseTracking(true);
  connect(Textfont1, &QAction::triggered, this, [this] { Textfont1Click(); });
  connect(Numberfont1, &QAction::triggered, this, [this] { Numberfont1Click(); });
  connect(SymbolFont1, &QAction::triggered, this, [this] { SymbolFont1Click(); });
  connect(printer1, &QAction::triggered, this, [this] { printer1Click(); });
  for (QAction* item : {info1, About1}) connect(item, &QAction::triggered, this, [this] { info1Click(); });
  connect(ProjectDir1, &QAction::triggered, this, [this] { ProjectDir1Click(); });
  connect(exit3, &QAction::triggered, this, [this] { exit3Click(); });
  connect(CorridorWidthEdit, &QLineEdit::editingFinished, this,
          [this] { CorridorEditLeft(CorridorWidthEdit, NmoWindow.CorridorWidth); });
  connect(CorridorTaperEdit, &QLineEdit::editingFinished, this,
          [this] { CorridorEditLeft(CorridorTaperEdit, NmoWindow.CorridorTaper); });
  // A typed number is taken when its edit is left (or Return is pressed), not at each key.
  connect(ShotPositionEdit, &QLineEdit::editingFinished, this, [this] { ShotPositionEditChange(); });
  connect(ModelPositionEdit, &QLineEdit::editingFinished, this, [this] { ModelPositionEditChange(); });
  for (QLineEdit* edit : {MinVelocityEdit, MaxVelocityEdit, DVVelocityEdit,
                          MinDepthEdit, MaxDepthEdit, DeltaDepthEdit, MinVelocity1, MaxVelocity1, VelocityIncrement,
                          TimeWindowEdit, FirstTraceEdit, LastTraceEdit, TraceIncrementEdit, TwoDMinDistEdit,
                          TwoDMaxDistEdit, TwoDMinDepthEdit, TwoDMaxDepthEdit, RasterXPointsEdit, RasterYPointsEdit,
                          SemblanceBackShiftTime}) {
    connect(edit, &QLineEdit::editingFinished, this, [this] { ReadPanelEdits(); });
  }
}

void TSnvNmoForm::FormCreate() {
  RebuildRecentFileItems();
  shell::UpdatePlotMarginsFromFonts(DataImage1->Picture().GetCanvas(), plot::PlotGlobals.DefaultMarginLeft,
                                    plot::PlotGlobals.DefaultMarginTop);
}

void TSnvNmoForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A spontaneous show comes from the window system, for instance when a minimised window is
  // restored; the window is already set up then and must not be initialised again.
  if (event->spontaneous()) return;
  // Set before FormShow, so that resize and activation events arriving while it runs are no longer
  // ignored.
  shownOnce_ = true;
  FormShow(this);
}

// Prepares the window for one of two uses, told apart by Sender. From showEvent the sender is the
// window itself and the two walk buttons are disabled; the button named CMPVelocityAnalysis starts
// the walk at the first ensemble file and loads its gather and model.
void TSnvNmoForm::FormShow(QObject* Sender) {
  shell::ScaleButtonGlyphsForDpi(*this);
  InitWindowForShow();
  const bool walk =
      Sender != nullptr && Sender != this && Sender->objectName() == QStringLiteral("CMPVelocityAnalysis");
  NextCMP->setEnabled(walk);
  LastCMP->setEnabled(walk);
  if (walk) {
    CmpWalkState& w = CmpWalk;
    w.EnsembleIndex = 1;
    // The list is used from entry 1, so it must hold more than one element before that entry is
    // read: three files occupy entries 1 to 3 of a list of four.
    w.CurrentDataName = w.EnsembleFileCount >= 1 && w.EnsembleFileList.size() > 1 ? w.EnsembleFileList[1] : "";
    shell::FileHeader.DataFileNames[8] =
        shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/" + w.CurrentDataName + ".DAT";
    bool failed = false;
    plot::CheckPlotRange(failed, shell::FileHeader.DataFileNames[8], 8);
    if (!failed) {
      LoadModelOfCurrentCMP(this);
      Reset1Click();
    }
  }
  FormActivate(this);
}

void TSnvNmoForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // ActivationChange is sent both when the window becomes active and when it stops being so, hence
  // the isActiveWindow test; before the first show there is nothing to refresh.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && shownOnce_) FormActivate(this);
}

// Brings the window up to date whenever it becomes active: it lays the controls out, reads the
// header of slot 8 again, applies the tab and writes the stored values into the edits. Nested
// calls return at once. The flag for this is cleared only on the last line, so a return added in
// between would block later activations.
void TSnvNmoForm::FormActivate(QObject* Sender) {
  if (activating_) return;
  activating_ = true;
  plot::PlotGlobals.UseReductionVelocity = false;
  plot::PlotGlobals.FlipYAxis = false;
  const bool backShift = SemblanceButton->isChecked() || CorrelationButton->isChecked();
  SemblanceBackShift->setEnabled(backShift);
  SemblanceBackShiftTime->setEnabled(backShift);
  FormResize();
  shell::ReadListedFileHeader(8);
  // Returns at once unless the tab bar differs from NmoWindow.CurrentTab, so an ordinary
  // activation does not load the data again.
  TabControl2Change();
  WritePanelEdits();
  if (Sender != SemblancePredefinedPalettes) {
    SemblancePredefinedPalettes->clear();
    const plot::PaletteGlobals& p = plot::Palettes;
    for (int32_t i = 1; i <= p.ColorPaletteCount; ++i) {
      SemblancePredefinedPalettes->addItem(
          platform::FromWin1252(std::string(p.ColorPalettes[static_cast<size_t>(i)].Name.View())));
    }
    // Palettes count from 1 and combo box entries from 0: palette 3 is entry 2.
    const int32_t index = NmoWindow.SemblancePaletteIndex;
    if (index >= 1 && index <= plot::MaxColorPalettes) SemblancePredefinedPalettes->setCurrentIndex(index - 1);
  }
  activating_ = false;
}

void TSnvNmoForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (shownOnce_) FormResize();
}

void TSnvNmoForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

// Copies the size and reflection type into VelocitySettings while the controls still exist, then
// schedules the destruction. deleteLater waits for the event loop, so closeEvent can still call
// its base class on a living object; a plain delete here would break that. The hook is optional
// and is tested before the call.
void TSnvNmoForm::FormClose() {
  if (NmoHooks.ReleaseVelocityAnalysisButton) NmoHooks.ReleaseVelocityAnalysisButton();
  VelocitySettings.SnvNmoWindowWidth = width();
  VelocitySettings.SnvNmoWindowHeight = height();
  VelocitySettings.ReflectionType = ReflectionTypeGroupBox->ItemIndex();
  deleteLater();
}

// Switches the window to the selected tab: it first hides the tab panels and disables the controls
// that only some tabs use, then turns on what this tab needs, lays the window out and reloads the
// data. A new control that depends on the tab has to join the reset lists as well, or it keeps the
// state of the tab before.
void TSnvNmoForm::TabControl2Change() {
  NmoWindowState& w = NmoWindow;
  int32_t tab = TabControl2->currentIndex();
  if (tab == w.CurrentTab) return;
  // Tabs 1 to 4 need the reflection type. With refraction or VSP selected the tab falls back to 0
  // and the method goes on: on a change from tab 0 to tab 2 the early return has already been
  // passed, so tab 0 is laid out and loaded again.
  if (tab >= 1 && tab <= 4 && ReflectionTypeGroupBox->ItemIndex() != 0) {
    platform::ShowWarning(
        "semblance, unnormalized corr. and const.velocity moveaout only availabe for the adaption of reflections");
    // Without the blocker setCurrentIndex would emit currentChanged and run this method a second
    // time inside itself.
    const QSignalBlocker quiet(TabControl2);
    TabControl2->setCurrentIndex(0);
    tab = 0;
  }
  w.CurrentTab = tab;
  for (QWidget* panel : std::initializer_list<QWidget*>{AdaptationPanel, SemblancePanel, TwoDModelPanel}) panel->hide();
  for (QWidget* control : std::initializer_list<QWidget*>{TraceIncrementEdit, TraceIncrementLabel, TimeWindowEdit,
                                                          timeWindowLabel, SemblancePaletteLabel,
                                                          SemblancePredefinedPalettes}) {
    control->setEnabled(false);
  }
  CVSRasterFileName->hide();
  SemblanceRasterFileName->hide();
  const bool anyView = SemblanceButton->isChecked() || CorrelationButton->isChecked() ||
                       CVMoveoutButton->isChecked() || CVStackButton->isChecked();
  static const char* const kTexts[] = {
      "start the semblance analysis for the entered parameters and then choose the wanted velocities within the "
      "semblance window",
      "start the correlation analysis for the entered parameters and then choose the wanted velocities within the "
      "semblance window",
      "start the constant velocity panels analysis for the entered parameters and then choose the wanted velocities "
      "within the CV-window",
      "start the constant velocity stack analysis for the entered parameters and then choose the wanted velocities "
      "within the CV-window"};
  if (tab == 0) {
    AdaptationPanel->show();
    WorkingInfo->setText(anyView ? QStringLiteral("change interactively the velocity model on the left hand side or "
                                                  "choose the wanted velocities within the semblance window")
                                 : QStringLiteral("change interactively the velocity model on the left hand side"));
  } else if (tab >= 1 && tab <= 4) {
    SemblancePanel->show();
    WorkingInfo->setText(QString::fromLatin1(kTexts[tab - 1]));
    // Tabs 1 and 2 share the time window, the palette and the semblance file name; tabs 3 and 4
    // share the file name of the constant velocity results, and only tab 3 has a trace increment.
    if (tab <= 2) {
      for (QWidget* control : std::initializer_list<QWidget*>{TimeWindowEdit, timeWindowLabel, SemblancePaletteLabel,
                                                              SemblancePredefinedPalettes}) {
        control->setEnabled(true);
      }
      SemblanceRasterFileName->show();
    } else {
      if (tab == 3) {
        TraceIncrementEdit->setEnabled(true);
        TraceIncrementLabel->setEnabled(true);
      }
      CVSRasterFileName->show();
    }
  } else {
    TwoDModelPanel->show();
    WorkingInfo->setText(QStringLiteral("create/load a 2D-velocity model"));
    for (QCheckBox* view : {SemblanceButton, CorrelationButton, CVMoveoutButton, CVStackButton}) {
      view->setChecked(false);
    }
  }
  // The layout runs before the load, with new work bitmaps requested, so that the data meet the
  // image sizes of the new tab.
  ArrangeWindowLayout(true);
  LoadDataClick(Reset1);
}

// Steps through the ensemble list by one file, forwards for NextCMP and backwards for any other
// sender, then loads that file's gather and model. At either end the click does nothing: with
// three files, next at index 3 and back at index 1 both return before anything changes.
void TSnvNmoForm::NextCMPClick(QObject* Sender) {
  CmpWalkState& w = CmpWalk;
  const bool next = Sender == NextCMP;
  if (next ? w.EnsembleIndex >= w.EnsembleFileCount : w.EnsembleIndex <= 1) return;
  w.EnsembleIndex += next ? 1 : -1;
  if (w.EnsembleIndex < 1 || w.EnsembleIndex >= static_cast<int32_t>(w.EnsembleFileList.size())) return;
  w.CurrentDataName = w.EnsembleFileList[static_cast<size_t>(w.EnsembleIndex)];
  const std::string rawFolder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/";
  shell::FileHeader.DataFileNames[8] = rawFolder + w.CurrentDataName + ".DAT";
  bool failed = false;
  plot::CheckPlotRange(failed, shell::FileHeader.DataFileNames[8], 8);
  if (failed) return;
  // Gather and model share a base name: the entry LINE1 gives LINE1.DAT and LINE1.VEL in ROHDATA.
  // The model name is set before the call that loads the model.
  NmoModel.ModelFileName = rawFolder + w.CurrentDataName + ".VEL";
  LoadModelOfCurrentCMP(Sender);
  Reset1Click();
}

// Without a file in slot 8 there is nothing to stack, so the check mark is cleared; setChecked
// does not emit triggered, so the handler is not called again. Otherwise layout and load run
// whether the item was switched on or off, which also gives the view's room back.
void TSnvNmoForm::StackTraceClick() {
  if (shell::FileHeader.DataFileNames[8].empty()) {
    StackTrace->setChecked(false);
    return;
  }
  ArrangeWindowLayout(true);
  LoadDataClick(Reset1);
}

void TSnvNmoForm::stacktracesAdjacentCMPSClick() {
  if (shell::FileHeader.DataFileNames[8].empty()) {
    stacktracesAdjacentCMPS->setChecked(false);
    return;
  }
  ArrangeWindowLayout(true);
  LoadDataClick(Reset1);
}

void TSnvNmoForm::NMOcorrectedfile1Click() {
  if (shell::FileHeader.DataFileNames[8].empty()) {
    NMOcorrectedfile1->setChecked(false);
    return;
  }
  ArrangeWindowLayout(true);
  LoadDataClick(Reset1);
  // Runs after the load because the correction works on the gather of window 8; true also writes
  // the corrected traces to the scratch profile of window 10.
  NMOCorrectGather(true);
  // The correction has written another profile, so the header of slot 8 is read again to leave the
  // shared header describing the gather.
  shell::ReadListedFileHeader(8);
}

}  // namespace velocity

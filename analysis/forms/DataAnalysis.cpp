// The 2D data analysis window: its controls, its initial state, its palette, the recent-file
// items and the load of a profile named on the command line.
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/StackedButtonPair.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <QFrame>
#include <QHBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/AnalysisState.h"
#include "analysis/forms/ShowImageForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "headers/IoState.h"
#include "io/forms/DataExport.h"
#include "io/forms/DataImport.h"
#include "io/forms/ViewArrayGeometry.h"
#include "io/import/ImportFileChoice.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/qt/UpDownButtons.h"
#include "platform/qt/Win1252.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "plot/forms/PrintHostHooks.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace analysis {

namespace {

// Builds a button owned by `parent`. A checkable one doubles as stored state: other methods read
// isChecked instead of a separate flag, as UpdatePlotHost does with SpeedPick.
QToolButton* ToolButton(QWidget* parent, const char* caption, const char* hint, bool checkable = false) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(checkable);
  return button;
}

// The menu owns the item. Handlers get the item itself as their sender, so the returned pointer is
// kept in a member and compared there, not the caption.
QAction* MenuItem(QMenu* menu, const char* caption, bool checkable = false) {
  QAction* item = menu->addAction(QString::fromLatin1(caption));
  item->setCheckable(checkable);
  return item;
}

// A read-out list of three lines, its design texts in them.
QListWidget* ReadOutList(QWidget* parent, std::initializer_list<const char*> lines) {
  auto* list = new QListWidget(parent);
  for (const char* line : lines) list->addItem(QString::fromLatin1(line));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The lines must be in the list before this, as the height is taken from the first row. With a
  // row of 17 pixels and a frame of 1 the list is 3 * 17 + 2 * 1 = 53 high. The scroll bars are
  // off, so a fourth line would be out of sight.
  list->setFixedSize(130, list->sizeHintForRow(0) * 3 + 2 * list->frameWidth());
  return list;
}

// A tool panel that pushes the display windows down while it is shown.
QFrame* ToolPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(QFrame::StyledPanel);
  // The explicit hide keeps the panel closed when its parent is shown, and GetVisiblePanelsHeight
  // relies on it: it counts the panels whose isHidden is false.
  panel->hide();
  return panel;
}

}  // namespace

// Builds the controls group by group, then runs FormCreate, then fills the global hand-overs
// through which other windows reach this one. The Build calls come first because later steps use
// their controls unchecked. The state that depends on the edition and the stored settings is not
// set here but in FormShow, each time the program shows the window.
TDataAnalysis::TDataAnalysis(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Sonvexw - 2D-dataanalysis"));
  setCentralWidget(new QWidget(this));
  BuildMenus();
  BuildFontMenu();
  BuildToolBar();
  BuildPictureCommands();
  BuildToolPanels();
  BuildInterpretationToolControls();
  BuildTwoColumnControls();
  BuildMultiOffsetControls();
  BuildDisplayWindows();
  BuildOptionsEntry();
  BuildViewCommands();
  BuildProfileOverlayItems();
  BuildWindowEntries();
  BuildCameraImageItems();
  resize(1000, 680);
  AppPalette = platform::TPalette::Create();
  FormCreate();
  InstallTraceHeaderTableHooks();
  // The processing windows lock this window during a run and hand their output back to it.
  processing::AnalysisWindowHandOver.EnableWindows = [this](bool enabled) {
    setEnabled(enabled);
    if (WiggleWindowForm != nullptr) WiggleWindowForm->setEnabled(enabled);
  };
  processing::AnalysisWindowHandOver.ShowProcessingResult = [this] { Reset1Click(N1DFilter1); };
  InstallTraceProcessingEditHooks();
  // The steps show the sections they produce in the image window.
  processing::ImageWindowHandOver.ShowSection = [](const std::string& caption, bool depthAxis) {
    if (ShowImageForm != nullptr) ShowImageForm->ShowSection(caption, depthAxis);
  };
  processing::ImageWindowHandOver.ShowSectionAt = [](const std::string& caption,
                                                     const processing::ImageWindowPlacement& placement) {
    if (ShowImageForm != nullptr) ShowImageForm->ShowSectionAt(caption, placement);
  };
}

TDataAnalysis::~TDataAnalysis() {
  // Deleted ahead of the child widgets, which go in the base class destructor, so that events
  // raised while the children are torn down no longer reach the filters' handlers.
  delete hypEditFocusFilter_;
  delete floatingTableFilter_;
  io::ImportHandOver.LoadInto2DWindow = nullptr;
  io::ImportHandOver.ShowArrayGeometry = nullptr;
  io::TraceHeaderTable2DWindow = {};
  // The functions put here by the constructor capture this window; left in place they would call
  // into a destroyed object from a processing window that is still open.
  processing::AnalysisWindowHandOver = {};
  processing::ImageWindowHandOver = {};
  picks::AutoPickHandOver = {};
  picks::LayerShowHandOver = {};
  picks::PickSaveHandOver = {};
  plot::PrintHostHooks() = {};
}

void TDataAnalysis::BuildMenus() {
  file1 = menuBar()->addMenu(QStringLiteral("&File"));
  load1 = file1->addMenu(QStringLiteral("Open"));
  rohdata1 = MenuItem(load1, "&rawdata");
  procdata1 = MenuItem(load1, "&procdata");
  procdatafilter1 = MenuItem(load1, "&procdata filter");
  SecondProfile1 = file1->addMenu(QStringLiteral("Open &Second Line"));
  rohdata2 = MenuItem(SecondProfile1, "&rawdata");
  procdata2 = MenuItem(SecondProfile1, "&procdata");
  procdatafilter2 = MenuItem(SecondProfile1, "&procdata filter");
  Open14Line1 = file1->addMenu(QStringLiteral("Open 1.-4. Line"));
  rohdata14 = MenuItem(Open14Line1, "&rawdata");
  procdata14 = MenuItem(Open14Line1, "&procdata");
  procdatafilter14 = MenuItem(Open14Line1, "procdata &filter");
  import1 = MenuItem(file1, "&Import");
  export1 = MenuItem(file1, "e&xport");
  TraceHeaderTabella1 = MenuItem(file1, "TraceHeaderTabella");
  TraceHeaderMenu1 = MenuItem(file1, "TraceHeaderMenu");
  EditFileHeader1 = MenuItem(file1, "Edit File&Header");
  ProjectFileHeaders1 = MenuItem(file1, "Edit se&veral FileHeaders");
  ProcessingFlow1 = MenuItem(file1, "Processing&Flow");
  ProfileInformation = MenuItem(file1, "profile sum spectrum/histogram");
  print1 = MenuItem(file1, "&Print");
  exit1 = MenuItem(file1, "&Exit");
  // RebuildRecentFileItems appends its entries to the end of this menu, so they land below this
  // line.
  N2 = file1->addSeparator();
  for (QAction* item : {rohdata1, procdata1, procdatafilter1, rohdata2, procdata2, procdatafilter2, rohdata14,
                        procdata14, procdatafilter14}) {
    // Nine items share one handler, and the item passed as sender is what tells them apart. It is
    // captured by value because the loop variable is gone when the signal comes.
    connect(item, &QAction::triggered, this, [this, item] { LoadDataClick(item); });
  }
  connect(export1, &QAction::triggered, this, &TDataAnalysis::export1Click);
  connect(TraceHeaderTabella1, &QAction::triggered, this, &TDataAnalysis::TraceHeaderTabella1Click);
  connect(TraceHeaderMenu1, &QAction::triggered, this, &TDataAnalysis::TraceHeaderMenu1Click);
  connect(EditFileHeader1, &QAction::triggered, this, [this] { EditFileHeader1Click(EditFileHeader1); });
  connect(ProjectFileHeaders1, &QAction::triggered, this, &TDataAnalysis::ProjectFileHeaders1Click);
  connect(ProcessingFlow1, &QAction::triggered, this, &TDataAnalysis::ProcessingFlow1Click);
  connect(ProfileInformation, &QAction::triggered, this, &TDataAnalysis::ProfileInformationClick);
  connect(print1, &QAction::triggered, this, [this] { print1Click(print1); });
  connect(exit1, &QAction::triggered, this, &QWidget::close);

  QMenu* plotMenu = menuBar()->addMenu(QStringLiteral("&Plot"));
  Plot2 = MenuItem(plotMenu, "&Plot");
  Reset1 = MenuItem(plotMenu, "&Reset");
  AutoscrollRight1 = MenuItem(plotMenu, "&Autoscroll-Right");
  AutoscrollLeft1 = MenuItem(plotMenu, "Autoscroll-&Left");
  AutoscrollStop1 = MenuItem(plotMenu, "Autoscroll-Stop");
  Plot1 = new QAction(QStringLiteral("&Plot"), this);
  // The tool buttons call the same handlers with themselves as sender (see BuildToolBar). A new
  // way to trigger a command should pass its own control, as handlers can choose by sender.
  connect(Plot2, &QAction::triggered, this, [this] { SpeedButton6Click(Plot2); });
  connect(Reset1, &QAction::triggered, this, [this] { Reset1Click(Reset1); });
  connect(AutoscrollRight1, &QAction::triggered, this, [this] { SpeedButton1Click(AutoscrollRight1); });
  connect(AutoscrollLeft1, &QAction::triggered, this, [this] { SpeedButton1Click(AutoscrollLeft1); });
  connect(AutoscrollStop1, &QAction::triggered, this, [this] { SpeedButton3Click(AutoscrollStop1); });
  ManualZoom1 = MenuItem(plotMenu, "&ManualZoom");
  ManualZoom1->setToolTip(QStringLiteral("choose window range"));
  connect(ManualZoom1, &QAction::triggered, this, [this] { ManualZoom1Click(ManualZoom1); });
  MagnifyingGlass1 = MenuItem(plotMenu, "Magnifying&Glass");
  connect(MagnifyingGlass1, &QAction::triggered, this, [this] { StatGlassButtonClick(MagnifyingGlass1); });

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  ShowColorBars = MenuItem(view, "&Colorbars", true);
  ShowAmplitudes = MenuItem(view, "&Amplitudes", true);
  ImageInfo1 = MenuItem(view, "&FileInfo", true);
  // Set while nothing is connected to the item in this method; the file information is on from the
  // start, unlike the other checkable entries here, which start off.
  ImageInfo1->setChecked(true);
  add2columdata1 = MenuItem(view, "add. 2colum data", true);
  crossingpoints1 = MenuItem(view, "crossing points", true);
  SecondToPrimary = MenuItem(view, "&ChangeSecondToPrimary");
  traceinformations = MenuItem(view, "act sample informations", true);
  TraceHeaderDistancies1 = MenuItem(view, "traceheader distances", true);
  Borehole1 = MenuItem(view, "&Borehole", true);
  connect(Borehole1, &QAction::triggered, this, [this] { Borehole1Click(); });
  InstallPickSaveHandOver();
  BuildProcessingMenu();
}

void TDataAnalysis::BuildToolBar() {
  Panel1 = new QFrame(centralWidget());
  // Two groups: the tool buttons, and the display state with the read-outs. They stand side by
  // side, or one above the other where the window is too narrow for both (FitPanel1ToWidth).
  Panel1Rows = new QBoxLayout(QBoxLayout::LeftToRight, Panel1);
  Panel1Rows->setContentsMargins(2, 2, 2, 2);
  Panel1Rows->setSpacing(2);
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  Panel1Tools = row;
  SpeedButton24 = ToolButton(Panel1, "raw", "load the raw data file");
  SpeedButton8 = ToolButton(Panel1, "proc", "load the processed data file");
  SpeedButton25 = ToolButton(Panel1, "raw", "load the second line");
  SpeedButton6 = ToolButton(Panel1, "plot", "replot actual line with actual zoom parameters");
  SpeedButton10 = ToolButton(Panel1, "reset", "reset zoom and replot all lines", true);
  SpeedButton12 = ToolButton(Panel1, "+", "increase zoom", true);
  SpeedButton11 = ToolButton(Panel1, "-", "decrease zoom", true);
  SpeedButton20 = ToolButton(Panel1, "keep", "keep the zoom values", true);
  SpeedButton9 = ToolButton(Panel1, "zoom", "choose window range", true);
  StatGlassButton = ToolButton(Panel1, "glass", "enable magnifying glass function", true);
  StatGlassButton->setObjectName(QStringLiteral("StatGlassButton"));  // the zoom window releases it by name
  PredefinedPalettes = new QComboBox(Panel1);
  PredefinedPalettes->setToolTip(QStringLiteral("color palette"));
  // A width of its own that the palette names filled in later do not change, so that the tool
  // bar's arrangement stays right.
  PredefinedPalettes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  PredefinedPalettes->setMinimumContentsLength(10);
  SpeedButton2 = ToolButton(Panel1, "<<", "autoscroll line to left", true);
  SpeedButton3 = ToolButton(Panel1, "stop", "stop autoscroll", true);
  SpeedButton1 = ToolButton(Panel1, ">>", "autoscroll line to right", true);
  SpeedButton27 = ToolButton(Panel1, "<", "scroll one cut backwards");
  SpeedButton26 = ToolButton(Panel1, ">", "scroll one cut forwards");
  AutoScrollNextFile = ToolButton(Panel1, "file", "if active the autoscroll options are used to pass through all files of a project", true);
  AutoScrollDelay = new QSpinBox(Panel1);
  AutoScrollDelay->setRange(0, 500);
  AutoScrollDelay->setToolTip(QStringLiteral("delay in ms"));
  SpeedButton4 = ToolButton(Panel1, "2.->1.", "second line to actual line");
  SpeedButton15 = ToolButton(Panel1, "2<->1", "exchange actual and second line");
  SpeedButton18 = ToolButton(Panel1, "next", "load the next file of the folder");
  SpeedButton19 = ToolButton(Panel1, "prev.", "load the previous file of the folder");
  SpeedButton22 = ToolButton(Panel1, "1/2.", "next and previous file for the actual and the second lines", true);
  SpeedButton23 = ToolButton(Panel1, "2.", "next and previous file for the second lines only", true);
  SpeedButton13 = ToolButton(Panel1, "print", "print actual line");
  SpeedButton14 = ToolButton(Panel1, "header", "edit file header of the actual line");
  SpeedPick = ToolButton(Panel1, "pick", "picking", true);
  SpeedLayerShow = ToolButton(Panel1, "layer", "layer show", true);
  Speed3Comp = ToolButton(Panel1, "3-comp", "3-component analysis", true);
  Speed3Comp->setObjectName(QStringLiteral("Speed3Comp"));  // the trace header dialog tells it by name
  // "Stop" is down at the start because no autoscroll runs; SetInitialValues clears the matching
  // flags AutoScrollRunning and AutoScrollLeftRunning.
  SpeedButton3->setChecked(true);
  // Pairs that belong together one above the other ("raw" and "proc", "plot" and "reset", "+" and
  // "-", the autoscroll and the single step backwards and forwards on either side of "stop",
  // "next" and "prev." and their two modes, the two exchanges of the lines, the layer show and
  // the 3-component mode), so that the tool buttons keep within a narrow window.
  for (QWidget* control : std::initializer_list<QWidget*>{
           StackedButtonPair(Panel1, SpeedButton24, SpeedButton8), SpeedButton25,
           StackedButtonPair(Panel1, SpeedButton6, SpeedButton10), StackedButtonPair(Panel1, SpeedButton12, SpeedButton11),
           SpeedButton9, SpeedButton20, StackedButtonPair(Panel1, SpeedButton2, SpeedButton27), SpeedButton3,
           StackedButtonPair(Panel1, SpeedButton1, SpeedButton26), AutoScrollNextFile, AutoScrollDelay,
           StackedButtonPair(Panel1, SpeedButton18, SpeedButton19), StackedButtonPair(Panel1, SpeedButton22, SpeedButton23),
           SpeedButton13, StackedButtonPair(Panel1, SpeedButton4, SpeedButton15), SpeedPick,
           StackedButtonPair(Panel1, SpeedLayerShow, Speed3Comp)}) {
    row->addWidget(control);
  }
  BuildSplitButtons();
  // The second group. Its controls are added as the pointers stand at that moment, so all of them
  // must have been created before the loop below, including those that this method does not make
  // itself.
  auto* display = new QHBoxLayout;
  display->setSpacing(2);
  // The file header of the line leads the display group, which goes under the tool buttons
  // in a narrow window.
  for (QWidget* control : std::initializer_list<QWidget*>{SpeedButton14, PredefinedPalettes, PlotscaleEdit,
                                                          SpinButton1, SpeedButton21, StatGlassButton, Panel18}) {
    display->addWidget(control);
  }
  ShowCoordinates = ReadOutList(Panel1, {"x:", "y:", "z:"});
  ShowDepthAmplitude = ReadOutList(Panel1, {"A:", "d:", "code"});
  ShowTraceHeaderXYZCoordinates = ReadOutList(Panel1, {"xc:", "yc:", "zc:"});
  ShowTraceHeaderXYZCoordinates->hide();
  for (QWidget* list : {ShowCoordinates, ShowDepthAmplitude, ShowTraceHeaderXYZCoordinates}) display->addWidget(list);
  for (QLayout* group : {static_cast<QLayout*>(row), static_cast<QLayout*>(display)}) {
    Panel1Rows->addLayout(group);
    Panel1Rows->setAlignment(group, Qt::AlignLeft);
  }
  // The stretch takes up the spare room, so that both groups stay together at the left, or at the
  // top when stacked.
  Panel1Rows->addStretch();
  ConnectFileCommands();
  connect(SpeedButton13, &QToolButton::clicked, this, [this] { print1Click(SpeedButton13); });
  connect(SpeedButton14, &QToolButton::clicked, this, [this] { EditFileHeader1Click(SpeedButton14); });
  connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(SpeedButton6); });
  connect(SpeedButton10, &QToolButton::clicked, this, [this] { Reset1Click(SpeedButton10); });
  connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(SpeedButton12); });
  connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton12Click(SpeedButton11); });
  // One handler serves the autoscroll and the single steps in both directions; the sender carries
  // direction and kind. The two autoscroll items of the Plot menu end in the same handler.
  for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton26, SpeedButton27}) {
    connect(button, &QToolButton::clicked, this, [this, button] { SpeedButton1Click(button); });
  }
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
  connect(SpeedButton9, &QToolButton::clicked, this, [this] { ManualZoom1Click(SpeedButton9); });
  connect(StatGlassButton, &QToolButton::clicked, this, [this] { StatGlassButtonClick(StatGlassButton); });
  // The signal activated comes from a choice by the user and not from filling the box or setting
  // its index in code, so loading the palette names does not redraw.
  connect(PredefinedPalettes, &QComboBox::activated, this, [this] { PredefinedPalettesChange(); });
  for (QToolButton* button : {SpeedPick, SpeedLayerShow, Speed3Comp}) {
    // Unlike clicked, toggled also comes from setChecked, so the plot host follows when
    // SetInitialValues releases the buttons. UpdatePlotHost reads controls that are built after
    // the tool bar; none of the three may change its state before the constructor's Build calls
    // are through.
    connect(button, &QToolButton::toggled, this, [this] { UpdatePlotHost(); });
  }
  // Connected after the loop above on purpose to keep: Qt runs slots in the order of their
  // connection, so PlotHost already has the new SpeedPickDown when SpeedPickClick runs.
  connect(SpeedPick, &QToolButton::toggled, this, [this](bool down) { SpeedPickClick(down); });
}

// Makes the tool panels, all hidden, and fills the pick and layer show panels here; the
// three-component panel and the last layer show tools have builders of their own. The panels are
// placed by hand on the central widget, with no layout around them, which is why their heights are
// added up in GetVisiblePanelsHeight.
void TDataAnalysis::BuildToolPanels() {
  QWidget* client = centralWidget();
  HyperbelPanel = ToolPanel(client, "HyperbelPanel");
  PickPanel = ToolPanel(client, "PickPanel");
  PickUse3DPicks = new QCheckBox(QStringLiteral("use 3D picks"), PickPanel);
  PickColorPanel = ToolButton(PickPanel, "color", "color of the picks");
  PickColorPanel->setObjectName(QStringLiteral("PickColorPanel"));
  PickAutoLoad = new QCheckBox(QStringLiteral("autom.load"), PickPanel);
  PickAutoLoadPostPosition = new QLineEdit(PickPanel);
  const auto radio = [this](const char* caption, QButtonGroup* group) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), PickPanel);
    group->addButton(button);
    return button;
  };
  // All the radio buttons have PickPanel as parent, and Qt would treat them as one exclusive set.
  // The two groups make them independent: one of four pick modes and, beside it, one of set,
  // remove and change. A new button needs its group or it joins neither choice.
  auto* pickModes = new QButtonGroup(PickPanel);
  ManualPick = radio("&manual pick", pickModes);
  ContinuousPick = radio("&continuous pick", pickModes);
  DifferencePick = radio("difference pick", pickModes);
  PhaseFollower = radio("phase &follower", pickModes);
  auto* editModes = new QButtonGroup(PickPanel);
  SetButton = radio("set", editModes);
  RemoveButton = radio("remove", editModes);
  ChangeButton = radio("change", editModes);
  // An exclusive group starts with no button down; one of each is pressed here so that a mode and
  // an edit action are always chosen.
  ManualPick->setChecked(true);
  SetButton->setChecked(true);
  IncreasePickCode = new QCheckBox(QStringLiteral("code auto-increase"), PickPanel);
  PickCodeEdit = new QSpinBox(PickPanel);
  PickCodeEdit->setRange(0, 99999);
  PickCodeEdit->setToolTip(QStringLiteral("pick code"));
  RemoveDoublePicksAuto = new QCheckBox(QStringLiteral("no double"), PickPanel);
  RemoveDoublePicksAuto->setToolTip(QStringLiteral("if activated double picks will be automatically ignored"));
  CheckUndoPicks = new QCheckBox(QStringLiteral("undo"), PickPanel);
  CheckUndoPicks->setToolTip(QStringLiteral("keep the picks before each click"));
  PickInterpolate = ToolButton(PickPanel, "interpol.", "interpolate between the last two picks");
  LoadPick = ToolButton(PickPanel, "load", "load picks");
  SavePick = ToolButton(PickPanel, "save", "save picks");
  UndoPicksButton = ToolButton(PickPanel, "undo", "the picks before the last click");
  const auto valueEdit = [this](const char* hint) {
    auto* edit = new QLineEdit(PickPanel);
    edit->setToolTip(QString::fromUtf8(hint));
    edit->setMaximumWidth(60);
    return edit;
  };
  NthPickEdit = valueEdit("every n. pick will be detected by the phase follower and for the manual interpolation");
  PickDiffEdit = valueEdit("max.diff.: largest step of the phase follower from one pick to the next in samples");
  PickVelEdit = valueEdit("velocity stored with each new pick");
  PhaseFollowerActive = ToolButton(PickPanel, "follower", "the phase follower runs");
  PhaseFollowerActive->setCheckable(true);
  PhaseFollowerActive->setEnabled(false);
  PhaseFollowerDelay = new QSpinBox(PickPanel);
  PhaseFollowerDelay->setRange(0, 1000);
  PhaseFollowerDelay->setToolTip(
      QStringLiteral("controls the speed of the phase follower - increase this value for slow down the phase follower"));
  LastPickStop = new QCheckBox(QStringLiteral("last pick stop"), PickPanel);
  LastPickStop->setToolTip(QStringLiteral(
      "if activated the phase follower automatically stops at the position of the last manually set pick"));
  AutoStart = new QCheckBox(QStringLiteral("auto start"), PickPanel);
  AutoStart->setToolTip(QStringLiteral("if activated the phase follower automatically starts at the position of the "
                                       "nearest construction change marker to the left"));
  AutoStop = new QCheckBox(QStringLiteral("auto stop"), PickPanel);
  AutoStop->setToolTip(QStringLiteral(
      "if activated the phase follower automatically stops when a construction change marker has been found"));
  // The modes in the first row, the options in the second.
  auto* pickRows = new QVBoxLayout(PickPanel);
  pickRows->setContentsMargins(2, 2, 2, 2);
  pickRows->setSpacing(2);
  for (const std::initializer_list<QWidget*> controls :
       {std::initializer_list<QWidget*>{ManualPick, ContinuousPick, DifferencePick, PhaseFollower, SetButton,
                                        RemoveButton, ChangeButton},
        std::initializer_list<QWidget*>{LoadPick, SavePick, IncreasePickCode, PickCodeEdit, RemoveDoublePicksAuto,
                                        CheckUndoPicks,
                                        PickInterpolate, UndoPicksButton, PickUse3DPicks, PickColorPanel,
                                        PickAutoLoad, PickAutoLoadPostPosition},
        std::initializer_list<QWidget*>{new QLabel(QStringLiteral("n.trace:"), PickPanel), NthPickEdit,
                                        new QLabel(QStringLiteral("max.diff."), PickPanel), PickDiffEdit,
                                        new QLabel(QStringLiteral("velocity"), PickPanel), PickVelEdit,
                                        PhaseFollowerActive, PhaseFollowerDelay, LastPickStop, AutoStart, AutoStop}}) {
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls) row->addWidget(control);
    row->addStretch();
    pickRows->addLayout(row);
  }
  connect(PickInterpolate, &QToolButton::clicked, this, [this] { PickInterpolateClick(PickInterpolate); });
  connect(LoadPick, &QToolButton::clicked, this, [this] { LoadPickClick(); });
  connect(SavePick, &QToolButton::clicked, this, [this] { SavePickClick(); });
  connect(UndoPicksButton, &QToolButton::clicked, this, [this] { UndoPicksButtonClick(); });
  connect(CheckUndoPicks, &QCheckBox::toggled, UndoPicksButton, &QToolButton::setEnabled);
  connect(PhaseFollower, &QRadioButton::toggled, this, [this](bool on) {
    for (QCheckBox* option : {LastPickStop, AutoStart, AutoStop}) option->setEnabled(on);
  });
  CMPProcessingPanel = ToolPanel(client, "CMPProcessingPanel");
  LayerShowPanel = ToolPanel(client, "LayerShowPanel");
  LayerShowFill = new QCheckBox(QStringLiteral("fill layers"), LayerShowPanel);
  LayerShowFillWithVelocities = new QCheckBox(QStringLiteral("with velocities"), LayerShowPanel);
  // Starts disabled to match "fill layers", which starts unchecked. The toggled signal reports
  // changes only, so the starting state has to be set by hand; LayerShowFillClick keeps the two in
  // step afterwards.
  LayerShowFillWithVelocities->setEnabled(false);
  LayerShowUseColors = new QCheckBox(QStringLiteral("use colors"), LayerShowPanel);
  LayerShowUseColors->setChecked(true);
  ShowPicks = new QCheckBox(QStringLiteral("show picks"), LayerShowPanel);
  ShowPicks->setChecked(true);
  LegendRadioGroup = new platform::RadioGroup(QStringLiteral("legend position"), LayerShowPanel);
  LegendRadioGroup->SetItems({QStringLiteral("above image"), QStringLiteral("upper left"), QStringLiteral("lower left")});
  LegendRadioGroup->SetColumns(3);
  LegendRadioGroup->SetItemIndex(0);
  LegendNameEdit = new QLineEdit(QStringLiteral("layer "), LayerShowPanel);
  LegendNameEdit->setToolTip(QStringLiteral("legend name"));
  LegendNameEdit->setMaximumWidth(80);
  // Three rows: the drawing options here, the legend under them, then the file and colour tools.
  auto* layerShowRows = new QVBoxLayout(LayerShowPanel);
  auto* layerShow = new QHBoxLayout;
  layerShowRows->addLayout(layerShow);
  for (QWidget* control : std::initializer_list<QWidget*>{LayerShowFill, LayerShowFillWithVelocities,
                                                          LayerShowUseColors, ShowPicks}) {
    layerShow->addWidget(control);
  }
  layerShow->addStretch();
  auto* legend = new QHBoxLayout;
  layerShowRows->addLayout(legend);
  legend->addWidget(LegendRadioGroup);
  legend->addWidget(LegendNameEdit);
  legend->addStretch();
  connect(LayerShowFill, &QCheckBox::toggled, this, [this] { LayerShowFillClick(); });
  BuildLayerShowTools();
  CommentMarkerPanel = ToolPanel(client, "CommentMarkerPanel");
  GPSSynchronizationPanel = ToolPanel(client, "GPSSynchronizationPanel");
  ThreeCompPanel = ToolPanel(client, "ThreeCompPanel");
  BuildThreeCompPanel();
  Add2ColumData = new platform::ImageControl(client);
  Add2ColumData->hide();
  // PlotHost holds copies of the control states, not links to them. A control that UpdatePlotHost
  // reads has to call it on a change, otherwise the plot code goes on with the old value.
  connect(PickUse3DPicks, &QCheckBox::toggled, this, [this] { UpdatePlotHost(); });
  connect(add2columdata1, &QAction::toggled, this, [this] { UpdatePlotHost(); });
}

// Makes the widgets of every display window. The arrays are counted from 1, so that index n
// belongs to Image n, and slot 0 is not filled here. The widgets are children of the central
// widget without a layout, and SetInitialValues hides the images and their labels until there is
// something to show.
void TDataAnalysis::BuildDisplayWindows() {
  QWidget* client = centralWidget();
  for (int n = 1; n <= AnalysisWindowCount; ++n) {
    Images[n] = new platform::ImageControl(client);
    Images[n]->setObjectName(QStringLiteral("Image%1").arg(n));
    // Without mouse tracking Qt sends move events only while a button is held. The events arrive
    // in this window's eventFilter, which is installed on each image in the next line.
    Images[n]->setMouseTracking(true);
    Images[n]->installEventFilter(this);
    WorkImages[n] = std::make_unique<WorkPicture>();
    InfoLabels[n] = new QLabel(client);
    HorScrollBars[n] = new QScrollBar(Qt::Horizontal, client);
    VerScrollBars[n] = new QScrollBar(Qt::Vertical, client);
    ColorBarsImages[n] = new platform::ImageControl(client);
    ColorBarsImages[n]->hide();
    for (QScrollBar* bar : {HorScrollBars[n], VerScrollBars[n]}) {
      bar->setPageStep(1);
      bar->setSingleStep(1);
      // A maximum of 0 leaves nothing to scroll. It is set before the handlers are connected, so
      // it triggers none of them.
      bar->setMaximum(0);
    }
    // Window 1 has no scaling box: ManScalings[1] is not created, and loops over the array have to
    // start at 2.
    if (n >= 2) {
      ManScalings[n] = new QSpinBox(client);
      // The range comes before the value: a spin box ends at 99 by default and would cut the 100 %
      // down to 99.
      ManScalings[n]->setRange(0, 99999);
      ManScalings[n]->setValue(100);
      ManScalings[n]->setSuffix(QStringLiteral(" %"));
      ManScalings[n]->hide();
    }
  }
  WorkingInfoPanel = new QFrame(client);
  auto* info = new QHBoxLayout(WorkingInfoPanel);
  info->setContentsMargins(0, 0, 0, 0);
  WorkingInfo = new QLabel(QStringLiteral("working info"), WorkingInfoPanel);
  ActScrollPosition = new QLabel(WorkingInfoPanel);
  info->addWidget(WorkingInfo);
  info->addWidget(ActScrollPosition, 1);
  ImageShowSize = new platform::ImageControl(client);
  TraceInformationsListBox = new QListWidget(client);
  TraceInformationsListBox->resize(180, 120);
  TraceInformationsListBox->hide();

  // The bars report a change once the user lets go of them; dragging moves no window.
  const auto connectBar = [this](QScrollBar* bar, auto handler) {
    // With tracking off Qt holds back a drag until the release. Dragging from 10 to 50 then gives
    // actionTriggered with SliderMove, while value() is still 10 and sliderPosition() already 50,
    // followed by valueChanged with 50. The handler is called twice, first with Track and then
    // with EndScroll.
    bar->setTracking(false);
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar, handler](int action) {
      // An arrow or page click carries another action and is dropped here; it reaches the handler
      // once, through valueChanged, as EndScroll. While syncingBars_ is set, both connections are
      // silent, so code that moves the bars itself can avoid a round trip through the handlers.
      if (syncingBars_ || action != QAbstractSlider::SliderMove) return;
      (this->*handler)(bar, ScrollCode::Track);
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, handler] {
      if (syncingBars_) return;
      (this->*handler)(bar, ScrollCode::EndScroll);
    });
  };
  connectBar(HorScrollBars[1], &TDataAnalysis::HorScrollBar1Scroll);
  connectBar(HorScrollBars[2], &TDataAnalysis::HorScrollBar2Scroll);
  connectBar(VerScrollBars[1], &TDataAnalysis::VerScrollBar1Scroll);
  connectBar(VerScrollBars[2], &TDataAnalysis::VerScrollBar2Scroll);
  connectBar(HorScrollBars[3], &TDataAnalysis::HorScrollBar3Scroll);
  connectBar(HorScrollBars[4], &TDataAnalysis::HorScrollBar4Scroll);
  connectBar(VerScrollBars[3], &TDataAnalysis::VerScrollBar3Scroll);
  connectBar(VerScrollBars[4], &TDataAnalysis::VerScrollBar4Scroll);
}

void TDataAnalysis::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A spontaneous event comes from the window system, for instance when a minimised window is
  // restored. FormShow must not run then, because it resets the loaded line and the tool buttons
  // through SetInitialValues.
  if (!event->spontaneous()) FormShow();
}

void TDataAnalysis::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize(this);
  FormPaint();  // the main window keeps this window's position here too
}

// Brings the window into its starting state each time the program shows it: the edition's layout,
// the reset of the state, then size, recent files, margins and palette, and last the file of the
// command line. The load has to stay at the end, as SetInitialValues clears the file header that a
// load fills.
void TDataAnalysis::FormShow() {
  shell::GlobalState& g = shell::Globals;
  Crosshole_filehandling->hide();
  Crosshole_smallSize->hide();
  PickPanel->setVisible(SpeedPick->isChecked());
  HyperbelPanel->setVisible(SpeedVelAdaptation->isChecked());
  Add2ColumData->move(0, Add2ColumData->y());
  // The quick-2D layout wins when both modes are set; the crosshole layout is then not applied.
  if (g.Quick2DMode) {
    ApplyQuick2DLayout();
  } else if (g.CrossholeMode) {
    ApplyCrossholeLayout();
  }
  SetInitialValues();
  Borehole1->setVisible(true);
  const AnalysisSettingsState& stored = AnalysisSettings;
  // Stored sizes of 0 or less mean that none is kept, and the present size stays. With room for
  // 1900 x 1000, a stored 3000 x 1200 becomes 1900 x 1000 and is maximised, while 1200 x 1500
  // becomes 1200 x 1000 and stays a normal window.
  if (stored.DataAnalysisWindowWidth > 0 && stored.DataAnalysisWindowHeight > 0) {
    // Within the screen's free area, frame and title bar included; a window that fills it is
    // maximised.
    const QSize room = platform::FormRoomOnScreen(*this);
    resize(std::min(stored.DataAnalysisWindowWidth, room.width()), std::min(stored.DataAnalysisWindowHeight, room.height()));
    if (size() == room) setWindowState(windowState() | Qt::WindowMaximized);
  }
  // The quick-2D mode keeps no recent files; OldFileAct returns at once in that mode too.
  if (!g.Quick2DMode) RebuildRecentFileItems();
  UpdateDefaultPlotMargins();
  CreateAppPalette(AppPalette, 0);
  // A foreign data file named on the command line is converted and shown; a profile becomes the
  // primary profile.
  if (io::IsDirectImportFormatCode(g.StartupImportFormat)) {
    // Once this window is up, so that the import window opens over it.
    const int32_t code = g.StartupImportFormat;
    // A delay of 0 runs the import when control is back in the event loop, after this show event.
    // The code is copied for the function, and with this window as context the call is dropped if
    // the window is destroyed first.
    QTimer::singleShot(0, this, [this, code] { StartCommandLineImport(code); });
  } else if (g.StartupImportFormat == 0 && (g.StartupDataFileKind == 1 || g.StartupDataFileKind == 2)) {
    // Cleared before the load, so that showing the window again does not load the command line's
    // profile a second time over the user's work.
    g.StartupDataFileKind = 0;
    LoadStartupProfile(shell::CommandLineArgument(1));
  }
}

void TDataAnalysis::SetInitialValues() {
  AnalysisWindowState& w = AnalysisWindow;
  w.CrossingPointsCount = 0;
  for (int n = 1; n <= AnalysisWindowCount; ++n) {
    Images[n]->hide();
    InfoLabels[n]->hide();
  }
  ThreeCompPanel->hide();
  ThreeCompEnableOrDisableOptions(this);
  ShowColorBars->setChecked(AnalysisSettings.ShowColorBars);
  ShowAmplitudes->setChecked(AnalysisSettings.ShowAmplitudes);
  // The panels have to be measured first, since the area for the display windows is what they
  // leave. For a window 680 high with 120 of panels and margins of 5 at top and bottom it is 680 -
  // 120 - 5 - 5 = 550. The height is held at 0 when the panels need more than there is.
  GetVisiblePanelsHeight(w.PanelsHeight);
  w.WindowAreaHeight = std::max(0, height() - w.PanelsHeight - w.FrameMarginTop - w.FrameMarginBottom);
  w.WindowAreaWidth = width() - w.FrameMarginLeft - w.FrameMarginRight;
  // Releasing a button that was down emits toggled, so the handlers connected in BuildToolBar run
  // here, before the state below is reset.
  for (QToolButton* button : {SpeedPick, Speed3Comp}) button->setChecked(false);
  // The quick-2D and crosshole editions step the second line with the first on next and previous.
  if (shell::Globals.Quick2DMode || shell::Globals.CrossholeMode) SpeedButton22->setChecked(true);
  // The edit lists are shared with other windows through this global; assigning an empty value
  // drops the entries left from an earlier profile.
  shell::EditValues = {};
  w.AutoScrollRunning = false;
  w.AutoScrollLeftRunning = false;
  GenerateBoxSizes(true, Reset1);
  for (std::string& name : shell::FileHeader.DataFileNames) name.clear();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Zero traces and samples together with the empty file names leave the header without a line;
  // the sizes of an earlier profile must not outlive its names.
  h.NumberOfTraces = 0;
  h.NumberOfSamples = 0;
  h.TraceIncrement = 0;
  h.TimeIncrement = 0;
  PickPanel->setEnabled(SpeedPick->isChecked());
  // Needed although the buttons report to UpdatePlotHost themselves: a button that was already up
  // sends no toggled signal.
  UpdatePlotHost();
}

void TDataAnalysis::FitPanel1ToWidth() {
  const int width = centralWidget()->width();
  // The width is always measured side by side. Measured while stacked, the hint would be that of
  // the wider group alone, and the panel could switch back to one row too early. With groups of
  // 900 and 500, a window of 1000 stacks them and one of 1600 does not.
  Panel1Rows->setDirection(QBoxLayout::LeftToRight);
  // setDirection does nothing when the direction is unchanged, so the cached size hint is dropped
  // explicitly; a control shown or hidden meanwhile is then counted.
  Panel1Rows->invalidate();
  if (Panel1Rows->sizeHint().width() > width) Panel1Rows->setDirection(QBoxLayout::TopToBottom);
  // The height is asked for after the direction is settled, as the stacked panel is higher. The
  // panel is in no outer layout, so its place is set here.
  Panel1->setGeometry(0, 0, width, Panel1->sizeHint().height());
}

void TDataAnalysis::GetVisiblePanelsHeight(int32_t& height) {
  const QWidget* client = centralWidget();
  // Comes first because Panel1's height depends on whether its groups are stacked at the present
  // width.
  FitPanel1ToWidth();
  // The difference between window and central widget is the part taken by the menu bar and
  // whatever else lies outside the client area. With 680 and 655, a Panel1 of 60 and an open
  // PickPanel of 80, the result is 25 + 60 + 80 = 165.
  height = this->height() - client->height() + Panel1->height();
  for (const QWidget* panel : {static_cast<QWidget*>(HyperbelPanel), static_cast<QWidget*>(PickPanel),
                               static_cast<QWidget*>(CMPProcessingPanel), static_cast<QWidget*>(LayerShowPanel),
                               static_cast<QWidget*>(CommentMarkerPanel),
                               static_cast<QWidget*>(GPSSynchronizationPanel), static_cast<QWidget*>(ThreeCompPanel)}) {
    // isHidden tells whether the panel itself was hidden. isVisible would also be false for an
    // open panel as long as the window is not on the screen, and its height would be missed.
    if (!panel->isHidden()) height += panel->height();
  }
  // The second-column strip counts only when it is shown and its menu item is checked; either
  // alone adds nothing.
  if (!Add2ColumData->isHidden() && add2columdata1->isChecked()) height += Add2ColumData->height();
}

void TDataAnalysis::CreateAppPalette(std::optional<platform::TPalette>& App_Palette, int32_t) {
  platform::TPalette palette;
  // White is the ground value, so that an entry which the colour table does not fill still has a
  // defined colour.
  for (int i = 0; i < platform::kPaletteSize; ++i) palette.LogPalette[static_cast<size_t>(i)] = {255, 255, 255, 1};
  plot::FillPaletteFromColorTable(palette);
  // The palette in use is kept before it is overwritten. OldPalette holds one step: a second call
  // replaces it with the result of the first. Afterwards dpb1_ is given the new colours, so
  // palette and picture buffer change together.
  OldPalette = App_Palette;
  App_Palette = palette;
  dpb1_.SetPalette(App_Palette->LogPalette);
}

// Copies the states of the controls into PlotHost, from which the plot code reads them without
// knowing this window. The copy goes one way and as a whole, so it can be repeated at no cost and
// does not depend on which control has changed.
void TDataAnalysis::UpdatePlotHost() {
  plot::PlotHostState& host = plot::PlotHost;
  host.SpeedPickDown = SpeedPick->isChecked();
  host.SpeedVelAdaptationDown = SpeedVelAdaptation->isChecked();
  host.SpeedLayerShowDown = SpeedLayerShow->isChecked();
  host.ThreeCompMode = Speed3Comp->isChecked();
  host.ThreeCompSortBoxIndex = ThreeCompSortBox->ItemIndex();
  host.ThreeCompViewIndex = ThreeCompView->ItemIndex();
  host.PickUse3DPicks = PickUse3DPicks->isChecked();
  host.ThreeCompColorTransfer = ThreeCompColorTransfer->isChecked();
  host.ThreeCompColorAssignment = ThreeCompColorAssignment->isChecked();
  // Asks for the state relative to the panel. isEnabled would also be false while a processing run
  // has disabled the whole window, and the planes would seem to be switched off for that time.
  host.ThreeCompPlanes = ThreeCompColorAssignment->isEnabledTo(ThreeCompPanel);
  // The values are assigned by position and must stay in the member order of the target struct;
  // the two indexes and the two switches could be swapped without an error from the compiler.
  host.ThreeCompAnalysis = {ThreeCompPlanes->ItemIndex(), ThreeCompAnalysisStart->ItemIndex(), ThreeCompGPR->isChecked(),
                            ThreeCompYCoord->isChecked()};
  host.Add2ColumnDataChecked = add2columdata1->isChecked();
}

void TDataAnalysis::LayerShowFillClick() { LayerShowFillWithVelocities->setEnabled(LayerShowFill->isChecked()); }

void TDataAnalysis::OldFileAct(const std::string& Datei) {
  if (shell::Globals.Quick2DMode) return;
  std::array<std::string, 5>& files = AnalysisSettings.OldFiles;
  // The path moves to the front; the entries before its old place move one down.
  int32_t place = 4;
  for (int32_t i = 1; i <= 3; ++i) {
    if (files[static_cast<size_t>(i)] == Datei) {
      place = i;
      break;
    }
  }
  // Runs from the back so that no entry is overwritten before it has been moved. With A, B, C, D
  // and C opened again, place is 3: B moves to 3, A to 2, and C goes to 1, giving C, A, B, D
  // without a duplicate.
  for (int32_t i = place; i > 1; --i) files[static_cast<size_t>(i)] = files[static_cast<size_t>(i - 1)];
  files[1] = Datei;
  RebuildRecentFileItems();
}

void TDataAnalysis::RebuildRecentFileItems() {
  for (QAction*& item : OldFileItems) {
    // Deleting an action also takes it out of the menu. The pointer is cleared because a slot with
    // an empty path is skipped below and would otherwise keep the deleted item.
    delete item;
    item = nullptr;
  }
  for (int32_t n = 1; n <= 4; ++n) {
    const std::string& path = AnalysisSettings.OldFiles[static_cast<size_t>(n)];
    if (path.empty()) continue;
    // The number is the slot in OldFiles, also when an empty slot was passed over, and serves as
    // the shortcut key of the entry. The item is kept under the same index, so item and path can
    // be matched by it. The stored paths are Windows-1252 text and are converted for display.
    QAction* item = file1->addAction(platform::FromWin1252("&" + std::to_string(n) + " " + path));
    connect(item, &QAction::triggered, this, [this, item] { LoadDataClick(item); });
    OldFileItems[static_cast<size_t>(n)] = item;
  }
}

void TDataAnalysis::InstallImportHandOver() {
  io::ImportResult.ImportCaller = 0;
  // Hands the import's result over as a path and a slot and passes the answer of
  // LoadConvertedProfile back to the import, so the import needs no knowledge of this window.
  io::ImportHandOver.LoadInto2DWindow = [this](const std::string& output, int32_t slot) {
    return LoadConvertedProfile(output, slot);
  };
  // The array geometry of an offset-corrected import, in a window of its own owned by this one.
  io::ImportHandOver.ShowArrayGeometry = [this] {
    // The view is made at the first request and used again afterwards. As it has a parent, the
    // window flag is needed to make it a separate window instead of an area inside this one; the
    // flag is set before show, because changing it hides a widget.
    if (io::ViewArrayGeometry == nullptr) {
      io::ViewArrayGeometry = new io::TViewArrayGeometry(this);
      io::ViewArrayGeometry->setWindowFlag(Qt::Window);
    }
    // A view already shown reads the file of this run again.
    if (io::ViewArrayGeometry->isVisible()) io::ViewArrayGeometry->FormShow();
    io::ViewArrayGeometry->show();
  };
  io::ImportHandOver.AnalysisWindowShown = [this] { return isVisible(); };
}

void TDataAnalysis::StartCommandLineImport(int32_t formatCode) {
  if (io::DataImport == nullptr) return;
  // Hand-over and format code must be in place before show(), since the conversion starts with the
  // showing and reads them. The modality is also set first, as Qt does not apply a change of it to
  // a window already visible.
  InstallImportHandOver();
  io::ImportConversion.DirectImportFormatCode = formatCode;
  // The import window converts the file as it is shown and closes at the first mouse movement.
  io::DataImport->setWindowModality(Qt::ApplicationModal);
  io::DataImport->show();
}

void TDataAnalysis::export1Click() {
  auto* form = new io::TDataExportForm(this);  // the window while it exists
  // exec returns when the dialog is closed, so it can be deleted right after. The reset that
  // follows runs whether an export was made or cancelled, as the result of exec is not looked at.
  form->exec();
  delete form;
  Reset1Click(export1);
}

}  // namespace analysis

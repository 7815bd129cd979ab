/*
 * Builds the window's menus, tool bar, control column and image panels, wires their signals to the
 * handlers and keeps the image sizes in step with the panels. The constructor creates the widgets
 * first and connects them afterwards, because connecting uses the pointers that the builders fill.
 * From then on control arrives as signals, as show and close events, and through an event filter
 * that turns mouse, key and resize events into handler calls. The images in the two panels have no
 * layout: a panel resize places them by calculation, clears the pictures of slots 9 to 12 and
 * replots. Slot numbers tie an image to its work copy through small lookup methods.
 */
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/AnalysisState.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/UpDownButtons.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

// Default size of the window when the settings hold none.
constexpr int kDefaultWindowSize = 1000;
// Width of the transverse section beside the profile image.
constexpr int kTransverseWidth = 100;

QLabel* PanelCaption(const char* text, QWidget* parent) { return new QLabel(QString::fromLatin1(text), parent); }

// Creates all rows empty at once, so that a read-out can later be written by row number. The
// height is fixed to fit them without scrolling: with a font height of 16, a frame of 1 and 3
// lines it is 16 * 3 + 2 * 1 + 6 = 56 pixels. Without focus the box cannot take the keyboard from
// the window when it is clicked.
QListWidget* ReadOutBox(const char* name, int lines, QWidget* parent) {
  auto* box = new QListWidget(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (int i = 0; i < lines; ++i) box->addItem(QString());
  box->setFixedHeight(box->fontMetrics().height() * lines + 2 * box->frameWidth() + 6);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

}  // namespace

// The builders set their default check marks before any signal is connected, so those defaults run
// no handler. A new default set after the Connect calls would start replots or open windows while
// the form is still being built.
TFixedArray3D_Form::TFixedArray3D_Form(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FixedArray3D_Form"));
  setWindowTitle(QStringLiteral("FixedArray3D_Form"));
  // Has to precede the connections and the plot options registration below, which use the actions
  // and buttons created here.
  BuildMenusAndTools();

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(2, 2, 2, 2);
  // The control column scrolls when the pick or hyperbola panel makes it higher than the window.
  auto* controls = new QScrollArea(central);
  controls->setObjectName(QStringLiteral("ControlScrollArea"));
  // The scroll area becomes the owner of the panel. BuildControlPanel has already fixed the
  // panel's width, which the width of the column below is taken from.
  controls->setWidget(BuildControlPanel());
  // The column grows with the panels shown (and scrolls then) instead of squeezing them.
  controls->setWidgetResizable(true);
  controls->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  controls->setFrameShape(QFrame::NoFrame);
  // Room for the vertical bar is added beside the panel. Since the horizontal bar is switched off,
  // anything the vertical bar covered could not be scrolled into view.
  controls->setFixedWidth(controls->widget()->width() + controls->verticalScrollBar()->sizeHint().width());
  row->addWidget(controls);

  auto* splitter = new QSplitter(Qt::Vertical, central);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  // The images and scroll bars below are plain children of their panel without a layout. They have
  // no useful position until ArrangeFixedArrayImages sets their geometry.
  ProfileViewPanel = new QWidget(splitter);
  ProfileViewPanel->setObjectName(QStringLiteral("ProfileViewPanel"));
  TransverseImage = new platform::ImageControl(ProfileViewPanel);
  ProfileImage1 = new platform::ImageControl(ProfileViewPanel);
  ProfileImage2 = new platform::ImageControl(ProfileViewPanel);
  TimeSlicePanel = new QWidget(splitter);
  TimeSlicePanel->setObjectName(QStringLiteral("TimeSlicePanel"));
  TimeSliceImage = new platform::ImageControl(TimeSlicePanel);
  ProfileViewColorBarsImage = new platform::ImageControl(ProfileViewPanel);
  HorScrollBar1 = new QScrollBar(Qt::Horizontal, ProfileViewPanel);
  VerScrollBar1 = new QScrollBar(Qt::Vertical, ProfileViewPanel);
  // An empty range gives the bars nothing to scroll before a plot has set their limits.
  for (QScrollBar* bar : {HorScrollBar1, VerScrollBar1}) {
    bar->setRange(0, 0);
    bar->setPageStep(1);
  }
  // The filter on the panels reports their resizes, whether they come from the window or from the
  // splitter. The minimum size keeps the splitter from squeezing a view down to nothing.
  for (QWidget* panel : {ProfileViewPanel, TimeSlicePanel}) {
    panel->setMinimumSize(200, 120);
    panel->installEventFilter(this);
  }
  splitter->addWidget(ProfileViewPanel);
  splitter->addWidget(TimeSlicePanel);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  row->addWidget(splitter, 1);
  setCentralWidget(central);

  // Mouse tracking delivers moves with no button held, which the cursor read-outs need.
  // TransverseImage is left out here and SlotOfImage gives 0 for it, so its clicks and moves are
  // not handled; a change to one place needs the other.
  for (platform::ImageControl* image : {ProfileImage1, ProfileImage2, TimeSliceImage}) {
    image->setMouseTracking(true);
    image->installEventFilter(this);
  }
  ConnectHandlers();
  ConnectPickAndAdaptationHandlers();
  ConnectLayerShowHandlers();
  ConnectViewCommandHandlers();
  // These three start hidden even though "show transverse profile" is already checked.
  // ArrangeFixedArrayImages later shows them according to their check marks.
  ProfileImage2->hide();
  TransverseImage->hide();
  ProfileViewColorBarsImage->hide();
  plot::RegisterPlotOptionsSender(plot::HostFixedArray, this, Options1SpeedButton);
}

void TFixedArray3D_Form::BuildMenusAndTools() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  rohdata1 = file->addAction(QStringLiteral("&rawdata"));
  procdata1 = file->addAction(QStringLiteral("&procdata"));
  procdatafilter1 = file->addAction(QStringLiteral("&procdata filter"));
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  Reset1 = view->addAction(QStringLiteral("&Reset"));
  Amplitudes1 = view->addAction(QStringLiteral("&Amplitudes"));
  WiggleWindow1 = view->addAction(QStringLiteral("&WiggleWindow"));
  traceinformations = view->addAction(QStringLiteral("act sample informations"));
  TraceHeaderDistancies1 = view->addAction(QStringLiteral("&TraceHeaderDistancies"));
  showxyztraceheadercoordinates1 = view->addAction(QStringLiteral("show xyz-traceheader coordinates"));
  ShowCursorInSecondWindow = view->addAction(QStringLiteral("show cursor in 2. window"));
  Colorbars1 = view->addAction(QStringLiteral("&Colorbars"));
  gpsmap1 = view->addAction(QStringLiteral("gps map"));
  profileline1 = view->addAction(QStringLiteral("profile line (trace header coord.)"));
  creatempegfile1 = view->addAction(QStringLiteral("create mpeg file"));
  BuildCoreControls(view);
  // Reset1 is not in the list because it is a plain command. The listed actions carry a state that
  // other methods read, as FormClose does for the wiggle window, the map and the movie.
  for (QAction* item : {Amplitudes1, WiggleWindow1, traceinformations, TraceHeaderDistancies1,
                        showxyztraceheadercoordinates1, ShowCursorInSecondWindow, Colorbars1, gpsmap1, profileline1,
                        creatempegfile1}) {
    item->setCheckable(true);
  }
  Amplitudes1->setChecked(true);
  QMenu* tools1 = menuBar()->addMenu(QStringLiteral("&Tools"));
  Pick1 = tools1->addAction(QStringLiteral("&Pick"));
  Velocityadaptation1 = tools1->addAction(QStringLiteral("&Velocity adaptation"));
  for (QAction* item : {Pick1, Velocityadaptation1}) item->setCheckable(true);
  Options1 = menuBar()->addAction(QStringLiteral("&Options"));

  QToolBar* tools = addToolBar(QStringLiteral("tools"));
  tools->setMovable(false);
  // Makes a button owned by the tool bar and appends it, so the order of the calls below is the
  // order on screen. The caller stores the returned pointer in the member that the Connect methods
  // use.
  const auto button = [&](const char* name, const char* text, const char* hint, bool checkable) {
    auto* b = new QToolButton(tools);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    b->setCheckable(checkable);
    tools->addWidget(b);
    return b;
  };
  SpeedButton7 = button("SpeedButton7", "raw", "load lines from the raw data", false);
  SpeedButton8 = button("SpeedButton8", "proc", "load lines from the processed data", false);
  SpeedButton10 = button("SpeedButton10", "reset",
                         "resets the x- and y-scale values (zoomvalues) to 1 and replots the actual line", true);
  SpeedButton21 = button("SpeedButton21", "wiggle", "wiggle display", true);
  StatGlassButton = button("StatGlassButton", "glass", "magnifying glass in the zoom window", true);
  XZoomPlus = button("XZoomPlus", "x +", "enable manual zoom", false);
  XZoomMinus = button("XZoomMinus", "x -", "enable manual zoom", false);
  YZoomPlus = button("YZoomPlus", "y +", "enable manual zoom", false);
  YZoomMinus = button("YZoomMinus", "y -", "enable manual zoom", false);
  Options1SpeedButton = button("Options1SpeedButton", "options", "enter plot options", false);
  SpeedPick = button("SpeedPick", "pick", "activates the picking possibilities of the onsets", true);
  SpeedVelAdaptation = button("SpeedVelAdaptation", "v-adapt.",
                              "enable interactive velocity adaption based on diffractions or reflections", true);
  SpeedLayerShow = button("SpeedLayerShow", "layer show", "enable layer show ", true);
  BuildViewCommandMenus(file);
  BuildViewCommandButtons(tools);
}

// Adds the controls from top to bottom, so the order of the addWidget and addLayout calls is the
// order on screen. Controls that depend on loaded lines or slices start with the range 1 to 1 or
// hidden.
QWidget* TFixedArray3D_Form::BuildControlPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("ProfileViewControlPanel"));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);

  auto* lines = new QGridLayout();
  lines->addWidget(PanelCaption("nr. of profiles", panel), 0, 0);
  NumberOfProfiles = new QSpinBox(panel);
  NumberOfProfiles->setRange(1, 1);
  // Without keyboard tracking the value is reported when typing ends. Otherwise entering 12 would
  // first report 1 and start the handler for a number nobody asked for.
  NumberOfProfiles->setKeyboardTracking(false);
  lines->addWidget(NumberOfProfiles, 0, 1);
  column->addLayout(lines);
  ProfileTrackBar = new QSlider(Qt::Horizontal, panel);
  ProfileTrackBar->setRange(1, 1);
  ProfileTrackBar->hide();
  column->addWidget(ProfileTrackBar);
  ProfileActTransverse = PanelCaption("act y-pos:", panel);
  column->addWidget(ProfileActTransverse);
  ShowSecondProfile = new QCheckBox(QStringLiteral("show 2. profile"), panel);
  ShowTransverseProfile = new QCheckBox(QStringLiteral("show transverse profile"), panel);
  ViewCrossLines = new QCheckBox(QStringLiteral("view cross lines"), panel);
  WiggleOnlyTransverse = new QCheckBox(QStringLiteral("only transverse"), panel);
  ShowTransverseProfile->setChecked(true);
  ViewCrossLines->setChecked(true);
  WiggleOnlyTransverse->setEnabled(false);
  for (QCheckBox* box : {ShowSecondProfile, ShowTransverseProfile, ViewCrossLines, WiggleOnlyTransverse}) {
    column->addWidget(box);
  }
  ProfilesListBox = new QListWidget(panel);
  ProfilesListBox->setFixedHeight(ProfilesListBox->fontMetrics().height() * 4);
  column->addWidget(ProfilesListBox);
  ProfileOverview = new platform::ImageControl(panel);
  ProfileOverview->setMinimumHeight(40);
  ProfileOverview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  // The stretch of 1 gives the overview the height left over in the column. Its picture does not
  // follow by itself; ArrangeFixedArrayImages sizes it to the control.
  column->addWidget(ProfileOverview, 1);

  auto* slices = new QGridLayout();
  slices->addWidget(PanelCaption("start time", panel), 0, 0);
  TimeSliceStartTime = new QLineEdit(QStringLiteral("0.00"), panel);
  slices->addWidget(TimeSliceStartTime, 0, 1);
  slices->addWidget(PanelCaption("end time", panel), 1, 0);
  TimeSliceEndTime = new QLineEdit(QStringLiteral("0.00"), panel);
  slices->addWidget(TimeSliceEndTime, 1, 1);
  slices->addWidget(PanelCaption("smoothing", panel), 2, 0);
  TimeSliceSmoothing = new QSpinBox(panel);
  TimeSliceSmoothing->setRange(1, 100);
  // As with the number of profiles, a half-typed smoothing value must not reach the handler.
  TimeSliceSmoothing->setKeyboardTracking(false);
  slices->addWidget(TimeSliceSmoothing, 2, 1);
  TimeSliceGenerate = new QToolButton(panel);
  TimeSliceGenerate->setText(QStringLiteral("generate"));
  slices->addWidget(TimeSliceGenerate, 3, 0, 1, 2);
  column->addLayout(slices);
  for (QLineEdit* edit : {TimeSliceStartTime, TimeSliceEndTime}) edit->setMaximumWidth(90);
  TimeSliceTimeRange = PanelCaption("time range:", panel);
  TimeSliceActTime = PanelCaption("act time:", panel);
  column->addWidget(TimeSliceTimeRange);
  column->addWidget(TimeSliceActTime);
  TimeSliceTrackBar = new QSlider(Qt::Horizontal, panel);
  TimeSliceTrackBar->setRange(1, 1);
  TimeSliceTrackBar->hide();
  column->addWidget(TimeSliceTrackBar);
  column->addWidget(BuildTimeSliceStepping(panel));

  auto* palettes = new QGridLayout();
  palettes->addWidget(PanelCaption("palette", panel), 0, 0);
  PredefinedPalettes = new QComboBox(panel);
  palettes->addWidget(PredefinedPalettes, 0, 1);
  palettes->addWidget(PanelCaption("slices", panel), 1, 0);
  TimeSlicesPalettes = new QComboBox(panel);
  palettes->addWidget(TimeSlicesPalettes, 1, 1);
  palettes->addWidget(PanelCaption("plotscale:", panel), 2, 0);
  auto* scale = new QHBoxLayout();
  PlotscaleEdit = new QLineEdit(panel);
  PlotscaleEdit->setMaximumWidth(90);
  SpinButton1 = new platform::UpDownButtons(panel);
  SpinButton1->setToolTip(QStringLiteral("enter multiplication factor for the color-amplitude assignment or enter "
                                         "multiplication factor for the wiggle size"));
  scale->addWidget(PlotscaleEdit);
  scale->addWidget(SpinButton1);
  palettes->addLayout(scale, 2, 1);
  column->addLayout(palettes);

  ShowCoordinates = ReadOutBox("ShowCoordinates", 3, panel);
  ShowDepthAmplitude = ReadOutBox("ShowDepthAmplitude", 2, panel);
  column->addWidget(ShowCoordinates);
  column->addWidget(ShowDepthAmplitude);
  ShowTraceHeaderXYZCoordinates = ReadOutBox("ShowTraceHeaderXYZCoordinates", 3, panel);
  ShowTraceHeaderXYZCoordinates->hide();
  column->addWidget(ShowTraceHeaderXYZCoordinates);
  Panel10 = new QWidget(panel);
  Panel10->setObjectName(QStringLiteral("Panel10"));
  // The three radio buttons exclude one another because they share Panel10 as parent. Placed
  // directly in a panel with other radio buttons, they would join that group and clear its choice.
  auto* edits = new QHBoxLayout(Panel10);
  edits->setContentsMargins(0, 0, 0, 0);
  SetButton = new QRadioButton(QStringLiteral("set"), Panel10);
  RemoveButton = new QRadioButton(QStringLiteral("remove"), Panel10);
  ChangeButton = new QRadioButton(QStringLiteral("change"), Panel10);
  for (QRadioButton* b : {SetButton, RemoveButton, ChangeButton}) edits->addWidget(b);
  SetButton->setChecked(true);
  Panel10->hide();
  column->addWidget(Panel10);
  column->addWidget(BuildPickPanel(panel));
  column->addWidget(BuildHyperbelPanel(panel));
  column->addWidget(BuildLayerShowPanel(panel));
  WorkingInfo = new QLabel(panel);
  WorkingInfo->setWordWrap(true);
  column->addWidget(WorkingInfo);
  // A child of the form rather than of the panel, and in no layout, so that it can lie over the
  // window outside the control column.
  TraceInformationsListBox = new QListWidget(this);
  TraceInformationsListBox->hide();
  TraceInformationsListBox->setFocusPolicy(Qt::NoFocus);
  // At least 190 pixels, or more when the contents ask for it: a size hint of 170 gives 190, one
  // of 240 gives 240. The constructor derives the width of the scrolling column from this value.
  panel->setFixedWidth(std::max(190, panel->sizeHint().width()));
  return panel;
}

// The choice of signal matters here. A toggled signal also comes when code calls setChecked, while
// triggered and clicked come from an activation, so unchecking gpsmap1 or creatempegfile1 in code
// does not run their handlers. FormClose relies on both behaviours.
void TFixedArray3D_Form::ConnectHandlers() {
  for (QAction* item : {rohdata1, procdata1, procdatafilter1}) {
    // The item is captured by value because the loop variable is gone when the signal arrives. The
    // handler receives it as sender and can tell the three data sources apart.
    connect(item, &QAction::triggered, this, [this, item] { rohdata1Click(item); });
  }
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { rohdata1Click(rohdata1); });
  connect(SpeedButton8, &QToolButton::clicked, this, [this] {
    // The caption of the button is its state: while it reads "procf" a click loads with the name
    // filter, otherwise plain processed data. Changing the caption text therefore changes what the
    // button does.
    rohdata1Click(SpeedButton8->text() == QStringLiteral("procf") ? procdatafilter1 : procdata1);
  });
  connect(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
  connect(Reset1, &QAction::triggered, this, [this] { SpeedButton10Click(); });
  connect(SpeedButton21, &QToolButton::toggled, this, [this] { SpeedButton21Click(); });
  connect(WiggleOnlyTransverse, &QCheckBox::toggled, this, [this] { SpeedButton21Click(); });
  connect(NumberOfProfiles, &QSpinBox::valueChanged, this, [this] { NumberOfProfilesChange(); });
  connect(ProfileTrackBar, &QSlider::valueChanged, this, [this] { ProfileTrackBarChange(); });
  connect(TimeSliceTrackBar, &QSlider::valueChanged, this, [this] { TimeSliceTrackBarChange(); });
  connect(ShowSecondProfile, &QCheckBox::toggled, this, [this] { ShowSecondProfileClick(); });
  connect(ShowTransverseProfile, &QCheckBox::toggled, this, [this] { ShowSecondProfileClick(); });
  connect(ViewCrossLines, &QCheckBox::toggled, this, [this](bool on) {
    // Switching off first brings back the views without the lines. DrawCrossLines then runs in
    // both cases.
    if (!on) RestoreProfileViews();
    DrawCrossLines();
  });
  connect(Colorbars1, &QAction::triggered, this, [this] { ShowColorBarsClick(); });
  connect(Options1, &QAction::triggered, this, [this] { Options1SpeedButtonClick(); });
  connect(Options1SpeedButton, &QToolButton::clicked, this, [this] { Options1SpeedButtonClick(); });
  connect(XZoomPlus, &QToolButton::clicked, this, [this] { XZoomPlusClick(); });
  connect(XZoomMinus, &QToolButton::clicked, this, [this] { XZoomMinusClick(); });
  connect(YZoomPlus, &QToolButton::clicked, this, [this] { YZoomPlusClick(); });
  connect(YZoomMinus, &QToolButton::clicked, this, [this] { YZoomMinusClick(); });
  // A drag of the thumb is taken when it is released.
  connect(HorScrollBar1, &QScrollBar::valueChanged, this, [this] {
    // Arrow clicks, clicks beside the thumb and setValue calls come with no thumb held and scroll
    // at once. During a drag the many intermediate values are skipped, which saves a replot for
    // each, and sliderReleased delivers the final one.
    if (!HorScrollBar1->isSliderDown()) HorScrollBar1Scroll();
  });
  connect(HorScrollBar1, &QScrollBar::sliderReleased, this, [this] { HorScrollBar1Scroll(); });
  connect(VerScrollBar1, &QScrollBar::valueChanged, this, [this] {
    if (!VerScrollBar1->isSliderDown()) VerScrollBar1Scroll();
  });
  connect(VerScrollBar1, &QScrollBar::sliderReleased, this, [this] { VerScrollBar1Scroll(); });
  connect(PlotscaleEdit, &QLineEdit::editingFinished, this, [this] { PlotscaleEditChange(); });
  connect(SpinButton1, &platform::UpDownButtons::Clicked, this,
          [this](platform::UpDownButton b) { SpinButton1Click(b == platform::UpDownButton::Up); });
  connect(showxyztraceheadercoordinates1, &QAction::toggled, this, [this](bool on) {
    ShowTraceHeaderXYZCoordinates->setVisible(on);
    // The coordinates need the amplitude read-out switched on as well. Switching them off again
    // leaves Amplitudes1 as it is.
    if (on) Amplitudes1->setChecked(true);
  });
  connect(gpsmap1, &QAction::triggered, this, [this] { gpsmap1Click(); });
  connect(profileline1, &QAction::triggered, this, [this] { profileline1Click(); });
  connect(creatempegfile1, &QAction::triggered, this, [this] { creatempegfile1Click(); });
  // The activated signal comes from a choice by the user, not from filling the list or setting its
  // index. FillPaletteListsAndPlotScale can therefore rebuild both lists without triggering a
  // palette change.
  connect(PredefinedPalettes, &QComboBox::activated, this, [this] { PredefinedPalettesChange(); });
  connect(TimeSlicesPalettes, &QComboBox::activated, this, [this] { TimeSlicesPalettesChange(); });
  connect(TimeSliceGenerate, &QToolButton::clicked, this, [this] { TimeSliceGenerateClick(); });
  connect(TimeSliceStartTime, &QLineEdit::editingFinished, this, [this] { TimeEditLeft(TimeSliceStartTime); });
  connect(TimeSliceEndTime, &QLineEdit::editingFinished, this, [this] { TimeEditLeft(TimeSliceEndTime); });
  connect(WiggleWindow1, &QAction::toggled, this, [this] { WiggleWindow1Click(); });
  connect(StatGlassButton, &QToolButton::toggled, this, [](bool on) {
    // The hooks are read when the button changes, so ones installed after this window was built
    // still count. Any of them may be unset and is tested before its call. The window is shown
    // before it is told of a new picture.
    const ZoomWindowHooks& zoom = ZoomWindow3D;
    if (!on) {
      if (zoom.Close) zoom.Close();
      return;
    }
    if (zoom.Show) zoom.Show();
    if (zoom.NewPicture) zoom.NewPicture();
  });
}

// Puts the state of the window back to its start for a new showing: slices count as not generated,
// and the slice palette begins as the current profile palette.
void TFixedArray3D_Form::FormShow() {
  FixedArray.TimeSlicesAvailable = false;
  MouseMoveCounter = 0;
  TimeSlicePaletteIndex = plot::Palettes.ColorPaletteIndex;
  const ThreeDSettingsState& settings = ThreeDSettings;
  // A stored size of 0 or less counts as not set. With nothing stored and a room of 1600 x 900 on
  // the screen, the window becomes 1000 x 900.
  const int width = settings.FixedArrayWindowWidth > 0 ? settings.FixedArrayWindowWidth : kDefaultWindowSize;
  const int height = settings.FixedArrayWindowHeight > 0 ? settings.FixedArrayWindowHeight : kDefaultWindowSize;
  const QSize room = platform::FormRoomOnScreen(*this);
  resize(std::min(width, room.width()), std::min(height, room.height()));
  platform::KeepWindowOnScreen(*this, false);
  // Qt would otherwise settle the layouts on a later event. The outer layout goes first because it
  // gives the central widget the size that the inner one divides among the column and the panels.
  layout()->activate();
  centralWidget()->layout()->activate();
}

void TFixedArray3D_Form::showEvent(QShowEvent* event) {
  // A spontaneous show event comes from the window system, for example when a minimised window is
  // restored. Running FormShow then would discard the generated slices and the size the user had
  // chosen.
  if (!event->spontaneous()) FormShow();
  QMainWindow::showEvent(event);
  // Comes after FormShow, which sets the TimeSlicePaletteIndex that the slice list has to show.
  FillPaletteListsAndPlotScale();
}

void TFixedArray3D_Form::FormClose() {
  // A running autoscroll or slice stepping ends with the window.
  SpeedButton3Click();
  TimeScrollStopClick();
  if (FixedArrayWiggleWindow.Close && WiggleWindow1->isChecked()) FixedArrayWiggleWindow.Close();
  // This emits toggled when the button was down, and the connected handler then closes the zoom
  // window.
  StatGlassButton->setChecked(false);
  // The check mark decides whether the form was opened from here, so it is tested before the next
  // statement clears it.
  if (maps::IntChoiceForm != nullptr && profileline1->isChecked()) maps::IntChoiceForm->close();
  profileline1->setChecked(false);
  if (creatempegfile1->isChecked()) {
    // The mark is cleared first so that the handler finds the recording switched off. It has to be
    // called by hand because setChecked does not emit triggered.
    creatempegfile1->setChecked(false);
    creatempegfile1Click();
  }
  if (maps::GPSMapForm != nullptr && gpsmap1->isChecked()) {
    gpsmap1->setChecked(false);
    maps::GPSMapForm->close();
  }
}

void TFixedArray3D_Form::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

// A result of true keeps the event from the watched widget, false lets the widget handle it too.
// Resizes and focus changes are passed on, while the clicks and moves of the three tracked images
// are taken here.
bool TFixedArray3D_Form::eventFilter(QObject* watched, QEvent* event) {
  // The images follow their panels (the form resized or the splitter moved).
  if (event->type() == QEvent::Resize && (watched == ProfileViewPanel || watched == TimeSlicePanel)) {
    // Resizes that arrive before the window is shown are ignored, as the panels have no final size
    // yet. Arranging clears the pictures, so the replot has to follow it.
    if (isVisible()) {
      ArrangeFixedArrayImages();
      ReplotAtZoomOne();
    }
    return false;
  }
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
      SlotOfImage(watched) != 0) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
      ProfileImage1MouseDown(watched, mouse->button(), at.x(), at.y());
    } else {
      // For a release, buttons() holds those still down, without the one just released, which
      // button() names.
      ProfileImage1MouseUp(watched, mouse->button(), at.x(), at.y(), mouse->buttons());
    }
    return true;
  }
  // HypEdit7 is not among them: it has no part in marking a parameter or in stepping it by key.
  const bool parameterEdit = watched == HypEdit1 || watched == HypEdit2 || watched == HypEdit3 ||
                             watched == HypEdit4 || watched == HypEdit6;
  if (event->type() == QEvent::FocusIn && parameterEdit) {
    // The entered edit becomes the marked parameter. The event is still passed on, or the edit
    // would not get its cursor.
    HypEdit1Enter(static_cast<QLineEdit*>(watched));
    return false;
  }
  if (event->type() == QEvent::KeyPress && parameterEdit && SpeedVelAdaptation->isChecked()) {
    // "<" and ">" step the marked parameter; the edits never receive them.
    QString key = static_cast<QKeyEvent*>(event)->text();
    if (key == QStringLiteral("<") || key == QStringLiteral(">")) {
      FormKeyPress(key);
      return true;
    }
  }
  if (event->type() == QEvent::MouseMove && SlotOfImage(watched) != 0) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    ProfileImage1MouseMove(watched, mouse->buttons(), at.x(), at.y());
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Places the views from left to right: transverse section, colour bar, profile images, vertical
// scroll bar. For a panel of 800 x 600 with bars 16 thick, both extra profiles on and no colour
// bar, the images share a height of 584, so each is 292 high; they start at 100 + 2 = 102 and are
// 800 - 102 - 16 = 682 wide.
void TFixedArray3D_Form::ArrangeFixedArrayImages() {
  const bool second = ShowSecondProfile->isChecked();
  const bool transverse = ShowTransverseProfile->isChecked();
  const QSize panel = ProfileViewPanel->size();
  const int barHeight = HorScrollBar1->sizeHint().height();
  const int barWidth = VerScrollBar1->sizeHint().width();
  // At least 2, so that half of it still leaves a height of 1 for each profile image.
  const int imagesHeight = std::max(2, panel.height() - barHeight);
  const int imageHeight = std::max(1, second ? imagesHeight / 2 : imagesHeight);
  int left = transverse ? kTransverseWidth + 2 : 0;
  const bool colorBar = Colorbars1->isChecked();
  if (colorBar) {
    // The bar gets half its width beside the transverse section, to leave more room for the
    // profiles: a setting of 60 gives 30, and the images then start at 132 instead of 102.
    const int width = std::max(1, transverse ? analysis::AnalysisWindow.ColorBarWidth / 2
                                             : analysis::AnalysisWindow.ColorBarWidth);
    ProfileViewColorBarsImage->setGeometry(left, 0, width, imagesHeight);
    ProfileViewColorBarsImage->Picture().SetSize(width, imagesHeight);
    left += width;
  }
  ProfileViewColorBarsImage->setVisible(colorBar);
  const int imageWidth = std::max(1, panel.width() - left - barWidth);
  ProfileImage1->setGeometry(left, 0, imageWidth, imageHeight);
  // The second image gets its geometry even while hidden, because the loop below sizes the
  // pictures of all four slots from their controls.
  ProfileImage2->setGeometry(left, imageHeight, imageWidth, imageHeight);
  ProfileImage2->setVisible(second);
  HorScrollBar1->setGeometry(left, imagesHeight, imageWidth, barHeight);
  VerScrollBar1->setGeometry(left + imageWidth, 0, barWidth, imagesHeight);
  TransverseImage->setGeometry(0, 0, kTransverseWidth, imageHeight);
  TransverseImage->setVisible(transverse);
  TimeSliceImage->setGeometry(0, 0, std::max(1, TimeSlicePanel->width()), std::max(1, TimeSlicePanel->height()));
  ProfileOverview->Picture().SetSize(std::max(1, ProfileOverview->width()), std::max(1, ProfileOverview->height()));
  // The shown picture, its work copy and the bitmap of a slot must have the same pixel size, since
  // sections are copied between them. The fill with the background colour wipes the previous plot,
  // so callers have to replot afterwards.
  for (const int slot : {9, 10, 11, 12}) {
    platform::ImageControl* image = ImageOfSlot(slot);
    image->Picture().SetSize(image->width(), image->height());
    platform::Canvas& canvas = image->Picture().GetCanvas();
    canvas.brush = {plot::PlotGlobals.TotalBackgroundColor, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, image->width(), image->height()});
    WorkOfSlot(slot).SetSize(image->width(), image->height());
    bitmaps_[static_cast<size_t>(slot)].SetSize(image->width(), image->height());
  }
}

// Slot 10 and any unknown number give ProfileImage1, so the result is never null once the window
// is built. WorkOfSlot must keep the same mapping, or overlays would be restored from the wrong
// view.
platform::ImageControl* TFixedArray3D_Form::ImageOfSlot(int32_t slot) const {
  switch (slot) {
    case 9: return TransverseImage;
    case 11: return ProfileImage2;
    case 12: return TimeSliceImage;
    default: return ProfileImage1;
  }
}

platform::QtPicture& TFixedArray3D_Form::WorkOfSlot(int32_t slot) {
  switch (slot) {
    case 9: return TransverseImageWork;
    case 11: return ProfileImage2Work;
    case 12: return TimeSliceImageWork;
    default: return ProfileImage1Work;
  }
}

// The reverse of ImageOfSlot for the images that react to the mouse. 0 means no such image, and
// the event filter uses it to let events of other widgets pass.
int32_t TFixedArray3D_Form::SlotOfImage(QObject* image) const {
  if (image == ProfileImage2) return 11;
  if (image == TimeSliceImage) return 12;
  if (image == ProfileImage1) return 10;
  return 0;
}

}  // namespace threed

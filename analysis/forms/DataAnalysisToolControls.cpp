// Controls of the interpretation tools: the tool buttons of the velocity adaptation, the
// distance line and CMP processing with their panels and Analysis menu items, the video button,
// the pick panel's "auto pick" box, and the controls of tools not built yet, which exist so that
// the mouse handlers can ask their state and stay hidden (never down); the comment-marker
// editor's menu item and panel.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/VideoSynchroForm.h"
#include "platform/qt/RadioGroup.h"

namespace analysis {
namespace {

// The caller places the button in a layout and connects its signals; the parent only owns it.
// Being checkable, the button flips its state before it sends clicked, so a handler that asks
// isChecked() reads the new state.
QToolButton* ToolSwitch(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(true);
  return button;
}

// The parent only owns the action, which is added to no menu here. A new checkable action starts
// unticked, so isChecked() answers false until code ticks it.
QAction* HiddenMenuItem(QObject* parent, const char* caption) {
  auto* item = new QAction(QString::fromLatin1(caption), parent);
  item->setCheckable(true);
  item->setVisible(false);
  return item;
}

// The width is only an upper limit, so a crowded row may make the edit narrower. No validator is
// set: any text can be typed, and it is judged only when the panel's values are read.
QLineEdit* PanelEdit(QWidget* parent, const char* name, const char* hint, int width = 60) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setToolTip(QString::fromLatin1(hint));
  edit->setMaximumWidth(width);
  return edit;
}

QLabel* Caption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

}  // namespace

// Panel1Tools with SpeedPick, PickPanel, HyperbelPanel, CMPProcessingPanel, StatGlassButton and
// crossingpoints1 must exist before this runs, since the new controls are placed on or beside
// them. The tool buttons come first and the Analysis menu last, because its items drive those
// buttons.
void TDataAnalysis::BuildInterpretationToolControls() {
  SpeedVelAdaptation = ToolSwitch(Panel1, "SpeedVelAdaptation", "adapt.", "velocity adaptation");
  SpeedDistance = ToolSwitch(Panel1, "SpeedDistance", "x-dist.", "horizontal distance between two mouse clicks");
  SpeedCMPProcessing = ToolSwitch(Panel1, "SpeedCMPProcessing", "CMP", "CMP-processing");
  // Both inserts below use this one index, so the second pushes the first to the right. With
  // SpeedPick at 3, x-dist. takes 3, then adapt. takes 3 and moves x-dist. to 4 and SpeedPick to
  // 5.
  const int before = Panel1Tools->indexOf(SpeedPick);
  Panel1Tools->insertWidget(before, SpeedDistance);
  Panel1Tools->insertWidget(before, SpeedVelAdaptation);
  // The index is asked again because the two inserts above have moved SpeedPick; in the same
  // example CMP goes to 6, directly behind it.
  Panel1Tools->insertWidget(Panel1Tools->indexOf(SpeedPick) + 1, SpeedCMPProcessing);
  BuildFloatingTable();
  BuildHyperbolaPanel();
  BuildCMPPanel();
  BuildCoreControls();
  // BuildHyperbolaPanel creates this button, so the line cannot stand before that call. Disabling
  // only stops the user's clicks; code can still set or ask the checked state.
  CoreAdaptation->setEnabled(false);
  AutoPick = new QCheckBox(QStringLiteral("auto pick"), PickPanel);
  AutoPick->setToolTip(QStringLiteral("automatic picking: the autopick window"));
  // At the end of the pick panel's last row, before its stretch.
  if (auto* rows = qobject_cast<QBoxLayout*>(PickPanel->layout()); rows != nullptr && rows->count() > 0) {
    // layout() is null when the last item is a widget or a spacer; the cast then gives null as
    // well and the box is left out of the row.
    if (auto* row = qobject_cast<QBoxLayout*>(rows->itemAt(rows->count() - 1)->layout())) {
      // With 5 items in the row the index is 4, so the stretch stays last. An empty row gives
      // max(-1, 0) = 0.
      row->insertWidget(std::max(row->count() - 1, 0), AutoPick);
    }
  }
  // clicked comes from the user only, so code that sets the box with setChecked does not start
  // AutoPickClick.
  connect(AutoPick, &QCheckBox::clicked, this, [this] { AutoPickClick(); });
  BuildPickPanelTools();
  InstallAutoPickHandOver();
  BuildLayerShowDialogButtons();
  adjusttracegain1 = HiddenMenuItem(this, "adjust trace &gain");
  // Created here and not in BuildAnalysisMenu, which only adds it to the menu and connects it. The
  // action must exist by then, and belongs to the window, not to the menu.
  editcommentmarker1 = new QAction(QStringLiteral("&edit comment markers"), this);
  editcommentmarker1->setCheckable(true);
  BuildCommentMarkerPanel();
  // The single-trace window follows the cursor while its View item is checked.
  auto* view = qobject_cast<QMenu*>(crossingpoints1->parent());
  // crossingpoints1 has to be a child of the menu it stands in, since that parent is taken as the
  // View menu. The menu also becomes the owner of the new item.
  WiggleWindow1 = view->addAction(QStringLiteral("&WiggleWindow"));
  WiggleWindow1->setCheckable(true);
  // The menu toggles the item itself; the handler toggles it as the other callers expect.
  connect(WiggleWindow1, &QAction::triggered, this, [this](bool checked) {
    // For an unticked item, Qt ticks it and passes true, this line unticks it, and the handler
    // ticks it again for good. setChecked does not send triggered, so the lambda is not entered a
    // second time.
    WiggleWindow1->setChecked(!checked);
    WiggleWindow1Click();
  });
  ShowCursorInSecondWindow = HiddenMenuItem(this, "show cursor in 2. window");
  showxyztraceheadercoordinates1 = HiddenMenuItem(this, "show xyz-traceheader coordinates");
  profilelinewithinsecondwindow1 = HiddenMenuItem(this, "profile line within second window");
  profileline1 = HiddenMenuItem(this, "profile line (trace header coord.)");
  gpsmap1 = HiddenMenuItem(this, "gps map");
  SpeedVideoSynchronization = ToolSwitch(Panel1, "SpeedVideoSynchronization", "video", "video synchronization");
  // Beside the magnifying glass, the other button of a companion window, in the display group,
  // which has room where the tool buttons have none.
  for (int i = 0; i < Panel1Rows->count(); ++i) {
    auto* group = qobject_cast<QBoxLayout*>(Panel1Rows->itemAt(i)->layout());
    // indexOf looks only at the direct items of one layout and gives -1 when the button is not
    // among them, so groups without the magnifying glass are passed over. Items of Panel1Rows that
    // are not box layouts give a null group.
    if (group != nullptr && group->indexOf(StatGlassButton) >= 0) {
      group->insertWidget(group->indexOf(StatGlassButton) + 1, SpeedVideoSynchronization);
    }
  }
  // toggled, unlike clicked, is also sent when code changes the button, so the video window
  // follows the button in either case.
  connect(SpeedVideoSynchronization, &QToolButton::toggled, this, [this] { SpeedVideoSynchronizationClick(); });
  BuildGpsSynchronizationPanel();
  // The tool buttons are connected through clicked, so setChecked or toggle from code does not run
  // these handlers. Code that releases a button must therefore hide its panel itself, and the menu
  // items call the handler by hand after toggling.
  connect(SpeedVelAdaptation, &QToolButton::clicked, this, [this] { SpeedVelAdaptationClick(SpeedVelAdaptation); });
  connect(SpeedDistance, &QToolButton::clicked, this, [this] { SpeedDistanceClick(); });
  connect(SpeedCMPProcessing, &QToolButton::clicked, this, [this] { SpeedCMPProcessingClick(SpeedCMPProcessing); });
  connect(SpeedLayerShow, &QToolButton::clicked, this, [this] { SpeedLayerShowClick(SpeedLayerShow); });
  // These two buttons also refresh the plot host when code releases them, as SpeedPickClick does
  // with SpeedVelAdaptation. On a user's click, toggled is sent before clicked, so this update
  // runs ahead of the tool's own handler.
  for (QToolButton* button : {SpeedVelAdaptation, SpeedCMPProcessing}) {
    connect(button, &QToolButton::toggled, this, [this] { UpdatePlotHost(); });
  }
  BuildAnalysisMenu();
}

// Creates all controls first and places them afterwards in two rows, tools above and values below.
// ConnectHyperbolaPanel comes last, when the controls it may need exist. The panel must not have a
// layout yet, since a widget takes only one.
void TDataAnalysis::BuildHyperbolaPanel() {
  QFrame* panel = HyperbelPanel;
  DiffractionAdaptation = ToolSwitch(panel, "DiffractionAdaptation", "diffr.", "diffraction hyperboales are adapted");
  ReflectionAdaptation =
      ToolSwitch(panel, "ReflectionAdaptation", "refl.", "reflection hyperboales for CMP-data are adapted");
  LineAdaptation =
      ToolSwitch(panel, "LineAdaptation", "line", "the velocities for straight lines for CMP-data are determined");
  Line2PointsAdaptation = ToolSwitch(panel, "Line2PointsAdaptation", "2 points",
                                     "a velocity is determined by creating a straight line by two mouse clicks");
  CoreAdaptation = ToolSwitch(panel, "CoreAdaptation", "core",
                              "you may interactively adapt the core bars to possible layer boundaries by changing the "
                              "layer velocities");
  InterceptAdaptation = ToolSwitch(panel, "InterceptAdaptation", "intercept",
                                   "enables an interactive intercepttime analysis for refraction data");
  VSPAdaptation = ToolSwitch(panel, "VSPAdaptation", "VSP",
                             "enables a velocityadaptation of the direct wave of a VSP-measurement");
  // The plain "v" is a start text; SpeedVelAdaptationClick replaces it with the velocity unit of
  // the loaded file each time the tool goes down.
  HypLabel1 = Caption(panel, "v");
  HypEdit1 = PanelEdit(panel, "HypEdit1", "enter the velocity for the adaptation");
  HypEdit2 = PanelEdit(panel, "HypEdit2", "enter the onesided width in traces");
  HypEdit3 = PanelEdit(panel, "HypEdit3", "enter the radius of the target");
  HypEdit4 = PanelEdit(panel, "HypEdit4", "enter the angle in degrees of the target");
  HypEdit6 = PanelEdit(panel, "HypEdit6",
                       "enter the percentage value for interactively changing the actual adaptation parameter");
  HypEdit7 = PanelEdit(panel, "HypEdit7", "enter a weighting factor in x-direction for creating the 2D-velocity model");
  VelocityAdaptationTrackBar = new QSlider(Qt::Horizontal, panel);
  // SpeedVelAdaptationClick sets the slider to maximum() / 2 = 100, which leaves 100 steps in
  // either direction. Another range moves that middle with it.
  VelocityAdaptationTrackBar->setRange(0, 200);
  VelocityAdaptationTrackBar->setMaximumWidth(100);
  VelocityAdaptationTrackBar->setToolTip(QStringLiteral(
      "allows to interactively change the velocity adaptation parameters using the mouse wheel"));
  CoreAdaptationChangeAll = new QCheckBox(QStringLiteral("change all"), panel);
  CoreAdaptationChangeAll->setToolTip(
      QStringLiteral("if activated all layervelocites of the actual cores are changed simultaneously"));
  UseSRDistance = new QCheckBox(QStringLiteral("use S/R-dist."), panel);
  UseSRDistance->setToolTip(QStringLiteral("if activated the S/R-distance stored within the fileheader is taken into "
                                           "account for the hyperbola calculation"));
  ShowAdaptationOnSecondLine = new QCheckBox(QStringLiteral("view on 2. line"), panel);
  ShowAdaptationOnSecondLine->setToolTip(
      QStringLiteral("if activated the adaptation will also be shown on the secondary line"));
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(2, 2, 2, 2);
  auto* kindRow = new QHBoxLayout;
  for (QToolButton* kind : {DiffractionAdaptation, ReflectionAdaptation, LineAdaptation, Line2PointsAdaptation,
                            CoreAdaptation, InterceptAdaptation, VSPAdaptation}) {
    kindRow->addWidget(kind);
  }
  // ToolSwitch makes every button checkable, which does not suit one-shot commands such as reset,
  // load and save; the loop below takes that away again.
  ResetAdaptation = ToolSwitch(panel, "ResetAdaptation", "reset", "resets all adaptations");
  LoadAdaptation = ToolSwitch(panel, "LoadAdaptation", "load", "loads adaptations from file");
  SaveAdaptation = ToolSwitch(panel, "SaveAdaptation", "save", "saves adaptations on file");
  SpeedButton7 = ToolSwitch(panel, "SpeedButton7", "2D", "shows the 2D-model based on the actual velocity adaptations");
  VelocityAdaptationTrackBarActive =
      ToolSwitch(panel, "VelocityAdaptationTrackBarActive", "wheel",
                 "if active the trackbar (mouse scroll) for an interactive change of the velocity parameters will always "
                 "get the focus");
  // VelocityAdaptationTrackBarActive is missing from this list on purpose: it remains a switch and
  // goes to the value row beside its slider.
  for (QToolButton* button : {ResetAdaptation, LoadAdaptation, SaveAdaptation, SpeedButton7}) {
    button->setCheckable(false);
    kindRow->addWidget(button);
  }
  // The loop above cleared this for SpeedButton7 too, as it shares the row with the commands. It
  // has to stay down while its 2D model is shown, so it becomes a switch again.
  SpeedButton7->setCheckable(true);
  // MoveEditModeButtons counts on this stretch being the row's last item, because it inserts its
  // radio buttons just before the last one.
  kindRow->addStretch();
  auto* valueRow = new QHBoxLayout;
  HypLabel2 = Caption(panel, "width");
  HypLabel3 = Caption(panel, "radius");
  HypLabel4 = Caption(panel, "angle(0-90)");
  // The list copies the pointers, so the labels and edits must be created before it. Two captions
  // are made inside the list and kept in no member, as their text does not change.
  const std::initializer_list<std::pair<QLabel*, QLineEdit*>> fields = {
      {HypLabel1, HypEdit1},
      {HypLabel2, HypEdit2},
      {HypLabel3, HypEdit3},
      {HypLabel4, HypEdit4},
      {Caption(panel, "change(%)"), HypEdit6},
      {Caption(panel, "x-weight"), HypEdit7}};
  for (const auto& [label, edit] : fields) {
    valueRow->addWidget(label);
    valueRow->addWidget(edit);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{VelocityAdaptationTrackBar, VelocityAdaptationTrackBarActive,
                                                          CoreAdaptationChangeAll,
                                                          UseSRDistance, ShowAdaptationOnSecondLine}) {
    valueRow->addWidget(control);
  }
  valueRow->addStretch();
  // The tool row has to be added first: MoveEditModeButtons takes the first row of a panel as the
  // place for the set, remove and change buttons.
  rows->addLayout(kindRow);
  rows->addLayout(valueRow);
  ConnectHyperbolaPanel();
}

// Builds two pages that lie in the same column below the tab bar, of which one is meant to be
// shown at a time. Each page has its own grid, and further builders receive that grid to add their
// controls to it.
void TDataAnalysis::BuildCMPPanel() {
  QFrame* panel = CMPProcessingPanel;
  TabControl2 = new QTabBar(panel);
  TabControl2->setObjectName(QStringLiteral("TabControl2"));
  // The order of the tabs fixes their numbers: sorting is 0 and geometry 1.
  // SpeedCMPProcessingClick compares currentIndex() with 1 before it refills the geometry table.
  TabControl2->addTab(QStringLiteral("CMP-sorting/stack"));
  TabControl2->addTab(QStringLiteral("geometry"));
  CMPSortingPanel = new QFrame(panel);
  CMPSortingPanel->setObjectName(QStringLiteral("CMPSortingPanel"));
  GeometryPanel = new QFrame(panel);
  GeometryPanel->setObjectName(QStringLiteral("GeometryPanel"));
  // The first tab added becomes the current one, so the other page starts hidden. A child hidden
  // explicitly stays so when its parent panel is shown.
  GeometryPanel->hide();
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(2);
  rows->addWidget(TabControl2, 0, Qt::AlignLeft);
  rows->addWidget(CMPSortingPanel);
  rows->addWidget(GeometryPanel);

  QFrame* sorting = CMPSortingPanel;
  CMPSortingGroup = new platform::RadioGroup(QStringLiteral("sorting"), sorting);
  CMPSortingGroup->SetItems({QStringLiteral("CMP"), QStringLiteral("shot"), QStringLiteral("receiver"),
                             QStringLiteral("offset")});
  CMPSortingGroup->SetColumns(4);
  ShowSecondAxis = new platform::RadioGroup(QStringLiteral("2. axis"), sorting);
  ShowSecondAxis->SetItems({QStringLiteral("CMP"), QStringLiteral("shot"), QStringLiteral("rec."),
                            QStringLiteral("offset"), QStringLiteral("f-rec.")});
  ShowSecondAxis->SetColumns(5);
  auto* grid = new QGridLayout(sorting);
  grid->setContentsMargins(0, 0, 0, 0);
  // The sorting group spans columns 0 to 5 and the axis group 6 to 13. Column 14 is therefore the
  // first free one, and the stretch set at the end of this method goes there.
  grid->addWidget(CMPSortingGroup, 0, 0, 1, 6);
  grid->addWidget(ShowSecondAxis, 0, 6, 1, 8);
  // Binds a page and its grid and returns a function that adds one captioned edit. The edit is
  // passed as a reference to the member pointer, so the member itself is filled. Both pointers are
  // captured by value, so the result stays valid after fieldOf has returned.
  const auto fieldOf = [](QWidget* parent, QGridLayout* layout) {
    return [parent, layout](QLineEdit*& edit, const char* name, const char* caption, int row, int column) {
      edit = PanelEdit(parent, name, caption, 50);
      // The caption takes the given column and the edit the next one, so each field needs two
      // columns. The caption text also serves as the edit's hint.
      layout->addWidget(Caption(parent, caption), row, column);
      layout->addWidget(edit, row, column + 1);
    };
  };
  const auto field = fieldOf(sorting, grid);
  // These two fields do not go through the helper, because their labels are kept in members and
  // their hints differ from the captions.
  MinEnsembleLabel = Caption(sorting, "1. ensemble");
  MaxEnsembleLabel = Caption(sorting, "last ensemble");
  MinEnsembleEdit = PanelEdit(sorting, "MinEnsembleEdit", "first ensemble shown", 50);
  MaxEnsembleEdit = PanelEdit(sorting, "MaxEnsembleEdit", "last ensemble shown", 50);
  grid->addWidget(MinEnsembleLabel, 1, 0);
  grid->addWidget(MinEnsembleEdit, 1, 1);
  grid->addWidget(MaxEnsembleLabel, 1, 2);
  grid->addWidget(MaxEnsembleEdit, 1, 3);
  field(DeltaEnsembleEdit, "DeltaEnsembleEdit", "d.ens.", 1, 4);
  BuildCMPStackControls(grid);

  auto* geometry = new QGridLayout(GeometryPanel);
  geometry->setContentsMargins(0, 0, 0, 0);
  const auto binField = fieldOf(GeometryPanel, geometry);
  binField(CMPBinEdit, "CMPBinEdit", "CMP-bin", 0, 0);
  binField(OffsetBinEdit, "OffsetBinEdit", "offset-bin", 0, 2);
  StandardGeometryBox = new QGroupBox(QStringLiteral("standard geometry"), GeometryPanel);
  StandardGeometryBox->setObjectName(QStringLiteral("StandardGeometryBox"));
  auto* standard = new QGridLayout(StandardGeometryBox);
  standard->setContentsMargins(2, 2, 2, 2);
  BuildStandardGeometryBox(standard);
  // The box covers columns 0 to 8, so column 9 takes the spare width and the fields keep together
  // on the left.
  geometry->addWidget(StandardGeometryBox, 2, 0, 1, 9);
  BuildCMPGeometryControls(geometry);
  geometry->setColumnStretch(9, 1);
  BuildCMPTabs(grid);
  grid->setColumnStretch(14, 1);
}

// The items are a second way to the tool buttons: each toggles its button, and where the button's
// work hangs on clicked, the item calls the handler too and passes itself as the sender.
void TDataAnalysis::BuildAnalysisMenu() {
  Analysis1 = menuBar()->addMenu(QStringLiteral("&Analysis"));
  Velocityadaptation1 = Analysis1->addAction(QStringLiteral("&Velocity adaptation"));
  Pick1 = Analysis1->addAction(QStringLiteral("&Pick"));
  LayerShow1 = Analysis1->addAction(QStringLiteral("&Layer-Show"));
  CMPprocessing1 = Analysis1->addAction(QStringLiteral("&CMP-processing"));
  Analysis1->addAction(N3componentanalysis1);
  // isHidden() asks about the button itself and is already right while the window is not yet on
  // the screen; isVisible() would be false then. The state is taken once, so hiding the button
  // later does not change the menu.
  LayerShow1->setVisible(!SpeedLayerShow->isHidden());
  Analysis1->addAction(editcommentmarker1);
  // The handler toggles the tick itself.
  connect(editcommentmarker1, &QAction::triggered, this, [this] {
    // SpeedVelAdaptationClick and SpeedPickClick call the same handler directly to switch a ticked
    // item off. The tick set by the menu is undone here so that the handler meets the same state
    // on both ways.
    editcommentmarker1->setChecked(!editcommentmarker1->isChecked());
    editcommentmarker1Click();
  });
  connect(Velocityadaptation1, &QAction::triggered, this, [this] {
    // toggle() sends toggled but not clicked, so the plot host is updated by the signal while the
    // tool's handler has to be called in the next line.
    SpeedVelAdaptation->toggle();
    SpeedVelAdaptationClick(Velocityadaptation1);
  });
  // No handler is called by hand here, since SpeedPick's work hangs on its toggled signal; a call
  // would do it twice.
  connect(Pick1, &QAction::triggered, this, [this] { SpeedPick->toggle(); });
  connect(LayerShow1, &QAction::triggered, this, [this] {
    SpeedLayerShow->toggle();
    SpeedLayerShowClick(LayerShow1);
  });
  connect(CMPprocessing1, &QAction::triggered, this, [this] {
    SpeedCMPProcessing->toggle();
    SpeedCMPProcessingClick(CMPprocessing1);
  });
}

// The button's state is the only input, so the call may be repeated without harm. While the form
// does not exist, the button changes but nothing is shown.
void TDataAnalysis::SpeedVideoSynchronizationClick() {
  if (VideoSynchroForm != nullptr) VideoSynchroForm->setVisible(SpeedVideoSynchronization->isChecked());
}

}  // namespace analysis

/*
 * Builds the travel-time analysis window with its menus, button panel, scrolled plot picture and
 * hidden list box, and carries it through showing, activation, resizing and closing. Many panel
 * buttons run the same click handlers as menu items, while dialogs from elsewhere in the program
 * are reached through the TravelTimeDialogs hooks. Layer and shot numbers live in the shared
 * TravelTimeWindow state, and the edits are filled from it and read back into it. Sizes flow from
 * FormResize to LayoutPlotArea, and mouse events on the picture arrive through eventFilter.
 */
#include "modelling/forms/TravelTimeAnalysisForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeSets.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "platform/qt/RadioGroup.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/WindowUtilities.h"
#include "shell/forms/ButtonGlyphs.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// Layout margins shared by the plot windows: left of the picture, right of the vertical scroll
// bar and below the horizontal one, in pixels.
constexpr int kWindowImageLeft = 1;
constexpr int kWindowRightMargin = 10;
constexpr int kWindowBottomMargin = 20;
// Client area of the design.
constexpr int kDesignWidth = 1221;
constexpr int kDesignHeight = 481;

QToolButton* NewButton(QWidget* parent, const char* name, const QString& caption, bool checkable = false) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setCheckable(checkable);
  return button;
}

QAction* NewItem(QMenu* menu, const char* name, const QString& caption, bool checkable = false) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  item->setCheckable(checkable);
  return item;
}

}  // namespace

TTravelTimeAnalysisForm::TTravelTimeAnalysisForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("TravelTimeAnalysisForm"));  // the global settings find the open window by it
  setWindowTitle(QStringLiteral("traveltime analysis"));
  // The menus come first because CreatePanel connects ProjectDirSpeedButton to the action
  // ProjectDir1, which has to exist by then.
  CreateMenus();
  CreatePanel();
  // The design height counts the client area alone, so the menu bar's preferred height is added to
  // keep the full 481 pixels below it.
  resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
}

void TTravelTimeAnalysisForm::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  ProjectDir1 = NewItem(file, "ProjectDir1", QStringLiteral("&ProjectDir"));
  loadtraveltimes1 = NewItem(file, "loadtraveltimes1", QStringLiteral("&load traveltimes"));
  addtraveltimes1 = NewItem(file, "addtraveltimes1", QStringLiteral("&add traveltimes"));
  reloadtraveltimes1 = NewItem(file, "reloadtraveltimes1", QStringLiteral("reload traveltimes"));
  loadsecondtraveltimes1 = NewItem(file, "loadsecondtraveltimes1", QStringLiteral("load second traveltimes"));
  savetraveltimes1 = NewItem(file, "savetraveltimes1", QStringLiteral("&save traveltimes"));
  resetmodel1 = NewItem(file, "resetmodel1", QStringLiteral("&reset traveltimes"));
  exporttoASCII1 = NewItem(file, "exporttoASCII1", QStringLiteral("export to &ASCII"));
  extractfrom3Ddata1 = NewItem(file, "extractfrom3Ddata1", QStringLiteral("extract from 3D-data"));
  generatesingleshottraveltimes1 = NewItem(file, "generatesingleshottraveltimes1",
                                                    QStringLiteral("&generate single shot(CMP)-traveltimes"));
  file->addSeparator();
  print1 = NewItem(file, "print1", QStringLiteral("&print traveltimes"));
  copytoclipboard1 = NewItem(file, "copytoclipboard1", QStringLiteral("copy to clipboard"));
  printer1 = NewItem(file, "printer1", QStringLiteral("printersetup"));
  file->addSeparator();
  exit1 = NewItem(file, "exit1", QStringLiteral("&Exit"));

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  Undo1 = NewItem(edit, "Undo1", QStringLiteral("&Undo"));
  InsertZero1 = NewItem(edit, "InsertZero1", QStringLiteral("Insert shot &Zerotraveltime"));
  CMPsort1 = NewItem(edit, "CMPsort1", QStringLiteral("&CMP sort"));
  applytopography1 = NewItem(edit, "applytopography1", QStringLiteral("apply x-z &topography"), true);
  correctlateraloffset1 = NewItem(edit, "correctlateraloffset1", QStringLiteral("correct lateral &offset"));
  projectonx1 = NewItem(edit, "projectonx1", QStringLiteral("project on x-coord."), true);
  exchangesourcereceiver1 = NewItem(edit, "exchangesourcereceiver1", QStringLiteral("exchange source receiver"));
  edit->addSeparator();
  // A local pointer is enough here: the menu owns the action, and the connection further down is
  // made while the pointer is still in scope. The same holds for the other actions without a
  // member.
  QAction* exit3 = NewItem(edit, "exit3", QStringLiteral("E&xit"));

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  secondtraveltimes1 = NewItem(view, "secondtraveltimes1", QStringLiteral("&second traveltimes"), true);
  showtraveltimepoints1 = NewItem(view, "showtraveltimepoints1", QStringLiteral("show traveltimepoints"), true);
  // Points and lines both start switched on, so the window opens with the two kinds of drawing
  // selected.
  showtraveltimepoints1->setChecked(true);
  showtraveltimelines1 = NewItem(view, "showtraveltimelines1", QStringLiteral("show traveltimelines"), true);
  showtraveltimelines1->setChecked(true);
  shotnumber1 = NewItem(view, "shotnumber1", QStringLiteral("shot &number"), true);
  QAction* PickShowXYProjection = NewItem(view, "PickShowXYProjection", QStringLiteral("showxyprojection"), true);
  view->addSeparator();
  ManualZoom1 = NewItem(view, "ManualZoom1", QStringLiteral("&ManualZoom"));
  Reset1 = NewItem(view, "Reset1", QStringLiteral("&Reset"));

  QMenu* analysis = menuBar()->addMenu(QStringLiteral("&Analysis"));
  Assign1 = NewItem(analysis, "Assign1", QStringLiteral("&Assign"), true);
  Change1 = NewItem(analysis, "Change1", QStringLiteral("c&hange"), true);
  Velocityadaptation1 = NewItem(analysis, "Velocityadaptation1", QStringLiteral("&Velocity adaptation"), true);
  combine1 = NewItem(analysis, "combine1", QStringLiteral("&combine total forward/reverse curve"), true);
  wavefrontinversion1 = NewItem(analysis, "wavefrontinversion1", QStringLiteral("&wavefront inversion"));
  calculatetraveltimedifferences1 =
      NewItem(analysis, "calculatetraveltimedifferences1", QStringLiteral("calculate traveltime &differences"));
  QAction* calculatereciprocaltimes1 =
      NewItem(analysis, "calculatereciprocaltimes1", QStringLiteral("calculate &reverse traveltimes"));
  QAction* N3Dtimeterminterpretation1 =
      NewItem(analysis, "N3Dtimeterminterpretation1", QStringLiteral("Time Term interpretation"));

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  Options1 = NewItem(options, "Options1", QStringLiteral("&Options"));
  GlobalSettings1 = NewItem(options, "GlobalSettings1", QStringLiteral("GlobalSettings"));
  Textfont1 = NewItem(options, "Textfont1", QStringLiteral("&Text font"));
  Numberfont1 = NewItem(options, "Numberfont1", QStringLiteral("&Number font"));
  SymbolFont1 = NewItem(options, "SymbolFont1", QStringLiteral("&SymbolFont"));
  QMenu* language = options->addMenu(QStringLiteral("language"));
  english1 = NewItem(language, "english1", QStringLiteral("english"), true);
  german1 = NewItem(language, "german1", QStringLiteral("german"), true);
  // AxisLanguage is 0 for English and 1 for German. The two items are not in an action group, so
  // their check marks are kept exclusive by hand here, in FormActivate and in the two click
  // handlers.
  english1->setChecked(plot::PlotGlobals.AxisLanguage == 0);
  german1->setChecked(plot::PlotGlobals.AxisLanguage == 1);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  QAction* content1 = NewItem(help, "content1", QStringLiteral("&content"));
  About = NewItem(help, "About", QStringLiteral("&About"));
  content1->setEnabled(false);
  content1->setToolTip(QStringLiteral("the program has no help file yet"));

  connect(wavefrontinversion1, &QAction::triggered, this, [this] { SpeedWavefrontInversionClick(); });
  // The menu item starts disabled, as does its twin SpeedWavefrontInversion on the panel; code
  // that enables one has to keep the other in step.
  wavefrontinversion1->setEnabled(false);
  connect(N3Dtimeterminterpretation1, &QAction::triggered, this, [this] { N3Dtimeterminterpretation1Click(); });
  connect(generatesingleshottraveltimes1, &QAction::triggered, this, [this] { generatesingleshottraveltimes1Click(); });
  connect(applytopography1, &QAction::triggered, this, [this] { applytopography1Click(); });
  connect(projectonx1, &QAction::triggered, this, [this] { projectonx1Click(); });
  connect(extractfrom3Ddata1, &QAction::triggered, this, [this] { extractfrom3Ddata1Click(); });
  connect(calculatereciprocaltimes1, &QAction::triggered, this, [this] { calculatereciprocaltimes1Click(); });
  connect(PickShowXYProjection, &QAction::triggered, this, [this] { PickShowXYProjectionClick(); });

  // Passing the window as context ties each connection to its lifetime, so no handler runs on a
  // destroyed form.
  const auto on = [this](QAction* item, auto handler) { connect(item, &QAction::triggered, this, handler); };
  on(ProjectDir1, [this] {
    // The hook is tested at the click and not when connecting, so one that is installed after the
    // window was built still works, and an empty one makes the click do nothing.
    if (TravelTimeDialogs.ShowProjectDirectory) TravelTimeDialogs.ShowProjectDirectory(this);
  });
  on(loadtraveltimes1, [this] { loadtraveltimes1Click(); });
  on(addtraveltimes1, [this] { addtraveltimes1Click(); });
  on(reloadtraveltimes1, [this] { reloadtraveltimes1Click(); });
  on(loadsecondtraveltimes1, [this] { loadsecondtraveltimes1Click(); });
  on(savetraveltimes1, [this] { savetraveltimes1Click(); });
  on(resetmodel1, [this] { ResetButtonClick(); });
  on(exporttoASCII1, [this] { exporttoASCII1Click(); });
  on(print1, [this] { print1Click(); });
  on(copytoclipboard1, [this] { CopyToClipboardButtonClick(); });
  on(printer1, [this] {
    // The dialog works directly on the program's shared printer, so the settings accepted here
    // stay in force for later printing and the result of exec() needs no handling.
    QPrintDialog dialog(&platform::ProgramPrinter(), this);
    dialog.exec();
  });
  // Both exit items go through close() and so through closeEvent, where FormClose stores the
  // window size.
  on(exit1, [this] { close(); });
  on(exit3, [this] { close(); });
  on(Undo1, [this] { Undo1Click(); });
  on(InsertZero1, [this] { InsertZero1Click(); });
  on(CMPsort1, [this] { CMPsort1Click(); });
  on(correctlateraloffset1, [this] { correctlateraloffset1Click(); });
  on(exchangesourcereceiver1, [this] { exchangesourcereceiver1Click(); });
  // The control that was clicked is handed over, because the panel button SpeedAssign runs the
  // same handler. The next three items follow the same pattern with their own buttons.
  on(Assign1, [this] { Assign1Click(Assign1); });
  on(Change1, [this] { Change1Click(Change1); });
  on(Velocityadaptation1, [this] { Velocityadaptation1Click(Velocityadaptation1); });
  on(combine1, [this] { combine1Click(combine1); });
  on(calculatetraveltimedifferences1, [this] { calculatetraveltimedifferences1Click(); });
  on(secondtraveltimes1, [this] { secondtraveltimes1Click(); });
  on(ManualZoom1, [this] { ManualZoomButtonClick(); });
  on(Reset1, [this] { ResetPlotButtonClick(Reset1); });
  on(Options1, [this] {
    // The options window is made elsewhere and may not exist yet; in that case the menu item does
    // nothing.
    if (plot::PlotOptions == nullptr) return;
    plot::PlotOptions->show();
    plot::PlotOptions->FormShow(this);
  });
  on(GlobalSettings1, [] {
    if (TravelTimeDialogs.ShowGlobalSettings) TravelTimeDialogs.ShowGlobalSettings();
  });
  // The flag asks for the plot margins to be worked out again. Text and number fonts request that,
  // the symbol font does not.
  on(Textfont1, [this] { FontDialog(shell::Globals.TextFont, true); });
  on(Numberfont1, [this] { FontDialog(shell::Globals.NumberFont, true); });
  on(SymbolFont1, [this] { FontDialog(shell::Globals.SymbolFont, false); });
  on(english1, [this] { english1Click(); });
  on(german1, [this] { german1Click(); });
  on(About, [this] {
    if (TravelTimeDialogs.ShowAboutBox) TravelTimeDialogs.ShowAboutBox(this);
  });
}

void TTravelTimeAnalysisForm::CreatePanel() {
  auto* client = new QWidget(this);
  // The main window takes ownership of this widget. It gets no layout: FormResize and
  // LayoutPlotArea place the panel, picture, scroll bars and list box by hand, so a new direct
  // child needs its geometry set there too.
  setCentralWidget(client);
  Panel1 = new QWidget(client);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(2, 2, 2, 2);
  ProjectDirSpeedButton = NewButton(Panel1, "ProjectDirSpeedButton", QStringLiteral("ProjectDir"));
  LoadButton = NewButton(Panel1, "LoadButton", QStringLiteral("load"));
  AddButton = NewButton(Panel1, "AddButton", QStringLiteral("add"));
  ReloadButton = NewButton(Panel1, "ReloadButton", QStringLiteral("rel."));
  SaveButton = NewButton(Panel1, "SaveButton", QStringLiteral("save"));
  ResetButton = NewButton(Panel1, "ResetButton", QStringLiteral("reset"));
  PrintButton = NewButton(Panel1, "PrintButton", QStringLiteral("print"));
  CopyToClipboardButton = NewButton(Panel1, "CopyToClipboardButton", QStringLiteral("copy"), true);
  ResetPlotButton = NewButton(Panel1, "ResetPlotButton", QStringLiteral("Reset"), true);
  ManualZoomButton = NewButton(Panel1, "ManualZoomButton", QStringLiteral("zoom"), true);
  SpeedAssign = NewButton(Panel1, "SpeedAssign", QStringLiteral("assign"), true);
  SpeedChange = NewButton(Panel1, "SpeedChange", QStringLiteral("change"), true);
  SpeedCombine = NewButton(Panel1, "SpeedCombine", QStringLiteral("combine"), true);
  SpeedWavefrontInversion = NewButton(Panel1, "SpeedWavefrontInversion", QStringLiteral("wavefront-inversion"));
  Line2PointsAdaptation = NewButton(Panel1, "Line2PointsAdaptation", QStringLiteral("v-adapt."), true);
  FileNameEdit = new QLineEdit(Panel1);
  FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
  FileNameEdit->setToolTip(QStringLiteral("name of the travel-time file"));
  FileNameEdit->setMaximumWidth(110);
  LayerNumberEdit = new QSpinBox(Panel1);
  LayerNumberEdit->setObjectName(QStringLiteral("LayerNumberEdit"));
  // A spin box accepts 0 to 99 by default; the wider range lets negative and large layer numbers
  // through without clamping.
  LayerNumberEdit->setRange(-1000000, 1000000);
  LayerNumberEdit->setToolTip(QStringLiteral("layer number"));
  ForwardShotNoEdit = new QLineEdit(QStringLiteral("0"), Panel1);
  ForwardShotNoEdit->setObjectName(QStringLiteral("ForwardShotNoEdit"));
  ForwardShotNoEdit->setMaximumWidth(40);
  ForwardShotNoEdit->setToolTip(QStringLiteral("forward shot number"));
  ReverseShotNoEdit = new QLineEdit(QStringLiteral("0"), Panel1);
  ReverseShotNoEdit->setObjectName(QStringLiteral("ReverseShotNoEdit"));
  ReverseShotNoEdit->setMaximumWidth(40);
  ReverseShotNoEdit->setToolTip(QStringLiteral("reverse shot number"));
  auto* layer = new QLabel(QStringLiteral("layer"), Panel1);
  auto* forward = new QLabel(QStringLiteral("forward"), Panel1);
  auto* reverse = new QLabel(QStringLiteral("reverse"), Panel1);
  auto* highlighted = new QLabel(QStringLiteral("highlighted shot"), Panel1);
  ViewShotNumberInBold = new QSpinBox(Panel1);
  ViewShotNumberInBold->setObjectName(QStringLiteral("ViewShotNumberInBold"));
  ViewShotNumberInBold->setRange(-1000000, 1000000);
  // Typed numbers count when the edit is left or Enter pressed, not at every key.
  LayerNumberEdit->setKeyboardTracking(false);
  ViewShotNumberInBold->setKeyboardTracking(false);
  ViewShotNumberReset = NewButton(Panel1, "ViewShotNumberReset", QStringLiteral("0"));
  PickUseLayerShowColorsBox = new QCheckBox(QStringLiteral("shot colours"), Panel1);
  PickUseLayerShowColorsBox->setObjectName(QStringLiteral("PickUseLayerShowColorsBox"));
  PickUseLayerShowColorsBox->setToolTip(QStringLiteral("picks and lines of each shot in a layer-show colour"));
  ShowCoordinates = new QListWidget(Panel1);
  ShowCoordinates->setObjectName(QStringLiteral("ShowCoordinates"));
  ShowCoordinates->addItems({QStringLiteral("dist.:"), QStringLiteral("time:"), QStringLiteral("x:"), QStringLiteral("y:")});
  // Tall enough for the four read-out rows plus 8 pixels for the frame: a font height of 16 gives
  // 4 * 16 + 8 = 72. Adding a row means raising the factor as well.
  ShowCoordinates->setFixedSize(130, 4 * ShowCoordinates->fontMetrics().height() + 8);
  // Where a double click looks for the data file of a pick's shot.
  SeisFilepath = new QComboBox(Panel1);
  SeisFilepath->setObjectName(QStringLiteral("SeisFilepath"));
  SeisFilepath->addItems({QStringLiteral("raw"), QStringLiteral("proc")});
  SeisFilepath->setToolTip(QStringLiteral("folder of the shots' data files"));
  SeisFileFilter = new QLineEdit(QStringLiteral("*.??t"), Panel1);
  SeisFileFilter->setObjectName(QStringLiteral("SeisFileFilter"));
  SeisFileFilter->setToolTip(QStringLiteral("processed data files searched"));
  // The width is measured from a sample slightly longer than the default filter, so the edit fits
  // the font in use instead of a fixed pixel count.
  SeisFileFilter->setMaximumWidth(SeisFileFilter->fontMetrics().horizontalAdvance(QStringLiteral("*.???tt")) + 12);
  ShowSeismicData = new QCheckBox(QStringLiteral("seismic line"), Panel1);
  ShowSeismicData->setObjectName(QStringLiteral("ShowSeismicData"));
  ShowSeismicData->setChecked(true);
  ShowSeismicData->setToolTip(QStringLiteral("a double click on a pick shows the record of its shot"));
  // Two rows of buttons and edits beside the read-out.
  auto* rows = new QVBoxLayout;
  auto* files = new QHBoxLayout;
  auto* modes = new QHBoxLayout;
  // The order in this list is the order from left to right in the upper row; the next list does
  // the same for the lower row. A control missing from both would stay unplaced on the panel.
  for (QWidget* control : std::initializer_list<QWidget*>{ProjectDirSpeedButton, LoadButton, AddButton, ReloadButton,
                                                          SaveButton, ResetButton, PrintButton, CopyToClipboardButton,
                                                          ResetPlotButton, ManualZoomButton, FileNameEdit, SeisFilepath,
                                                          SeisFileFilter, ShowSeismicData}) {
    files->addWidget(control);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           SpeedAssign, SpeedChange, SpeedCombine, SpeedWavefrontInversion, Line2PointsAdaptation, layer,
           LayerNumberEdit, forward, ForwardShotNoEdit, reverse, ReverseShotNoEdit, highlighted, ViewShotNumberInBold,
           ViewShotNumberReset, PickUseLayerShowColorsBox}) {
    modes->addWidget(control);
  }
  files->addStretch(1);
  modes->addStretch(1);
  rows->addLayout(files);
  rows->addLayout(modes);
  rows->addWidget(CreateEditPanel(Panel1));
  row->addLayout(rows);
  row->addStretch(1);
  row->addWidget(ShowCoordinates);
  SpeedWavefrontInversion->setEnabled(false);
  connect(SpeedWavefrontInversion, &QToolButton::clicked, this, [this] { SpeedWavefrontInversionClick(); });

  Image1 = new platform::ImageControl(client);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Without tracking, Qt sends move events only while a button is held, and Image1MouseMove would
  // not follow a free pointer.
  Image1->setMouseTracking(true);
  // From here on the picture's mouse events pass through eventFilter of this window before the
  // control sees them.
  Image1->installEventFilter(this);
  HorScrollBar1 = new QScrollBar(Qt::Horizontal, client);
  HorScrollBar1->setObjectName(QStringLiteral("HorScrollBar1"));
  VerScrollBar1 = new QScrollBar(Qt::Vertical, client);
  VerScrollBar1->setObjectName(QStringLiteral("VerScrollBar1"));
  // An empty range leaves the bars nothing to scroll until a larger range is set.
  for (QScrollBar* bar : {HorScrollBar1, VerScrollBar1}) bar->setRange(0, 0);
  // Created after the picture and under the same parent, the list box and its close button are
  // stacked above the plot when shown.
  ListBox1 = new QListWidget(client);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->hide();
  ExitListBox1 = new QPushButton(QStringLiteral("close"), client);
  ExitListBox1->setObjectName(QStringLiteral("ExitListBox1"));
  ExitListBox1->hide();
  CreateReciprocalTimesBox(client);
  CreateCoordinateBoxes(client);
  CreateExtractFrom3DDataBox(client);
  CreateTimeTermBox(client);

  // The button triggers the menu action instead of calling the hook itself, so the test for an
  // empty hook stays in one place.
  connect(ProjectDirSpeedButton, &QToolButton::clicked, ProjectDir1, &QAction::trigger);
  connect(LoadButton, &QToolButton::clicked, this, [this] { loadtraveltimes1Click(); });
  connect(AddButton, &QToolButton::clicked, this, [this] { addtraveltimes1Click(); });
  connect(ReloadButton, &QToolButton::clicked, this, [this] { reloadtraveltimes1Click(); });
  connect(SaveButton, &QToolButton::clicked, this, [this] { savetraveltimes1Click(); });
  connect(ResetButton, &QToolButton::clicked, this, [this] { ResetButtonClick(); });
  connect(PrintButton, &QToolButton::clicked, this, [this] { print1Click(); });
  connect(CopyToClipboardButton, &QToolButton::clicked, this, [this] { CopyToClipboardButtonClick(); });
  connect(ResetPlotButton, &QToolButton::clicked, this, [this] { ResetPlotButtonClick(ResetPlotButton); });
  connect(ManualZoomButton, &QToolButton::clicked, this, [this] { ManualZoomButtonClick(); });
  connect(SpeedAssign, &QToolButton::clicked, this, [this] { Assign1Click(SpeedAssign); });
  connect(SpeedChange, &QToolButton::clicked, this, [this] { Change1Click(SpeedChange); });
  connect(Line2PointsAdaptation, &QToolButton::clicked, this, [this] { Velocityadaptation1Click(Line2PointsAdaptation); });
  connect(SpeedCombine, &QToolButton::clicked, this, [this] { combine1Click(SpeedCombine); });
  connect(LayerNumberEdit, &QSpinBox::valueChanged, this, [this] { LayerNumberEditChange(); });
  connect(ViewShotNumberInBold, &QSpinBox::valueChanged, this, [this] { ViewShotNumberInBoldChange(); });
  connect(ViewShotNumberReset, &QToolButton::clicked, this, [this] { ViewShotNumberResetClick(); });
  // The toggled signal also fires when code changes the box, so the plot is redrawn in that case
  // too, not just after a click.
  connect(PickUseLayerShowColorsBox, &QCheckBox::toggled, this, [this] { ReplotTravelTimes(); });
  connect(ExitListBox1, &QPushButton::clicked, this, [this] { ExitListBox1Click(); });
  // A shot number is taken when its edit is left; a text that is no whole number is refused.
  for (auto [edit, number] : {std::pair{ForwardShotNoEdit, &TravelTimeWindowState::ForwardShotNumber},
                              std::pair{ReverseShotNoEdit, &TravelTimeWindowState::ReverseShotNumber}}) {
    connect(edit, &QLineEdit::editingFinished, this, [edit, number] {
      const std::string text = platform::ToWin1252(edit->text());
      int32_t value = 0;
      // An empty text counts as 0, since value starts at 0 and the parser is not asked. For a text
      // such as "abc" the second test fails and the stored number remains.
      if (text.empty() || shell::TextToInteger(text, value)) {
        TravelTimeWindow.*number = value;
      } else {
        platform::ShowError("'" + text + "' is not a valid integer value");
      }
      // The edit is rewritten from the state in both cases: a refused text gives way to the last
      // accepted number, and an accepted one is shown in plain form.
      edit->setText(QString::number(TravelTimeWindow.*number));
    });
  }
  // Qt sends actionTriggered before the bar's value is updated, so the new place has to be read
  // from sliderPosition(); value() would still give the old one. After a drag, sliderReleased
  // takes over, when value() is up to date.
  connect(HorScrollBar1, &QScrollBar::actionTriggered, this, [this] {
    // Dragging the thumb is followed when it is let go.
    if (!HorScrollBar1->isSliderDown()) HorScrollBar1Scroll(HorScrollBar1->sliderPosition());
  });
  connect(HorScrollBar1, &QScrollBar::sliderReleased, this, [this] { HorScrollBar1Scroll(HorScrollBar1->value()); });
  connect(VerScrollBar1, &QScrollBar::actionTriggered, this, [this] {
    if (!VerScrollBar1->isSliderDown()) VerScrollBar1Scroll(VerScrollBar1->sliderPosition());
  });
  connect(VerScrollBar1, &QScrollBar::sliderReleased, this, [this] { VerScrollBar1Scroll(VerScrollBar1->value()); });
}

// --- Life cycle --------------------------------------------------------------------------------

void TTravelTimeAnalysisForm::FormCreate() {
  // The sets are cleared before the numbers are shown, so the edits display the state as it stands
  // after the clearing.
  ClearTravelTimeSets();
  ShowLayerAndShotNumbers();
}

void TTravelTimeAnalysisForm::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, for instance when a minimised window is
  // restored. FormShow is left out then, as it would resize the window to the stored size and
  // reset the analysis modes.
  if (!event->spontaneous()) FormShow();
  QMainWindow::showEvent(event);
  FormActivate();
}

void TTravelTimeAnalysisForm::FormShow() {
  shell::ScaleButtonGlyphsForDpi(*this);
  const ModellingSettingsState& s = ModellingSettings;
  const shell::DisplayCapabilityState& display = shell::Display;
  // A stored size of 0 or less means there is none, and the present size is kept. The size is then
  // cut to the display where that is known: 2000 x 900 on a 1920 x 1080 display becomes 1920 x
  // 900.
  int width = s.TravelTimeWindowWidth > 0 ? s.TravelTimeWindowWidth : this->width();
  int height = s.TravelTimeWindowHeight > 0 ? s.TravelTimeWindowHeight : this->height();
  if (display.DisplayWidth > 0) width = std::min(width, display.DisplayWidth);
  if (display.DisplayHeight > 0) height = std::min(height, display.DisplayHeight);
  resize(width, height);
  ResetAnalysisModes();
  // Maximised only if both sides equal the display after the cut. A stored 2500 x 1500 on 1920 x
  // 1080 qualifies, while 1920 x 900 stays a normal window.
  if (width == display.DisplayWidth && height == display.DisplayHeight) setWindowState(windowState() | Qt::WindowMaximized);
}

void TTravelTimeAnalysisForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // ActivationChange arrives both on gaining and on losing activation; the second test lets just
  // the gain through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TTravelTimeAnalysisForm::FormActivate() {
  TravelTimeWindowState& w = TravelTimeWindow;
  // Drops a zoom, drag or move that was under way when the window lost activation, so the next
  // mouse event does not continue it from an outdated starting point.
  w.ManualZoomActive = w.MouseDragging = w.ChangeRangeMarked = w.CombinedMoveActive = false;
  // The axis language is shared with the other plot windows, so the check marks are read again at
  // each activation.
  english1->setChecked(plot::PlotGlobals.AxisLanguage == 0);
  german1->setChecked(plot::PlotGlobals.AxisLanguage == 1);
  // A delay of zero or below is replaced in the global settings themselves, so the value 2 then
  // holds for other users of the setting as well.
  if (shell::GlobalSettings.PlotDelay <= 0) shell::GlobalSettings.PlotDelay = 2;
  // The shared file header takes over the time dimension of the travel times held here, replacing
  // whatever another window left in it.
  shell::FileHeader.TimeDimension = TravelTimeData.TravelTimes().LineGraphHeader.TimeDimension;
  Image1->update();
  ShowLayerAndShotNumbers();
}

void TTravelTimeAnalysisForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TTravelTimeAnalysisForm::FormResize() {
  QWidget* client = centralWidget();
  // The panel is sized first because the plot height below is what remains under it. A client
  // height of 600 with a panel of 120 leaves 600 - 120 - 20 = 460; a very small window gives 0,
  // not a negative size.
  Panel1->setGeometry(0, 0, client->width(), Panel1->sizeHint().height());
  PlotAreaHeight = std::max(0, client->height() - Panel1->height() - kWindowBottomMargin);
  PlotAreaWidth = std::max(0, client->width() - kWindowImageLeft - kWindowRightMargin);
  LayoutPlotArea();
  const int w = client->width();
  const int h = client->height();
  ListBox1->setGeometry(0, h / 4, w / 2, h / 2);
  // The button's upper left corner goes to the middle of the list box. For a client of 1200 x 600
  // the list covers 600 x 300 from (0, 150), and the button sits at (300, 300).
  ExitListBox1->move(ListBox1->x() + ListBox1->width() / 2, ListBox1->y() + ListBox1->height() / 2);
  // The picture has just been given a new size, so the plot is reset for it. The null argument
  // says that no control asked for this.
  ResetPlotButtonClick(nullptr);
}

void TTravelTimeAnalysisForm::LayoutPlotArea() {
  const int barWidth = VerScrollBar1->sizeHint().width();
  const int barHeight = HorScrollBar1->sizeHint().height();
  // The scroll bar and one spare pixel come off the plot area: a width of 1000 with a bar of 16
  // leaves 983 for the picture.
  const int width = std::max(0, PlotAreaWidth - barWidth - 1);
  const int height = std::max(0, PlotAreaHeight - barHeight - 1);
  Image1->setGeometry(kWindowImageLeft, Panel1->height(), width, height);
  Image1->Picture().SetSize(width, height);
  // The work image is kept at the size of the visible picture, so the two can be used with the
  // same pixel coordinates.
  Image1Work.SetSize(width, height);
  HorScrollBar1->setGeometry(Image1->x(), Image1->y() + height, width, barHeight);
  VerScrollBar1->setGeometry(Image1->x() + width, Image1->y(), barWidth, height);
}

void TTravelTimeAnalysisForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

void TTravelTimeAnalysisForm::FormClose() {
  ClearTravelTimeSets();
  // FormShow reads these two values at the next showing, so the window comes back in the size it
  // had when closed.
  ModellingSettings.TravelTimeWindowWidth = width();
  ModellingSettings.TravelTimeWindowHeight = height();
}

bool TTravelTimeAnalysisForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == Image1 &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
    // The cast is valid because the type test above lets only mouse events through. The position
    // is relative to the picture, not to the window.
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (type == QEvent::MouseButtonPress) Image1MouseDown(p.x(), p.y());
    if (type == QEvent::MouseMove) Image1MouseMove(p.x(), p.y());
    if (type == QEvent::MouseButtonRelease) Image1MouseUp(p.x(), p.y());
    // Returning true ends the event here, so the picture control does no mouse handling of its own
    // for it.
    return true;
  }
  // Qt sends press and release of the first click before the double click, and one more release
  // after it. Image1MouseDown and Image1MouseUp have therefore already run once when
  // Image1DblClick is called, and Image1MouseUp runs again afterwards.
  if (watched == Image1 && type == QEvent::MouseButtonDblClick) {
    Image1DblClick();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- Menus ---------------------------------------------------------------------------------------

void TTravelTimeAnalysisForm::FontDialog(platform::Font& font, bool updateMargins) {
  QFontDialog dialog(platform::ToQFont(font), this);
  if (dialog.exec() == QDialog::Accepted) {
    const QFont chosen = dialog.selectedFont();
    font.name = platform::ToWin1252(chosen.family());
    // pointSize() is -1 for a font given in pixels; the previous size is kept then.
    if (chosen.pointSize() > 0) font.size = chosen.pointSize();
    // The four attributes are packed as bits into one byte, so a bold italic choice stores fsBold
    // | fsItalic and clears the other two.
    font.style = static_cast<uint8_t>((chosen.bold() ? platform::fsBold : 0) | (chosen.italic() ? platform::fsItalic : 0) |
                                      (chosen.underline() ? platform::fsUnderline : 0) |
                                      (chosen.strikeOut() ? platform::fsStrikeOut : 0));
  }
  // This stands outside the accepted branch, so the margins are also worked out again after a
  // cancelled dialog, then from the unchanged font.
  if (updateMargins) {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    shell::UpdatePlotMarginsFromFonts(Image1->Picture().GetCanvas(), g.DefaultMarginLeft, g.DefaultMarginTop);
  }
}

void TTravelTimeAnalysisForm::english1Click() {
  plot::PlotGlobals.AxisLanguage = 0;
  // Clicking a checkable item flips its mark first, so choosing the language already in use would
  // clear it. Setting both marks explicitly leaves exactly one checked.
  english1->setChecked(true);
  german1->setChecked(false);
}

void TTravelTimeAnalysisForm::german1Click() {
  plot::PlotGlobals.AxisLanguage = 1;
  english1->setChecked(false);
  german1->setChecked(true);
}

void TTravelTimeAnalysisForm::secondtraveltimes1Click() { ResetPlotButtonClick(secondtraveltimes1); }

void TTravelTimeAnalysisForm::ViewShotNumberInBoldChange() {
  ResetPlotButtonClick(ViewShotNumberInBold);
  // A new highlighted shot starts the counting of assign clicks afresh, so clicks made before the
  // change do not count towards the next assignment.
  TravelTimeWindow.AssignClickCount = 0;
}

// The change signal does the rest through ViewShotNumberInBoldChange. If the box already shows 0,
// no signal is sent and nothing is redrawn.
void TTravelTimeAnalysisForm::ViewShotNumberResetClick() { ViewShotNumberInBold->setValue(0); }

void TTravelTimeAnalysisForm::ExitListBox1Click() {
  ListBox1->clear();
  ListBox1->hide();
  ExitListBox1->hide();
}

void TTravelTimeAnalysisForm::ReadLayerAndShotNumbers() {
  TravelTimeWindowState& w = TravelTimeWindow;
  w.ActLayerNumber = LayerNumberEdit->value();
  // The shot numbers were taken when their edits were left; a text that is no number keeps them.
  const auto readInteger = [](const QLineEdit* edit, int32_t& value) {
    int32_t typed = value;
    // The text is parsed into a copy, so a failed parse cannot disturb the number already stored.
    if (shell::TextToInteger(platform::ToWin1252(edit->text()), typed)) value = typed;
  };
  readInteger(ForwardShotNoEdit, w.ForwardShotNumber);
  readInteger(ReverseShotNoEdit, w.ReverseShotNumber);
}

void TTravelTimeAnalysisForm::ShowLayerAndShotNumbers() {
  const TravelTimeWindowState& w = TravelTimeWindow;
  ForwardShotNoEdit->setText(QString::number(w.ForwardShotNumber));
  ReverseShotNoEdit->setText(QString::number(w.ReverseShotNumber));
  // Showing the stored layer must not look like an entry by the user, so LayerNumberEditChange is
  // kept from running. The two shot edits need no guard, because setText does not send
  // editingFinished.
  const QSignalBlocker quiet(LayerNumberEdit);
  LayerNumberEdit->setValue(w.ActLayerNumber);
  // Both controls follow the choice of manual combining and are brought up to date whenever the
  // numbers are shown, which includes each activation.
  GetAllCombinePicks->setEnabled(ManualCombineChosen());
  MedianFitCheck->setEnabled(ManualCombineChosen());
}

}  // namespace modelling

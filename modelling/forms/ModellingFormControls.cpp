// The controls of the modelling window: its menus, the tool panel with the model bounds, type
// and name, the pictures with their scroll bars and colour bar, and the message areas.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "modelling/ModelTypeBoxes.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/Win1252.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"

namespace modelling {

// Builds the modelling window's widgets and ties them to its handlers: the menus here, the tool
// panel in CreateToolPanel, the pictures, scroll bars and message areas in CreatePictures. Widgets
// needed after construction are kept in members of the form, while those used just for building
// stay local. The handlers are lambdas on Qt signals, and many menu entries and buttons lead to
// the same method, so a command behaves alike from both places. Some handlers do no more than copy
// a control's state into the shared ModelView or ModellingControls. The last two methods hang
// their widgets on centralWidget(), which therefore has to be set before they run.
void TModellingForm::CreateMenus() {
  using namespace modellingwidgets;
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  ProjectDir1 = NewItem(file, "ProjectDir1", "&ProjectDir");
  loadmodel1 = NewItem(file, "loadmodel1", "&load model");
  savemodel1 = NewItem(file, "savemodel1", "&save model");
  resetmodel1 = NewItem(file, "resetmodel1", "&reset model");
  loadfromASCII1 = NewItem(file, "loadfromASCII1", "load from ASCII");
  QMenu* exportASCII = file->addMenu(QStringLiteral("&export to ASCII"));
  exporteachmodelpoint1 = NewItem(exportASCII, "exporteachmodelpoint1", "each modelpoint");
  ExportModelTotabella = NewItem(exportASCII, "ExportModelTotabella", "csv tabella");
  loadadditionalmodel1 = NewItem(file, "loadadditionalmodel1", "load &additional model");
  load1Dmodels1 = NewItem(file, "load1Dmodels1", "load &1D-models");
  print1 = NewItem(file, "print1", "&print model");
  // Kept in a local because the item is needed again just once, for its connection further down.
  // The menu's owner keeps the action alive after this method returns.
  QAction* copytoclipboard1 = NewItem(file, "copytoclipboard1", "copy &to clipboard");
  loadtraveltimes1 = NewItem(file, "loadtraveltimes1", "load &data traveltimes");
  loadcalctraveltimes1 = NewItem(file, "loadcalctraveltimes1", "load &calc.traveltimes");
  exportcalctraveltimestoASCII1 =
      NewItem(file, "exportcalctraveltimestoASCII1", "export calc.traveltimes to ASCII");
  exportdatatraveltimestoASCII1 =
      NewItem(file, "exportdatatraveltimestoASCII1", "export data traveltimes to ASCII");
  exportSonvexwrasterfiles1 = NewItem(file, "exportSonvexwrasterfiles1", "export Sonvexw rasterfiles");
  file->addSeparator();
  exit1 = NewItem(file, "exit1", "E&xit");

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  Undo1 = NewItem(edit, "Undo1", "&Undo");
  create2Dmodelfrom1Dmodels1 = NewItem(edit, "create2Dmodelfrom1Dmodels1", "&create 2D-model from 1D-models");
  createseveral1Dmodels1 = NewItem(edit, "createseveral1Dmodels1", "create several 1D-models");
  QAction* exchangexy1 = NewItem(edit, "exchangexy1", "exchange x-y coordinates from datatraveltimes");
  mixrasterfilewithwithlayerbgoundary1 = NewItem(edit, "mixrasterfilewithwithlayerbgoundary1",
                                                 "mix rasterfile with with lower layer boundary", true);
  fillactualmodel1 = NewItem(edit, "fillactualmodel1", "fill actual model", true);
  QAction* flipmodel1 = NewItem(edit, "flipmodel1", "flip model in distance direction");
  modeltable1 = NewItem(edit, "modeltable1", "input of model parameters");

  QMenu* global = menuBar()->addMenu(QStringLiteral("&Global"));
  QAction* printersetup1 = NewItem(global, "printersetup1", "printersetup");
  QAction* info1 = NewItem(global, "info1", "info");
  QMenu* fonts = global->addMenu(QStringLiteral("fonts"));
  QAction* Textfont1 = NewItem(fonts, "Textfont1", "&Text font");
  QAction* Numberfont1 = NewItem(fonts, "Numberfont1", "&Number font");
  QAction* SymbolFont1 = NewItem(fonts, "SymbolFont1", "&SymbolFont");
  GlobalSettings1 = NewItem(global, "GlobalSettings1", "GlobalSettings");
  QMenu* language = global->addMenu(QStringLiteral("language"));
  // No action group joins the two languages here, so Qt itself does not untick one when the other
  // is chosen.
  english1 = NewItem(language, "english1", "english", true);
  german1 = NewItem(language, "german1", "german", true);

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  ShowColorBars = NewItem(view, "ShowColorBars", "ColorBars", true);
  ShowVelocities = NewItem(view, "ShowVelocities", "&interpolated physical parameters", true);
  showmodelpoints1 = NewItem(view, "showmodelpoints1", "model&points", true);
  showmodellayers1 = NewItem(view, "showmodellayers1", "model&layers", true);
  // These two start ticked by a fixed value, whereas modelparameters1 and the ray and travel time
  // entries below take theirs from ModelView. setChecked() does not emit triggered, the signal
  // connected below, so setting a start state writes nothing back to ModelView.
  showmodelpoints1->setChecked(true);
  showmodellayers1->setChecked(true);
  modelparameters1 = NewItem(view, "modelparameters1", "modelparameters", true);
  modelparameters1->setChecked(ModelView.ModelParameters);
  datatraveltimes1 = NewItem(view, "datatraveltimes1", "&data traveltimes", true);
  calctraveltimes1 = NewItem(view, "calctraveltimes1", "&calc. traveltimes", true);
  calcrays1 = NewItem(view, "calcrays1", "calc. ra&ys", true);
  showtraveltimepoints1 = NewItem(view, "showtraveltimepoints1", "show data traveltimepoints", true);
  showcalctraveltimepoints1 = NewItem(view, "showcalctraveltimepoints1", "show calc. traveltimepoints", true);
  showtraveltimelines0 = NewItem(view, "showtraveltimelines0", "show data traveltimelines", true);
  showtraveltimelines1 = NewItem(view, "showtraveltimelines1", "sho&w calc. traveltimelines", true);
  // The ticks are copied from ModelView once, when the menu is built. Code that later changes one
  // of these flags directly has to set the tick as well, or menu and drawing state drift apart.
  calcrays1->setChecked(ModelView.CalcRays);
  showtraveltimepoints1->setChecked(ModelView.ShowDataTravelTimePoints);
  showcalctraveltimepoints1->setChecked(ModelView.ShowCalcTravelTimePoints);
  showtraveltimelines0->setChecked(ModelView.ShowDataTravelTimeLines);
  showtraveltimelines1->setChecked(ModelView.ShowCalcTravelTimeLines);
  showadditionalmodel1 = NewItem(view, "showadditionalmodel1", "show &additional models", true);
  show1Dmodels1 = NewItem(view, "show1Dmodels1", "show &1D models", true);
  showadditionalrasterfile1 = NewItem(view, "showadditionalrasterfile1", "show additional rasterfile", true);
  coredata1 = NewItem(view, "coredata1", "core data/1D-models", true);

  QMenu* plotMenu = menuBar()->addMenu(QStringLiteral("&Plot"));
  QAction* Options1 = NewItem(plotMenu, "Options1", "&Options");
  ManualZoom1 = NewItem(plotMenu, "ManualZoom1", "&ManualZoom");
  Reset1 = NewItem(plotMenu, "Reset1", "&Reset");
  Resettraveltimesrays1 = NewItem(plotMenu, "Resettraveltimesrays1", "Reset &traveltimes/rays");
  Resizebasedonfreeofdistrotion1 =
      NewItem(plotMenu, "Resizebasedonfreeofdistrotion1", "Resize based on free of distortion");

  QMenu* analyse = menuBar()->addMenu(QStringLiteral("&Analyse"));
  FDParameter1 = NewItem(analyse, "FDParameter1", "&FD-Parameter", true);
  TomographyParameter1 = NewItem(analyse, "TomographyParameter1", "&Tomography-Parameter", true);
  rayParameter1 = NewItem(analyse, "rayParameter1", "&ray-Parameter", true);
  calculatetraveltimedifferences1 = NewItem(analyse, "calculatetraveltimedifferences1",
                                            "calculate traveltime &differences using actual coord.projection", true);
  calculatetraveltimedifferencesusingallcoordinates1 =
      NewItem(analyse, "calculatetraveltimedifferencesusingallcoordinates1",
              "calculate traveltime differences using all coordinates", true);
  velocityadaptation1 = NewItem(analyse, "velocityadaptation1", "&velocity adaptation", true);
  generatepickfile1 = NewItem(analyse, "generatepickfile1", "generate &pickfile (2-way traveltimes)");
  generatepickfile1->setToolTip(QStringLiteral("generates 2-way traveltimes from the model and stores them as a pickfile"));
  generatepickfile2 = NewItem(analyse, "generatepickfile2", "generate &pickfile (depths)");

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  QAction* About1 = NewItem(help, "About1", "&About");
  content1 = NewItem(help, "content1", "&content");
  // This action sits directly on the menu bar with no menu under it, so one click triggers it.
  // Since NewItem is not used here, the object name is set by hand.
  exit3 = menuBar()->addAction(QStringLiteral("E&xit"));
  exit3->setObjectName(QStringLiteral("exit3"));

  // Connects an item to a handler without arguments; Qt drops the checked state that triggered
  // carries. With the form as context object, the connection ends when the form is destroyed. The
  // handlers capture the form and look up its members when they run, so the local items of this
  // method are not needed by then.
  const auto on = [this](QAction* item, auto handler) { connect(item, &QAction::triggered, this, handler); };
  on(ProjectDir1, [this] { ProjectDirSpeedButtonClick(); });
  on(print1, [this] { print1Click(); });
  on(loadmodel1, [this] { loadmodel1Click(); });
  on(savemodel1, [this] { savemodel1Click(); });
  on(resetmodel1, [this] { ResetButtonClick(); });
  on(flipmodel1, [this] { flipmodelClick(); });
  on(exchangexy1, [this] { exchangexycoordinatesfromdatatraveltimes1Click(); });
  // Both exit entries go through close(), which sends the window a close event, so any handling of
  // that event applies to them as it does to the window's own close button.
  on(exit1, [this] { close(); });
  on(exit3, [this] { close(); });
  on(modeltable1, [this] { OpenModelTable(); });
  // Shares the tool button's handler. That handler first lifts the button, which changes nothing
  // when the command comes from the menu and the button is already up.
  on(copytoclipboard1, [this] { CopyToClipboardButtonClick(); });
  on(printersetup1, [this] { printer1Click(); });
  on(info1, [this] { AboutClick(); });
  on(Textfont1, [this] { Textfont1Click(); });
  on(Numberfont1, [this] { Numberfont1Click(); });
  on(SymbolFont1, [this] { SymbolFont1Click(); });
  on(GlobalSettings1, [this] { GlobalSettings1Click(); });
  on(About1, [this] { AboutClick(); });
  on(english1, [this] { english1Click(); });
  on(german1, [this] { german1Click(); });
  on(ShowColorBars, [this] { ShowColorBarsClick(); });
  // Qt flips a checkable item before it emits triggered, so isChecked() is already the new state:
  // a click on the ticked entry stores false. The handler stores the flag and asks for no redraw,
  // so the picture changes when the model is next drawn. The other one-line ModelView handlers
  // below work the same way.
  on(showmodelpoints1, [this] { ModelView.ModelPoints = showmodelpoints1->isChecked(); });
  on(showmodellayers1, [this] { ModelView.ModelLayers = showmodellayers1->isChecked(); });
  on(modelparameters1, [this] { ModelView.ModelParameters = modelparameters1->isChecked(); });
  // The two travel time entries call methods instead of storing a flag in place.
  // ModelView.DataTravelTimes and CalcTravelTimes also decide whether CopyToClipboardButtonClick
  // brings back the second pair of scroll bars.
  on(datatraveltimes1, [this] { datatraveltimes1Click(); });
  on(calctraveltimes1, [this] { calctraveltimes1Click(); });
  on(calcrays1, [this] { ModelView.CalcRays = calcrays1->isChecked(); });
  on(showtraveltimepoints1, [this] { ModelView.ShowDataTravelTimePoints = showtraveltimepoints1->isChecked(); });
  on(showcalctraveltimepoints1,
     [this] { ModelView.ShowCalcTravelTimePoints = showcalctraveltimepoints1->isChecked(); });
  on(showtraveltimelines0, [this] { ModelView.ShowDataTravelTimeLines = showtraveltimelines0->isChecked(); });
  on(showtraveltimelines1, [this] { ModelView.ShowCalcTravelTimeLines = showtraveltimelines1->isChecked(); });
  // Data and calculated travel times share one handler, and the item passed is the sole difference
  // between the two calls. The export entries below do the same, so the data export also runs
  // through a method named after the calculated one. Passing the wrong item would compile without
  // complaint.
  on(loadtraveltimes1, [this] { loadtraveltimes1Click(loadtraveltimes1); });
  on(loadcalctraveltimes1, [this] { loadtraveltimes1Click(loadcalctraveltimes1); });
  on(exportcalctraveltimestoASCII1, [this] { exportcalctraveltimestoASCII1Click(exportcalctraveltimestoASCII1); });
  on(exportdatatraveltimestoASCII1, [this] { exportcalctraveltimestoASCII1Click(exportdatatraveltimestoASCII1); });
  on(Undo1, [this] { Undo1Click(); });
  on(content1, [this] { content1Click(); });
  on(Resettraveltimesrays1, [this] { Resettraveltimesrays1Click(); });
  on(calculatetraveltimedifferences1, [this] { calculatetraveltimedifferences1Click(); });
  on(velocityadaptation1, [this] { velocityadaptation1Click(velocityadaptation1); });
  // The argument names the control that asked for the reset. The same method is called with
  // ResetPlotButton from the tool panel and with TopographyBox when the topography is switched
  // off.
  on(Reset1, [this] { ResetPlotButtonClick(Reset1); });
  on(showadditionalrasterfile1, [this] { showadditionalrasterfile1Click(); });
  on(ManualZoom1, [this] { ManualZoomButtonClick(); });
  on(loadadditionalmodel1, [this] { loadadditionalmodel1Click(); });
  on(showadditionalmodel1, [this] { showadditionalmodel1Click(); });
  // The options window is a global of the plot code and may not exist, in which case the entry
  // does nothing. FormShow is called by hand after show() and is given this window as its
  // argument.
  on(Options1, [this] {
    if (plot::PlotOptions == nullptr) return;
    plot::PlotOptions->show();
    plot::PlotOptions->FormShow(this);
  });
  // Several entries made above, load1Dmodels1 among them, get no connection in this method itself.
  // The call stands after the last item has been created, so it can rely on the menu members being
  // set.
  ConnectModelServiceCommands();
  on(FDParameter1, [this] { FDParameter1Click(); });
  on(TomographyParameter1, [this] { TomographyParameter1Click(); });
  on(rayParameter1, [this] { rayParameter1Click(); });
}

// Builds Panel1 as three rows: the model bounds with wave type and model name, then the tool
// buttons beside the layer controls, then the topography, editing and readout controls. The edit
// panel and the option handlers follow, and the connections come last, when the widgets they name
// exist. Panel1 is a child of the central widget but is put into no layout here, so its place in
// the window is not settled by this method.
void TModellingForm::CreateToolPanel() {
  using namespace modellingwidgets;
  QWidget* client = centralWidget();
  Panel1 = new QWidget(client);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* rows = new QVBoxLayout(Panel1);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(2);

  Panel3 = new QWidget(Panel1);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  auto* bounds = new QHBoxLayout(Panel3);
  bounds->setContentsMargins(0, 0, 0, 0);
  XMinEdit = AddLabelledEdit(Panel3, bounds, "XMinEdit", "xmin:", 60);
  XMaxEdit = AddLabelledEdit(Panel3, bounds, "XMaxEdit", "xmax:", 60);
  ZMinEdit = AddLabelledEdit(Panel3, bounds, "ZMinEdit", "zmin: ", 60);
  ZMaxEdit = AddLabelledEdit(Panel3, bounds, "ZMaxEdit", "zmax:", 60);
  WaveTypeBox = NewBox(Panel3, "WaveTypeBox", ModelTypeItems());
  WaveTypeBox->setToolTip(QStringLiteral("wavetype?"));
  bounds->addWidget(WaveTypeBox);
  FileNameEdit = new QLineEdit(Panel3);
  FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
  FileNameEdit->setToolTip(QStringLiteral("model name"));
  FileNameEdit->setFixedWidth(110);
  bounds->addWidget(FileNameEdit);

  Panel4 = new QWidget(Panel1);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  auto* buttons = new QHBoxLayout(Panel4);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(1);
  // Adds a tool button to the end of the row, so the order of the calls below is the order from
  // left to right. A null hint leaves the button without a tool tip. The last argument is handed
  // to NewButton as its toggle setting.
  const auto button = [&](const char* name, const char* caption, const char* hint, bool toggle) {
    QToolButton* b = NewButton(Panel4, name, caption, toggle);
    if (hint != nullptr) b->setToolTip(QString::fromLatin1(hint));
    buttons->addWidget(b);
    return b;
  };
  ProjectDirSpeedButton = button("ProjectDirSpeedButton", "ProjectDir", "enter project directory", false);
  // A toggle that does not stay down: its handler begins by unchecking it. That is no second
  // click, because setChecked() does not emit clicked.
  CopyToClipboardButton = button("CopyToClipboardButton", "copy", "copy model to clipboard", true);
  ResetPlotButton = button("ResetPlotButton", "Reset",
                           "resets the x- and y-scale values (zoomvalues) to 1 and replots the actual line  ", true);
  ManualZoomButton = button("ManualZoomButton", "zoom", "enable manual zoom", true);
  LoadButton = button("LoadButton", "load", "loads a model from file", false);
  SaveButton = button("SaveButton", "save", "saves model on file", false);
  PrintButton = button("PrintButton", "print", "print model", false);
  ResetButton = button("ResetButton", "reset", "resets all model parameters", false);
  TomographyButton = button("TomographyButton", "Tomo", nullptr, true);
  FDButton = button("FDButton", "FD", nullptr, true);
  RayButton = button("RayButton", "ray", nullptr, true);
  Line2PointsAdaptation = button("Line2PointsAdaptation", "v-adapt.", nullptr, true);
  DistortionFree = button(
      "DistortionFree", "1:1", "activate this option if you want the model display to be free of distortion", false);
  ModelTableButton = button("ModelTableButton", "table", "input of model parameters", false);
  FillButton = button("FillButton", "fill", "fills the model with its parameters behind the layers", true);
  TwoDRasterFileEdit = new QLineEdit(Panel4);
  TwoDRasterFileEdit->setObjectName(QStringLiteral("TwoDRasterFileEdit"));
  TwoDRasterFileEdit->setToolTip(
      QStringLiteral("enter the filename of the Sonvexw rasterfile - if blank a dummyfile will be used"));
  // The width is measured in the edit's own font, so it grows with the font. Frame and margins are
  // taken from the same width, so slightly fewer than eight capital Ms are visible; longer names
  // scroll inside the field.
  TwoDRasterFileEdit->setFixedWidth(TwoDRasterFileEdit->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM")));
  buttons->addWidget(TwoDRasterFileEdit);
  // The stretch has to follow the last widget of the bounds row. It takes up the spare width on
  // the right and keeps the fields together on the left.
  bounds->addStretch(1);
  rows->addWidget(Panel3);
  // This layout has no parent until rows->addLayout() takes it over below. Without that call it
  // would have no owner and would not arrange Panel4 and Panel5.
  auto* buttonRow = new QHBoxLayout();
  buttonRow->setContentsMargins(0, 0, 0, 0);
  buttonRow->addWidget(Panel4);

  Panel5 = new QWidget(Panel1);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  auto* layer = new QHBoxLayout(Panel5);
  layer->setContentsMargins(0, 0, 0, 0);
  LayerNumberEdit = AddLabelledEdit(Panel5, layer, "LayerNumberEdit", "layer nr.", 40);
  NewLayer = NewPushButton(Panel5, layer, "NewLayer", "new");
  CombineLayers = NewPushButton(Panel5, layer, "CombineLayers", "combine layers");
  ApplyLayer = NewPushButton(Panel5, layer, "ApplyLayer", "apply");
  ApplyLayer->setToolTip(QStringLiteral("applies the edit current layer options on the actual layer nr. given above"));
  buttonRow->addWidget(Panel5);
  buttonRow->addStretch(1);
  rows->addLayout(buttonRow);
  auto* second = new QWidget(Panel1);
  auto* line = new QHBoxLayout(second);
  line->setContentsMargins(0, 0, 0, 0);
  Panel7 = new QWidget(second);
  Panel7->setObjectName(QStringLiteral("Panel7"));
  auto* altitude = new QHBoxLayout(Panel7);
  altitude->setContentsMargins(0, 0, 0, 0);
  TopographyBox = NewCheck(Panel7, "TopographyBox", "topography");
  altitude->addWidget(TopographyBox);
  AltitudeBox = NewCheck(Panel7, "AltitudeBox", "altitude");
  altitude->addWidget(AltitudeBox);
  AltitudeReferenceEdit = AddLabelledEdit(Panel7, altitude, "AltitudeReferenceEdit", "ref.level", 50);
  YCoordEdit = AddLabelledEdit(Panel7, altitude, "YCoordEdit", "ycoord", 50);
  line->addWidget(Panel7);
  // The position of each text matters. SetChangeBoxClick enables the edit group when the index
  // equals kEditLayerItem, which is 4: counting from "set point" as 0, that is "edit layer". A
  // text inserted before it or a new order needs that constant changed too.
  SetChangeBox = NewBox(second, "SetChangeBox", {"set point", "change p.", "remove p. ", "choose layer ", "edit layer"});
  line->addWidget(SetChangeBox);
  LayerTypeBox = NewBox(second, "LayerTypeBox", {"layer", "circle", "rectangle", "triangle", "lens"});
  line->addWidget(LayerTypeBox);
  OldFormatBox = NewCheck(second, "OldFormatBox", "old format");
  line->addWidget(OldFormatBox);
  // The index is read by number: CreateTopographyFromData takes index 1, "z-coord.", to mean that
  // the receiver height is the eighth number of a data line, and otherwise the seventh, unless
  // Tomo3DCheck already forces the eighth. The two texts must therefore keep their order.
  SecCoordBox = NewBox(second, "SecCoordBox", {"y-coord.", "z-coord."});
  SecCoordBox->setToolTip(QStringLiteral("controls which coordinate (y or z) is used as second coordinate axis"));
  line->addWidget(SecCoordBox);
  ProgBar1 = new QProgressBar(second);
  ProgBar1->setObjectName(QStringLiteral("ProgBar1"));
  ProgBar1->setFixedWidth(90);
  ProgBar1->setValue(0);
  line->addWidget(ProgBar1);
  // A list used as a one-line readout. Its four entries flow from left to right and have the rows
  // 0 to 3 in the order given below. The height is fixed from LayerNumberEdit, which must already
  // exist, since a list left to its own size would make the whole row much taller. With both
  // scroll bars off they cannot cover that single line.
  ShowCoordinates = new QListWidget(second);
  ShowCoordinates->setObjectName(QStringLiteral("ShowCoordinates"));
  ShowCoordinates->setFlow(QListView::LeftToRight);
  ShowCoordinates->addItems({QStringLiteral("x:"), QStringLiteral("z:"), QStringLiteral("l:"), QStringLiteral("v:")});
  ShowCoordinates->setFixedHeight(LayerNumberEdit->sizeHint().height() + 4);
  ShowCoordinates->setMinimumWidth(220);
  ShowCoordinates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ShowCoordinates->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The stretch factor of 1 gives the readout the width left over by the other controls of this
  // row.
  line->addWidget(ShowCoordinates, 1);
  rows->addWidget(second);

  CombineLayers->setToolTip(QStringLiteral("combine different layer to one layer"));

  // The edit panel is built before the option handlers are connected, so its controls exist by
  // then.
  CreateEditPanel();
  ConnectOptionHandlers();

  connect(ProjectDirSpeedButton, &QToolButton::clicked, this, [this] { ProjectDirSpeedButtonClick(); });
  connect(PrintButton, &QToolButton::clicked, this, [this] { print1Click(); });
  connect(ResetPlotButton, &QToolButton::clicked, this, [this] { ResetPlotButtonClick(ResetPlotButton); });
  connect(ManualZoomButton, &QToolButton::clicked, this, [this] { ManualZoomButtonClick(); });
  connect(FillButton, &QToolButton::clicked, this, [this] { FillButtonClick(); });
  connect(Line2PointsAdaptation, &QToolButton::clicked, this, [this] { Line2PointsAdaptationClick(); });
  connect(NewLayer, &QPushButton::clicked, this, [this] { NewLayerClick(); });
  connect(CombineLayers, &QPushButton::clicked, this, [this] { CombineLayersClick(); });
  connect(ApplyLayer, &QPushButton::clicked, this, [this] { ApplyLayerClick(); });
  // editingFinished comes with the Enter key or when the field loses the focus, not with each key.
  // Typing 12 is thus taken as layer 12 and does not pass through layer 1 on the way.
  connect(LayerNumberEdit, &QLineEdit::editingFinished, this, [this] { LayerNumberEditChange(); });
  connect(LoadButton, &QToolButton::clicked, this, [this] { loadmodel1Click(); });
  connect(SaveButton, &QToolButton::clicked, this, [this] { savemodel1Click(); });
  connect(ResetButton, &QToolButton::clicked, this, [this] { ResetButtonClick(); });
  connect(ModelTableButton, &QToolButton::clicked, this, [this] { OpenModelTable(); });
  connect(FDButton, &QToolButton::clicked, this, [this] { FDButtonClick(); });
  connect(TomographyButton, &QToolButton::clicked, this, [this] { TomographyButtonClick(); });
  connect(RayButton, &QToolButton::clicked, this, [this] { RayButtonClick(); });
  connect(AltitudeBox, &QCheckBox::clicked, this, [this] { AltitudeBoxClick(); });
  // Mirrors the box on each change, whether by the user or by setChecked(), while the clicked
  // connection below answers the user alone. On a click Qt emits toggled first. Unticking the box
  // thus stores false, then TopographyBoxClick asks; if the user says no, it ticks the box again,
  // toggled fires once more and the mirror returns to true. Code that blocks the box's signals, as
  // CreateTopographyFromData does, bypasses this mirror.
  connect(TopographyBox, &QCheckBox::toggled, this, [](bool on) { ModellingControls.TopographyBox = on; });
  connect(TopographyBox, &QCheckBox::clicked, this, [this] { TopographyBoxClick(); });
  connect(CopyToClipboardButton, &QToolButton::clicked, this, [this] { CopyToClipboardButtonClick(); });
  // activated is emitted when the user picks an entry, even the one already shown, and not when
  // the program calls setCurrentIndex(). Code that sets one of these boxes has to do the follow-up
  // work itself.
  connect(SetChangeBox, &QComboBox::activated, this, [this] { SetChangeBoxClick(); });
  connect(WaveTypeBox, &QComboBox::activated, this, [this] { WaveTypeBoxChange(); });
  connect(LayerTypeBox, &QComboBox::activated, this, [this] { LayerTypeBoxClick(); });
  // textChanged also follows setText(), so the mirror keeps up when the program fills in the name.
  // It holds the text as Windows-1252 bytes, not as UTF-8, and code that turns it back into a
  // QString must decode it as such.
  connect(FileNameEdit, &QLineEdit::textChanged, this,
          [](const QString& text) { ModellingControls.FileNameEdit = platform::ToWin1252(text); });
}

// Creates the drawing areas and message boxes as direct children of the central widget, with no
// layout and no sizes set here. Qt puts a newer child above its older siblings, so the memo and
// the list, made last, lie over the pictures where they overlap. Widgets that start hidden must be
// shown explicitly when they are wanted.
void TModellingForm::CreatePictures() {
  using namespace modellingwidgets;
  QWidget* client = centralWidget();
  Dpb1 = new platform::PaletteSurfaceWidget(client);
  Dpb1->setObjectName(QStringLiteral("Dpb1"));
  Dpb1->hide();  // the drawing surface of the background raster, shown through Image1
  Image1 = new platform::ImageControl(client);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Without tracking, Qt reports mouse moves just while a button is held down. The event filter
  // set on the next line lets the form see the picture's events before the picture handles them.
  // Image2 gets the same treatment, the colour bar neither.
  Image1->setMouseTracking(true);
  Image1->installEventFilter(this);
  Image2 = new platform::ImageControl(client);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setMouseTracking(true);
  Image2->installEventFilter(this);
  Image2->hide();
  ColorBarsImage = new platform::ImageControl(client);
  ColorBarsImage->setObjectName(QStringLiteral("ColorBarsImage"));
  ColorBarsImage->hide();
  // The range 0 to 0 leaves the thumb nowhere to go, so a bar cannot scroll until it is given a
  // real range.
  const auto bar = [client](const char* name, Qt::Orientation orientation) {
    auto* scrollBar = new QScrollBar(orientation, client);
    scrollBar->setObjectName(QString::fromLatin1(name));
    scrollBar->setRange(0, 0);
    return scrollBar;
  };
  HorScrollBar1 = bar("HorScrollBar1", Qt::Horizontal);
  VerScrollBar1 = bar("VerScrollBar1", Qt::Vertical);
  HorScrollBar2 = bar("HorScrollBar2", Qt::Horizontal);
  VerScrollBar2 = bar("VerScrollBar2", Qt::Vertical);
  // The second pair starts hidden along with Image2. CopyToClipboardButtonClick hides all four
  // bars for its picture and then shows this pair again only if data or calculated travel times
  // are switched on.
  HorScrollBar2->hide();
  VerScrollBar2->hide();
  // A dragged thumb moves the shown window when it is let go.
  for (QScrollBar* scrollBar : {HorScrollBar1, HorScrollBar2, VerScrollBar1, VerScrollBar2}) {
    const bool horizontal = scrollBar->orientation() == Qt::Horizontal;
    // The captures are by value because the connections outlive the loop; references to scrollBar
    // and horizontal would dangle. Both horizontal bars go to HorScrollBar1Scroll and both
    // vertical ones to VerScrollBar1Scroll, with the bar passed along to tell them apart.
    const auto scroll = [this, scrollBar, horizontal](bool thumbHeld) {
      if (horizontal) {
        HorScrollBar1Scroll(scrollBar, thumbHeld);
      } else {
        VerScrollBar1Scroll(scrollBar, thumbHeld);
      }
    };
    // Covers arrow and page clicks as well as thumb moves, but not setValue(). A click on an arrow
    // passes false and counts as finished at once, while each step of a drag passes true. Qt emits
    // this signal before value() is updated, so the new place has to be read from
    // sliderPosition().
    connect(scrollBar, &QScrollBar::actionTriggered, this,
            [scrollBar, scroll] { scroll(scrollBar->isSliderDown()); });
    // Ends a drag. The moves before it were reported with the thumb held, so without this call the
    // handler would not learn that the last position is final.
    connect(scrollBar, &QScrollBar::sliderReleased, this, [scroll] { scroll(false); });
  }

  Memo1 = new QPlainTextEdit(client);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Read-only stops the user's typing but not the program's writing, and the text can still be
  // selected and copied.
  Memo1->setReadOnly(true);
  Memo1->hide();
  ExitMemo1 = new QPushButton(QStringLiteral("close"), client);
  ExitMemo1->setObjectName(QStringLiteral("ExitMemo1"));
  ExitMemo1->hide();
  ListBox1 = new QListWidget(client);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setStyleSheet(QStringLiteral("background-color: aqua;"));
  ListBox1->hide();
  ExitListBox1 = new QPushButton(QStringLiteral("close"), client);
  ExitListBox1->setObjectName(QStringLiteral("ExitListBox1"));
  ExitListBox1->hide();
  connect(ExitListBox1, &QPushButton::clicked, this, [this] { ExitListBox1Click(); });
  // Hides the memo together with its button and leaves the text in place, so it is still there
  // when the memo is shown again. BatchStartFDClick clears it before a new series of runs.
  connect(ExitMemo1, &QPushButton::clicked, this, [this] {
    Memo1->hide();
    ExitMemo1->hide();
  });
}

}  // namespace modelling

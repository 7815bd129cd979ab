// The controls of the CMP velocity analysis window: its menus, the tool panel Panel1 with the
// tabs, the model view edits and the panels of the tabs and reflection types, and the image
// boxes with their scroll bars and info lines, which ArrangeWindowLayout places.
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Builds the widgets of the window in three member functions and leaves the ones used later in
// member pointers of the form. The small helpers create one widget with its parent, object name
// and text, so Qt's parent and child tree owns it and no code here deletes anything. CreatePanel1
// and CreateImages hang their widgets on centralWidget(), which has to exist before either runs,
// while menuBar() makes its bar on demand. No signals are connected here. Layouts place the
// controls inside Panel1 and the group boxes, but the direct children of the central widget get no
// layout from this code.
QAction* NewItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

// The width holds a signed number such as -000.0000 plus 8 pixels in the edit's own font. It is
// fixed, so a longer text scrolls inside the edit instead of widening its panel. A caller that
// needs another width sets it after this call, as is done for TwoDRasterFileEdit. The preset text
// is read as Latin-1, so a UTF-8 literal with other characters would come out garbled.
QLineEdit* NewEdit(QWidget* parent, const char* name, const char* text = "") {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-000.0000")) + 8);
  return edit;
}

// Without a name the object name stays unset. That form serves the fixed captions, which go
// straight into a layout and have no member pointer; labels whose text or visibility is to change
// get a name and a member.
QLabel* NewLabel(QWidget* parent, const char* text, const char* name = "") {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  if (*name != '\0') label->setObjectName(QString::fromLatin1(name));
  return label;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// The button is a plain push button at first. Callers that want it to stay down after a click add
// setCheckable(true) themselves.
QToolButton* NewButton(QWidget* parent, const char* name, const char* caption, const char* hint = "") {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromUtf8(caption));
  if (*hint != '\0') button->setToolTip(QString::fromUtf8(hint));
  return button;
}

QGroupBox* NewGroup(QWidget* parent, const char* name, const char* caption) {
  auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

// The items go in before the index, because the index counts from 0 in that list: 3 with upper,
// lower, at boundary, in layer picks "in layer". Reordering the items of a caller therefore also
// changes what its preset index means, and the meaning for code that reads the index.
platform::RadioGroup* NewRadioGroup(QWidget* parent, const char* name, const char* caption, const QStringList& items,
                                    int itemIndex, int columns = 1) {
  auto* group = new platform::RadioGroup(QString::fromUtf8(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  group->SetColumns(columns);
  group->SetItems(items);
  group->SetItemIndex(itemIndex);
  return group;
}

// Label and edit pairs, `columns` pairs a row.
void AddEditRows(QGridLayout* grid, const std::vector<std::pair<QLabel*, QWidget*>>& rows, int columns) {
  for (size_t i = 0; i < rows.size(); ++i) {
    // Here columns counts pairs, and a pair takes two grid columns. With columns = 2 the fourth
    // pair, i = 3, lands in row 1 with its label in column 2 and its editor in column 3. A value
    // of 0 would divide by zero. Callers put further widgets into the cells behind the last pair,
    // so adding a pair can collide with them.
    const int row = static_cast<int>(i) / columns;
    const int column = 2 * (static_cast<int>(i) % columns);
    grid->addWidget(rows[i].first, row, column);
    grid->addWidget(rows[i].second, row, column + 1);
  }
}

// Passing the parent installs the grid as the layout of that widget, which then owns it. A widget
// takes just one layout, so call this once per panel.
QGridLayout* CompactGrid(QWidget* parent) {
  auto* grid = new QGridLayout(parent);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  return grid;
}

// The box is a plain QWidget and not a scroll area: it clips its child to its own rectangle but
// does not scroll by itself.
QWidget* NewBox(QWidget* parent, const char* name) {
  auto* box = new QWidget(parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// As a child of its box the image is clipped, hidden and deleted together with it, so callers show
// or hide the box and leave the image alone.
platform::ImageControl* NewImage(QWidget* box, const char* name) {
  auto* image = new platform::ImageControl(box);
  image->setObjectName(QString::fromLatin1(name));
  return image;
}

// The range 0 to 0 leaves nothing to scroll until a real range is set; a new QScrollBar would
// otherwise start with 0 to 99.
QScrollBar* NewScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(0, 0);
  return bar;
}

}  // namespace

// Entries appear in the order in which they are added, so moving a line moves the entry on screen.
// An ampersand marks the letter that reaches the entry from the keyboard. Each submenu has to be
// created before the items that are put into it.
void TSnvNmoForm::CreateMenus() {
  File1 = menuBar()->addMenu(QStringLiteral("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  LoadData1 = File1->addMenu(QStringLiteral("&Load data"));
  // Three submenus offer the same three data kinds, and the digit at the end tells them apart: 1
  // loads data, 3 loads data with traveltimes and 2 loads the second line. The digits do not
  // follow the order on screen, where 3 comes before 2.
  rohdata1 = NewItem(LoadData1, "rohdata1", "&rawdata");
  procdata1 = NewItem(LoadData1, "procdata1", "&procdata");
  procdatafilter1 = NewItem(LoadData1, "procdatafilter1", "procdata &filter");
  LoadDataTravelTimes1 = File1->addMenu(QStringLiteral("Load data/traveltimes"));
  rohdata3 = NewItem(LoadDataTravelTimes1, "rohdata3", "&rawdata");
  procdata3 = NewItem(LoadDataTravelTimes1, "procdata3", "&procdata");
  procdatafilter3 = NewItem(LoadDataTravelTimes1, "procdatafilter3", "procdata &filter");
  LoadSecondLine1 = File1->addMenu(QStringLiteral("Load &Second Line"));
  rohdata2 = NewItem(LoadSecondLine1, "rohdata2", "&rawdata");
  procdata2 = NewItem(LoadSecondLine1, "procdata2", "&procdata");
  procdatafilter2 = NewItem(LoadSecondLine1, "procdatafilter2", "&procdata filter");
  loadtraveltimes1 = NewItem(File1, "loadtraveltimes1", "Load &traveltimes");
  loadmodel1 = NewItem(File1, "loadmodel1", "&load model");
  savemodel1 = NewItem(File1, "savemodel1", "&save model");
  savemodelastimevrms1 = NewItem(File1, "savemodelastimevrms1", "save model as time,vrms...");
  ReadWinMASWpvel1 = NewItem(File1, "ReadWinMASWpvel1", "load WinMASW p-vel");
  ReadWinMASWsvvel1 = NewItem(File1, "ReadWinMASWsvvel1", "load WinMASW sv-vel");
  replaceWinMASWpvel1 = NewItem(File1, "replaceWinMASWpvel1", "replace WinMASW p-vel");
  File1->addSeparator();
  FileHeader1 = NewItem(File1, "FileHeader1", "Edit File&Header");
  ProjectDir1 = NewItem(File1, "ProjectDir1", "&ProjectDir");
  printer1 = NewItem(File1, "printer1", "printersetup");
  print1 = NewItem(File1, "print1", "&Print");
  copytoclipboard1 = NewItem(File1, "copytoclipboard1", "copy to clipboard");
  File1->addSeparator();
  exit1 = NewItem(File1, "exit1", "&Exit");

  View1 = menuBar()->addMenu(QStringLiteral("&View"));
  View1->setObjectName(QStringLiteral("View1"));
  StackTrace = NewItem(View1, "StackTrace", "&StackTrace");
  stacktracesAdjacentCMPS = NewItem(View1, "stacktracesAdjacentCMPS", "adjacent CMP's stack traces");
  NMOcorrectedfile1 = NewItem(View1, "NMOcorrectedfile1", "NMO corrected ensemble");
  View1->addSeparator();
  modelspreadsheet1 = NewItem(View1, "modelspreadsheet1", "model spreadsheet");
  showsecondmodel1 = NewItem(View1, "showsecondmodel1", "show second model");
  raybasedreflections1 = NewItem(View1, "raybasedreflections1", "ray based reflections");
  VSPtraveltimedifferences1 = NewItem(View1, "VSPtraveltimedifferences1", "VSP traveltime differences");
  ShowAmplitudes = NewItem(View1, "ShowAmplitudes", "&Amplitudes");
  ManualZoom1 = NewItem(View1, "ManualZoom1", "&ManualZoom");
  // These entries are switches: Qt flips the check mark before it emits triggered, so a handler
  // reads the new state from isChecked(). ManualZoom1 is left out and stays a plain command
  // without a state.
  for (QAction* item : {StackTrace, stacktracesAdjacentCMPS, NMOcorrectedfile1, modelspreadsheet1, showsecondmodel1,
                        raybasedreflections1, VSPtraveltimedifferences1, ShowAmplitudes}) {
    item->setCheckable(true);
  }

  Tools1 = menuBar()->addMenu(QStringLiteral("&Tools"));
  Tools1->setObjectName(QStringLiteral("Tools1"));
  syntheticseismograms1 = NewItem(Tools1, "syntheticseismograms1", "synthetic seismograms");

  // An action placed directly in the menu bar fires on the click and opens no list, unlike the
  // menus beside it. The same holds for Reset1, info1 and exit3.
  Options1 = menuBar()->addAction(QStringLiteral("&Options"));
  Options1->setObjectName(QStringLiteral("Options1"));
  Reset1 = menuBar()->addAction(QStringLiteral("&Reset"));
  Reset1->setObjectName(QStringLiteral("Reset1"));
  Fonts1 = menuBar()->addMenu(QStringLiteral("F&onts"));
  Fonts1->setObjectName(QStringLiteral("Fonts1"));
  Textfont1 = NewItem(Fonts1, "Textfont1", "&Text font");
  Numberfont1 = NewItem(Fonts1, "Numberfont1", "&Number font");
  SymbolFont1 = NewItem(Fonts1, "SymbolFont1", "&SymbolFont");
  Settings1 = menuBar()->addMenu(QStringLiteral("&Settings"));
  Settings1->setObjectName(QStringLiteral("Settings1"));
  GlobalSettings1 = NewItem(Settings1, "GlobalSettings1", "GlobalSettings");
  Language1 = Settings1->addMenu(QStringLiteral("axis &language"));
  Language1->setObjectName(QStringLiteral("Language1"));
  english1 = NewItem(Language1, "english1", "english");
  german1 = NewItem(Language1, "german1", "german");
  Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  content1 = NewItem(Help1, "content1", "&content");
  About1 = NewItem(Help1, "About1", "&About");
  info1 = menuBar()->addAction(QStringLiteral("info"));
  info1->setObjectName(QStringLiteral("info1"));
  // This is a second action with the caption of exit1 in the File menu. The two are separate
  // objects, so connecting, disabling or renaming one leaves the other as it was.
  exit3 = menuBar()->addAction(QStringLiteral("&Exit"));
  exit3->setObjectName(QStringLiteral("exit3"));
}

// Panel1 stacks two rows: the tabs with their buttons on top, and below them the tool panels side
// by side. All the tool panels go into the same row and none is hidden here, so the choice by tab
// and reflection type has to be made after this function. The Tab key follows the order in which
// the widgets are constructed, not the layout, so moving a constructor also moves its place in
// that order.
void TSnvNmoForm::CreatePanel1() {
  Panel1 = new QWidget(centralWidget());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* rows = new QVBoxLayout(Panel1);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(2);

  // Tabs and tool buttons.
  auto* top = new QHBoxLayout();
  // A QTabBar has tabs but no pages. Changing the tab does not switch panels by itself; that takes
  // a slot on currentChanged.
  TabControl2 = new QTabBar(Panel1);
  TabControl2->setObjectName(QStringLiteral("TabControl2"));
  // The order fixes the tab indices, from 0 for the interactive adaptation over 1 to 4 for the
  // analyses to 5 for the 2D model. The first addTab already makes tab 0 current and emits
  // currentChanged, so a slot that touches the panels should be connected after this function has
  // built them.
  for (const char* tab : {"interactive adaptation", "semblance", "unnormalized corr.", "const.velocity panels",
                          "const.velocity stack", "2D-model"}) {
    TabControl2->addTab(QString::fromLatin1(tab));
  }
  TabControl2->setExpanding(false);
  top->addWidget(TabControl2);
  SpeedButton10 = NewButton(Panel1, "SpeedButton10", "1:1",
                            "resets the x- and y-scale values (zoomvalues) to 1 and replots the actual line  ");
  SpeedButton10->setCheckable(true);
  Options1SpeedButton = NewButton(Panel1, "Options1SpeedButton", "options", "enter plot options");
  LastCMP = NewButton(Panel1, "LastCMP", "back");
  NextCMP = NewButton(Panel1, "NextCMP", "next");
  SpeedButton9 = NewButton(Panel1, "SpeedButton9", "zoom", "enable manual zoom");
  SpeedButton9->setCheckable(true);
  // The scale label, its two buttons and the zoom and wiggle buttons are created here but placed
  // in the read-out grid at the end of the function. Without that they would lie unplaced in the
  // corner of Panel1.
  AmplitudescaleLabel = NewLabel(Panel1, "scale:", "AmplitudescaleLabel");
  SpinButton1Down = NewButton(Panel1, "SpinButton1Down", "-");
  SpinButton1Up = NewButton(Panel1, "SpinButton1Up", "+");
  SpeedButton21 = NewButton(Panel1, "SpeedButton21", "wiggle", "switch between pointmode and wigglemode");
  SpeedButton21->setCheckable(true);
  // The indices are 0 for reflection, 1 for refraction and 2 for VSP, with reflection preset.
  // Three columns for three items keep the group one line high, so that it fits beside the tabs.
  ReflectionTypeGroupBox =
      NewRadioGroup(Panel1, "ReflectionTypeGroupBox", "", {"reflection", "refraction", "VSP"}, 0, 3);
  top->addWidget(ReflectionTypeGroupBox);
  SpeedButton5 = NewButton(Panel1, "SpeedButton5", "copy", "copy image to clipboard");
  SpeedButton5->setCheckable(true);
  for (QToolButton* button : {SpeedButton10, Options1SpeedButton, LastCMP, NextCMP, SpeedButton5}) {
    top->addWidget(button);
  }
  top->addStretch(1);
  // Here Panel1's layout takes ownership of the upper row. The widgets in it already have Panel1
  // as their parent, so adding them to a still parentless layout before this was no problem.
  rows->addLayout(top);
  ShowCoordinates = new QListWidget(Panel1);
  ShowCoordinates->setObjectName(QStringLiteral("ShowCoordinates"));
  ShowCoordinates->addItems({QStringLiteral("x:"), QStringLiteral("y:"), QStringLiteral("v:"), QStringLiteral("d:")});
  // The width is measured with a text longer than the four starting ones, to leave room for the
  // values. Both scroll bars are switched off below, so whatever is wider gets cut.
  ShowCoordinates->setFixedWidth(ShowCoordinates->fontMetrics().horizontalAdvance(QStringLiteral("layer: -0000000.000")) +
                                 2 * ShowCoordinates->frameWidth() + 8);
  // The height is meant for four lines. With a font height of 16 and a frame of 1 it is 4 * 16 + 2
  // * 1 + 8 = 74 pixels; a fifth item would need a larger factor here.
  ShowCoordinates->setFixedHeight(4 * ShowCoordinates->fontMetrics().height() + 2 * ShowCoordinates->frameWidth() + 8);
  ShowCoordinates->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ShowCoordinates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* tools = new QHBoxLayout();
  tools->setSpacing(4);

  // The model view and the positions of model and curves.
  Panel3 = NewGroup(Panel1, "Panel3", "model view");
  // The velocities are constructed before the depths, so the Tab key runs down the left pair of
  // columns first and then down the right one, although the grid below is filled row by row.
  MinVelocityEdit = NewEdit(Panel3, "MinVelocityEdit");
  MaxVelocityEdit = NewEdit(Panel3, "MaxVelocityEdit");
  DVVelocityEdit = NewEdit(Panel3, "DVVelocityEdit");
  MinDepthEdit = NewEdit(Panel3, "MinDepthEdit");
  MaxDepthEdit = NewEdit(Panel3, "MaxDepthEdit");
  DeltaDepthEdit = NewEdit(Panel3, "DeltaDepthEdit");
  ShotPositionLabel = NewLabel(Panel3, "shot pos.", "ShotPositionLabel");
  ShotPositionEdit = NewEdit(Panel3, "ShotPositionEdit");
  ModelPositionLabel = NewLabel(Panel3, "model pos.", "ModelPositionLabel");
  ModelPositionEdit = NewEdit(Panel3, "ModelPositionEdit");
  // The VSP calls the two positions "shot offset" and "rec. offset".
  ShotPositionLabel->setMinimumWidth(ShotPositionLabel->fontMetrics().horizontalAdvance(QStringLiteral("shot offset")));
  // Reserving the width of the longer caption keeps the grid from shifting when the text of the
  // label changes.
  ModelPositionLabel->setMinimumWidth(ModelPositionLabel->fontMetrics().horizontalAdvance(QStringLiteral("rec. offset")));
  CalculateMultiples = NewCheckBox(Panel3, "CalculateMultiples", "mutiples");
  CalculateMultiples->setToolTip(
      QStringLiteral("if activated the first multiple reflections from the surface are calculated"));
  ReadSecondShotPosition = NewCheckBox(Panel3, "ReadSecondShotPosition", "Sec.ShotPos.");
  QGridLayout* modelView = CompactGrid(Panel3);
  // Eight pairs at two a row fill rows 0 to 3, which makes row 4 the first free one. A ninth pair
  // would land on these check boxes, so they would have to move down with it.
  modelView->addWidget(CalculateMultiples, 4, 0, 1, 2);
  modelView->addWidget(ReadSecondShotPosition, 4, 2, 1, 2);
  AddEditRows(modelView,
              {{NewLabel(Panel3, "min.vel."), MinVelocityEdit},
               {NewLabel(Panel3, "min.depth"), MinDepthEdit},
               {NewLabel(Panel3, "max.vel."), MaxVelocityEdit},
               {NewLabel(Panel3, "max.depth"), MaxDepthEdit},
               {NewLabel(Panel3, "dv"), DVVelocityEdit},
               {NewLabel(Panel3, "dz"), DeltaDepthEdit},
               {ShotPositionLabel, ShotPositionEdit},
               {ModelPositionLabel, ModelPositionEdit}},
              2);
  tools->addWidget(Panel3);

  // Tab 0: the interactive adaptation.
  AdaptationPanel = NewGroup(Panel1, "AdaptationPanel", "");
  auto* adaptation = new QHBoxLayout(AdaptationPanel);
  adaptation->setContentsMargins(2, 0, 2, 0);
  // Index 3 presets "in layer", and two columns set the four choices out two by two.
  UpperLowerGroupBox = NewRadioGroup(AdaptationPanel, "UpperLowerGroupBox", "vel. modification",
                                     {"upper", "lower", "at boundary", "in layer"}, 3, 2);
  // Index 1 presets "insert", while the two groups after it start with their first choice,
  // "boundary" and "vrms".
  ChangeGroupBox = NewRadioGroup(AdaptationPanel, "ChangeGroupBox", "", {"change", "insert", "remove"}, 1);
  BoundaryVelocity = NewRadioGroup(AdaptationPanel, "BoundaryVelocity", "", {"boundary", "velocity", "bou./vel."}, 0);
  VelocityGroupBox = NewRadioGroup(AdaptationPanel, "VelocityGroupBox", "", {"vrms", "mean"}, 0);
  auto* modelButtons = new QVBoxLayout();
  ResetModel = NewButton(AdaptationPanel, "ResetModel", "reset");
  UndoModel = NewButton(AdaptationPanel, "UndoModel", "undo");
  modelButtons->addWidget(ResetModel);
  modelButtons->addWidget(UndoModel);
  SaveModel = NewButton(AdaptationPanel, "SaveModel", "save");
  modelButtons->addWidget(SaveModel);
  modelButtons->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{UpperLowerGroupBox, ChangeGroupBox, BoundaryVelocity,
                                                    VelocityGroupBox}) {
    adaptation->addWidget(w);
  }
  adaptation->addLayout(modelButtons);
  tools->addWidget(AdaptationPanel);

  // Tabs 1 to 4: the analyses.
  SemblancePanel = NewGroup(Panel1, "SemblancePanel", "");
  MinVelocity1 = NewEdit(SemblancePanel, "MinVelocity1");
  MaxVelocity1 = NewEdit(SemblancePanel, "MaxVelocity1");
  VelocityIncrement = NewEdit(SemblancePanel, "VelocityIncrement");
  timeWindowLabel = NewLabel(SemblancePanel, "time window", "timeWindowLabel");
  TimeWindowEdit = NewEdit(SemblancePanel, "TimeWindowEdit");
  FirstTraceEdit = NewEdit(SemblancePanel, "FirstTraceEdit");
  LastTraceEdit = NewEdit(SemblancePanel, "LastTraceEdit");
  TraceIncrementLabel = NewLabel(SemblancePanel, "trace incr.", "TraceIncrementLabel");
  TraceIncrementEdit = NewEdit(SemblancePanel, "TraceIncrementEdit");
  SemblancePaletteLabel = NewLabel(SemblancePanel, "palette", "SemblancePaletteLabel");
  // The palette list starts empty and has no current entry (index -1) until items are added.
  SemblancePredefinedPalettes = new QComboBox(SemblancePanel);
  SemblancePredefinedPalettes->setObjectName(QStringLiteral("SemblancePredefinedPalettes"));
  StartAnalysis = NewButton(SemblancePanel, "StartAnalysis", "start");
  LoadSemblanceRasterFile = NewButton(SemblancePanel, "LoadSemblanceRasterFile", "load");
  SemblanceRasterFileName = NewEdit(SemblancePanel, "SemblanceRasterFileName", "");
  CVSRasterFileName = NewEdit(SemblancePanel, "CVSRasterFileName", "");
  QGridLayout* analysis = CompactGrid(SemblancePanel);
  AddEditRows(analysis,
              {{NewLabel(SemblancePanel, "min.vel."), MinVelocity1},
               {NewLabel(SemblancePanel, "max.vel."), MaxVelocity1},
               {NewLabel(SemblancePanel, "dv"), VelocityIncrement},
               {NewLabel(SemblancePanel, "first trace"), FirstTraceEdit},
               {NewLabel(SemblancePanel, "last trace"), LastTraceEdit},
               {TraceIncrementLabel, TraceIncrementEdit},
               {timeWindowLabel, TimeWindowEdit},
               {SemblancePaletteLabel, SemblancePredefinedPalettes}},
              3);
  // Eight pairs at three a row leave row 2 with two pairs in columns 0 to 3. The two buttons fill
  // the free columns 4 and 5, where a ninth pair would otherwise go.
  analysis->addWidget(StartAnalysis, 2, 4);
  analysis->addWidget(LoadSemblanceRasterFile, 2, 5);
  // Both file name edits occupy the same cells of row 3 and would cover each other. Whoever shows
  // one has to hide the other; a hidden widget takes no room in the grid.
  analysis->addWidget(SemblanceRasterFileName, 3, 0, 1, 6);
  analysis->addWidget(CVSRasterFileName, 3, 0, 1, 6);
  tools->addWidget(SemblancePanel);

  // Tab 5: the 2D model.
  TwoDModelPanel = NewGroup(Panel1, "TwoDModelPanel", "");
  TwoDMinDistEdit = NewEdit(TwoDModelPanel, "TwoDMinDistEdit");
  TwoDMaxDistEdit = NewEdit(TwoDModelPanel, "TwoDMaxDistEdit");
  TwoDMinDepthEdit = NewEdit(TwoDModelPanel, "TwoDMinDepthEdit");
  TwoDMaxDepthEdit = NewEdit(TwoDModelPanel, "TwoDMaxDepthEdit");
  RasterXPointsEdit = NewEdit(TwoDModelPanel, "RasterXPointsEdit", "1000");
  RasterYPointsEdit = NewEdit(TwoDModelPanel, "RasterYPointsEdit", "500");
  TwoDModelName = NewLabel(TwoDModelPanel, "", "TwoDModelName");
  QGridLayout* twoD = CompactGrid(TwoDModelPanel);
  AddEditRows(twoD,
              {{NewLabel(TwoDModelPanel, "min.dist."), TwoDMinDistEdit},
               {NewLabel(TwoDModelPanel, "max.dist."), TwoDMaxDistEdit},
               {NewLabel(TwoDModelPanel, "x-points"), RasterXPointsEdit},
               {NewLabel(TwoDModelPanel, "min.depth"), TwoDMinDepthEdit},
               {NewLabel(TwoDModelPanel, "max.depth"), TwoDMaxDepthEdit},
               {NewLabel(TwoDModelPanel, "y-points"), RasterYPointsEdit}},
              3);
  // The six pairs fill rows 0 and 1 over columns 0 to 5, so the name gets row 2 to itself and the
  // three buttons below stand in the extra column 6.
  twoD->addWidget(TwoDModelName, 2, 0, 1, 6);
  // The caption reads "create" although the member speaks of saving; the user sees the caption and
  // code finds the button by the name.
  TwoDModelSave = NewButton(TwoDModelPanel, "TwoDModelSave", "create");
  TwoDModelLoad = NewButton(TwoDModelPanel, "TwoDModelLoad", "load");
  TwoDModelShow = NewButton(TwoDModelPanel, "TwoDModelShow", "show");
  GenerateCoreFile = NewCheckBox(TwoDModelPanel, "GenerateCoreFile", "create corefile");
  TwoDRasterFileEdit = NewEdit(TwoDModelPanel, "TwoDRasterFileEdit");
  // This replaces the narrow number width set by NewEdit with room for twelve capital M, since the
  // edit takes a file name.
  TwoDRasterFileEdit->setFixedWidth(
      TwoDRasterFileEdit->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMM")));
  Create2DLayerRasterFile = NewButton(TwoDModelPanel, "Create2DLayerRasterFile", "create interval vel.rasterfile");
  twoD->addWidget(TwoDModelSave, 0, 6);
  twoD->addWidget(TwoDModelLoad, 1, 6);
  twoD->addWidget(TwoDModelShow, 2, 6);
  twoD->addWidget(GenerateCoreFile, 3, 0, 1, 2);
  twoD->addWidget(TwoDRasterFileEdit, 3, 2, 1, 2);
  twoD->addWidget(Create2DLayerRasterFile, 3, 4, 1, 3);
  // A long path of the 2D model does not widen the tool panel.
  TwoDModelName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  tools->addWidget(TwoDModelPanel);

  // The panels of the reflection types.
  ReflectionPanel = NewGroup(Panel1, "ReflectionPanel", "");
  // These are check boxes and not radio buttons, so several of the four analyses can be ticked at
  // once. Their captions match tabs 1 to 4 in the same order.
  SemblanceButton = NewCheckBox(ReflectionPanel, "SemblanceButton", "semblance");
  CorrelationButton = NewCheckBox(ReflectionPanel, "CorrelationButton", "unnorm.corr.");
  CVMoveoutButton = NewCheckBox(ReflectionPanel, "CVMoveoutButton", "CV-panels");
  CVStackButton = NewCheckBox(ReflectionPanel, "CVStackButton", "CV-stack");
  ViewSemblance = NewCheckBox(ReflectionPanel, "ViewSemblance", "view semblance");
  SemblanceHeterCorr = NewCheckBox(ReflectionPanel, "SemblanceHeterCorr", "long offset approx.");
  SemblanceBackShift = NewCheckBox(ReflectionPanel, "SemblanceBackShift", "backshift");
  SemblanceBackShiftTime = NewEdit(ReflectionPanel, "SemblanceBackShiftTime", "0");
  CVSEnsembles = new QSpinBox(ReflectionPanel);
  CVSEnsembles->setObjectName(QStringLiteral("CVSEnsembles"));
  // The range comes before the value because setValue clamps to the range in force. The lower
  // limit of 1 rules out an empty selection of ensembles.
  CVSEnsembles->setRange(1, 100);
  CVSEnsembles->setValue(10);
  QGridLayout* reflection = CompactGrid(ReflectionPanel);
  reflection->addWidget(SemblanceButton, 0, 0);
  reflection->addWidget(CorrelationButton, 1, 0);
  reflection->addWidget(CVMoveoutButton, 2, 0);
  reflection->addWidget(CVStackButton, 3, 0);
  reflection->addWidget(ViewSemblance, 0, 1, 1, 2);
  reflection->addWidget(SemblanceHeterCorr, 1, 1, 1, 2);
  reflection->addWidget(SemblanceBackShift, 2, 1);
  reflection->addWidget(SemblanceBackShiftTime, 2, 2);
  reflection->addWidget(NewLabel(ReflectionPanel, "nr.of adjacent CMP's"), 3, 1);
  reflection->addWidget(CVSEnsembles, 3, 2);
  StackConvertToDepth = NewCheckBox(ReflectionPanel, "StackConvertToDepth", "stack-convert to depths");
  reflection->addWidget(StackConvertToDepth, 4, 0, 1, 3);
  DipCorrectButton = NewButton(ReflectionPanel, "DipCorrectButton", "correct dip");
  DipCorrectButton->setCheckable(true);
  reflection->addWidget(DipCorrectButton, 5, 0);
  tools->addWidget(ReflectionPanel);

  RefractionPanel = NewGroup(Panel1, "RefractionPanel", "refraction");
  InterceptTimeButton = NewButton(RefractionPanel, "InterceptTimeButton", "intercept time");
  InterceptTimeButton->setCheckable(true);
  // The pointer to the grid need not be kept, as the panel owns its layout and the button is the
  // single widget in it.
  CompactGrid(RefractionPanel)->addWidget(InterceptTimeButton, 0, 0);
  tools->addWidget(RefractionPanel);

  VSPPanel = NewGroup(Panel1, "VSPPanel", "VSP");
  VSPDirectInversion = NewCheckBox(VSPPanel, "VSPDirectInversion", "invert local velocities");
  VSPLocalVelWindowEdit = NewEdit(VSPPanel, "VSPLocalVelWindowEdit", "1");
  VSPLocalVelColor = NewButton(VSPPanel, "VSPLocalVelColor", "color");
  CorridorWidthEdit = NewEdit(VSPPanel, "CorridorWidthEdit");
  CorridorTaperEdit = NewEdit(VSPPanel, "CorridorTaperEdit", "0");
  CorridorStackUpgoingFilter = NewCheckBox(VSPPanel, "CorridorStackUpgoingFilter", "only upgoing waves");
  SortTravelTimesByDistance = NewCheckBox(VSPPanel, "SortTravelTimesByDistance", "sort traveltimes by distance");
  VSPShotStart = NewLabel(VSPPanel, "shot start: ", "VSPShotStart");
  VSPShotRecOffset = NewLabel(VSPPanel, "shot/rec offset: ", "VSPShotRecOffset");
  QGridLayout* vsp = CompactGrid(VSPPanel);
  // The two info labels take column 2 beside the window and corridor edits. Rows 4 and 5 have
  // check boxes that span all three columns, so a new control needs row 6 or the free cell in row
  // 3.
  vsp->addWidget(VSPShotStart, 1, 2);
  vsp->addWidget(VSPShotRecOffset, 2, 2);
  vsp->addWidget(VSPDirectInversion, 0, 0, 1, 2);
  vsp->addWidget(VSPLocalVelColor, 0, 2);
  vsp->addWidget(NewLabel(VSPPanel, "window"), 1, 0);
  vsp->addWidget(VSPLocalVelWindowEdit, 1, 1);
  vsp->addWidget(NewLabel(VSPPanel, "corridor"), 2, 0);
  vsp->addWidget(CorridorWidthEdit, 2, 1);
  vsp->addWidget(NewLabel(VSPPanel, "taper window"), 3, 0);
  vsp->addWidget(CorridorTaperEdit, 3, 1);
  vsp->addWidget(CorridorStackUpgoingFilter, 4, 0, 1, 3);
  vsp->addWidget(SortTravelTimesByDistance, 5, 0, 1, 3);
  tools->addWidget(VSPPanel);
  // The stretch stands between the panels and the read-out, so spare width collects there and
  // pushes the read-out to the right edge, however many panels are visible.
  tools->addStretch(1);
  // The read-out over the zoom, amplitude-scale and plot-mode buttons.
  auto* readOut = new QGridLayout();
  readOut->setSpacing(2);
  readOut->addWidget(ShowCoordinates, 0, 0, 1, 3);
  readOut->addWidget(AmplitudescaleLabel, 1, 0);
  readOut->addWidget(SpinButton1Down, 1, 1);
  readOut->addWidget(SpinButton1Up, 1, 2);
  readOut->addWidget(SpeedButton9, 2, 0);
  readOut->addWidget(SpeedButton21, 2, 1, 1, 2);
  // The empty row 3 takes the spare height, which keeps the buttons close under the read-out when
  // a neighbouring panel is taller.
  readOut->setRowStretch(3, 1);
  tools->addLayout(readOut);
  // The dialogs belong to the form and not to Panel1. They are built once and stay closed until
  // some code opens them, so settings made on them last between openings.
  ColorDialog1 = new QColorDialog(this);
  ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
  FontDialog1 = new QFontDialog(this);
  FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
  // Up to here the tool row belongs to no widget. This call hands it over to Panel1 together with
  // the read-out nested in it; leaving the function earlier would leak the layout and leave the
  // panels unplaced.
  rows->addLayout(tools);
}

// Everything made here overlays the same area, and Qt puts a later sibling above an earlier one.
// The group boxes and tables therefore come after the image boxes, so that they appear on top
// where they overlap.
void TSnvNmoForm::CreateImages() {
  QWidget* area = centralWidget();
  // Both member pointers are passed by reference, because the lambda stores the new widgets in
  // them. The box has to come first, being the parent of the image.
  const auto box = [area](QWidget*& boxVariable, platform::ImageControl*& image, const char* boxName,
                          const char* imageName) {
    boxVariable = NewBox(area, boxName);
    image = NewImage(boxVariable, imageName);
  };
  box(ModelScrollbox, ModelImage, "ModelScrollbox", "ModelImage");
  box(DataImage1ScrollBox, DataImage1, "DataImage1ScrollBox", "DataImage1");
  box(DataImage2ScrollBox, DataImage2, "DataImage2ScrollBox", "DataImage2");
  box(AnalysisImageScrollBox, AnalysisImage, "AnalysisImageScrollBox", "AnalysisImage");
  box(StackTraceScrollBox, StackTraceImage, "StackTraceScrollBox", "StackTraceImage");
  box(StackTracesAdjacentCMPSScrollBox, StackTracesAdjacentCMPSImage, "StackTracesAdjacentCMPSScrollBox",
      "StackTracesAdjacentCMPSImage");
  box(NMOCorrectScrollBox, NMOCorrectImage1, "NMOCorrectScrollBox", "NMOCorrectImage1");
  // The caption is a line edit and not a label, so its preset text can be changed by typing.
  StackTracesAdjacentCMPSCaption = new QLineEdit(QStringLiteral("CMP stack"), area);
  StackTracesAdjacentCMPSCaption->setObjectName(QStringLiteral("StackTracesAdjacentCMPSCaption"));
  // The bars are siblings of the image boxes and have no built-in link to them. Moving a bar
  // shifts an image only through code that reacts to its signals.
  HorScrollBar1 = NewScrollBar(area, "HorScrollBar1", Qt::Horizontal);
  HorScrollBar2 = NewScrollBar(area, "HorScrollBar2", Qt::Horizontal);
  VerScrollBar1 = NewScrollBar(area, "VerScrollBar1", Qt::Vertical);
  VerScrollBar2 = NewScrollBar(area, "VerScrollBar2", Qt::Vertical);
  ModelImageInfo = NewLabel(area, "", "ModelImageInfo");
  DataImage1Info = NewLabel(area, "", "DataImage1Info");
  DataImage2Info = NewLabel(area, "", "DataImage2Info");
  AnalysisImageInfo = NewLabel(area, "", "AnalysisImageInfo");
  WorkingInfo = NewLabel(area, "", "WorkingInfo");
  SaveModelGroupBox = NewGroup(area, "SaveModelGroupBox", "save model");
  // A child widget normally lets its parent's area show through. Filling the background keeps what
  // lies beneath from shining through between the controls.
  SaveModelGroupBox->setAutoFillBackground(true);
  // The indices run from 0 for depth-vrms over 1 depth-mean, 2 time-vrms and 3 time-mean to 4 for
  // time-interval; code that reads the choice depends on this order.
  SaveModelFormat = NewRadioGroup(SaveModelGroupBox, "SaveModelFormat", "",
                                  {"depth-vrms", "depth-mean", "time-vrms", "time-mean", "time-interval"}, 0);
  SaveModelStart = NewButton(SaveModelGroupBox, "SaveModelStart", "start");
  SaveModelStop = NewButton(SaveModelGroupBox, "SaveModelStop", "cancel");
  QGridLayout* saveModel = CompactGrid(SaveModelGroupBox);
  saveModel->addWidget(SaveModelFormat, 0, 0, 1, 2);
  saveModel->addWidget(SaveModelStart, 1, 0);
  saveModel->addWidget(SaveModelStop, 1, 1);
  // No layout of the central widget sizes this box, so it takes the size its own grid asks for.
  // That works only after the controls have been added.
  SaveModelGroupBox->adjustSize();
  SaveModelGroupBox->hide();
  DipAngles = NewGroup(area, "DipAngles", "dip angles");
  DipAngles->setAutoFillBackground(true);
  DipAngleLayer = new QSpinBox(DipAngles);
  DipAngleLayer->setObjectName(QStringLiteral("DipAngleLayer"));
  // Layers count from 1 here, so the first layer is 1 and not 0 as in an array index.
  DipAngleLayer->setRange(1, 100);
  DipAngleText = NewEdit(DipAngles, "DipAngleText", "0");
  DipCorrectReset = NewButton(DipAngles, "DipCorrectReset", "reset");
  QGridLayout* dips = CompactGrid(DipAngles);
  // The editor side accepts any QWidget, so a spin box fits in beside an edit. One pair a row
  // fills rows 0 and 1, and the reset button spans both columns in row 2.
  AddEditRows(dips, {{NewLabel(DipAngles, "layer"), DipAngleLayer}, {NewLabel(DipAngles, "dip [deg]"), DipAngleText}},
              1);
  dips->addWidget(DipCorrectReset, 2, 0, 1, 2);
  DipAngles->adjustSize();
  DipAngles->hide();
  // Both tables start with no rows and no columns; the counts have to be set before items are put
  // in, as cells outside them are not stored.
  ModelSpreadsheet = new QTableWidget(area);
  ModelSpreadsheet->setObjectName(QStringLiteral("ModelSpreadsheet"));
  ModelSpreadsheet->hide();
  StringGrid1 = new QTableWidget(area);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->hide();
  // An explicit hide() keeps these widgets hidden when the window itself is shown, whereas
  // untouched children appear with it. ModelScrollbox and DataImage1ScrollBox are missing from the
  // list and so are visible from the start. The stated element type lets the boxes and the caption
  // edit stand in one list.
  for (QWidget* hidden : std::initializer_list<QWidget*>{StackTraceScrollBox, StackTracesAdjacentCMPSScrollBox,
                                                         StackTracesAdjacentCMPSCaption, NMOCorrectScrollBox,
                                                         DataImage2ScrollBox, AnalysisImageScrollBox}) {
    hidden->hide();
  }
}

}  // namespace velocity

// The 3D data interpretation window: its controls, start-up, activation, palette and closing.
#include "threed/forms/Snv3DAnalysis.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "shell/forms/ButtonGlyphs.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/forms/Snv3dEffectsForm.h"

namespace threed {
namespace {

// Buttons that stand for a mode or an open panel are checkable; those that start an action pass
// false. A checkable button has already changed its state when its clicked handler runs. The
// parent owns the button.
QToolButton* SpeedButton(QWidget* parent, const char* caption, bool checkable = true) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setCheckable(checkable);
  button->setAutoRaise(false);
  return button;
}

// The menu owns the item. An & in the caption marks the keyboard shortcut letter.
QAction* MenuItem(QMenu* menu, const char* caption, bool checkable = false) {
  QAction* item = menu->addAction(QString::fromLatin1(caption));
  item->setCheckable(checkable);
  return item;
}

// The window's size from the settings; 0 leaves it.
constexpr int kDefaultWindowSize = 1000;
// The least width of the options panel; CreateOptionsPanel widens it if the controls need more.
constexpr int kOptionsPanelWidth = 250;

}  // namespace

// Builds the controls in a fixed order, because later steps use the widgets of earlier ones.
// FormCreate comes last, as it hides menu items, changes captions and reaches the image windows
// and edits.
TSnv3DAnalysis::TSnv3DAnalysis(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("Snv3DAnalysis"));  // the global settings find the open window by it
  setWindowTitle(QStringLiteral("Sonvexw - 3D-datainterpretation"));
  // This object exists for its name: UpdatePaletteListAndAmplScale recognizes a sender called
  // "AutoScale" and then leaves the palette list alone.
  autoScaleSender_.setObjectName(QStringLiteral("AutoScale"));
  auto* central = new QWidget(this);
  setCentralWidget(central);
  CreateMenus();
  CreateTopPanel();
  CreateOptionsPanel();
  CreateImageWindows();
  CreateCubePanel();
  CreateMouseControls();
  CreateLinkMenuItems();
  CreateIndividualCutPanel();
  CreateCoreControls();
  CreateCommandControls();
  CreateXYZCutsPanel();
  ConnectEffectsAndPrint();
  // Must come before FormCreate: InitialiseWindow falls back on the present size when the settings
  // hold none.
  resize(kDefaultWindowSize, kDefaultWindowSize);
  FormCreate();
}

// Creates the menus first and connects the items afterwards. print1, minmaxvalues1, Effects1 and
// the two items of the Picks menu get no handler here.
void TSnv3DAnalysis::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  Open3DFile1 = file->addMenu(QStringLiteral("&Open 3D-file"));
  rohdata1 = MenuItem(Open3DFile1, "&rawdata");
  procdata1 = MenuItem(Open3DFile1, "&procdata");
  procdatafilter1 = MenuItem(Open3DFile1, "&procdata filter");
  veruZov3I1 = MenuItem(Open3DFile1, "&VeruZov3I");
  // FormCreate hides this item and shows it again in viewer mode, where it replaces the four items
  // above it.
  N3Dfile1 = MenuItem(Open3DFile1, "3D-file");
  OpenSecond3DFile1 = file->addMenu(QStringLiteral("Open second 3D-file"));
  rohdata2 = MenuItem(OpenSecond3DFile1, "&rawdata");
  procdata2 = MenuItem(OpenSecond3DFile1, "&procdata");
  procdatafilter2 = MenuItem(OpenSecond3DFile1, "&procdata filter");
  VeruZov3I2 = MenuItem(OpenSecond3DFile1, "&VeruZov3I");
  OpenSeveral2DFiles1 = file->addMenu(QStringLiteral("Open &several 2D-files"));
  rohdata3 = MenuItem(OpenSeveral2DFiles1, "&rawdata");
  procdata3 = MenuItem(OpenSeveral2DFiles1, "&procdata");
  procdatafilter3 = MenuItem(OpenSeveral2DFiles1, "&procdata filter");
  file->addSeparator();
  Second3DFile = MenuItem(file, "second 3D-file", true);
  overlaid3Dfile1 = MenuItem(file, "overlaid 3D-file", true);
  FileHeader1 = MenuItem(file, "FileHeader");
  Interpolate3Dfile1 = MenuItem(file, "Interpolate current 3D-file");
  flipXYSorting1 = MenuItem(file, "flipXYSorting 3D-file");
  Shift3Dcuts1 = MenuItem(file, "Shift 3D-cuts");
  Normalize3Dcuts1 = MenuItem(file, "Normalize 3D-cuts");
  adjust23Dfiles1 = MenuItem(file, "adjust 2 3D-files");
  Import1 = file->addMenu(QStringLiteral("Import"));
  Import3DFile = MenuItem(Import1, "3D-file");
  Import2DLines = MenuItem(Import1, "2D-lines");
  GenerateTimeslicesfrom2Dlines1 = MenuItem(file, "Generate single &Timeslices");
  Load2 = MenuItem(file, "&Generate 3D-file from 2D-lines");
  EnterScan3D = MenuItem(file, "enter Scan3D");
  print1 = MenuItem(file, "&Print");
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  ShowColorBars = MenuItem(view, "show colorbars", true);
  Autoscroll1 = MenuItem(view, "&Autoscroll");
  Reset1 = MenuItem(view, "&Reset");
  Plot2 = MenuItem(view, "&Plot");
  minmaxvalues1 = MenuItem(view, "mean/max values", true);
  N3Dcube1 = MenuItem(view, "&fast data cube display", true);
  Effects1 = MenuItem(view, "Effects");
  QMenu* options = menuBar()->addMenu(QStringLiteral("O&ptions"));
  Options1 = MenuItem(options, "&Options");
  QMenu* picks = menuBar()->addMenu(QStringLiteral("&Picks"));
  Picks1 = MenuItem(picks, "Picks", true);
  Picksfor3Dfile1 = MenuItem(picks, "pick surfaces for 3D-cube", true);

  for (QAction* item : {rohdata1, procdata1, procdatafilter1, veruZov3I1, N3Dfile1, rohdata2, procdata2,
                        procdatafilter2, VeruZov3I2, rohdata3, procdata3, procdatafilter3}) {
    // One handler serves the load items of the three submenus, and the item passed is what tells
    // them apart. It is captured by value, since the loop variable is gone when the click comes.
    connect(item, &QAction::triggered, this, [this, item] { LoadDataClick(item); });
  }
  connect(Second3DFile, &QAction::triggered, this, [this] { Second3DFileClick(); });
  // Same handler as the "processing" button of the top panel, told apart by the sender.
  connect(overlaid3Dfile1, &QAction::triggered, this, [this] { Apply3DProcessingClick(overlaid3Dfile1); });
  connect(FileHeader1, &QAction::triggered, this, [this] { FileHeader1Click(); });
  connect(Interpolate3Dfile1, &QAction::triggered, this, [this] { Interpolate3Dfile1Click(); });
  connect(flipXYSorting1, &QAction::triggered, this, [this] { flipXYSorting1Click(); });
  connect(Shift3Dcuts1, &QAction::triggered, this, [this] { Shift3Dcuts1Click(); });
  connect(Normalize3Dcuts1, &QAction::triggered, this, [this] { Normalize3Dcuts1Click(); });
  connect(adjust23Dfiles1, &QAction::triggered, this, [this] { adjust23Dfiles1Click(); });
  connect(Import3DFile, &QAction::triggered, this, [this] { Import3DFileClick(); });
  connect(Import2DLines, &QAction::triggered, this, [this] { Import2DLinesClick(); });
  connect(GenerateTimeslicesfrom2Dlines1, &QAction::triggered, this, [this] { GenerateTimeslicesfrom2Dlines1Click(); });
  connect(Load2, &QAction::triggered, this, [this] { Load2Click(); });
  connect(EnterScan3D, &QAction::triggered, this, [this] { EnterScan3DClick(); });
  // A checkable item has its new state by now, so FormResize can lay the window out by it.
  connect(ShowColorBars, &QAction::triggered, this, [this] { FormResize(ShowColorBars); });
  connect(Autoscroll1, &QAction::triggered, this, [this] { Autoscroll1Click(); });
  connect(Reset1, &QAction::triggered, this, [this] { Reset1Click(Reset1); });
  connect(Plot2, &QAction::triggered, this, [this] { PlotButtonClick(Plot2); });
  connect(Options1, &QAction::triggered, this, [this] { Options1Click(); });
  connect(N3Dcube1, &QAction::triggered, this, [this] { N3Dcube1Click(); });
}

// Creates the two rows of buttons above the images, plus the hidden PickPanel. SpeedButton0,
// SpeedButton13, SpeedButton25, SpeedPick, Effects and AmplScaleEdit get no handler here.
void TSnv3DAnalysis::CreateTopPanel() {
  Panel1 = new QWidget(centralWidget());
  auto* rows = new QVBoxLayout(Panel1);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->setSpacing(2);
  SpeedButton18 = SpeedButton(Panel1, "3D-raw", false);
  SpeedButton1 = SpeedButton(Panel1, "X-Cuts");
  SpeedButton2 = SpeedButton(Panel1, "Y-Cuts");
  SpeedButton3 = SpeedButton(Panel1, "Slices");
  SpeedButton19 = SpeedButton(Panel1, "3D-cube");
  SpeedButton25 = SpeedButton(Panel1, "xyz-cuts");
  SpeedButton24 = SpeedButton(Panel1, "indiv. cut");
  SpeedButton4 = SpeedButton(Panel1, "Windows");
  SpeedButton5 = SpeedButton(Panel1, "Scroll");
  SpeedButton6 = SpeedButton(Panel1, "Options");
  Apply3DProcessing = SpeedButton(Panel1, "processing", false);
  PlotButton = SpeedButton(Panel1, "1/1 Replot", false);
  SpeedButton16 = SpeedButton(Panel1, "replot", false);
  SpeedButton16->setToolTip(QStringLiteral("replot actual line with actual zoom parameters"));
  SpeedButton17 = SpeedButton(Panel1, "reset", false);
  SpeedButton17->setToolTip(
      QStringLiteral("resets the x- and y-scale values (zoomvalues) to 1 and replots the actual line  "));
  Options1SpeedButton = SpeedButton(Panel1, "plot options", false);
  Options1SpeedButton->setToolTip(QStringLiteral("enter plot options"));
  SpeedButton0 = SpeedButton(Panel1, "copy");
  SpeedButton0->setToolTip(QStringLiteral("copy file  to clipboard"));
  SpeedButton22 = SpeedButton(Panel1, "next", false);
  SpeedButton23 = SpeedButton(Panel1, "pred", false);
  PredefinedPalettes = new QComboBox(Panel1);
  PredefinedPalettes->setMinimumContentsLength(12);
  AmplScaleEdit = new QLineEdit(Panel1);
  AmplScaleEdit->setFixedWidth(70);
  ShowTimeSliceInAddition = new QCheckBox(QStringLiteral("show timeslice in add."), Panel1);
  SpeedPick = SpeedButton(Panel1, "pick");
  Effects = SpeedButton(Panel1, "Effects");
  SpeedButton13 = SpeedButton(Panel1, "print", false);
  SpeedButton13->setToolTip(QStringLiteral("print actual line"));
  // The view buttons above, the load, processing and palette controls below.
  const std::initializer_list<std::initializer_list<QWidget*>> lines = {
      {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton19, SpeedButton25, SpeedButton24, SpeedButton4, SpeedButton5,
       SpeedButton6,
       PlotButton, SpeedButton16, SpeedButton17, Options1SpeedButton, SpeedButton0},
      {SpeedButton18, SpeedButton22, SpeedButton23, Apply3DProcessing, ShowTimeSliceInAddition, PredefinedPalettes,
       AmplScaleEdit, SpeedPick, Effects, SpeedButton13}};
  for (const auto& line : lines) {
    auto* row = new QHBoxLayout();
    for (QWidget* control : line) {
      // Keeps a narrow window from squeezing the captions. The size hint is taken now, so the
      // caption and the contents length must be set before.
      control->setMinimumWidth(control->sizeHint().width());
      row->addWidget(control);
    }
    row->addStretch(1);
    rows->addLayout(row);
  }
  PickPanel = new QWidget(centralWidget());
  // Hidden at first; ComputePanelsHeight counts its height only while it is visible.
  PickPanel->hide();
  CreatePickPanel();

  connect(SpeedButton18, &QToolButton::clicked, this, [this] { SpeedButton18Click(); });
  connect(Apply3DProcessing, &QToolButton::clicked, this, [this] { Apply3DProcessingClick(Apply3DProcessing); });
  connect(PlotButton, &QToolButton::clicked, this, [this] { PlotButtonClick(PlotButton); });
  // PlotButtonClick serves both replot buttons, the Plot menu item and two boxes of the options
  // panel; the sender is the difference.
  connect(SpeedButton16, &QToolButton::clicked, this, [this] { PlotButtonClick(SpeedButton16); });
  connect(SpeedButton17, &QToolButton::clicked, this, [this] { Reset1Click(SpeedButton17); });
  connect(Options1SpeedButton, &QToolButton::clicked, this, [this] { Options1Click(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(SpeedButton4); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(SpeedButton5); });
  connect(SpeedButton19, &QToolButton::clicked, this, [this] { SpeedButton19Click(SpeedButton19); });
  connect(SpeedButton24, &QToolButton::clicked, this, [this] { SpeedButton24Click(); });
  connect(SpeedButton22, &QToolButton::clicked, this, [this] { SpeedButton22Click(SpeedButton22); });
  // "next" and "pred" share one handler, so the sender passed must be the button that was clicked.
  connect(SpeedButton23, &QToolButton::clicked, this, [this] { SpeedButton22Click(SpeedButton23); });
  connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
  // activated comes from a choice by the user and not from setCurrentIndex, so filling the list in
  // code does not count as a choice.
  connect(PredefinedPalettes, &QComboBox::activated, this, [this] { PredefinedPalettesChange(); });
  connect(ShowTimeSliceInAddition, &QCheckBox::clicked, this, [this] { ShowTimeSliceInAdditionClick(); });
}

// Builds the options column inside a scroll area, then the hidden ScrollProcessingBox, then the
// connections. The controls are created with ScrollGroupBox as parent, but adding them to the
// column makes the scrolled content widget their parent.
void TSnv3DAnalysis::CreateOptionsPanel() {
  ScrollGroupBox = new QGroupBox(QStringLiteral("options"), centralWidget());
  // The options scroll when the window is lower than they are.
  auto* options = new QScrollArea(ScrollGroupBox);
  ScrollGroupBox1 = options;
  // A first width, replaced below once the needs of the controls are known.
  ScrollGroupBox->setFixedWidth(kOptionsPanelWidth);
  auto* frame = new QVBoxLayout(ScrollGroupBox);
  frame->setContentsMargins(0, 0, 0, 0);
  options->setFrameShape(QFrame::NoFrame);
  options->setWidgetResizable(true);
  options->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget(options);
  options->setWidget(content);
  frame->addWidget(options);
  auto* column = new QVBoxLayout(content);
  SortGroup1 = new platform::RadioGroup(QStringLiteral("sorting"), ScrollGroupBox);
  SortGroup1->SetItems({"rows", "colums"});
  SortGroup1->SetColumns(2);
  ShowWindowNames = new QCheckBox(QStringLiteral("show name"), ScrollGroupBox);
  DistortionFree = new QCheckBox(QStringLiteral("free of distortion"), ScrollGroupBox);
  WindowCombinations = new QComboBox(ScrollGroupBox);
  WindowCombinations->setEditable(true);
  WindowCombinations->setToolTip(
      QStringLiteral("choose the combination of the windows to be subdivided in horizontal and vertical direction"));
  // A row of labels and edits gets a widget of its own, so that it can be put into the column like
  // a single control.
  auto* edits = new QWidget(ScrollGroupBox);
  auto* editRow = new QHBoxLayout(edits);
  editRow->setContentsMargins(0, 0, 0, 0);
  SmoothingEdit = new QLineEdit(edits);
  StepEdit = new QLineEdit(edits);
  editRow->addWidget(new QLabel(QStringLiteral("smoothing"), edits));
  editRow->addWidget(SmoothingEdit);
  editRow->addWidget(new QLabel(QStringLiteral("step"), edits));
  editRow->addWidget(StepEdit);
  auto* texts = new QWidget(ScrollGroupBox);
  auto* textRow = new QHBoxLayout(texts);
  textRow->setContentsMargins(0, 0, 0, 0);
  SmoothingText = new QLabel(texts);
  StepEditText = new QLabel(texts);
  textRow->addWidget(SmoothingText, 1);
  textRow->addWidget(StepEditText, 1);
  ScrollSmoothingOnlyMax = new QCheckBox(QStringLiteral("use max.value"), ScrollGroupBox);
  HistogramEqualization = new QCheckBox(QStringLiteral("histogram equalization"), ScrollGroupBox);
  ContrastStretching = new QCheckBox(QStringLiteral("contrast stretching"), ScrollGroupBox);
  ShiftPaletteForSlices = new QCheckBox(QStringLiteral("shift palette for slices"), ScrollGroupBox);
  Shift3DCutActive = new QCheckBox(QStringLiteral("shift 3D cuts"), ScrollGroupBox);
  Normalize3DCutActive = new QCheckBox(QStringLiteral("normalize 3D cuts"), ScrollGroupBox);
  CubeImage = new platform::ImageControl(ScrollGroupBox);
  CubeImage->setFixedSize(80, 80);
  SortGroup2 = new platform::RadioGroup(QStringLiteral("2D-files sorting"), ScrollGroupBox);
  SortGroup2->SetItems({"filenames", "const.coord.", "prof.coord."});
  SortGroup2->SetItemIndex(0);
  // The order in the list is the order on the panel from top to bottom. The list type is spelled
  // out because the pointers have different types, from which none could be deduced.
  for (QWidget* control : std::initializer_list<QWidget*>{SortGroup1, ShowWindowNames, DistortionFree,
                                                         WindowCombinations, edits, texts}) {
    column->addWidget(control);
  }
  // Called between the two loops so that the range edits stand between the smoothing texts and the
  // check boxes.
  CreateRangeEdits(column);
  for (QWidget* control : std::initializer_list<QWidget*>{ScrollSmoothingOnlyMax, HistogramEqualization,
                                                         ContrastStretching, ShiftPaletteForSlices, Shift3DCutActive,
                                                         Normalize3DCutActive, CubeImage, SortGroup2}) {
    column->addWidget(control);
  }
  CreateCutFilterPanel(column);
  CreateCopyAndExportControls(column);
  column->addStretch(1);
  // As wide as its controls need beside the scroll bar: the column scrolls only up and down.
  const int needed = content->minimumSizeHint().width() + options->verticalScrollBar()->sizeHint().width() +
                     ScrollGroupBox->contentsMargins().left() + ScrollGroupBox->contentsMargins().right();
  ScrollGroupBox->setFixedWidth(std::max(kOptionsPanelWidth, needed));
  ScrollProcessingBox = new QWidget(centralWidget());
  ScrollProcessingBox->hide();
  CreateCutShiftPanel();
  connect(SortGroup2, &platform::RadioGroup::Clicked, this, [this] { SortGroup2Click(); });
  // The box is editable, and this signal comes at each change of its text, while typing as well as
  // when the code sets another text.
  connect(WindowCombinations, &QComboBox::currentTextChanged, this, [this] { WindowCombinationsChange(); });
  // editingFinished comes with Return or on leaving the edit, so half-typed numbers are not taken.
  connect(SmoothingEdit, &QLineEdit::editingFinished, this, [this] { SmoothingEditChange(); });
  connect(StepEdit, &QLineEdit::editingFinished, this, [this] { StepEditChange(); });
  connect(DistortionFree, &QCheckBox::clicked, this, [this] { DistortionFreeClick(); });
  connect(HistogramEqualization, &QCheckBox::clicked, this, [this] { HistogramEqualizationClick(); });
  connect(ContrastStretching, &QCheckBox::clicked, this, [this] { ContrastStretchingClick(); });
  connect(Shift3DCutActive, &QCheckBox::clicked, this, [this] { Shift3DCutActiveClick(); });
  connect(Normalize3DCutActive, &QCheckBox::clicked, this, [this] { Normalize3DCutActiveClick(); });
  for (QCheckBox* box : {ScrollSmoothingOnlyMax, ShiftPaletteForSlices}) {
    // These two boxes have no handler of their own: a click replots, with the box as sender.
    connect(box, &QCheckBox::clicked, this, [this, box] { PlotButtonClick(box); });
  }
}

// Creates three pairs of start and end edits. The captions do not follow the member names: the
// XStartEdit pair is captioned YStart and YEnd, the YStartEdit pair holds times, and the
// ScrollStartEdit pair is captioned XStart and XEnd.
void TSnv3DAnalysis::CreateRangeEdits(QVBoxLayout* column) {
  auto* ranges = new QWidget(ScrollGroupBox);
  auto* grid = new QGridLayout(ranges);
  grid->setContentsMargins(0, 0, 0, 0);
  // Holds the addresses of the members, so that the loop below can create the widgets and store
  // them there.
  struct Row {
    QLabel** startLabel;
    QLineEdit** start;
    QLabel** endLabel;
    QLineEdit** end;
    const char* startCaption;
    const char* endCaption;
  };
  const Row rows[] = {{&XStartLabel, &XStartEdit, &XEndLabel, &XEndEdit, "YStart:", "YEnd:"},
                      {&YStartLabel, &YStartEdit, &YEndLabel, &YEndEdit, "TimeStart:", "TimeEnd:"},
                      {&ScrollStartLabel, &ScrollStartEdit, &ScrollEndLabel, &ScrollEndEdit, "XStart:", "XEnd:"}};
  // Each caption stands above its edit, the start left of the end.
  int line = 0;
  for (const Row& row : rows) {
    *row.startLabel = new QLabel(QString::fromLatin1(row.startCaption), ranges);
    *row.endLabel = new QLabel(QString::fromLatin1(row.endCaption), ranges);
    *row.start = new QLineEdit(ranges);
    *row.end = new QLineEdit(ranges);
    grid->addWidget(*row.startLabel, line, 0);
    grid->addWidget(*row.endLabel, line, 1);
    grid->addWidget(*row.start, line + 1, 0);
    grid->addWidget(*row.end, line + 1, 1);
    line += 2;
  }
  grid->setVerticalSpacing(1);
  column->addWidget(ranges);
  // A typed range is taken when its edit is left.
  for (QLineEdit* edit : {XStartEdit, XEndEdit, YStartEdit, YEndEdit}) {
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
      // Leaving an edit without typing also ends up here. The test keeps the text, rounded to 7
      // digits, from replacing the exact range in that case. setText clears the mark, so it stands
      // for typing by the user.
      if (edit->isModified()) ReadViewRangeEdits(edit);
      // Otherwise Return followed by leaving the edit would read the same text twice.
      edit->setModified(false);
    });
  }
  connect(ScrollStartEdit, &QLineEdit::editingFinished, this, [this] { ScrollStartEditChange(); });
  connect(ScrollEndEdit, &QLineEdit::editingFinished, this, [this] { ScrollEndEditChange(); });
}

// Creates three image windows of the same build, plus the colour bars, the slider and the text
// field. They belong to the central widget and get no layout here.
void TSnv3DAnalysis::CreateImageWindows() {
  const auto imageWindow = [this](QScrollArea*& box, platform::PaletteSurfaceWidget*& image, const char* name) {
    box = new QScrollArea(centralWidget());
    box->setObjectName(QString::fromLatin1(name));
    // Needs no parent, because setWidget gives the image to the scroll area.
    image = new platform::PaletteSurfaceWidget();
    box->setWidget(image);
    // The image fills the scroll area, and scroll bars appear when its minimum size is larger than
    // the visible part.
    box->setWidgetResizable(true);
  };
  imageWindow(ScrollBox1, Image1, "ScrollBox1");
  imageWindow(ScrollBox2, Image2, "ScrollBox2");
  imageWindow(ScrollBox3, Image3, "ScrollBox3");
  Image1Info = new QLabel(centralWidget());
  ColorBarsImage = new platform::ImageControl(centralWidget());
  ColorBarsImage->hide();
  TrackBar2 = new QSlider(Qt::Horizontal, centralWidget());
  TrackBar2->setToolTip(QStringLiteral("Move track to scroll the lines"));
  // valueChanged also comes when the code moves the slider, so setting its value runs
  // TrackBar2Change unless the signals are blocked.
  connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
  TrackBar2->setFixedSize(200, 24);
  Panel5 = new QWidget(centralWidget());
  Panel5->setFixedSize(200, 24);
  CreateCutStepButtons();
  ScrollMemo = new QPlainTextEdit(centralWidget());
  ScrollMemo->setReadOnly(true);
  ScrollMemo->setFixedSize(260, 60);
}

// Builds the cube panel and leaves it hidden. Its first page holds the ranges of the three axes,
// followed by the other view controls.
void TSnv3DAnalysis::CreateCubePanel() {
  Cube3DOptions = new QGroupBox(QStringLiteral("3D-cube"), centralWidget());
  // The view controls on the first page; the drawing controls add their pages.
  Cube3DDrawingPages = new QTabWidget(Cube3DOptions);
  (new QVBoxLayout(Cube3DOptions))->addWidget(Cube3DDrawingPages);
  auto* viewPage = new QWidget;
  Cube3DDrawingPages->addTab(viewPage, QStringLiteral("view"));
  auto* grid = new QGridLayout(viewPage);
  const char* axes[] = {"x", "y", "z"};
  // Addresses of the members: the first index is the axis, the second 0 for the lower and 1 for
  // the upper limit. SetCubeRangesToTheGrid lists them in the same order.
  QSpinBox** boxes[][2] = {{&Cube3DXMin, &Cube3DXmax}, {&Cube3DYMin, &Cube3DYmax}, {&Cube3DZmin, &Cube3DZmax}};
  for (int k = 0; k < 3; ++k) {
    grid->addWidget(new QLabel(QString::fromLatin1(axes[k]), Cube3DOptions), k, 0);
    for (int m = 0; m < 2; ++m) {
      *boxes[k][m] = new QSpinBox(Cube3DOptions);
      grid->addWidget(*boxes[k][m], k, m + 1);
    }
  }
  // The axes use grid rows 0 to 2, so 3 is the first free one.
  CreateCubeViewControls(grid, 3);
  // Without a background of its own the panel would let through what lies beneath it.
  Cube3DOptions->setAutoFillBackground(true);
  Cube3DOptions->adjustSize();
  Cube3DOptions->hide();
}

// Opens the cube ranges to the whole grid: with an XCount3D of 200, Cube3DXMin shows 1 and
// Cube3DXmax 200, and both accept 1 to 200. The grid origins are then copied from the axes.
void TSnv3DAnalysis::SetCubeRangesToTheGrid() {
  const Axes3DState& axes = Axes3D;
  const int32_t counts[] = {axes.XCount3D, axes.YCount3D, axes.ZCount3D};
  QSpinBox* boxes[][2] = {{Cube3DXMin, Cube3DXmax}, {Cube3DYMin, Cube3DYmax}, {Cube3DZmin, Cube3DZmax}};
  for (int k = 0; k < 3; ++k) {
    for (int m = 0; m < 2; ++m) {
      // Blocks the signals of the box, so that no handler runs while some boxes still hold the old
      // grid.
      const QSignalBlocker blocker(boxes[k][m]);
      // The range goes first, since a value outside the old range would be cut to it. A count of 0
      // gives the range 1 to 1, and the value 0 set next becomes 1.
      boxes[k][m]->setRange(1, std::max(1, counts[k]));
      boxes[k][m]->setValue(m == 0 ? 1 : counts[k]);
    }
  }
  Analysis3DState& a = Analysis3D;
  a.GridOriginX = axes.XStart3D;
  a.GridOriginY = axes.YStart3D;
  a.GridOriginTime = axes.TimeStart3D;
  SetIndividualCutRanges();
}

// --- Start-up ---------------------------------------------------------------------------------

void TSnv3DAnalysis::FormCreate() {
  N3Dfile1->setVisible(false);
  if (shell::Globals.Viewer3DMode) {
    setWindowTitle(QStringLiteral("Sonvex 3D-GPR_Scan View"));
    for (QAction* item : {rohdata1, procdata1, procdatafilter1, veruZov3I1}) item->setVisible(false);
    // A submenu is hidden through its action; calling setVisible on the menu itself would act on
    // the popup window.
    for (QMenu* menu : {OpenSeveral2DFiles1, Import1}) menu->menuAction()->setVisible(false);
    GenerateTimeslicesfrom2Dlines1->setVisible(false);
    N3Dfile1->setVisible(true);
    SpeedButton18->setText(QStringLiteral("3D-file"));
    SortGroup2->hide();
    Analysis3D.ScrollMode = true;
  }
  // If the global pointer does not name this window yet, the start values wait: the flag makes
  // FormShow catch up through CompleteDeferredInitialisation.
  if (Snv3DAnalysis == this) {
    InitialiseWindow();
  } else {
    Analysis3D.DeferredInitialisation = true;
  }
  // FormClose deletes this form and FormShow creates it again, so the pointer is null whenever
  // there is none.
  if (Snv3DProcessingForm == nullptr) Snv3DProcessingForm = new TSnv3DProcessingForm(this);
  RegisterWithPlotOptions();
}

// Sets the state first, then the size, and brings the controls in line last. The visibility of
// ScrollGroupBox depends on the modes set by SetInitialValues, and Show3DStateInControls reads
// that visibility for the options button.
void TSnv3DAnalysis::InitialiseWindow() {
  SetInitialValues();
  const ThreeDSettingsState& settings = ThreeDSettings;
  // A stored size of 0 means that none is known, and the present size stays.
  int width = settings.Snv3DAnalysisWindowWidth > 0 ? settings.Snv3DAnalysisWindowWidth : this->width();
  int height = settings.Snv3DAnalysisWindowHeight > 0 ? settings.Snv3DAnalysisWindowHeight : this->height();
  // The screen's size, less the frame and title bar the window manager adds.
  if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableGeometry().size().shrunkBy(platform::WindowFrameAllowance());
    // A stored width of 2560 on a screen with room for 1910 becomes 1910.
    width = std::min(width, room.width());
    height = std::min(height, room.height());
  }
  resize(width, height);
  ScrollGroupBox->setVisible(Analysis3D.ScrollMode || Analysis3D.WindowsMode);
  Show3DStateInControls();
}

// Puts the shared state of the 3D window, the reader and the plot options back to their start
// values, so it must not run while a loaded file is still in use.
void TSnv3DAnalysis::SetInitialValues() {
  Analysis3DState& a = Analysis3D;
  const ThreeDSettingsState& settings = ThreeDSettings;
  shell::FileHeader.PlotMode = "Pointmode";
  // The two files are numbered 1 and 2, and the arrays are indexed by that number.
  for (int32_t w = 1; w <= 2; ++w) {
    const auto i = static_cast<size_t>(w);
    a.Data3DFileNames[i].clear();
    a.Data3DFormats[i] = ThreeDFileFormat;
    Reader3D.ZStart3D[i] = 0;
    Reader3D.ValueScale3D[i] = 1;
    Reader3D.MeanValue3D[i] = 0;
  }
  for (QWidget* control : std::initializer_list<QWidget*>{Image1, Image2, Image3, ScrollBox1, ScrollBox2, ScrollBox3,
                                                         Image1Info}) {
    // FormActivate shows Image1, ScrollBox1 and Image1Info again; the other two windows stay
    // hidden there.
    control->hide();
  }
  a.WindowsMode = settings.DisplayMode1;
  // Windows and scroll mode exclude each other, so one is derived from the other. Likewise just
  // one of the three cut modes starts switched on.
  a.ScrollMode = !a.WindowsMode;
  a.WindowSortOrder = settings.Sorting;
  a.ShowNamesInWindows = settings.ShowName;
  a.XCutsMode = true;
  a.YCutsMode = a.SlicesMode = false;
  a.Primary3DFileLoaded = false;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.ShowAxis = true;
  g.ManualScaling = false;
  g.XScale = g.YScale = g.XPixelScale = g.YPixelScale = 1;
  g.DefaultMarginTop = 40;
  g.DefaultMarginLeft = 50;
  g.PlotScaleNormalized = 1;
  a.CutSmoothing = a.CutStep = 1;
  ComputePanelsHeight(a.PanelsHeight);
  // Must follow ComputePanelsHeight, which sets ImageAreaHeight to the full height of the central
  // widget. A window of 1000 with panels of 90 leaves 850.
  a.ImageAreaHeight = height() - a.PanelsHeight - 60;
  a.ImageAreaWidth = width() - 20;
  a.LastImageAreaHeight = a.ImageAreaHeight;
  a.LastImageAreaWidth = a.ImageAreaWidth;
  // Comes last, because it arranges the windows by the modes and sizes set above.
  Arrange3DImageWindows();
}

// Returns the height of the menu bar and the top panels, and as a side effect overwrites
// Analysis3D.ImageAreaHeight. A caller that wants a reduced image height has to set it afterwards.
void TSnv3DAnalysis::ComputePanelsHeight(int32_t& height) {
  Analysis3D.ImageAreaHeight = centralWidget()->height();
  // Size hints are used because the real heights are not settled before the window has been laid
  // out.
  height = menuBar()->sizeHint().height() + Panel1->sizeHint().height();
  // isVisible is also false while the window itself is not shown, so during start-up the pick
  // panel does not count.
  if (PickPanel->isVisible()) height += PickPanel->height();
}

// Copies the state to the controls and not the other way round. setChecked does not send clicked,
// and setText does not send editingFinished, so the handlers for these signals stay quiet.
void TSnv3DAnalysis::Show3DStateInControls() {
  const Analysis3DState& a = Analysis3D;
  SpeedButton1->setChecked(a.XCutsMode);
  SpeedButton2->setChecked(a.YCutsMode);
  SpeedButton3->setChecked(a.SlicesMode);
  SpeedButton4->setChecked(a.WindowsMode);
  SpeedButton5->setChecked(a.ScrollMode);
  // isHidden tells whether the panel itself was hidden. isVisible would be false for any control
  // as long as the window is not shown.
  SpeedButton6->setChecked(!ScrollGroupBox->isHidden());
  SpeedButton19->setChecked(a.CubeMode);
  // Order 1 selects "rows"; any other value selects "colums".
  SortGroup1->SetItemIndex(a.WindowSortOrder == 1 ? 0 : 1);
  ShowWindowNames->setChecked(a.ShowNamesInWindows);
  PlotButton->show();
  SmoothingEdit->setText(QString::number(a.CutSmoothing));
  StepEdit->setText(QString::number(a.CutStep));
  const CutViewState& v = CutView;
  // The edits show the ranges of window 1, to 7 digits. FormatGeneral shortens the text and not
  // the stored range.
  const std::pair<QLineEdit*, double> ranges[] = {{XStartEdit, v.WindowXMin[1]}, {XEndEdit, v.WindowXMax[1]},
                                                  {YStartEdit, v.WindowYMin[1]}, {YEndEdit, v.WindowYMax[1]},
                                                  {ScrollStartEdit, v.ScrollStart}, {ScrollEndEdit, v.ScrollEnd}};
  for (const auto& [edit, value] : ranges) edit->setText(QString::fromStdString(shell::FormatGeneral(value, 7)));
}

void TSnv3DAnalysis::CompleteDeferredInitialisation() {
  // Makes repeated calls harmless: after the first run the flag is down, and showing the window
  // again keeps its files and modes.
  if (!Analysis3D.DeferredInitialisation) return;
  InitialiseWindow();
  Analysis3D.DeferredInitialisation = false;
}

// Prepares the window each time the program shows it. The deferred start comes before the plot
// options below, because it sets some of the same globals.
void TSnv3DAnalysis::FormShow() {
  shell::ScaleButtonGlyphsForDpi(*this);
  CompleteDeferredInitialisation();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.XScale = g.YScale = 1;
  g.AutoInterpolation = true;
  // The options dialog keeps its own copy of the choice, so both are set together.
  plot::PlotOptionDialogControls.AutoInterpolation.Checked = true;
  // The form is missing here after a close, as FormClose deletes it.
  if (Snv3DProcessingForm == nullptr) Snv3DProcessingForm = new TSnv3DProcessingForm(this);
  for (auto [panel, color] : {std::pair<QWidget*, QColor>{ScrollGroupBox, QColor(215, 228, 242)},
                              std::pair<QWidget*, QColor>{PickPanel, QColor(185, 209, 234)}}) {
    // Without it the window colour set below would not be painted.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
  }
}

// Makes the global plot options, the colour table and the file header those of the 3D view. It
// runs when the window is shown or activated and after a palette choice, and the sender tells
// which parts to leave out.
void TSnv3DAnalysis::FormActivate(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::ViewSettings& view = g.View3DSettings;
  Image1->show();
  ScrollBox1->show();
  Image1Info->show();
  g.ManualScaling = view.ManualScaling;
  g.DepthAxis = view.DepthAxis;
  g.ShowAxis = view.ShowAxis;
  g.AxisIncrementX[1] = view.AxisIncrementX;
  g.AxisIncrementY[1] = view.AxisIncrementY;
  g.AxisIncrementZ = view.AxisIncrementZ;
  if (a.AskPointmodeScaleReset && g.PixelsPerTrace) {
    if (platform::AskYesNo("Pointmode scale not set to XYScaledPlot mode - do you wish to reset the pointmode scale?")) {
      g.PixelsPerTrace = false;
      plot::PlotOptionDialogControls.PointmodeScale.ItemIndex = 0;
    }
  }
  // Cleared whatever the answer was, so the question does not return until the flag is raised
  // again.
  a.AskPointmodeScaleReset = false;
  plot::PaletteGlobals& p = plot::Palettes;
  p.ColorPaletteIndex = view.PaletteIndex;
  // Palettes are numbered from 1. With an index outside the list the present colour table stays.
  if (p.ColorPaletteIndex >= 1 && p.ColorPaletteIndex <= p.ColorPaletteCount) {
    plot::SetColorTableFromPalette(p.ColorPalettes[static_cast<size_t>(p.ColorPaletteIndex)]);
  }
  // The header is a global that other windows can fill with their own file, so it is read again
  // for the first 3D file. Without such a file it is left alone.
  if (!a.Data3DFileNames[1].empty() && a.Data3DFormats[1] == ThreeDFileFormat) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(a.Data3DFileNames[1]);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  }
  // Needs the colour table chosen above, from which the application palette is filled.
  CreateAppPalette();
  Image1->update();
  Set3DAxisTitles();
  // When the palette box is the sender its list is not rebuilt, since it is still handling the
  // user's choice.
  if (sender != PredefinedPalettes) UpdatePaletteListAndAmplScale(sender);
  // A scan result is fetched if the scan window is the main form or the scan menu item is the
  // sender, and only as long as no first file is loaded.
  if ((plot::PlotHost.MainFormName == "Snv3DScanForm" || sender == EnterScan3D) && !a.Primary3DFileLoaded) {
    LoadScanBuildResult();
  }
  LeaveXYZCutsOnActivation(sender);
  a.ActiveWindowCode = 40;
}

void TSnv3DAnalysis::FormClose() {
  if (Effects->isChecked() && Snv3dEffectsForm != nullptr) Snv3dEffectsForm->close();
  Effects->setChecked(false);
  if (Snv3DProcessingForm != nullptr) {
    delete Snv3DProcessingForm;
    // The null pointer is what makes FormShow create a new form; without it the deleted one would
    // be used again.
    Snv3DProcessingForm = nullptr;
  }
  CloseLinkedWindows();
  // InitialiseWindow takes this size from the settings for the next window.
  ThreeDSettings.Snv3DAnalysisWindowWidth = width();
  ThreeDSettings.Snv3DAnalysisWindowHeight = height();
}

// --- Palette ----------------------------------------------------------------------------------

void TSnv3DAnalysis::CreateAppPalette() {
  platform::TPalette palette;
  constexpr platform::PaletteEntry white{255, 255, 255, 1};
  // The fill has to come first, as it would wipe out the fixed entries for black and the cube
  // colours that follow.
  for (int i = 0; i < platform::kPaletteSize; ++i) palette.LogPalette[static_cast<size_t>(i)] = white;
  palette.LogPalette[1] = {0, 0, 0, 1};
  palette.LogPalette[kCubePreviewGreyIndex] = {220, 220, 220, 1};
  palette.LogPalette[kCubeBackEdgeIndex] = {164, 164, 164, 1};
  palette.LogPalette[kCubeRedIndex] = {255, 0, 0, 1};
  palette.LogPalette[kCubeGreenIndex] = {0, 255, 0, 1};
  palette.LogPalette[kCubeBlueIndex] = {0, 0, 255, 1};
  plot::FillPaletteFromColorTable(palette);
  // The old palette is saved before it is replaced.
  PreviousPalette = AppPalette;
  AppPalette = palette;
  for (platform::PaletteSurfaceWidget* image : {Image1, Image2, Image3}) {
    // The images do not read AppPalette themselves: the new palette is handed to each surface,
    // which is then painted again.
    image->DIBSurface().SetPalette(AppPalette->LogPalette);
    image->update();
  }
}

// Refills the palette list and shows the amplitude scale in use. The scale is updated for every
// sender, the list for all but "AutoScale".
void TSnv3DAnalysis::UpdatePaletteListAndAmplScale(QObject* sender) {
  // The plot options dialog's automatic scaling changes the amplitude scale alone.
  if (sender == nullptr || sender->objectName() != QStringLiteral("AutoScale")) {
    const plot::PaletteGlobals& p = plot::Palettes;
    // Clearing and filling changes the current entry. While the flag is up
    // PredefinedPalettesChange returns at once, so this does not count as a palette choice.
    paletteBoxFilling_ = true;
    PredefinedPalettes->clear();
    for (int32_t i = 1; i <= p.ColorPaletteCount; ++i) {
      PredefinedPalettes->addItem(platform::FromWin1252(p.ColorPalettes[static_cast<size_t>(i)].Name.Str()));
    }
    if (p.ColorPaletteIndex >= 1 && p.ColorPaletteIndex <= p.ColorPaletteCount) {
      // The box counts from 0 and the palettes from 1: palette 3 is row 2.
      PredefinedPalettes->setCurrentIndex(p.ColorPaletteIndex - 1);
    }
    paletteBoxFilling_ = false;
  }
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  double scale = 0;
  // Four scales are kept, and plot mode and trace normalization select one. Three belong to the
  // file header; the normalized scale outside wiggle mode is a plot option.
  if (h.PlotMode == "Wigglemode") {
    scale = g.TraceNormalize ? h.WiggleScaleNorm : h.WiggleScale;
  } else {
    scale = g.TraceNormalize ? g.PlotScaleNormalized : h.PlotScale;
  }
  AmplScaleEdit->setText(QString::fromStdString(shell::FormatGeneral(scale, 7)));
}

void TSnv3DAnalysis::PredefinedPalettesChange() {
  if (paletteBoxFilling_) return;
  // Stored in the view settings because FormActivate takes the palette from there. An empty
  // choice, -1, becomes 0, which is outside the list and changes no colours.
  plot::PlotGlobals.View3DSettings.PaletteIndex = PredefinedPalettes->currentIndex() + 1;
  FormActivate(PredefinedPalettes);
}

// --- Events -----------------------------------------------------------------------------------

void TSnv3DAnalysis::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous events come from the window system, for instance when a minimized window is
  // restored, and need no new preparation. FormShow goes first: a deferred start hides the image
  // windows, which FormActivate then shows.
  if (!event->spontaneous()) {
    FormShow();
    FormActivate(this);
  }
}

void TSnv3DAnalysis::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // This event comes both when the window gains and when it loses the activation.
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    FormActivate(this);
  } else {
    // The application already names the window that takes the activation over.
    const QWidget* next = QApplication::activeWindow();
    // A modal dialog opened from this window does not count as leaving it. If no window of the
    // application is active, next is null and the flag is false too.
    const bool ownDialog = next != nullptr && next->isModal() && next->parentWidget() != nullptr &&
                           next->parentWidget()->window() == this;
    leftForOtherWindow_ = next != nullptr && !ownDialog;
  }
}

void TSnv3DAnalysis::closeEvent(QCloseEvent* event) {
  // Runs before the event is passed on, while the window still has the size to be stored.
  FormClose();
  QMainWindow::closeEvent(event);
}

void TSnv3DAnalysis::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Passes the window as sender; the "show colorbars" item calls the same method with itself.
  FormResize(this);
}

}  // namespace threed

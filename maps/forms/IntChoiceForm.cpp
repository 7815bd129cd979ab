/*
 * Builds the window of the interactive line map: its panels, lists and hidden boxes, and the
 * connections from its controls to the form's handlers. The constructor makes the map image first,
 * then calls the Build methods, which store their widgets in the form's member pointers and return
 * the container that the constructor puts into a layout. The tool buttons and the signal
 * connections follow last, since they work on widgets that the Build methods have made. From then
 * on control runs through the handlers, and many option clicks end in SpeedButton5Click, which
 * redraws the map from the current state of the controls.
 */
#include "maps/forms/IntChoiceForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "maps/forms/LineMapBackground.h"
#include "maps/forms/LineTraceCache.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/RadioGroup.h"

namespace maps {
namespace {

// The caption and name are read as Latin-1, so a UTF-8 literal with characters outside ASCII would
// come out garbled. The object name makes the box reachable through findChild; the parent owns it
// and deletes it.
QCheckBox* NamedCheck(const char* caption, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QToolButton* NamedToggle(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  // Without this the button would spring back after a click; checkable, it stays down and its
  // state can be read with isChecked.
  button->setCheckable(true);
  return button;
}

platform::RadioGroup* NamedGroup(const char* caption, const char* name, const QStringList& items, QWidget* parent) {
  auto* group = new platform::RadioGroup(QString::fromLatin1(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  group->SetItems(items);
  // Preselects the first item, so the items have to be set before it. A caller that wants another
  // default sets the index again afterwards, as BuildChoicePanel does for Filepath.
  group->SetItemIndex(0);
  return group;
}

// Lays `widgets` out in a grid of `rows` rows, column by column.
void FillGrid(QGridLayout* grid, std::initializer_list<QWidget*> widgets, int rows) {
  // The running index k gives the row as k % rows and the column as k / rows. With 3 rows the
  // fourth widget (k = 3) starts the second column at row 0, and k = 7 lands in row 1, column 2.
  // The order of the list therefore decides the places, and `rows` must be greater than 0 because
  // it is a divisor.
  int k = 0;
  for (QWidget* w : widgets) {
    grid->addWidget(w, k % rows, k / rows);
    ++k;
  }
}

}  // namespace

// The Qt::Tool flag makes this a top-level window even with a parent, which then owns it without
// embedding it; the hint keeps it above other windows. The control pointers have no initial
// values, so nothing may touch a control before the Build method that creates it has run.
TIntChoiceForm::TIntChoiceForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      cache_(std::make_unique<LineTraceCache>()),
      background_(std::make_unique<LineMapBackground>()) {
  setObjectName(QStringLiteral("IntChoiceForm"));
  setWindowTitle(QStringLiteral("interactive line choice"));
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  // Created without a parent because setWidget below hands it to the scroll area, which owns it
  // from then on.
  Image1 = new platform::ImageControl;
  Image1->setObjectName(QStringLiteral("Image1"));
  // Without tracking Qt reports mouse moves only while a button is held, and the cursor read-out
  // needs them at any time.
  Image1->setMouseTracking(true);
  // Sends the image's events through this form's eventFilter before the image handles them itself.
  Image1->installEventFilter(this);
  ScrollBox1->setWidget(Image1);
  Image1Work = std::make_unique<platform::QtPicture>();

  // The choice panel and the profile line panel one above the other: a mode that shows both
  // keeps the window's width.
  auto* top = new QVBoxLayout;
  top->addWidget(BuildChoicePanel(), 0, Qt::AlignLeft);
  top->addWidget(BuildProfileLinePanel(), 0, Qt::AlignLeft);
  auto* middle = new QHBoxLayout;
  middle->addWidget(BuildListPanel());
  // The stretch of 1 gives the map the width left over by the list panel and the boxes.
  middle->addWidget(ScrollBox1, 1);
  auto* boxes = new QVBoxLayout;
  boxes->addWidget(BuildCoordinateScalingBox());
  boxes->addWidget(BuildBackgroundBox());
  boxes->addWidget(BuildExtractionBox());
  boxes->addWidget(BuildExportBoxes());
  boxes->addWidget(BuildDoubleNameBox());
  // Takes up the spare height below the boxes, so that the visible ones stay at the top of their
  // column.
  boxes->addStretch(1);
  middle->addLayout(boxes);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle, 1);
  // Adds to grids of panels made above, so it comes after them.
  BuildMapToolButtons();
  // Reads the control pointers directly, so every widget it connects has to exist by now.
  ConnectHandlers();
  resize(1000, 640);
  ChosenCount = 0;
}

// Defined here and not in the header, since the unique_ptr members need the complete types of the
// cache, the background and the picture to delete them, and the header only declares those names.
TIntChoiceForm::~TIntChoiceForm() {
  // Clears the global pointer only if it refers to this instance; the destruction of one form must
  // not drop the pointer to another.
  if (IntChoiceForm == this) IntChoiceForm = nullptr;
}

// The widgets are created in groups, but their places come from the layouts at the end: Panel3 is
// made after Panel4 and Panel5 and still stands leftmost.
QWidget* TIntChoiceForm::BuildChoicePanel() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  SetRemoveGroup = NamedGroup("", "SetRemoveGroup", {QStringLiteral("set"), QStringLiteral("remove")}, Panel1);
  DirectionGroup = NamedGroup("", "DirectionGroup", {QStringLiteral("X-direction"), QStringLiteral("Y-direction")}, Panel1);
  PlaneGroup = NamedGroup("", "PlaneGroup",
                          {QStringLiteral("XY-plane"), QStringLiteral("XZ-plane"), QStringLiteral("YZ-plane")}, Panel1);
  Panel4 = new QWidget(Panel1);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  FileFilter = new QLineEdit(QStringLiteral("*.??t"), Panel4);
  FileFilter->setObjectName(QStringLiteral("FileFilter"));
  FileFilter->setToolTip(QStringLiteral("enter a filter for the multi file choice"));
  Filepath = NamedGroup("", "Filepath", {QStringLiteral("rawdata"), QStringLiteral("procdata")}, Panel4);
  // Replaces the index 0 set by NamedGroup, so "procdata" is the folder chosen at the start.
  Filepath->SetItemIndex(1);
  ShowAllLines = new QPushButton(QStringLiteral("show all lines"), Panel4);
  ShowAllLines->setObjectName(QStringLiteral("ShowAllLines"));
  ResetChoice = new QPushButton(QStringLiteral("ResetChoice"), Panel4);
  ResetChoice->setObjectName(QStringLiteral("ResetChoice"));
  auto* filter = new QGridLayout(Panel4);
  filter->setContentsMargins(0, 0, 0, 0);
  filter->addWidget(new QLabel(QStringLiteral("file filter"), Panel4), 0, 0);
  filter->addWidget(FileFilter, 1, 0);
  filter->addWidget(ShowAllLines, 2, 0);
  // Spans rows 0 and 1 of the second column, which leaves row 2 for ResetChoice, level with
  // ShowAllLines.
  filter->addWidget(Filepath, 0, 1, 2, 1);
  filter->addWidget(ResetChoice, 2, 1);
  Panel5 = new QWidget(Panel1);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  ShowFilenames = NamedCheck("show filenames", "ShowFilenames", Panel5);
  ShowOnlyProfile = NamedCheck("show profile", "ShowOnlyProfile", Panel5);
  ShowOnlyProfile->setToolTip(
      QStringLiteral("if activated the actually chosen profile is shown within a separate window"));
  auto* choice = new QVBoxLayout(Panel5);
  choice->setContentsMargins(0, 0, 0, 0);
  choice->addWidget(ShowFilenames);
  choice->addWidget(ShowOnlyProfile);
  Panel3 = new QWidget(Panel1);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  SpeedButton4 = new QToolButton(Panel3);
  SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
  SpeedButton4->setText(QStringLiteral("fit"));
  SpeedButton4->setToolTip(QStringLiteral("resets the x- and y-scale values (zoomvalues) to 1 and replots the actual map"));
  SpeedButton2 = NamedToggle("zoom", "SpeedButton2", Panel3);
  SpeedButton2->setToolTip(QStringLiteral("enable manual zoom"));
  ExportToDXF1 = NamedToggle("DXF export", "ExportToDXF1", Panel3);
  auto* tools = new QGridLayout(Panel3);
  tools->setContentsMargins(0, 0, 0, 0);
  FillGrid(tools, {SpeedButton4, SpeedButton2, ExportToDXF1}, 3);
  CloseButton = new QPushButton(QStringLiteral("close"), Panel1);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  PlotProfiles = new QPushButton(QStringLiteral("plot chosen lines"), Panel1);
  PlotProfiles->setObjectName(QStringLiteral("PlotProfiles"));
  DistortionFree = NamedCheck("free of distortion", "DistortionFree", Panel1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(PlotProfiles);
  buttons->addWidget(CloseButton);
  buttons->addWidget(DistortionFree);
  auto* layout = new QHBoxLayout(Panel1);
  layout->setContentsMargins(0, 0, 0, 0);
  // The list type is spelled out because the elements are pointers to different classes, from
  // which a plain braced list could not deduce one type. The order is that on screen, from left to
  // right.
  for (QWidget* w : std::initializer_list<QWidget*>{Panel3, SetRemoveGroup, DirectionGroup, PlaneGroup, Panel4, Panel5}) {
    layout->addWidget(w);
  }
  layout->addLayout(buttons);
  return Panel1;
}

QWidget* TIntChoiceForm::BuildListPanel() {
  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  OutputListBox = new QListWidget(Panel2);
  OutputListBox->setObjectName(QStringLiteral("OutputListBox"));
  // Entries are kept in sorted order, so a row number says nothing about the order in which lines
  // were chosen, and a row can move when another entry is added.
  OutputListBox->setSortingEnabled(true);
  InputListBox = new QListWidget(Panel2);
  InputListBox->setObjectName(QStringLiteral("InputListBox"));
  // A starting width, the same for both lists so that they line up; PrepareLineMapFor later
  // doubles that of the line list.
  InputListBox->setFixedWidth(InputListBoxDesignWidth);
  OutputListBox->setFixedWidth(InputListBoxDesignWidth);
  ShowCoordinates = new QListWidget(Panel2);
  ShowCoordinates->setObjectName(QStringLiteral("ShowCoordinates"));
  ShowCoordinates->addItems({QStringLiteral("xc:"), QStringLiteral("yc:")});
  // The items must be in the list before this line, as sizeHintForRow gives -1 for a row that does
  // not exist. The height holds exactly the two rows plus the frame and 4 spare pixels: rows of 17
  // and a frame of 1 give 34 + 2 + 4 = 40.
  ShowCoordinates->setFixedHeight(ShowCoordinates->sizeHintForRow(0) * 2 + 2 * ShowCoordinates->frameWidth() + 4);
  // Measured with a long sample value in the list's own font, so a seven-digit negative coordinate
  // with two decimals fits whatever the font size.
  ShowCoordinates->setMinimumWidth(ShowCoordinates->fontMetrics().horizontalAdvance(QStringLiteral("yc: -1234567.12")) + 12);
  auto* layout = new QVBoxLayout(Panel2);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("chosen lines"), Panel2));
  // Stretch 1 here against 2 for the line list below: the lines get about twice the height of the
  // chosen ones.
  layout->addWidget(OutputListBox, 1);
  layout->addWidget(new QLabel(QStringLiteral("lines"), Panel2));
  layout->addWidget(InputListBox, 2);
  layout->addWidget(ShowCoordinates);
  return Panel2;
}

// Three sub-panels side by side, each with its own layout, so that one can be hidden without
// disturbing the grids of the others.
QWidget* TIntChoiceForm::BuildProfileLinePanel() {
  ProfileLinePanel = new QWidget(this);
  ProfileLinePanel->setObjectName(QStringLiteral("ProfileLinePanel"));
  ProfileLinePanel1 = new QWidget(ProfileLinePanel);
  ProfileLinePanel1->setObjectName(QStringLiteral("ProfileLinePanel1"));
  SpeedButton5 = new QToolButton(ProfileLinePanel1);
  SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
  SpeedButton5->setText(QStringLiteral("fit"));
  SpeedButton5->setToolTip(QStringLiteral("resets the x- and y-scale values (zoomvalues) to 1 and replots the actual map"));
  SpeedButton6 = NamedToggle("zoom", "SpeedButton6", ProfileLinePanel1);
  SpeedButton6->setToolTip(QStringLiteral("enable manual zoom"));
  ShowCoordinateScalings = NamedToggle("scale", "ShowCoordinateScalings", ProfileLinePanel1);
  ProfileLineDistortionFree = NamedCheck("free of distortion", "ProfileLineDistortionFree", ProfileLinePanel1);
  UseTraceHeaderCoordinates = NamedCheck("use traceh.coord.", "UseTraceHeaderCoordinates", ProfileLinePanel1);
  ProfileLineShowAllCoordinates = NamedCheck("show all coordinates", "ProfileLineShowAllCoordinates", ProfileLinePanel1);
  ProfileLineUseLineparts = NamedCheck("use lineparts", "ProfileLineUseLineparts", ProfileLinePanel1);
  ProfileLineViewAsPoints = NamedCheck("view as points", "ProfileLineViewAsPoints", ProfileLinePanel1);
  ProfileLineShowFilenames = NamedCheck("show filenames", "ProfileLineShowFilenames", ProfileLinePanel1);
  UseZCoordinates = NamedCheck("z-coord. as sec.coor.", "UseZCoordinates", ProfileLinePanel1);
  ShowShotPositions = NamedCheck("show shot positions", "ShowShotPositions", ProfileLinePanel1);
  ShowSecondLinePosition = NamedCheck("2. line position", "ShowSecondLinePosition", ProfileLinePanel1);
  NoPanelDisplay = NamedCheck("univisible", "NoPanelDisplay", ProfileLinePanel1);
  auto* grid1 = new QGridLayout(ProfileLinePanel1);
  grid1->setContentsMargins(0, 0, 0, 0);
  // Thirteen widgets in three rows fill four columns and begin a fifth: NoPanelDisplay (k = 3)
  // heads the second column and ShowSecondLinePosition (k = 12) stands alone in the last.
  // Inserting a widget shifts all those after it.
  FillGrid(grid1,
           {SpeedButton5, SpeedButton6, ShowCoordinateScalings, NoPanelDisplay, UseTraceHeaderCoordinates, ProfileLineShowAllCoordinates,
            ProfileLineUseLineparts, ProfileLineViewAsPoints, ProfileLineShowFilenames, ProfileLineDistortionFree,
            UseZCoordinates, ShowShotPositions, ShowSecondLinePosition},
           3);

  ProfileLinePanel2 = new QWidget(ProfileLinePanel);
  ProfileLinePanel2->setObjectName(QStringLiteral("ProfileLinePanel2"));
  profileLineShowOtherLines = NamedToggle("show other lines", "profileLineShowOtherLines", ProfileLinePanel2);
  profileLineResetOtherLines = new QPushButton(QStringLiteral("reset choice"), ProfileLinePanel2);
  profileLineResetOtherLines->setObjectName(QStringLiteral("profileLineResetOtherLines"));
  UseLayerShowColors = NamedCheck("use layershow colors", "UseLayerShowColors", ProfileLinePanel2);
  ShowXYData = NamedToggle("show xy-data", "ShowXYData", ProfileLinePanel2);
  ShowXYData->setToolTip(QStringLiteral("allows to display XY-data taken from an ASCII-file"));
  ShowPicks = NamedToggle("show picks", "ShowPicks", ProfileLinePanel2);
  ShowPicks->setToolTip(QStringLiteral("allows to display the xy-projections of picks"));
  ShowCurrentPicks = NamedCheck("show current picks", "ShowCurrentPicks", ProfileLinePanel2);
  ShowActualPicks = NamedCheck("show act. picks", "ShowActualPicks", ProfileLinePanel2);
  PickInterpolation = NamedCheck("interpolation", "PickInterpolation", ProfileLinePanel2);
  PickShow3DCube = NamedCheck("3D-pick-cube", "PickShow3DCube", ProfileLinePanel2);
  ExportToKml = NamedToggle("KML-export", "ExportToKml", ProfileLinePanel2);
  ExportToDXF = NamedToggle("DXF export", "ExportToDXF", ProfileLinePanel2);
  auto* grid2 = new QGridLayout(ProfileLinePanel2);
  grid2->setContentsMargins(0, 0, 0, 0);
  // Eleven widgets in three rows make four columns, the last one holding UseLayerShowColors and
  // PickInterpolation.
  FillGrid(grid2,
           {ShowPicks, ShowXYData, profileLineShowOtherLines, profileLineResetOtherLines, ExportToKml, ExportToDXF,
            ShowCurrentPicks, ShowActualPicks, PickShow3DCube, UseLayerShowColors, PickInterpolation},
           3);

  ProjectPickPanel = new QWidget(ProfileLinePanel);
  ProjectPickPanel->setObjectName(QStringLiteral("ProjectPickPanel"));
  ProjectPickInterpolation = NamedCheck("interpolation", "ProjectPickInterpolation", ProjectPickPanel);
  SpeedButton8 = new QToolButton(ProjectPickPanel);
  SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
  SpeedButton8->setText(QStringLiteral("fit"));
  SpeedButton8->setToolTip(QStringLiteral("resets the x- and y-scale values (zoomvalues) to 1 and replots the actual map"));
  auto* pick = new QVBoxLayout(ProjectPickPanel);
  pick->setContentsMargins(0, 0, 0, 0);
  pick->addWidget(SpeedButton8);
  pick->addWidget(ProjectPickInterpolation);
  // Hidden explicitly, so it stays hidden when ProfileLinePanel is shown; a child that was never
  // hidden would appear together with its parent.
  ProjectPickPanel->hide();

  auto* layout = new QHBoxLayout(ProfileLinePanel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ProfileLinePanel1);
  layout->addWidget(ProfileLinePanel2);
  layout->addWidget(ProjectPickPanel);
  // Without this the panel would appear with the window's first show, as visible children do.
  ProfileLinePanel->hide();
  return ProfileLinePanel;
}

QWidget* TIntChoiceForm::BuildCoordinateScalingBox() {
  auto* box = new QGroupBox(QStringLiteral("coordinates scaling"), this);
  box->setObjectName(QStringLiteral("CoordinateScalingBox"));
  CoordinateScalingBox = box;
  // Captures the pointer `box` by value and makes the six edits alike, wide enough for a sample
  // value in the current font.
  const auto edit = [box](const char* name) {
    auto* e = new QLineEdit(box);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-1234567.0")) + 12);
    return e;
  };
  XMinEdit = edit("XMinEdit");
  YMinEdit = edit("YMinEdit");
  XMaxEdit = edit("XMaxEdit");
  YMaxEdit = edit("YMaxEdit");
  DxEdit = edit("DxEdit");
  DyEdit = edit("DyEdit");
  CoordManualScaling = NamedCheck("manual scaling", "CoordManualScaling", box);
  CloseCoordScalingsButton = new QPushButton(QStringLiteral("close"), box);
  CloseCoordScalingsButton->setObjectName(QStringLiteral("CloseCoordScalingsButton"));
  auto* grid = new QGridLayout(box);
  // The captions and the edits below are paired by index, and the index is also the grid row: k =
  // 2 puts "xmax:" beside XMaxEdit in row 2. Both arrays must keep the same order and length as
  // the loop's 6.
  const char* captions[] = {"xmin: ", "ymin: ", "xmax:", "ymax:", "dx:", "dy:"};
  QLineEdit* edits[] = {XMinEdit, YMinEdit, XMaxEdit, YMaxEdit, DxEdit, DyEdit};
  for (int k = 0; k < 6; ++k) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[k]), box), k, 0);
    grid->addWidget(edits[k], k, 1);
  }
  grid->addWidget(CoordManualScaling, 6, 0, 1, 2);
  grid->addWidget(CloseCoordScalingsButton, 7, 0, 1, 2);
  // Row 8 is empty and takes the spare height, which keeps the rows above close together.
  grid->setRowStretch(8, 1);
  box->hide();
  return box;
}

// The connections use `clicked`, which Qt emits for the user's clicks but not for setChecked, so
// code can change a check box without setting off a redraw. The form is the context object of each
// connection, which ends with it.
void TIntChoiceForm::ConnectHandlers() {
  connect(PlotProfiles, &QPushButton::clicked, this, [this] { PlotProfilesClick(); });
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
  connect(DistortionFree, &QCheckBox::clicked, this, [this] { DistortionFreeClick(); });
  connect(ProfileLineDistortionFree, &QCheckBox::clicked, this, [this] { ProfileLineDistortionFreeClick(); });
  connect(PlaneGroup, &platform::RadioGroup::Clicked, this, [this] { PlaneGroupClick(); });
  connect(NoPanelDisplay, &QCheckBox::clicked, this, [this] { NoPanelDisplayClick(); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
  connect(ShowCoordinateScalings, &QToolButton::clicked, this, [this] { ShowCoordinateScalingsClick(); });
  connect(CloseCoordScalingsButton, &QPushButton::clicked, this, [this] { CloseCoordScalingsButtonClick(); });
  connect(ProfileLineUseLineparts, &QCheckBox::clicked, this, [this](bool on) {
    // Using line parts also switches on all coordinates; switching it off leaves that box as it
    // is. As setChecked emits no `clicked`, the map is redrawn once, by the call below, with both
    // states already in place.
    if (on) ProfileLineShowAllCoordinates->setChecked(true);
    SpeedButton5Click();
  });
  // Options whose state is simply read again at the redraw need no handler of their own.
  // ProfileLineUseLineparts is not in the list because its own connection above already redraws;
  // adding it would draw the map twice.
  for (QCheckBox* replot : {UseTraceHeaderCoordinates, ProfileLineShowAllCoordinates, ProfileLineViewAsPoints,
                            ProfileLineShowFilenames, UseZCoordinates, ShowShotPositions, UseLayerShowColors,
                            ShowFilenames, PickInterpolation, CoordManualScaling}) {
    connect(replot, &QCheckBox::clicked, this, [this] { SpeedButton5Click(); });
  }
  connect(ProjectPickInterpolation, &QCheckBox::clicked, this, [this](bool on) {
    // Copies the state to the other interpolation box before the redraw, so that both agree when
    // the map is drawn.
    PickInterpolation->setChecked(on);
    SpeedButton5Click();
  });
  for (QLineEdit* edit : {XMinEdit, YMinEdit, XMaxEdit, YMaxEdit, DxEdit, DyEdit}) {
    // Runs when Return is pressed or the edit loses the focus, not at each keystroke, so a
    // half-typed number is not taken. `edit` is captured by value, since a reference to the loop
    // variable would dangle once the loop has ended.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { TakeScalingEdit(edit); });
  }
  ConnectViewAndChoiceHandlers();
}

// Gives a reference to the picture on display, not a copy, so it must not be used after the form
// is gone. Transient marks drawn on the image are part of it, unlike in Image1Work.
const platform::QtPicture& TIntChoiceForm::MapPicture() const { return Image1->Picture(); }

}  // namespace maps

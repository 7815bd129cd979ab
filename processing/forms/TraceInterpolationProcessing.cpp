// The trace-processing window: its controls, creation, activation and closing.
#include "processing/forms/TraceInterpolationProcessing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "processing/forms/ProcessingRunButtons.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceProcessingStepNames.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// Decodes Latin-1, which suffices for the plain captions written in this code. Step names go
// through platform::FromWin1252 instead, because they must convert back to the same bytes later.
QString TraceWindowText(const char* text) { return QString::fromLatin1(text); }

// The window reads out the image under the mouse.
void WatchMouseMoves(QWidget* image, QObject* window) {
  // Without tracking, Qt delivers mouse moves only while a button is held down. The event filter
  // then passes the moves of the image to the window, so one handler can serve several images.
  image->setMouseTracking(true);
  image->installEventFilter(window);
}

// The two read-out lines "x:" and "y:".
QListWidget* NewReadOutList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->addItems({QStringLiteral("x:"), QStringLiteral("y:")});
  // The height is two text lines plus 12 pixels, so both entries fit without scrolling at the font
  // in use.
  list->setFixedSize(150, 2 * list->fontMetrics().height() + 12);
  return list;
}

}  // namespace

// The builders run before BuildLayout because that method places widgets which must already exist.
// The shared step and the preview scales are reset afterwards, and the Exists flag is raised last,
// when the controls that go with it are complete.
TTraceInterpolationProcessing::TTraceInterpolationProcessing(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("TraceInterpolationProcessing"));
  BuildStepGroups();
  BuildParameterBox();
  BuildOptionBoxes();
  BuildControlPanel();
  BuildPreviewArea();
  BuildEditArea();
  BuildPreviewShiftAndBatchControls();
  BuildLayout();

  // Creation: no step, parameters and label cleared, the first trace as reference.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // The empty name also matters for the first activation: ResetAllFilterChecked clears the step
  // buttons only while no step name is set.
  step.StepName = "";
  step.IntParams.fill(0);
  step.FloatParams.fill(0);
  ProcessingWindowPoint.ReferenceTraceNumber = 1;
  DistanceRangeComplete->setChecked(true);
  // Parameter numbers run from 1 to 4 and index the arrays directly, so slot 0 is not touched
  // here. The fields stay disabled and unlabelled until a step gives them a meaning.
  for (int32_t i = 1; i <= 4; ++i) {
    FilterEdits[static_cast<size_t>(i)]->setEnabled(false);
    FilterLabels[static_cast<size_t>(i)]->setEnabled(false);
    FilterLabels[static_cast<size_t>(i)]->clear();
  }
  ShowParameterValues();
  // Scales and origins of the five preview windows start at zero, so no values of an earlier
  // instance of this window remain in the shared state.
  for (int32_t w = 1; w <= 5; ++w) {
    const auto k = static_cast<size_t>(w);
    TracePreviewScales.XUnitsPerPixel[k] = TracePreviewScales.YUnitsPerPixel[k] = 0;
    TracePreviewScales.XOriginValue[k] = TracePreviewScales.YOriginValue[k] = 0;
    TracePreviewScales.XOriginPixel[k] = TracePreviewScales.YOriginPixel[k] = 0;
  }
  ResetEditGrid(false);
  // The five groups share one place: until a mode chooses, the first one stands there.
  for (int32_t g = 2; g <= 5; ++g) StepGroups[static_cast<size_t>(g)]->hide();
  // The display processing reads this window's stripe settings only while it exists.
  TraceProcessingDialog.Exists = true;
}

// Exists follows the lifetime of the object and not its visibility: hiding the window leaves the
// flag set, destroying it clears the flag.
TTraceInterpolationProcessing::~TTraceInterpolationProcessing() { TraceProcessingDialog.Exists = false; }

// Makes one box per step group but a single button group across the five boxes, so at most one
// step is checked in the whole window, whichever box is shown.
void TTraceInterpolationProcessing::BuildStepGroups() {
  StepButtons = new QButtonGroup(this);
  StepButtons->setExclusive(true);
  // The empty first entry lets the group numbers 1 to 5 index the captions without an offset.
  const std::array<const char*, 6> captions = {"", "Trace Interpolation/Resorting", "EditTraces/TraceRanges", "Gain",
                                                "Static corrections/muting", "fk analysis/data-fusion"};
  for (int32_t g = 1; g <= 5; ++g) {
    auto* box = new QGroupBox(TraceWindowText(captions[static_cast<size_t>(g)]), this);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(1);
    const std::vector<const char*>& names = TraceStepNamesOfGroup(static_cast<TraceStepGroup>(g));
    // Half the number of names, rounded up, gives two columns filled from top to bottom. With 7
    // names there are 4 rows, and the name at index 5 lands in row 5 % 4 = 1, column 5 / 4 = 1. An
    // empty list gives 0 rows, but then the loop with the division does not run.
    const int rows = static_cast<int>((names.size() + 1) / 2);
    for (size_t i = 0; i < names.size(); ++i) {
      // The button text doubles as the key of the step: StepButton and CheckedStepName convert it
      // back to Windows-1252 and compare or return it. Changing a caption therefore changes the
      // step name too.
      auto* button = new QRadioButton(platform::FromWin1252(names[i]), box);
      // Exclusion is left to StepButtons. Qt's automatic exclusion works only among radio buttons
      // with the same parent and would not reach across the boxes.
      button->setAutoExclusive(false);
      StepButtons->addButton(button);
      grid->addWidget(button, static_cast<int>(i) % rows, static_cast<int>(i) / rows);
    }
    StepGroups[static_cast<size_t>(g)] = box;
  }
  // These members are second pointers to the boxes in StepGroups, not further widgets; the window
  // owns the boxes as their Qt parent.
  TraceInterpolationSettings = StepGroups[1];
  EditTracesSettings = StepGroups[2];
  GainSettings = StepGroups[3];
  CorrectionSettings = StepGroups[4];
  FKFilterSettings = StepGroups[5];
  // The lookups need the finished buttons, so they follow the loop. Each name must match an entry
  // of the step lists exactly, since StepButton returns null otherwise and SyncDialogChoices
  // dereferences MoveTraces and RemoveStripes.
  AGCGain = StepButton("AGC-Gain");
  MoveTraces = StepButton("move");
  RemoveStripes = StepButton("compensate stripes");
  PolygonFilters = {StepButton("fk filter"), StepButton("fk filter-lineparts"), StepButton("2D-Walsh filter")};
  // buttonClicked reports clicks but not setChecked, so clearing the buttons in
  // ResetAllFilterChecked does not start StepButtonClick.
  connect(StepButtons, &QButtonGroup::buttonClicked, this, &TTraceInterpolationProcessing::StepButtonClick);
}

void TTraceInterpolationProcessing::BuildParameterBox() {
  GroupBox1 = new QGroupBox(QStringLiteral("Filter parameter"), this);
  auto* grid = new QGridLayout(GroupBox1);
  grid->setVerticalSpacing(2);
  for (int32_t i = 1; i <= 4; ++i) {
    const auto k = static_cast<size_t>(i);
    FilterLabels[k] = new QLabel(GroupBox1);
    // The labels are empty at creation. Reserving the width of a long sample text keeps the column
    // from jumping when a step fills them in.
    FilterLabels[k]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("max. normalize value")) + 8);
    FilterEdits[k] = new QLineEdit(GroupBox1);
    // The sample is a number in signed exponent form, so a value of that length stays readable in
    // full.
    FilterEdits[k]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0.0000000E+00")) + 10);
    FilterEdits[k]->installEventFilter(this);
    SpinUpButtons[k] = new QToolButton(GroupBox1);
    SpinUpButtons[k]->setArrowType(Qt::UpArrow);
    SpinDownButtons[k] = new QToolButton(GroupBox1);
    SpinDownButtons[k]->setArrowType(Qt::DownArrow);
    grid->addWidget(FilterLabels[k], i - 1, 0);
    grid->addWidget(FilterEdits[k], i - 1, 1);
    grid->addWidget(SpinUpButtons[k], i - 1, 2);
    grid->addWidget(SpinDownButtons[k], i - 1, 3);
    // editingFinished comes on Return and when the field loses the focus, not on each keystroke,
    // so a half-typed number is not taken over. The lambdas copy i, which tells the shared
    // handlers which of the four parameters is meant.
    connect(FilterEdits[k], &QLineEdit::editingFinished, this, [this, i] { Filter1EditExit(i); });
    connect(SpinUpButtons[k], &QToolButton::clicked, this, [this, i] { SpinButtonClick(i, true); });
    connect(SpinDownButtons[k], &QToolButton::clicked, this, [this, i] { SpinButtonClick(i, false); });
  }
  auto* percentRow = new QHBoxLayout;
  percentRow->addWidget(new QLabel(QStringLiteral("change(%)"), GroupBox1));
  FilterChangePercent = new QSpinBox(GroupBox1);
  FilterChangePercent->setRange(0, 100);
  FilterChangePercent->setValue(10);
  percentRow->addWidget(FilterChangePercent);
  percentRow->addStretch();
  // Rows 0 to 3 hold the four parameters, so the percentage stands in row 4 and spans the label,
  // edit and both arrow columns.
  grid->addLayout(percentRow, 4, 0, 1, 4);
  ApplyFilterParameterChange = new QCheckBox(QStringLiteral("apply on example trace"), GroupBox1);
  ApplyFilterParameterChange->setChecked(true);
  ApplyOnOriginalData = new QCheckBox(QStringLiteral("apply on original data"), GroupBox1);
  ApplyOnOriginalData->setEnabled(false);
  grid->addWidget(ApplyFilterParameterChange, 5, 0, 1, 4);
  grid->addWidget(ApplyOnOriginalData, 6, 0, 1, 4);
}

void TTraceInterpolationProcessing::BuildControlPanel() {
  ControlPanel = new QFrame(this);
  ControlPanel->setFrameShape(QFrame::StyledPanel);
  auto* column = new QVBoxLayout(ControlPanel);
  auto* label = new QLabel(QStringLiteral("ProcessingLabel"), ControlPanel);
  ProcessingLabelSpinEdit = new QSpinBox(ControlPanel);
  ProcessingLabelSpinEdit->setRange(-1000, 1000);
  ProcessingLabelSpinEdit->setToolTip(QStringLiteral("enter processing label (extension number)"));
  label->setToolTip(ProcessingLabelSpinEdit->toolTip());
  // textChanged fires for typed and stepped values, and also when code sets a different value, so
  // the handler must expect calls that the user did not cause.
  connect(ProcessingLabelSpinEdit, &QSpinBox::textChanged, this, &TTraceInterpolationProcessing::ProcessingLabelSpinEditChange);
  const ProcessingRunButtons buttons = MakeProcessingRunButtons(ControlPanel);
  Start = buttons.Start;
  Exit = buttons.Exit;
  SequenceProcessingCheck = buttons.SequenceProcessingCheck;
  CloseAfterProcessing = buttons.CloseAfterProcessing;
  // The order of this list is the order of the controls from top to bottom.
  for (QWidget* w : std::initializer_list<QWidget*>{label, ProcessingLabelSpinEdit, Start, Exit, SequenceProcessingCheck,
                                                    CloseAfterProcessing}) {
    column->addWidget(w);
  }
  TraceNumberSpinEdit2 = new QSpinBox(ControlPanel);
  TraceNumberSpinEdit2->setRange(-1000000, 3000000);
  TraceNumberSpinEdit2->setToolTip(QStringLiteral("enter trace number or click in original file"));
  // TraceNumberSpinEdit1Change serves two spin boxes, this one and the one in the edit area; the
  // argument says which of them changed.
  connect(TraceNumberSpinEdit2, &QSpinBox::textChanged, this,
          [this] { TraceNumberSpinEdit1Change(TraceNumberSpinEdit2); });
  column->addWidget(TraceNumberSpinEdit2);
  column->addStretch();
  // The labels used for the primary profile, shown while the label edit has the focus.
  ProcLabelsMemo = new QListWidget(this);
  // The list is 11 text lines high and wide enough for three digits plus a margin of 30 pixels.
  ProcLabelsMemo->setFixedSize(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 30,
                               11 * (fontMetrics().height() + 2));
  ProcLabelsMemo->hide();
  // Focus changes of the label edit reach the window through this filter; the list above depends
  // on them.
  ProcessingLabelSpinEdit->installEventFilter(this);
  connect(Start, &QPushButton::clicked, this, &TTraceInterpolationProcessing::StartClick);
  connect(Exit, &QPushButton::clicked, this, &TTraceInterpolationProcessing::ExitClick);
  // clicked comes from the user only, so setting the check box from code does not run the handler.
  // FormActivate brings the sequence window in line with the box by itself.
  connect(SequenceProcessingCheck, &QCheckBox::clicked, this,
          &TTraceInterpolationProcessing::SequenceProcessingCheckClick);
}

void TTraceInterpolationProcessing::BuildPreviewArea() {
  TraceGroupBox = new QGroupBox(this);
  auto* grid = new QGridLayout(TraceGroupBox);
  auto* numberLabel = new QLabel(QStringLiteral("trace number:"), TraceGroupBox);
  TraceNumberSpinEdit = new QSpinBox(TraceGroupBox);
  TraceNumberSpinEdit->setRange(-1000000, 3000000);
  TraceNumberSpinEdit->setToolTip(QStringLiteral("enter trace number or click in original file"));
  numberLabel->setToolTip(TraceNumberSpinEdit->toolTip());
  connect(TraceNumberSpinEdit, &QSpinBox::textChanged, this, &TTraceInterpolationProcessing::TraceNumberSpinEditChange);
  UpDown2 = new QSpinBox(TraceGroupBox);
  UpDown1 = new QSpinBox(TraceGroupBox);
  // The range reaches equally far to both sides of 0, the value a new spin box starts with. It is
  // set before the handlers are connected.
  for (QSpinBox* zoom : {UpDown2, UpDown1}) zoom->setRange(-50, 50);
  UpDown2->setToolTip(QStringLiteral("zoom time axis of the traces"));
  UpDown1->setToolTip(QStringLiteral("zoom frequency axis of the spectra"));
  connect(UpDown2, &QSpinBox::valueChanged, this, &TTraceInterpolationProcessing::UpDown2Click);
  connect(UpDown1, &QSpinBox::valueChanged, this, &TTraceInterpolationProcessing::UpDown1Click);
  ShowCoordinates1 = NewReadOutList(TraceGroupBox);
  auto* top = new QHBoxLayout;
  top->addWidget(numberLabel);
  top->addWidget(TraceNumberSpinEdit);
  top->addWidget(new QLabel(QStringLiteral("zoom t:"), TraceGroupBox));
  top->addWidget(UpDown2);
  top->addWidget(new QLabel(QStringLiteral("zoom f:"), TraceGroupBox));
  top->addWidget(UpDown1);
  top->addStretch();
  grid->addLayout(top, 0, 0, 1, 4);
  // Column 3 holds the spectra with captions in rows 1 and 3 and images in rows 2 and 4, so the
  // read-out takes row 5 below them.
  grid->addWidget(ShowCoordinates1, 5, 3);
  // Windows 1, 2 and 5 draw time downwards, 3 and 4 spectra to the right.
  const std::array<const char*, 5> captions = {"original", "filtered", "original spectrum", "filtered spectrum",
                                               "reference trace"};
  for (int32_t w = 1; w <= 5; ++w) {
    auto* image = new platform::ImageControl(TraceGroupBox);
    const bool spectrum = w == 3 || w == 4;
    image->setFixedSize(spectrum ? 180 : 90, spectrum ? 90 : 190);
    // The bitmap gets the pixel size of its control, so one bitmap pixel corresponds to one pixel
    // of the control and mouse positions need no scaling between the two.
    image->Picture().SetSize(image->width(), image->height());
    WatchMouseMoves(image, this);
    // Images is shared with the edit area, which uses slots 1 to 4. The windows here follow in
    // slots 5 to 9, so window 5, the reference trace, is Images[9], the one FormActivate shows.
    Images[static_cast<size_t>(w + 4)] = image;
    auto* caption = new QLabel(TraceWindowText(captions[static_cast<size_t>(w - 1)]), TraceGroupBox);
    if (w == 5) FilterTraceLabel = caption;
    // Trace windows 1, 2 and 5 take columns 0, 1 and 2; spectra 3 and 4 share column 3. A trace
    // image spans rows 2 to 4, beside the first spectrum, the second caption and the second
    // spectrum: window 4 has its caption in row 3 and its image in row 4.
    const int column = spectrum ? 3 : (w == 5 ? 2 : w - 1);
    const int row = spectrum ? (w == 3 ? 1 : 3) : 1;
    grid->addWidget(caption, row, column);
    grid->addWidget(image, row + 1, column, spectrum ? 1 : 3, 1, Qt::AlignTop | Qt::AlignLeft);
  }
}

void TTraceInterpolationProcessing::BuildEditArea() {
  EditTraceGroupBox = new QGroupBox(this);
  auto* grid = new QGridLayout(EditTraceGroupBox);
  StringGrid1 = new QTableWidget(10, 3, EditTraceGroupBox);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->horizontalHeader()->hide();
  // Cell sizes are given for 96 dpi and left unscaled below 105 dpi. At 120 dpi f is 1.25, so
  // columns become 90 and rows 25 pixels.
  const double f = logicalDpiX() < 105 ? 1.0 : logicalDpiX() / 96.0;
  StringGrid1->horizontalHeader()->setDefaultSectionSize(static_cast<int>(std::nearbyint(72 * f)));
  StringGrid1->verticalHeader()->setDefaultSectionSize(static_cast<int>(std::nearbyint(20 * f)));
  // The minimum height shows 8 of the 10 rows; the others may need scrolling.
  StringGrid1->setMinimumSize(static_cast<int>(35 + 2 * 72 * f + 24), static_cast<int>(8 * 20 * f));
  grid->addWidget(StringGrid1, 0, 0, 4, 1);

  RemoveSetPanel = new QFrame(EditTraceGroupBox);
  auto* options = new QVBoxLayout(RemoveSetPanel);
  RemoveMarker = new QRadioButton(QStringLiteral("Remove"), RemoveSetPanel);
  InsertMarker = new QRadioButton(QStringLiteral("Insert"), RemoveSetPanel);
  ChangeMarker = new QRadioButton(QStringLiteral("Change"), RemoveSetPanel);
  InsertMarker->setChecked(true);
  for (QRadioButton* b : {RemoveMarker, InsertMarker, ChangeMarker}) options->addWidget(b);
  grid->addWidget(RemoveSetPanel, 0, 1);

  // The separate frame matters: radio buttons exclude each other within one parent, so the choice
  // between single traces and ranges stays independent of Remove, Insert and Change.
  EditTracesButtonBox = new QFrame(EditTraceGroupBox);
  auto* kind = new QVBoxLayout(EditTracesButtonBox);
  EditTracesButton = new QRadioButton(QStringLiteral("single traces"), EditTracesButtonBox);
  EditTraceRangesButton = new QRadioButton(QStringLiteral("trace ranges"), EditTracesButtonBox);
  EditTracesButton->setChecked(true);
  kind->addWidget(EditTracesButton);
  kind->addWidget(EditTraceRangesButton);
  grid->addWidget(EditTracesButtonBox, 1, 1);

  ActualizeProfile = new QPushButton(QStringLiteral("actualize profile"), EditTraceGroupBox);
  // The button itself is passed on, so ReadEditGrid can tell who asked for the reading.
  connect(ActualizeProfile, &QPushButton::clicked, this, [this] { ReadEditGrid(ActualizeProfile); });
  ReadMarker = new QPushButton(QStringLiteral("read marker"), EditTraceGroupBox);
  connect(ReadMarker, &QPushButton::clicked, this, &TTraceInterpolationProcessing::ReadMarkerClick);
  grid->addWidget(ActualizeProfile, 2, 1);
  grid->addWidget(ReadMarker, 3, 1);

  LoadSavePanel = new QFrame(EditTraceGroupBox);
  auto* files = new QHBoxLayout(LoadSavePanel);
  files->setContentsMargins(0, 0, 0, 0);
  LoadEditValues = new QPushButton(QStringLiteral("load"), LoadSavePanel);
  SaveEditValues = new QPushButton(QStringLiteral("save"), LoadSavePanel);
  files->addWidget(LoadEditValues);
  files->addWidget(SaveEditValues);
  connect(LoadEditValues, &QPushButton::clicked, this, &TTraceInterpolationProcessing::LoadEditValuesClick);
  connect(SaveEditValues, &QPushButton::clicked, this, &TTraceInterpolationProcessing::SaveEditValuesClick);
  grid->addWidget(LoadSavePanel, 4, 1);

  SkipTracesPanel = new QFrame(EditTraceGroupBox);
  SkipTracesSpinEdit = new QSpinBox(SkipTracesPanel);
  SkipTracesSpinEdit->setRange(-1000000, 1000000);
  SkipTracesLabel = new QLabel(QStringLiteral("skip traces"), SkipTracesPanel);
  FixEndCoordinate = new QCheckBox(QStringLiteral("fix endcoordinate"), EditTraceGroupBox);
  CommentMarker = new QCheckBox(QStringLiteral("comment marker"), EditTraceGroupBox);
  BuildMarkerSettings(SkipTracesPanel);
  connect(SkipTracesSpinEdit, &QSpinBox::textChanged, this, &TTraceInterpolationProcessing::SkipTracesSpinEditChange);
  grid->addWidget(SkipTracesPanel, 7, 0, 1, 3);
  grid->addWidget(FixEndCoordinate, 6, 0);
  grid->addWidget(CommentMarker, 6, 1);

  TraceNumberSpinEdit1 = new QSpinBox(EditTraceGroupBox);
  TraceNumberSpinEdit1->setRange(-1000000, 3000000);
  TraceNumberSpinEdit1->setToolTip(QStringLiteral("enter trace number or click in original file"));
  connect(TraceNumberSpinEdit1, &QSpinBox::textChanged, this,
          [this] { TraceNumberSpinEdit1Change(TraceNumberSpinEdit1); });
  ShowCoordinates = NewReadOutList(EditTraceGroupBox);
  grid->addWidget(TraceNumberSpinEdit1, 5, 1);

  // Windows 1 to 4 of the edit-value area: the trace and its spectrum as read and as the run
  // leaves them.
  auto* previews = new QHBoxLayout;
  // Here the window number is also the slot in Images. Windows 1 and 2 are upright trace images, 3
  // and 4 flat spectra.
  for (int32_t w = 1; w <= 4; ++w) {
    auto* image = new platform::ImageControl(EditTraceGroupBox);
    const bool spectrum = w >= 3;
    image->setFixedSize(spectrum ? 120 : 60, spectrum ? 60 : 120);
    image->Picture().SetSize(image->width(), image->height());
    WatchMouseMoves(image, this);
    Images[static_cast<size_t>(w)] = image;
    previews->addWidget(image, 0, Qt::AlignTop);
  }
  grid->addLayout(previews, 0, 2, 5, 1);
  grid->addWidget(ShowCoordinates, 5, 2, 2, 1, Qt::AlignTop);
  for (QRadioButton* mode : {RemoveMarker, InsertMarker, ChangeMarker}) {
    connect(mode, &QRadioButton::clicked, this, &TTraceInterpolationProcessing::InsertMarkerClick);
  }
  connect(EditTracesButton, &QRadioButton::clicked, this, &TTraceInterpolationProcessing::EditTracesButtonClick);
  connect(EditTraceRangesButton, &QRadioButton::clicked, this, &TTraceInterpolationProcessing::EditTracesButtonClick);
  connect(StringGrid1, &QTableWidget::cellPressed, this, &TTraceInterpolationProcessing::StringGrid1MouseDown);
  // Moving a header section changes only the visual order of the rows in Qt; the logical row
  // numbers of the cells stay as they were. sectionMoved is how the window learns of the new
  // order.
  StringGrid1->verticalHeader()->setSectionsMovable(true);
  connect(StringGrid1->verticalHeader(), &QHeaderView::sectionMoved, this,
          &TTraceInterpolationProcessing::StringGrid1RowMoved);
  // cellChanged also fires when code writes a cell. writingTexts_ suppresses the reaction during
  // such writes, so that they do not set off a recalculation; otherwise only edits in the third
  // column count, and only while "markerinterpol" is checked.
  connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int, int column) {
    if (!writingTexts_ && IsChecked("markerinterpol") && column == 2) UpdateCumulativeMarkers();
  });
}

void TTraceInterpolationProcessing::BuildLayout() {
  auto* top = new QHBoxLayout;
  auto* groups = new QVBoxLayout;
  // All five groups sit in one column. Hidden widgets take no room in a box layout, and the
  // stretch below pushes the visible one to the top, so switching groups seems to swap them in
  // place.
  for (int32_t g = 1; g <= 5; ++g) groups->addWidget(StepGroups[static_cast<size_t>(g)]);
  groups->addStretch();
  top->addLayout(groups);
  // Beside the step groups the boxes of the checked step; the shared radio groups and the
  // marker tools stand on top of the parameter box.
  auto* boxes = new QVBoxLayout;
  // As with the step groups, hidden boxes take no space, so the order here matters only among
  // boxes shown together. Each pointer must have been set by a builder before this point.
  for (QWidget* box : std::initializer_list<QWidget*>{
           AGCGainGroupBox, ScaledWindowGainGroupBox, TraceNormalizeGroupBox, DispersionCurveGroupBox,
           DataFusionGroupBox, MixProfileWorkingRange, DivergenceCompensationRadioGroup, NormalizeProfilesGroupBox,
           DistanceRangeGroupBox, TwoDFilterGroupBox, CorrectMaxPhaseGroupBox, MoveStartTimeGroupBox, TimeDecoGroupBox,
           FKAntennaCharactBox, SpeckleRadioGroup, PickStaticCorrectionBox, ProjectionFilter3DBox, CorrectionGroupBox,
           MutingGroupBox, FKFilterBox1, FKSpectrumGroupBox1, Correct3DFileGroupBox, SurgicalMuteGroupBox,
           RemoveStripesGroupBox, SuppressMultiplesGroupBox, MakeEquidistTracesGroupBox, TraceIncrResamplingGroupBox,
           CorridorStackGroupBox, ResortTraceHeaderBox, CMPCombineButtonBox, MixProfileGroupBox, MergeProfileGroupBox,
           MergeTimeDirGroupBox, RadioGroup2, SecondLineGroupBox, EditSecondProfileButtonBox, EditSpinTracesBox,
           SingleOptionsPanel}) {
    boxes->addWidget(box);
  }
  boxes->addStretch();
  top->addLayout(boxes);
  auto* options = new QVBoxLayout;
  for (QWidget* box : std::initializer_list<QWidget*>{RadioGroup4, RadioGroup3, RadioGroup1, MarkerInterpolPanel,
                                                      GroupBox1}) {
    options->addWidget(box);
  }
  options->addStretch();
  top->addLayout(options);
  auto* control = new QVBoxLayout;
  // The label list stands above the control panel and moves it down while it is visible.
  control->addWidget(ProcLabelsMemo);
  control->addWidget(ControlPanel);
  control->addStretch();
  top->addLayout(control);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(TraceGroupBox);
  bottom->addWidget(EditTraceGroupBox);
  bottom->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(bottom);
  all->addStretch();
}

// Turns the group flags into one mode. If several are set, the first in this order wins: with both
// the edit and the gain flag set, the result is EditTraces. Without any flag the result is None.
TraceStepGroup TTraceInterpolationProcessing::ModeFromFlags() {
  const ProcessingWindowGroupFlags& f = ProcessingWindowGroups;
  if (f.TraceGroupInterpolation) return TraceStepGroup::Interpolation;
  if (f.TraceGroupEdit) return TraceStepGroup::EditTraces;
  if (f.TraceGroupGain) return TraceStepGroup::Gain;
  if (f.TraceGroupStatic) return TraceStepGroup::StaticCorrection;
  if (f.TraceGroupFK) return TraceStepGroup::FKAnalysis;
  return TraceStepGroup::None;
}

// Searches the buttons of all five groups, not only those of the visible box, and compares in
// Windows-1252, the encoding of the step names. Returns null for a name without a button.
QRadioButton* TTraceInterpolationProcessing::StepButton(const std::string& stepName) const {
  for (QAbstractButton* b : StepButtons->buttons()) {
    if (platform::ToWin1252(b->text()) == stepName) return qobject_cast<QRadioButton*>(b);
  }
  return nullptr;
}

// Gives an empty string when no step is checked, as is the case after ResetAllFilterChecked has
// cleared the buttons.
std::string TTraceInterpolationProcessing::CheckedStepName() const {
  QAbstractButton* b = StepButtons->checkedButton();
  return b == nullptr ? std::string() : platform::ToWin1252(b->text());
}

// A name without a button counts as not checked, so callers need no null test.
bool TTraceInterpolationProcessing::IsChecked(const char* stepName) const {
  const QRadioButton* b = StepButton(stepName);
  return b != nullptr && b->isChecked();
}

// Clears the step choice only if no processing step is current; a step already chosen survives
// when the window is activated again.
void TTraceInterpolationProcessing::ResetAllFilterChecked() {
  if (!shell::StepGlobals.CurrentStep.StepName.Empty()) return;
  // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity has to be off
  // while the buttons are cleared and on again afterwards.
  StepButtons->setExclusive(false);
  for (QAbstractButton* b : StepButtons->buttons()) b->setChecked(false);
  StepButtons->setExclusive(true);
  // Clearing by setChecked does not run the click handler, so the shared copies are updated here.
  SyncDialogChoices();
}

// Copies the state of two step buttons into TraceProcessingDialog, where it can be read without
// access to the widgets. It has to be called after each change that the click handler does not
// see.
void TTraceInterpolationProcessing::SyncDialogChoices() {
  TraceProcessingDialog.MoveTraces = MoveTraces->isChecked();
  TraceProcessingDialog.RemoveStripes = RemoveStripes->isChecked();
}

// Brings the window in line with the shared state. It runs each time the window becomes active,
// not just on opening, so its steps must bear repetition. Sender tells whether the call comes from
// the data analysis window, in which case the clicked point is taken over.
void TTraceInterpolationProcessing::FormActivate(QObject* Sender) {
  shell::ReadListedFileHeader(1);
  // The flags may have changed while another window was active, so the mode is derived anew each
  // time.
  mode_ = ModeFromFlags();
  ShowStepPanel(this);
  ResetAllFilterChecked();
  // Only two of the three choices are stored; "Change" is the case in which both flags are false.
  TraceProcessingDialog.EditRemoveMode = RemoveMarker->isChecked();
  TraceProcessingDialog.EditInsertMode = InsertMarker->isChecked();
  Images[9]->show();
  FilterTraceLabel->show();
  ActualizeProfile->show();
  TraceNumberSpinEdit->show();
  if (IsDataAnalysisWindow(Sender)) TakeClickedPoint();
  if (IsChecked("markerinterpol")) UpdateCumulativeMarkers();
  // The sequence window follows the check box: shown if it is checked, closed if it is not and the
  // window is still visible. It may not exist yet, hence the null tests.
  if (SequenceProcessingCheck->isChecked()) {
    if (SequenceProcessing != nullptr) SequenceProcessing->show();
  } else if (SequenceProcessing != nullptr && SequenceProcessing->isVisible()) {
    SequenceProcessing->close();
  }
  ShowParameterValues();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
  shell::StepGlobals.CurrentStep.MenuCode = shell::TraceProcessingMenuCode;
  // Comes last, because the boxes shown or hidden above change the size the layout needs.
  adjustSize();
}

// Does more than closing by the title bar: it also drops the fk state, resets the edit values and
// closes the sequence window. The final close() leads through closeEvent to FormClose, so that
// cleanup happens on both ways.
void TTraceInterpolationProcessing::ExitClick() {
  // The fk flags are cleared only for the two fk filters; "2D-Walsh filter", the third of
  // PolygonFilters, leaves them as they are.
  if (IsChecked("fk filter") || IsChecked("fk filter-lineparts")) {
    TraceProcessingDialog.FKPolygonKept = false;
    TraceProcessingDialog.FKSpectrumShown = false;
  }
  shell::ResetEditValues();
  if (SequenceProcessing != nullptr && SequenceProcessing->isVisible()) SequenceProcessing->close();
  close();
}

// Cleanup common to every close: the gain window goes too, and the stripe preview is switched off
// in the plot state.
void TTraceInterpolationProcessing::FormClose() {
  if (YGainManual != nullptr) YGainManual->close();
  plot::PlotGlobals.StripeRemovalPreview = false;
  // A polygon filter in its second phase is taken back from the spectrum before the window goes.
  // The null test must stand first, since no polygon filter may be checked.
  if (QRadioButton* filter = CheckedPolygonFilter(); filter != nullptr && IsPolygonPhase2(filter)) ReturnFromSpectrum();
}

// Handles activation and showing before the base class does, then passes the event on in either
// case, so Qt's own treatment is kept. Qt also sends Show when a minimized window is restored, so
// FormShow can run more than once.
bool TTraceInterpolationProcessing::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate(this);
  if (event->type() == QEvent::Show) FormShow();
  return QWidget::event(event);
}

// The close is accepted unconditionally; FormClose runs first and has no means of refusing it.
void TTraceInterpolationProcessing::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

}  // namespace processing

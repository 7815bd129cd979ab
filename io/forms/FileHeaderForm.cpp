// The file header dialog's controls: captions, items, hints, layout and the signals that run
// its handlers.
#include "io/forms/FileHeaderForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "io/forms/IoFormsState.h"
#include "platform/Canvas.h"
#include "platform/qt/QtCanvas.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptionsHosts.h"

namespace io {

namespace {

// Gives back the same pointer with its own static type, so one expression can create, name and
// store a control without a cast. Name and hint are read as Latin-1: a character outside ASCII
// written as UTF-8 would come out as two wrong ones. A null `hint` leaves the tooltip unset.
template <class TWidget>
TWidget* FhNamed(TWidget* widget, const char* name, const char* hint = nullptr) {
  widget->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) widget->setToolTip(QString::fromLatin1(hint));
  return widget;
}

// The minimum width is measured once, with the font the edit has at creation. No validator is
// installed, so a numeric edit can hold any text until ConvertTextToInput checks it.
QLineEdit* FhEdit(QWidget* parent, const char* name, const char* hint = nullptr) {
  auto* edit = FhNamed(new QLineEdit(parent), name, hint);
  // Room for 10 significant digits with sign, point and exponent.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000E-10")) + 8);
  return edit;
}

// Captions are read as UTF-8, unlike the object names. Labels that no code changes later are made
// without a name and not kept in a field; their parent group owns them.
QLabel* FhLabel(QWidget* parent, const char* caption, const char* name = nullptr) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  if (name != nullptr) label->setObjectName(QString::fromLatin1(name));
  return label;
}

// Boxes are editable unless the caller passes false, so code that reads one must expect text that
// is not in `items`. Adding the first item to an empty box selects it and emits
// currentTextChanged, which reaches no handler as long as the boxes are built before
// ConnectHandlers.
QComboBox* FhBox(QWidget* parent, const char* name, std::initializer_list<const char*> items, bool editable = true) {
  auto* box = FhNamed(new QComboBox(parent), name);
  box->setEditable(editable);
  // By default Qt appends the typed text to the list when Enter is pressed in an editable box.
  // NoInsert keeps the list as built; the typed text stays in the edit field only.
  box->setInsertPolicy(QComboBox::NoInsert);
  for (const char* item : items) box->addItem(QString::fromUtf8(item));
  return box;
}

QPushButton* FhButton(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr) {
  return FhNamed(new QPushButton(QString::fromLatin1(caption), parent), name, hint);
}

QToolButton* FhToolButton(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr) {
  auto* button = FhNamed(new QToolButton(parent), name, hint);
  button->setText(QString::fromLatin1(caption));
  return button;
}

// Without autoFillBackground a plain child widget doesn't paint its Window colour and the tint
// would not show. The palette is copied and changed in that one role, so the other colours stay as
// they were.
void FhTint(QWidget* widget, platform::Color colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, platform::ToQColor(colour));
  widget->setPalette(palette);
}

// Adds caption and control as the next row of `grid` in columns `column` and `column` + 1.
void FhRow(QGridLayout* grid, int row, int column, QWidget* caption, QWidget* control) {
  grid->addWidget(caption, row, column);
  grid->addWidget(control, row, column + 1);
}

}  // namespace

// The order matters: the Build methods create the groups that the layouts, the tints and
// ConnectHandlers then use, and the control pointers have no value before that. ConnectHandlers
// comes after all building, so that filling the boxes and presetting texts runs no handler.
TFileHeader::TFileHeader(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FileHeader"));
  setWindowTitle(QStringLiteral("fileheader"));
  // The newest dialog takes over this global pointer, and the destructor gives it up only if it
  // still holds it.
  FileHeaderForm = this;
  ActFileNameLabel = FhNamed(new QLabel(this), "ActFileNameLabel");
  BuildCoordinates();
  BuildFileHeaderInput();
  BuildMarkerRelocation();
  BuildDataFormat();
  BuildControlPanel();

  // The groups are already children of the dialog, so these layouts only place them. The column
  // layouts are created without a parent and pass to the dialog's layout when they are added; only
  // `window` is installed on the dialog itself.
  auto* left = new QVBoxLayout;
  left->addWidget(Coordinates);
  left->addWidget(MarkerRelocatePanel);
  left->addWidget(DataFormatGroup);
  // The stretch takes the spare height of the shorter column, so its groups stay together at the
  // top instead of being spread over the height of the taller one.
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(FileHeaderInput1);
  right->addWidget(ControlPanel);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* window = new QVBoxLayout(this);
  window->addWidget(ActFileNameLabel);
  window->addLayout(columns);
  // The dialog takes the size of its groups, 2 pixels around them, and follows the controls that
  // the data type shows or hides.
  window->setContentsMargins(2, 2, 2, 2);
  window->setSizeConstraint(QLayout::SetFixedSize);

  FhTint(Coordinates, platform::clGradientInactiveCaption);
  FhTint(ControlPanel, platform::clAqua);
  FhTint(FileHeaderInput1, platform::clMoneyGreen);
  ConnectHandlers();

  // The plot options dialog only stores what it is given while this dialog is open.
  plot::RegisterPlotOptionsSender(plot::HostNoReplot, this, Options1SpeedButton);
  // The hook captures nothing and looks the dialog up when it is called, so it serves whichever
  // dialog is current then and does nothing when there is none.
  TraceHeaderDialogWindows.RestoreFileHeaderEdits = [] {
    if (FileHeaderForm != nullptr) FileHeaderForm->TraceHeaderDialogClosed();
  };
}

// With two dialogs A and B created in that order, the pointer and the hook belong to B. Deleting A
// must leave both alone, hence the early return; deleting B clears both.
TFileHeader::~TFileHeader() {
  if (FileHeaderForm != this) return;
  FileHeaderForm = nullptr;
  TraceHeaderDialogWindows.RestoreFileHeaderEdits = nullptr;
}

// The grid has four columns, two pairs of caption and control side by side. Controls without a
// caption of their own, such as the check boxes, span one whole pair.
void TFileHeader::BuildCoordinates() {
  Coordinates = FhNamed(new QGroupBox(QStringLiteral("coordinates"), this), "Coordinates");
  QGroupBox* c = Coordinates;
  XStartLabel = FhLabel(c, "XStart:", "XStartLabel");
  XEndLabel = FhLabel(c, "XEnd:", "XEndLabel");
  YStartLabel = FhLabel(c, "YStart:", "YStartLabel");
  YEndLabel = FhLabel(c, "YEnd:", "YEndLabel");
  ZStartLabel = FhLabel(c, "ZStart:", "ZStartLabel");
  ZEndLabel = FhLabel(c, "ZEnd:", "ZEndLabel");
  XStartEdit = FhEdit(c, "XStartEdit");
  XEndEdit = FhEdit(c, "XEndEdit");
  YStartEdit = FhEdit(c, "YStartEdit");
  YEndEdit = FhEdit(c, "YEndEdit");
  ZStartEdit = FhEdit(c, "ZStartEdit");
  ZEndEdit = FhEdit(c, "ZEndEdit");
  // Room for the longest captions the data types give the coordinate labels.
  for (QLabel* label : {XStartLabel, XEndLabel, YStartLabel, YEndLabel, ZStartLabel, ZEndLabel}) {
    // Captions change with the data type. Without this reserve a longer one would widen its column
    // and, because the window has a fixed-size layout, the whole dialog.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("lat.offset")) + 4);
  }
  ProfDirLabel = FhLabel(c, "profile direction:", "ProfDirLabel");
  ProfDirBox = FhBox(c, "ProfDirBox", {"X", "Y", "Z"});
  ProfConstLabel = FhLabel(c, "profile constant:", "ProfConstLabel");
  ProfConstBox = FhBox(c, "ProfConstBox", {"X", "Y", "Z"});
  FixTraceIncrement = FhNamed(new QCheckBox(QStringLiteral("FixTraceIncrement"), c), "FixTraceIncrement",
                              "if activated the traceincrement will remain fixed when chaning the start/end coordinates");
  FixEndCoordinate = FhNamed(new QCheckBox(QStringLiteral("fix endcoordinate"), c), "FixEndCoordinate");
  FixEndCoordinate->setEnabled(false);
  TraceIncrementLabel = FhLabel(c, "trace increment: ", "TraceIncrementLabel");
  TraceIncrementEdit = FhEdit(c, "TraceIncrementEdit");
  TraceNumberEdit = FhEdit(c, "TraceNumberEdit");
  NumberEdit = FhEdit(c, "NumberEdit");
  LineIncrementEdit = FhEdit(c, "LineIncrementEdit");
  UtmZoneLabel = FhLabel(c, "utm zone: ", "UtmZoneLabel");
  // Built without FhBox because the zone must not be typed: a plain QComboBox is not editable, so
  // the text is one of the items added below.
  UtmZone = FhNamed(new QComboBox(c), "UtmZone");
  // Each zone adds north, then south, 120 items in all. Zone z north has index 2 * (z - 1) and
  // south the one after it: "utm32n" is item 62, "utm32s" item 63. Another order would break that
  // relation.
  for (int zone = 1; zone <= 60; ++zone) {
    // Pads to two digits with zeros: zone 1 gives "01" and so "utm01n", zone 32 stays "32".
    const QString number = QStringLiteral("%1").arg(zone, 2, 10, QLatin1Char('0'));
    UtmZone->addItem(QStringLiteral("utm") + number + QStringLiteral("n"));
    UtmZone->addItem(QStringLiteral("utm") + number + QStringLiteral("s"));
  }
  UpdateFileHeaderFromTraceheader =
      FhButton(c, "UpdateFileHeaderFromTraceheader", "update from traceheader");

  auto* grid = new QGridLayout(c);
  FhRow(grid, 0, 0, XStartLabel, XStartEdit);
  FhRow(grid, 0, 2, XEndLabel, XEndEdit);
  FhRow(grid, 1, 0, YStartLabel, YStartEdit);
  FhRow(grid, 1, 2, YEndLabel, YEndEdit);
  FhRow(grid, 2, 0, ZStartLabel, ZStartEdit);
  FhRow(grid, 2, 2, ZEndLabel, ZEndEdit);
  FhRow(grid, 3, 0, ProfDirLabel, ProfDirBox);
  FhRow(grid, 3, 2, ProfConstLabel, ProfConstBox);
  grid->addWidget(FixTraceIncrement, 4, 0, 1, 2);
  grid->addWidget(FixEndCoordinate, 4, 2, 1, 2);
  FhRow(grid, 5, 0, TraceIncrementLabel, TraceIncrementEdit);
  FhRow(grid, 5, 2, FhLabel(c, "trace number: "), TraceNumberEdit);
  FhRow(grid, 6, 0, FhLabel(c, "number:"), NumberEdit);
  FhRow(grid, 6, 2, FhLabel(c, "line increment: "), LineIncrementEdit);
  FhRow(grid, 7, 0, UtmZoneLabel, UtmZone);
  grid->addWidget(UpdateFileHeaderFromTraceheader, 7, 2, 1, 2);
}

// The time settings are a group within the group: their controls have TimeGroup as parent and are
// placed by its own grid, so they can be shown, hidden or disabled as one. The outer grid sees
// TimeGroup as a single cell across all four columns.
void TFileHeader::BuildFileHeaderInput() {
  FileHeaderInput1 = FhNamed(new QGroupBox(QStringLiteral("fileheader input1"), this), "FileHeaderInput1");
  QGroupBox* f = FileHeaderInput1;
  TimeGroup = FhNamed(new QGroupBox(QStringLiteral("time settings"), f), "TimeGroup");
  TimeIncrementLabel = FhLabel(TimeGroup, "time increment", "TimeIncrementLabel");
  TimeIncrementEdit = FhEdit(TimeGroup, "TimeIncrementEdit");
  StartTimeLabel = FhLabel(TimeGroup, "start time", "StartTimeLabel");
  StartTimeEdit = FhEdit(TimeGroup, "StartTimeEdit");
  TimeDimLabel = FhLabel(TimeGroup, "time unit:", "TimeDimLabel");
  // "\xC2\xB5s" is the micro sign in UTF-8 followed by "s". It shows correctly because FhBox reads
  // items as UTF-8; reading them as Latin-1 would put an extra character in front.
  TimeDimBox = FhBox(TimeGroup, "TimeDimBox", {"ps", "ns", "\xC2\xB5s", "ms", "distance-dim.", ""});
  SampleNumberEdit = FhEdit(TimeGroup, "SampleNumberEdit");
  TimeRangeLabel = FhLabel(TimeGroup, "", "TimeRangeLabel");
  // Room for the captions of the time slices.
  for (QLabel* label : {TimeIncrementLabel, StartTimeLabel}) {
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("time increment")) + 4);
  }
  auto* time = new QGridLayout(TimeGroup);
  FhRow(time, 0, 0, TimeIncrementLabel, TimeIncrementEdit);
  FhRow(time, 0, 2, StartTimeLabel, StartTimeEdit);
  FhRow(time, 1, 0, TimeDimLabel, TimeDimBox);
  FhRow(time, 1, 2, FhLabel(TimeGroup, "sample number:"), SampleNumberEdit);
  time->addWidget(TimeRangeLabel, 2, 0, 1, 4);

  SRDistanceLabel = FhLabel(f, "S/R-distance: ", "SRDistanceLabel");
  SRDistanceEdit = FhEdit(f, "SRDistanceEdit");
  ShotPositionLabel = FhLabel(f, "Shot(CMP)-position: ", "ShotPositionLabel");
  ShotPositionEdit = FhEdit(f, "ShotPositionEdit");
  ShotOffsetLabel = FhLabel(f, "shot lateral offset: ", "ShotOffsetLabel");
  ShotOffsetEdit = FhEdit(f, "ShotOffsetEdit");
  NominalFrequencyEdit = FhEdit(f, "NominalFrequencyEdit");
  GetNominalFrequency = FhButton(f, "GetNominalFrequency", "get", "calculate the mean frequency from the total profile");
  FileNameFactorEdit = FhEdit(f, "FileNameFactorEdit");
  DistDimBox = FhBox(f, "DistDimBox", {"MM", "CM", "METER", "INCH", "FOOT", "TRACENR."});
  // Starts with no items and therefore no current index (-1), but being editable it still accepts
  // text.
  ColorBarSign = FhBox(f, "ColorBarSign", {});
  // Not editable, unlike the unit boxes: the type decides which controls and captions the dialog
  // shows, so it has to be one of these items.
  DataTypeBox = FhBox(f, "DataTypeBox",
                      {"const.offset", "single shot", "several shots", "3D-const.offset", "timeslice",
                       "single shot/borehole", "single shot/VSP", "single shot/borehole xyz"},
                      false);
  CommentMemo = FhNamed(new QPlainTextEdit(f), "CommentMemo");
  // Without wrapping, each line of the comment takes one row, so the fixed height shows two lines;
  // longer lines scroll sideways.
  CommentMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Two text lines plus 16 pixels for frame and margins: a line spacing of 15 gives a height of
  // 46.
  CommentMemo->setFixedHeight(CommentMemo->fontMetrics().lineSpacing() * 2 + 16);
  ScansPerSecondLabel = FhLabel(f, "", "ScansPerSecondLabel");
  MultiChannelNumberLabel = FhLabel(f, "", "MultiChannelNumberLabel");
  AcquisitionDate = FhLabel(f, "", "AcquisitionDate");
  FileNamingGroup =
      FhNamed(new QGroupBox(QStringLiteral("file naming"), f), "FileNamingGroup");
  FileNameEdit = FhEdit(FileNamingGroup, "FileNameEdit");
  FileNameSpecBox = FhBox(FileNamingGroup, "FileNameSpecBox", {"automatic name", "manual input", "original name"});
  auto* names = new QHBoxLayout(FileNamingGroup);
  names->addWidget(FileNameEdit);
  names->addWidget(FileNameSpecBox);
  // An explicit hide() holds when the dialog is shown later, so the group appears only after a
  // call that shows it. While it is hidden the grid gives it no room.
  FileNamingGroup->hide();
  FileNamingGroup->setEnabled(false);

  // Room for the captions of the borehole types.
  ShotOffsetLabel->setMinimumWidth(ShotOffsetLabel->sizeHint().width());
  auto* grid = new QGridLayout(f);
  grid->addWidget(TimeGroup, 0, 0, 1, 4);
  FhRow(grid, 1, 0, SRDistanceLabel, SRDistanceEdit);
  FhRow(grid, 1, 2, FhLabel(f, "data type"), DataTypeBox);
  FhRow(grid, 2, 0, ShotPositionLabel, ShotPositionEdit);
  FhRow(grid, 2, 2, FhLabel(f, "distance unit:"), DistDimBox);
  FhRow(grid, 3, 0, ShotOffsetLabel, ShotOffsetEdit);
  FhRow(grid, 3, 2, FhLabel(f, "value dimension:"), ColorBarSign);
  FhRow(grid, 4, 0, FhLabel(f, "nominal frequency: "), NominalFrequencyEdit);
  grid->addWidget(GetNominalFrequency, 4, 2);
  FhRow(grid, 5, 0, FhLabel(f, "filename factor:"), FileNameFactorEdit);
  grid->addWidget(FhLabel(f, "comment:"), 6, 0);
  grid->addWidget(CommentMemo, 6, 1, 1, 3);
  grid->addWidget(ScansPerSecondLabel, 7, 0, 1, 2);
  grid->addWidget(MultiChannelNumberLabel, 7, 2, 1, 2);
  grid->addWidget(AcquisitionDate, 8, 0, 1, 4);
  grid->addWidget(FileNamingGroup, 9, 0, 1, 4);
}

// Position 0 and number 1 are preset, so both edits hold a number even if MarkerRelocate is
// clicked before anything is typed.
void TFileHeader::BuildMarkerRelocation() {
  MarkerRelocatePanel = FhNamed(new QGroupBox(QStringLiteral("marker relocation"), this), "MarkerRelocatePanel");
  QGroupBox* m = MarkerRelocatePanel;
  MarkerRelocateEdit = FhEdit(m, "MarkerRelocateEdit");
  MarkerRelocateEdit->setText(QStringLiteral("0"));
  MarkerRelocateNumber = FhEdit(m, "MarkerRelocateNumber");
  MarkerRelocateNumber->setText(QStringLiteral("1"));
  CommentMarker = FhNamed(new QCheckBox(QStringLiteral("comment marker"), m), "CommentMarker");
  MarkerRelocate = FhButton(m, "MarkerRelocate", "MarkerRelocate",
                            "allows the relocation of the start- and end profiledirection coordinate based on the first "
                            "marker and the preset position");
  auto* grid = new QGridLayout(m);
  FhRow(grid, 0, 0, FhLabel(m, "position"), MarkerRelocateEdit);
  FhRow(grid, 0, 2, FhLabel(m, "number"), MarkerRelocateNumber);
  grid->addWidget(CommentMarker, 1, 0, 1, 2);
  grid->addWidget(MarkerRelocate, 1, 2, 1, 2);
}

void TFileHeader::BuildDataFormat() {
  DataFormatGroup = FhNamed(new QGroupBox(QStringLiteral("data format"), this), "DataFormatGroup");
  QGroupBox* d = DataFormatGroup;
  ActDataFormat = FhLabel(d, "", "ActDataFormat");
  // The label starts empty; the width of the longest text is reserved now so that the dialog does
  // not grow when the format is filled in.
  ActDataFormat->setMinimumWidth(
      ActDataFormat->fontMetrics().horizontalAdvance(QStringLiteral("actual dataformat: old 32 bit floating point")) + 4);
  // The items cross new and old with the two sample types: indexes 0 and 1 are new, 2 and 3 old,
  // and the odd ones are floating point. Index 2, for example, is "old 16 bit integer". The box is
  // not editable, so ConvertDataFileFormat can only meet one of these four.
  OutputFormatBox = FhBox(d, "OutputFormatBox",
                          {"new 16 bit integer", "new 32 bit floating point", "old 16 bit integer",
                           "old 32 bit floating point"},
                          false);
  SaveDataWithNewFormat = FhToolButton(d, "SaveDataWithNewFormat", "save data");
  BatchSaveDataWithNewFormat = FhToolButton(d, "BatchSaveDataWithNewFormat", "batch save data");
  // A checkable button flips its state before it emits clicked. The handlers therefore see the new
  // state: checked on the first click, unchecked on the second if nothing resets it in between.
  for (QToolButton* button : {SaveDataWithNewFormat, BatchSaveDataWithNewFormat}) button->setCheckable(true);
  auto* grid = new QGridLayout(d);
  grid->addWidget(ActDataFormat, 0, 0, 1, 3);
  FhRow(grid, 1, 0, FhLabel(d, "new data format:"), OutputFormatBox);
  grid->addWidget(SaveDataWithNewFormat, 2, 0);
  grid->addWidget(BatchSaveDataWithNewFormat, 2, 1);
}

void TFileHeader::BuildControlPanel() {
  ControlPanel = FhNamed(new QGroupBox(QStringLiteral("ControlPanel"), this), "ControlPanel");
  QGroupBox* p = ControlPanel;
  SaveFileHeader = FhButton(p, "SaveFileHeader", "SAVE");
  Cancel = FhButton(p, "Cancel", "CANCEL");
  HelpButton = FhButton(p, "HelpButton", "Help");
  ShowTraceHeader = FhButton(p, "ShowTraceHeader", "ShowTraceHeader");
  GainValues = FhButton(p, "GainValues", "GainValues",
                        "this option allows you to change the gain values stored in the file header");
  Options1SpeedButton = FhToolButton(p, "Options1SpeedButton", "options", "enter plot options");
  auto* grid = new QGridLayout(p);
  grid->addWidget(SaveFileHeader, 0, 0);
  grid->addWidget(Cancel, 0, 1);
  grid->addWidget(HelpButton, 0, 2);
  grid->addWidget(ShowTraceHeader, 1, 0);
  grid->addWidget(GainValues, 1, 1);
  grid->addWidget(Options1SpeedButton, 1, 2);
}

// The lambdas drop the signals' arguments (checked state, index, text), so the handlers read what
// they need from the controls. Passing `this` as context ends each connection when the dialog is
// destroyed.
void TFileHeader::ConnectHandlers() {
  connect(SaveFileHeader, &QPushButton::clicked, this, [this] { SaveFileHeaderClick(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { CancelClick(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
  // All six coordinates share one handler. editingFinished comes with Enter or when the edit loses
  // focus, not at each keystroke and not from setText, so filling the edits from code does not run
  // it.
  for (QLineEdit* edit : {XStartEdit, XEndEdit, YStartEdit, YEndEdit, ZStartEdit, ZEndEdit}) {
    connect(edit, &QLineEdit::editingFinished, this, [this] { XStartEditExit(); });
  }
  connect(TraceIncrementEdit, &QLineEdit::editingFinished, this, [this] { TraceIncrementEditExit(); });
  connect(FixTraceIncrement, &QCheckBox::clicked, this, [this] { FixTraceIncrementClick(); });
  // activated is emitted only when the user picks an item, even the current one again. Setting the
  // type from code does not run DataTypeBoxChange, so code that does so has to adapt the controls
  // itself.
  connect(DataTypeBox, &QComboBox::activated, this, [this] { DataTypeBoxChange(); });
  // currentTextChanged is needed here because the unit can also be typed, which activated would
  // not report at each change. It fires for changes made by code as well, which is why these
  // handlers depend on showing_ while the controls are being filled.
  connect(TimeDimBox, &QComboBox::currentTextChanged, this, [this] { TimeDimBoxChange(); });
  connect(DistDimBox, &QComboBox::currentTextChanged, this, [this] { DistDimBoxChange(); });
  // textChanged also fires when code sets the comment, so the showing_ rule applies here too.
  connect(CommentMemo, &QPlainTextEdit::textChanged, this, [this] { CommentMemoChange(); });
  connect(UtmZone, &QComboBox::activated, this, [this] { UtmZoneChange(); });
  connect(Options1SpeedButton, &QToolButton::clicked, this, [this] { Options1SpeedButtonClick(); });
  connect(GainValues, &QPushButton::clicked, this, [this] { GainValuesClick(); });
  connect(ShowTraceHeader, &QPushButton::clicked, this, [this] { ShowTraceHeaderClick(); });
  connect(MarkerRelocate, &QPushButton::clicked, this, [this] { MarkerRelocateClick(); });
  connect(GetNominalFrequency, &QPushButton::clicked, this, [this] { GetNominalFrequencyClick(); });
  connect(UpdateFileHeaderFromTraceheader, &QPushButton::clicked, this,
          [this] { UpdateFileHeaderFromTraceheaderClick(); });
  connect(SaveDataWithNewFormat, &QToolButton::clicked, this, [this] { SaveDataWithNewFormatClick(); });
  connect(BatchSaveDataWithNewFormat, &QToolButton::clicked, this, [this] { BatchSaveDataWithNewFormatClick(); });
}

// FormActivate runs at each show event rather than once at construction, so it must bear being
// repeated. The openers have read the header by the time they show the dialog.
void TFileHeader::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

// Escape goes to FormKeyPress and stops here. QDialog's own handling would call reject(), which
// leads to CancelClick, so passing the key on as well could cancel twice. Other keys keep the
// behaviour of QDialog, such as Enter pressing the default button.
void TFileHeader::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    FormKeyPress(Qt::Key_Escape);
    return;
  }
  QDialog::keyPressEvent(event);
}

// The window's close button cancels as CANCEL does.
void TFileHeader::reject() { CancelClick(); }

}  // namespace io

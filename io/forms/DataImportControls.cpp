// The controls of the data import dialog: captions, items, start states and layout, and the
// wiring of their handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <initializer_list>

#include "io/forms/DataImport.h"
#include "io/import/ImportFileChoice.h"
#include "platform/qt/RadioGroup.h"

namespace io {
namespace {

// Returning the widget with its own type lets creation, naming and assignment to a member stand in
// one expression. The object name is what findChild and style sheet selectors look for, and it
// repeats the member's name so that the two can be matched. A null hint leaves the tool tip unset.
template <class TWidget>
TWidget* ImportWinNamed(TWidget* widget, const char* name, const char* hint = nullptr) {
  widget->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) widget->setToolTip(QString::fromUtf8(hint));
  return widget;
}

// The grid layout is installed on the group by its constructor argument, and ImportWinGrid relies
// on finding exactly this layout there. The caption is read as Latin-1, unlike label and check box
// captions, so a character beyond ASCII would need other treatment here.
QGroupBox* NewImportWinGroup(QWidget* parent, const char* name, const char* caption) {
  auto* group = ImportWinNamed(new QGroupBox(QString::fromLatin1(caption), parent), name);
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(2);
  return group;
}

// The cast is unchecked: the group has to come from NewImportWinGroup and must keep the
// QGridLayout it got there. A group with a layout of another type would be used as a grid all the
// same.
QGridLayout* ImportWinGrid(QGroupBox* group) { return static_cast<QGridLayout*>(group->layout()); }

// The caption is decoded as UTF-8, as are the check box captions and combo items.
QLabel* NewImportWinLabel(QWidget* parent, const char* name, const char* caption) {
  return ImportWinNamed(new QLabel(QString::fromUtf8(caption), parent), name);
}

// No validator is attached, so the edit accepts free text. Numbers are checked later, when
// ApplyControls converts the edits one after the other: half-typed text such as "-" keeps the
// value held before, and other text that is not a number stops the whole transfer at that edit,
// with the earlier ones already stored.
QLineEdit* NewImportWinEdit(QWidget* parent, const char* name, const char* hint = nullptr) {
  auto* edit = ImportWinNamed(new QLineEdit(parent), name, hint);
  edit->setMinimumWidth(70);
  return edit;
}

// The start state is set before ConnectHandlers has connected anything, so a box that starts
// checked does not run its toggle handler.
QCheckBox* NewImportWinCheck(QWidget* parent, const char* name, const char* caption, bool checked = false) {
  auto* box = ImportWinNamed(new QCheckBox(QString::fromUtf8(caption), parent), name);
  box->setChecked(checked);
  return box;
}

// An editable combo box: the dialog's choices accept typed text as well as their items.
QComboBox* NewImportWinCombo(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
  auto* box = ImportWinNamed(new QComboBox(parent), name);
  box->setEditable(true);
  // Without this policy, Enter on a typed text would append it to the list. That would break the
  // codes taken from item positions: a ninth item in DataTypeBox would have index 8, and
  // ApplyControls would store it as data type 8 instead of falling back to 0.
  box->setInsertPolicy(QComboBox::NoInsert);
  // The first item added to an empty box becomes the current one, so the first name of the list is
  // also the start choice, such as "no" for the conversion sequence. Several callers depend on the
  // order of the items as well, because ApplyControls turns their positions into codes.
  for (const char* item : items) box->addItem(QString::fromUtf8(item));
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// The completion of typed format names: from every name that converts, listed or not, in
// alphabetical order, so that a name completes to itself before the longer names it begins
// ("BGREMR" before "BGREMRNEW").
QCompleter* NewFormatNameCompleter(QComboBox* box) {
  QStringList names;
  for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
  for (const std::string_view name : ImportFormatNamesWithCode()) {
    // The length is passed along because a string_view need not end with a zero character.
    names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  }
  // A name can come both from the box and from the list of names with a code. The comparison is
  // case-sensitive, so spellings that differ in case both stay.
  names.removeDuplicates();
  // The order ignores case just as the completer's matching does. Inline completion offers the
  // first match, so a sort with other rules could put a longer name before the one it begins with.
  names.sort(Qt::CaseInsensitive);
  auto* completer = new QCompleter(names, box);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::InlineCompletion);
  return completer;
}

platform::RadioGroup* NewImportWinRadioGroup(QWidget* parent, const char* name, const char* caption,
                                             const QStringList& items, int chosen) {
  auto* group = ImportWinNamed(new platform::RadioGroup(QString::fromLatin1(caption), parent), name);
  // The items go in before the index, since the index picks one of them.
  group->SetItems(items);
  group->SetItemIndex(chosen);
  return group;
}

// A label and its control on the next row of a group, from column `column` on.
void AddImportWinRow(QGroupBox* group, QWidget* label, QWidget* control, int column = 0) {
  QGridLayout* grid = ImportWinGrid(group);
  // The search looks at the label's column alone, so the left pair (column 0) and the right pair
  // (column 2) fill up independently. In the coordinates group the distance dimension takes row 0
  // on the left and the data type row 0 on the right, then the profile direction and the profile
  // constant share row 1. A widget that spans several cells counts as occupying them all. The cell
  // for the control, one column further, is not examined.
  int row = 0;
  while (grid->itemAtPosition(row, column) != nullptr) ++row;
  grid->addWidget(label, row, column);
  grid->addWidget(control, row, column + 1);
}

// A control over two grid columns on the next free row of column `column`.
void AddImportWinWide(QGroupBox* group, QWidget* control, int column = 0) {
  QGridLayout* grid = ImportWinGrid(group);
  int row = 0;
  while (grid->itemAtPosition(row, column) != nullptr) ++row;
  // The control also covers the next column, which the search above does not test, so that cell
  // has to be free as well.
  grid->addWidget(control, row, column, 1, 2);
}

// Gives the spare height to an empty row below the last one, so the rows stay together at the top
// when the window grid makes the group taller. Call it after the last control is placed: the
// stretch row becomes part of the grid, and a row added later would land in it. With rows 0 to 5
// in use, rowCount() is 6 and row 6 takes the stretch.
void FinishImportWinGroup(QGroupBox* group) {
  QGridLayout* grid = ImportWinGrid(group);
  grid->setRowStretch(grid->rowCount(), 1);
}

}  // namespace

// Has to run before ConnectHandlers and ApplyControls, which use the control pointers without
// checking them. The widgets are owned by their Qt parents, so the members are plain references
// that end with the dialog. Much of the placement uses fixed cells next to rows found by search,
// which makes the order of the calls within a group part of its layout.
void TDataImport::CreateControls() {
  // Input and output format group.
  FormatSettings = NewImportWinGroup(this, "FormatSettings", "format settings");
  InputFormatLabel = NewImportWinLabel(FormatSettings, "InputFormatLabel", "input format:");
  InputFormatBox = NewImportWinCombo(
      FormatSettings, "InputFormatBox",
      {"SEGY", "SEG2", "SEG2-RADAR", "RADAN", "VIY", "GEOSCANNERS_GSF", "PULSEEKKO", "MALA RD3", "MALA RD6",
       "MALA RD7", "IDS", "UTSI", "INFRASENSE", "SEGY-PRISM", "GEOSCAN32", "IMPULSERADAR", "BGREMRNEW",
       "BGREMRHELI", "DMTKR", "STRATAWAVE", "SES", "ABEM", "DECOD", "SARA DRM", "NWF", "NICOLET", "YOKOGAWA",
       "FREE XXBIT", "HP-network", "ASCII-MATRIX-FREQ", "UWB-MEODAT", "ASCII-1COLUM", "ASCII-1COLUM-ALPS",
       "ASCII-3COLUMS", "ASCII-GEOTOMCG", "ASCII-MATRIX", "ASCII-3D-QUORVEN", "BITMAP", "FD-total wavefield",
       "3D-Radar", "OSU DZ2", "KGS", "JSF", "HCD"});
  InputFormatBox->setMaxVisibleItems(20);
  // The completer copies its names from the box, so it is built after the items are in; items
  // added later would not be completed. A completer needs the box's line edit, which exists
  // because the box is editable.
  InputFormatBox->setCompleter(NewFormatNameCompleter(InputFormatBox));
  AddImportWinRow(FormatSettings, InputFormatLabel, InputFormatBox);
  OutputFormatLabel = NewImportWinLabel(FormatSettings, "OutputFormatLabel", "output format:");
  // ApplyControls compares the chosen text with "new 32 bit floating point" letter by letter and
  // takes anything else as 16-bit integers. A changed caption here needs the same change there, or
  // the 32-bit choice would give 16-bit output.
  OutputFormatBox =
      NewImportWinCombo(FormatSettings, "OutputFormatBox", {"new 16 bit integer", "new 32 bit floating point"});
  AddImportWinRow(FormatSettings, OutputFormatLabel, OutputFormatBox);
  InputScalingLabel = NewImportWinLabel(FormatSettings, "InputScalingLabel", "scaling:");
  InputScalingEdit = NewImportWinEdit(FormatSettings, "InputScalingEdit");
  AddImportWinRow(FormatSettings, InputScalingLabel, InputScalingEdit);
  DefaultImportScaling = ImportWinNamed(new QPushButton(QStringLiteral("default"), FormatSettings),
                                        "DefaultImportScaling");
  // Row 2 is the row the scaling edit has just received as the third pair of the group, so the
  // button stands to its right. Another pair inserted above would move the edit but not the
  // button.
  ImportWinGrid(FormatSettings)->addWidget(DefaultImportScaling, 2, 2);

  // "Fileheader-coordinates"
  Coordinates = NewImportWinGroup(this, "Coordinates", "Fileheader-coordinates");
  DistDim = NewImportWinLabel(Coordinates, "DistDim", "distance dim.:");
  DistDimBox = NewImportWinCombo(Coordinates, "DistDimBox", {"MM", "CM", "METER", "INCH", "FOOT", "TRACENR."});
  AddImportWinRow(Coordinates, DistDim, DistDimBox);
  DataTypeLabel = NewImportWinLabel(Coordinates, "DataTypeLabel", "data type:");
  // The position of an item is the data type code stored in the file header: "const.offset" is 0,
  // "single shot" 1, "timeslice" 4 and "single shot/borehole xyz" 7. ApplyControls tests these
  // codes by number when it adjusts the coordinates, so new items belong at the end. The text
  // itself is kept too, as the sorting type.
  DataTypeBox = NewImportWinCombo(Coordinates, "DataTypeBox",
                                  {"const.offset", "single shot", "several shots", "3D-const.offset", "timeslice",
                                   "single shot/boreholes", "single shot/VSP", "single shot/borehole xyz"});
  AddImportWinRow(Coordinates, DataTypeLabel, DataTypeBox, 2);
  ProfDir = NewImportWinLabel(Coordinates, "ProfDir", "profile direction:");
  ProfDirBox = NewImportWinCombo(Coordinates, "ProfDirBox", {"X", "Y", "Z"});
  AddImportWinRow(Coordinates, ProfDir, ProfDirBox);
  ProfConst = NewImportWinLabel(Coordinates, "ProfConst", "profile constant:");
  ProfConstBox = NewImportWinCombo(Coordinates, "ProfConstBox", {"X", "Y", "Z"});
  AddImportWinRow(Coordinates, ProfConst, ProfConstBox, 2);
  XStart = NewImportWinLabel(Coordinates, "XStart", "XStart:");
  XStartEdit = NewImportWinEdit(Coordinates, "XStartEdit");
  AddImportWinRow(Coordinates, XStart, XStartEdit);
  XEnd = NewImportWinLabel(Coordinates, "XEnd", "XEnd:");
  XEndEdit = NewImportWinEdit(Coordinates, "XEndEdit");
  AddImportWinRow(Coordinates, XEnd, XEndEdit, 2);
  YStart = NewImportWinLabel(Coordinates, "YStart", "YStart:");
  YStartEdit = NewImportWinEdit(Coordinates, "YStartEdit");
  AddImportWinRow(Coordinates, YStart, YStartEdit);
  YEnd = NewImportWinLabel(Coordinates, "YEnd", "YEnd:");
  YEndEdit = NewImportWinEdit(Coordinates, "YEndEdit");
  AddImportWinRow(Coordinates, YEnd, YEndEdit, 2);
  ZStart = NewImportWinLabel(Coordinates, "ZStart", "ZStart:");
  ZStartEdit = NewImportWinEdit(Coordinates, "ZStartEdit");
  AddImportWinRow(Coordinates, ZStart, ZStartEdit);
  ZEnd = NewImportWinLabel(Coordinates, "ZEnd", "ZEnd:");
  ZEndEdit = NewImportWinEdit(Coordinates, "ZEndEdit");
  AddImportWinRow(Coordinates, ZEnd, ZEndEdit, 2);
  number = NewImportWinLabel(Coordinates, "number", "number");
  // One edit for two values: ApplyControls reads it into the shot position for data type 7 and
  // into the line number otherwise. It uses the data type held before the box is read, so the edit
  // has to match that one. Both are rounded to whole numbers, with halves going to the even
  // neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  NumberEdit = NewImportWinEdit(Coordinates, "NumberEdit");
  AddImportWinRow(Coordinates, number, NumberEdit);
  FinishImportWinGroup(Coordinates);

  // Time axis and comment group.
  HeaderInput = NewImportWinGroup(this, "HeaderInput", "Time and comment settings");
  TimeIncrementLabel = NewImportWinLabel(HeaderInput, "TimeIncrementLabel", "time increment: ");
  // Together with the sample number this edit feeds the time range label: an increment of 0.5 and
  // 512 samples give a range of 256. ApplyControls also copies the increment to the TRS trace
  // length.
  TimeIncrementEdit = NewImportWinEdit(HeaderInput, "TimeIncrementEdit");
  AddImportWinRow(HeaderInput, TimeIncrementLabel, TimeIncrementEdit);
  TimeDim = NewImportWinLabel(HeaderInput, "TimeDim", "time dim.:");
  // The item "µs" is not ASCII, so the source has to reach the compiler as UTF-8 for
  // NewImportWinCombo to decode it correctly.
  TimeDimBox = NewImportWinCombo(HeaderInput, "TimeDimBox", {"ps", "ns", "µs", "ms", "distance-dim."});
  AddImportWinRow(HeaderInput, TimeDim, TimeDimBox, 2);
  SampleNumberLabel = NewImportWinLabel(HeaderInput, "SampleNumberLabel", "sample number:");
  SampleNumberEdit = NewImportWinEdit(HeaderInput, "SampleNumberEdit");
  AddImportWinRow(HeaderInput, SampleNumberLabel, SampleNumberEdit);
  TimeRangeLabel = NewImportWinLabel(HeaderInput, "TimeRangeLabel", "time range: ");
  // UpdateTimeRangeLabel rewrites this text whenever it succeeds; the reserved width keeps the
  // columns from shifting with short results.
  TimeRangeLabel->setMinimumWidth(160);
  // Placed by hand in row 1, beside the sample number, over columns 2 and 3. The row search counts
  // it as taken, which is why the trace header pair, asked for in column 2, skips row 1 and lands
  // in row 2 next to the file header pair.
  ImportWinGrid(HeaderInput)->addWidget(TimeRangeLabel, 1, 2, 1, 2);
  FileHeaderLabel = NewImportWinLabel(HeaderInput, "FileHeaderLabel", "file header: ");
  FileHeaderEdit = NewImportWinEdit(HeaderInput, "FileHeaderEdit");
  AddImportWinRow(HeaderInput, FileHeaderLabel, FileHeaderEdit);
  TraceHeaderLabel = NewImportWinLabel(HeaderInput, "TraceHeaderLabel", "trace header: ");
  TraceHeaderEdit = NewImportWinEdit(HeaderInput, "TraceHeaderEdit");
  AddImportWinRow(HeaderInput, TraceHeaderLabel, TraceHeaderEdit, 2);
  TimeResamplingLabel = NewImportWinLabel(HeaderInput, "TimeResamplingLabel", "time resampling:");
  TimeResamplingEdit = ImportWinNamed(new QSpinBox(HeaderInput), "TimeResamplingEdit");
  // The value goes to the SEG-Y options without a further check, so this range is what keeps it
  // from being 0; a spin box would otherwise start at 0.
  TimeResamplingEdit->setRange(1, 10);
  TimeResamplingEdit->setValue(1);
  AddImportWinRow(HeaderInput, TimeResamplingLabel, TimeResamplingEdit);
  CommentMemo = ImportWinNamed(new QPlainTextEdit(HeaderInput), "CommentMemo");
  // ApplyControls reads the comment by paragraphs, not by lines on the screen. Without wrapping
  // the two are the same, so the two visible lines are the two that are stored. Each is also cut
  // into pieces of 20 characters, at most six: a line of 45 characters fills three pieces with 20,
  // 20 and 5, and text beyond 120 characters reaches no piece.
  CommentMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Room for two text lines plus 14 pixels for frame and margins: a line spacing of 16 gives 46.
  // More lines can be typed, but ApplyControls takes the first two.
  CommentMemo->setFixedHeight(CommentMemo->fontMetrics().lineSpacing() * 2 + 14);
  // rowCount() is the first row below those in use, here 4, and the memo covers all four columns
  // of the two pairs.
  ImportWinGrid(HeaderInput)->addWidget(CommentMemo, ImportWinGrid(HeaderInput)->rowCount(), 0, 1, 4);

  // "ConversionMode"
  ConversionMode = NewImportWinGroup(this, "ConversionMode", "ConversionMode");
  ConvSequLabel = NewImportWinLabel(ConversionMode, "ConvSequLabel", "conversion sequence");
  ConvSequBox = NewImportWinCombo(ConversionMode, "ConvSequBox",
                                  {"no", "combine lines/shots", "parallel lines", "inline lines", "several lines",
                                   "geometry file", "geometry filelist", "3D-file equidistant", "multichannel",
                                   "multi components"});
  AddImportWinRow(ConversionMode, ConvSequLabel, ConvSequBox);
  LineDistanceLabel = NewImportWinLabel(ConversionMode, "LineDistanceLabel", "line distance:");
  LineDistanceEdit = NewImportWinEdit(ConversionMode, "LineDistanceEdit");
  AddImportWinRow(ConversionMode, LineDistanceLabel, LineDistanceEdit);
  MaxTracesLineLabel = NewImportWinLabel(ConversionMode, "MaxTracesLineLabel", "max.traces/file:");
  // ApplyControls lowers a larger number to 3000000 with a message and then calls AdaptWindow.
  MaxTracesLineEdit = NewImportWinEdit(ConversionMode, "MaxTracesLineEdit");
  AddImportWinRow(ConversionMode, MaxTracesLineLabel, MaxTracesLineEdit);
  TraceIncrementLabel = NewImportWinLabel(ConversionMode, "TraceIncrementLabel", "trace incr.:");
  TraceIncrementEdit = NewImportWinEdit(ConversionMode, "TraceIncrementEdit");
  AddImportWinRow(ConversionMode, TraceIncrementLabel, TraceIncrementEdit);
  TraceNrPer2DLineLabel = NewImportWinLabel(ConversionMode, "TraceNrPer2DLineLabel", "tracenr./2D-line:");
  TraceNrPer2DLineEdit = NewImportWinEdit(ConversionMode, "TraceNrPer2DLineEdit");
  AddImportWinRow(ConversionMode, TraceNrPer2DLineLabel, TraceNrPer2DLineEdit);
  Meandering = NewImportWinCheck(ConversionMode, "Meandering", "meandering");
  CheckTraceLength = NewImportWinCheck(ConversionMode, "CheckTraceLength", "check tracelength");
  MoveReceivers = NewImportWinCheck(ConversionMode, "MoveReceivers", "move receivers", true);
  MoveShots = NewImportWinCheck(ConversionMode, "MoveShots", "move shots", true);
  // These four boxes stand in column 2 beside rows 1 to 4, which the pairs from line distance to
  // traces per 2D line have filled in that order. The rows are fixed numbers, so a pair inserted
  // above would part the boxes from their neighbours.
  ImportWinGrid(ConversionMode)->addWidget(Meandering, 1, 2);
  ImportWinGrid(ConversionMode)->addWidget(CheckTraceLength, 2, 2);
  ImportWinGrid(ConversionMode)->addWidget(MoveReceivers, 3, 2);
  ImportWinGrid(ConversionMode)->addWidget(MoveShots, 4, 2);
  FinishImportWinGroup(ConversionMode);

  // Output file naming group.
  FilenameSpec = NewImportWinGroup(this, "FilenameSpec", "file naming");
  FileNameSpecLabel = NewImportWinLabel(FilenameSpec, "FileNameSpecLabel", "naming:");
  FileNameSpecBox = NewImportWinCombo(FilenameSpec, "FileNameSpecBox",
                                      {"automatic name", "manual input", "manual/automatic1", "manual/automatic2",
                                       "original name", "automatic long name"});
  AddImportWinRow(FilenameSpec, FileNameSpecLabel, FileNameSpecBox);
  FileNameLabel = NewImportWinLabel(FilenameSpec, "FileNameLabel", "filename:");
  // ApplyControls takes the typed name just when this edit is enabled; while it is disabled the
  // manual name held before stays in place.
  FileNameEdit = NewImportWinEdit(FilenameSpec, "FileNameEdit");
  AddImportWinRow(FilenameSpec, FileNameLabel, FileNameEdit);
  FileNameFactorLabel = NewImportWinLabel(FilenameSpec, "FileNameFactorLabel", "filename factor:");
  FileNameFactorEdit = NewImportWinEdit(FilenameSpec, "FileNameFactorEdit");
  AddImportWinRow(FilenameSpec, FileNameFactorLabel, FileNameFactorEdit);
  ReverseDotSearch = NewImportWinCheck(FilenameSpec, "ReverseDotSearch", "reverse dot search");
  AddImportWinWide(FilenameSpec, ReverseDotSearch);
  FinishImportWinGroup(FilenameSpec);

  // "ControlOptions"
  SpecialInput = NewImportWinGroup(this, "SpecialInput", "ControlOptions");
  ReadMarkerEvent = NewImportWinCheck(SpecialInput, "ReadMarkerEvent", "read marker");
  ReadTraceHeader = NewImportWinCheck(SpecialInput, "ReadTraceHeader", "read traceheader", true);
  ReadTraceInc = NewImportWinCheck(SpecialInput, "ReadTraceInc", "read traceincr.");
  ReadStartTimeBoolean = NewImportWinCheck(SpecialInput, "ReadStartTimeBoolean", "read starttime");
  // One box behind several options: ApplyControls copies its state to byte swapping, to reading
  // the stack rate, to the TRS automatic mode and to the single header option of RADAN. A change
  // to its state or start value reaches all of them.
  SwapBytesBoolean = NewImportWinCheck(SpecialInput, "SwapBytesBoolean", "swap bytes");
  ReadCoordinates = NewImportWinCheck(SpecialInput, "ReadCoordinates", "read coordinates");
  ControlFormatBoolean = NewImportWinCheck(SpecialInput, "ControlFormatBoolean", "control format");
  // Its state also goes to the RADAN option that ignores further trace increments, not just to the
  // reading of the file header values.
  ReadFileHeader = NewImportWinCheck(SpecialInput, "ReadFileHeader", "read fileheader", true);
  FixEndCoordinate = NewImportWinCheck(SpecialInput, "FixEndCoordinate", "fix endcoord.");
  TimeIncrementInPs = NewImportWinCheck(SpecialInput, "TimeIncrementInPs", "ps timeincr.");
  UseSweepLengthInsteadSampleNumber =
      NewImportWinCheck(SpecialInput, "UseSweepLengthInsteadSampleNumber", "use sweeplength");
  ManualSampleNumber = NewImportWinCheck(SpecialInput, "ManualSampleNumber", "man. samplenr.");
  // Checked means IBM floats, as the caption says and contrary to the member's name: ApplyControls
  // copies the state to ImportRun.IbmFloats without inverting it.
  IEEEBoolean = NewImportWinCheck(SpecialInput, "IEEEBoolean", "IBM");
  SwapHeader = NewImportWinCheck(SpecialInput, "SwapHeader", "swap header");
  UnsignedBoolean = NewImportWinCheck(SpecialInput, "UnsignedBoolean", "unsigned");
  Ignore32BitWheelMarker = NewImportWinCheck(SpecialInput, "Ignore32BitWheelMarker", "no 32bit-systemmarker");
  UseDZXMarkers = NewImportWinCheck(SpecialInput, "UseDZXMarkers", "use DZX-markers");
  // The order in this array alone decides where the boxes stand, two to a row from left to right.
  QCheckBox* const optionBoxes[] = {ReadMarkerEvent, ReadTraceHeader, ReadTraceInc, ReadStartTimeBoolean,
                                    SwapBytesBoolean, ReadCoordinates, ControlFormatBoolean, ReadFileHeader,
                                    FixEndCoordinate, TimeIncrementInPs, UseSweepLengthInsteadSampleNumber,
                                    ManualSampleNumber, IEEEBoolean, SwapHeader, UnsignedBoolean,
                                    Ignore32BitWheelMarker, UseDZXMarkers};
  int optionIndex = 0;
  for (QCheckBox* box : optionBoxes) {
    // Each box spans two columns, which gives the group four columns to match the label and edit
    // pairs of the marker row below. Index 0 goes to row 0, column 0, index 1 to row 0, column 2,
    // and the last one, index 16, to row 8, column 0.
    ImportWinGrid(SpecialInput)->addWidget(box, optionIndex / 2, 2 * (optionIndex % 2), 1, 2);
    ++optionIndex;
  }
  MinMarkerLabel = NewImportWinLabel(SpecialInput, "MinMarkerLabel", "min.marker");
  // This edit and the next one change their meaning with the format. ApplyControls reads them as
  // marker limits except for UTSI, MALA RD3 and MALA RD7, and as coordinate and elevation factors
  // when "ignore scaler" is checked. The raw text of this one is also kept as the UTSI distance
  // marker.
  MinMarkerEdit = NewImportWinEdit(SpecialInput, "MinMarkerEdit");
  MaxMarkerLabel = NewImportWinLabel(SpecialInput, "MaxMarkerLabel", "max.marker");
  MaxMarkerEdit = NewImportWinEdit(SpecialInput, "MaxMarkerEdit");
  // The first row below the boxes, rounded up so that a half-filled row counts: 17 boxes give (17
  // + 1) / 2 = 9, and 16 would give 8. The rows below are counted from here, so a box added to the
  // array moves them along.
  const int markerRow = (optionIndex + 1) / 2;
  ImportWinGrid(SpecialInput)->addWidget(MinMarkerLabel, markerRow, 0);
  ImportWinGrid(SpecialInput)->addWidget(MinMarkerEdit, markerRow, 1);
  ImportWinGrid(SpecialInput)->addWidget(MaxMarkerLabel, markerRow, 2);
  ImportWinGrid(SpecialInput)->addWidget(MaxMarkerEdit, markerRow, 3);
  SEGYDataFormatLabel = NewImportWinLabel(SpecialInput, "SEGYDataFormatLabel", "format");
  // The positions pair with the table ImportWinSegySampleFormats in ApplyControls: "4 byte ibm" at
  // 0 gives code 1, and "1 byte integer" at 5 gives code 8. An item added or moved here needs the
  // same change in the table and its bound of 6.
  SEGYDataFormat = NewImportWinCombo(SpecialInput, "SEGYDataFormat",
                                     {"4 byte ibm", "4 byte integer", "2 byte integer", "4 byte fixed", "4 byte IEEE",
                                      "1 byte integer"});
  // The choice is read by its index, not its text, so free typing must not be possible. This also
  // removes the line edit, so the box cannot go through SetImportWinComboText or the text wiring
  // in ConnectHandlers, which both use it.
  SEGYDataFormat->setEditable(false);
  ImportWinGrid(SpecialInput)->addWidget(SEGYDataFormatLabel, markerRow + 1, 0);
  ImportWinGrid(SpecialInput)->addWidget(SEGYDataFormat, markerRow + 1, 1, 1, 3);
  FreeBitGroup = NewImportWinRadioGroup(
      SpecialInput, "FreeBitGroup", "",
      {QStringLiteral("8 bit"), QStringLiteral("16 bit"), QStringLiteral("32 bit"), QStringLiteral("32 bit FP"),
       QStringLiteral("64 bit FP")},
      1);
  FreeBitGroup->SetColumns(3);
  ImportWinGrid(SpecialInput)->addWidget(FreeBitGroup, markerRow + 2, 0, 1, 4);
  // A group inside the options group: it is hidden or disabled together with its parent, and its
  // boxes have a grid of their own, apart from the four columns around it.
  SEGYCoordinates = NewImportWinGroup(SpecialInput, "SEGYCoordinates", "SEGY-coordinates");
  CoordSecInDegree = NewImportWinCheck(SEGYCoordinates, "CoordSecInDegree", "coord. in degree");
  // While this is checked, ApplyControls reads the two marker edits a second time, as real
  // numbers, into the coordinate and elevation factors.
  IgnoreCoordinateScaler = NewImportWinCheck(SEGYCoordinates, "IgnoreCoordinateScaler", "ignore scaler");
  UnsignedCoordinates = NewImportWinCheck(SEGYCoordinates, "UnsignedCoordinates", "unsigned");
  SEGYIgnoreGroupCoord = NewImportWinCheck(SEGYCoordinates, "SEGYIgnoreGroupCoord", "ignore group");
  SEGYProceqTimeStamp = NewImportWinCheck(SEGYCoordinates, "SEGYProceqTimeStamp", "proceq format");
  ImportWinGrid(SEGYCoordinates)->addWidget(CoordSecInDegree, 0, 0);
  ImportWinGrid(SEGYCoordinates)->addWidget(IgnoreCoordinateScaler, 0, 1);
  ImportWinGrid(SEGYCoordinates)->addWidget(UnsignedCoordinates, 1, 0);
  ImportWinGrid(SEGYCoordinates)->addWidget(SEGYIgnoreGroupCoord, 1, 1);
  ImportWinGrid(SEGYCoordinates)->addWidget(SEGYProceqTimeStamp, 2, 0);
  ImportWinGrid(SpecialInput)->addWidget(SEGYCoordinates, markerRow + 3, 0, 1, 4);
  FinishImportWinGroup(SpecialInput);

  // "update traceheaders/gps coordinates"
  UpdateTraceHeaderGroupBox =
      NewImportWinGroup(this, "UpdateTraceHeaderGroupBox", "update traceheaders/gps coordinates");
  UpdateTraceHeaders = NewImportWinCombo(
      UpdateTraceHeaderGroupBox, "UpdateTraceHeaders",
      {"no", "fileheader", "ASCII-file", "ASCII-file/int.", "RAMAC-GPS", "WSKTRANS-GPS", "CSV-GPS", "IDS-GPS",
       "PulseEkko-GPS", "UTSI-GPS", "GPS-times", "GPS-times spatial interpol.", "NWI-GPS", "Geode-GPS", "GSSI-GPS",
       "Marker-GPS", "IDS-GEOX", "IDS-GEC"});
  // ApplyControls stores the position of the item, from 0 for "no" to 4 for "Swiss CH1903", so the
  // order is a code. The lookup is exact and case-sensitive: "utm-conversion" typed in small
  // letters gives -1. Whether the box is enabled is stored separately, so a disabled box still
  // passes on its choice.
  UTMConversion = NewImportWinCombo(UpdateTraceHeaderGroupBox, "UTMConversion",
                                    {"no", "UTM-conversion", "UTM-DEGREE-conversion", "RD-conversion (netherlands)",
                                     "Swiss CH1903"});
  QGridLayout* update = ImportWinGrid(UpdateTraceHeaderGroupBox);
  update->addWidget(UpdateTraceHeaders, 0, 0, 1, 2);
  update->addWidget(UTMConversion, 1, 0, 1, 2);
  GPSLatitudeCoordinate = NewImportWinRadioGroup(UpdateTraceHeaderGroupBox, "GPSLatitudeCoordinate",
                                                 "1.original coord.", {QStringLiteral("x-coord"), QStringLiteral("y-coord")}, 1);
  UTMLatitudeCoordinate = NewImportWinRadioGroup(UpdateTraceHeaderGroupBox, "UTMLatitudeCoordinate", "latitude",
                                                 {QStringLiteral("x-coord"), QStringLiteral("y-coord")}, 1);
  update->addWidget(GPSLatitudeCoordinate, 2, 0);
  update->addWidget(UTMLatitudeCoordinate, 2, 1);
  // Both the checked and the enabled state are passed on by ApplyControls, so disabling this box
  // changes the options even if the check mark stays.
  CalculateDistancies = NewImportWinCheck(UpdateTraceHeaderGroupBox, "CalculateDistancies", "calculate distancies");
  OffsetOnXPostition = NewImportWinCheck(UpdateTraceHeaderGroupBox, "OffsetOnXPostition", "offset -> x");
  UpdateTraceheadersImportDir =
      NewImportWinCheck(UpdateTraceHeaderGroupBox, "UpdateTraceheadersImportDir", "import directory", true);
  NoDegreeConversion = NewImportWinCheck(UpdateTraceHeaderGroupBox, "NoDegreeConversion", "NMEA-string no degree");
  ConsiderBlankGPSLines =
      NewImportWinCheck(UpdateTraceHeaderGroupBox, "ConsiderBlankGPSLines", "consider blank lines");
  CorrectForOffset = NewImportWinCheck(UpdateTraceHeaderGroupBox, "CorrectForOffset", "correct for offset");
  GPSReadFromoneSingleFile =
      NewImportWinCheck(UpdateTraceHeaderGroupBox, "GPSReadFromoneSingleFile", "read from one file");
  UseCorrectOffsetFile = NewImportWinCheck(UpdateTraceHeaderGroupBox, "UseCorrectOffsetFile", "use offset file");
  QCheckBox* const updateBoxes[] = {CalculateDistancies,   OffsetOnXPostition, UpdateTraceheadersImportDir,
                                    NoDegreeConversion,    ConsiderBlankGPSLines, CorrectForOffset,
                                    GPSReadFromoneSingleFile, UseCorrectOffsetFile};
  int updateIndex = 0;
  for (QCheckBox* box : updateBoxes) {
    // Eight boxes fill rows 3 to 6, the last one, index 7, in row 6, column 1. The smoothing
    // controls below have fixed rows, so a ninth box would fall on the cell of their label in row
    // 7.
    update->addWidget(box, 3 + updateIndex / 2, updateIndex % 2);
    ++updateIndex;
  }
  UpdateCorrectOffsetSmoothLabel =
      NewImportWinLabel(UpdateTraceHeaderGroupBox, "UpdateCorrectOffsetSmoothLabel", "offset smoothing:");
  UpdateCorrectOffsetSmooth = ImportWinNamed(new QSpinBox(UpdateTraceHeaderGroupBox), "UpdateCorrectOffsetSmooth");
  // The lower limit of 1 keeps a smoothing of 0 from reaching the position options, which take the
  // value as it is.
  UpdateCorrectOffsetSmooth->setRange(1, 1000);
  UpdateCorrectOffsetSmooth->setValue(10);
  update->addWidget(UpdateCorrectOffsetSmoothLabel, 7, 0);
  update->addWidget(UpdateCorrectOffsetSmooth, 7, 1);
  UpdateCorrectOffsetSmoothDirection = NewImportWinRadioGroup(
      UpdateTraceHeaderGroupBox, "UpdateCorrectOffsetSmoothDirection", "",
      {QStringLiteral("back"), QStringLiteral("middle"), QStringLiteral("forward")}, 1);
  UpdateCorrectOffsetSmoothDirection->SetColumns(3);
  update->addWidget(UpdateCorrectOffsetSmoothDirection, 8, 0, 1, 2);
  FinishImportWinGroup(UpdateTraceHeaderGroupBox);

  // "ControlPanel"
  ControlPanel = NewImportWinGroup(this, "ControlPanel", "ControlPanel");
  ControlPanel->setAutoFillBackground(true);
  StartConversion = ImportWinNamed(new QToolButton(ControlPanel), "StartConversion");
  StartConversion->setText(QStringLiteral("Convert to Sonvex"));
  StartConversion->setToolButtonStyle(Qt::ToolButtonTextOnly);
  StartConversion->setMinimumHeight(32);
  // A tool button keeps its own width by default; the expanding policy lets it fill the three
  // columns it is given.
  StartConversion->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  EndButton = ImportWinNamed(new QPushButton(QStringLiteral("Exit"), ControlPanel), "EndButton");
  Help = ImportWinNamed(new QPushButton(QStringLiteral("Help"), ControlPanel), "Help");
  Options1SpeedButton = ImportWinNamed(new QToolButton(ControlPanel), "Options1SpeedButton", "enter plot options");
  Options1SpeedButton->setText(QStringLiteral("options"));
  PrimaryFile = ImportWinNamed(new QRadioButton(QStringLiteral("primary file"), ControlPanel), "PrimaryFile");
  SecondaryFile = ImportWinNamed(new QRadioButton(QStringLiteral("secondary file"), ControlPanel), "SecondaryFile");
  // The two radio buttons exclude each other because they share a parent, so one of them is
  // checked from here on. ApplyControls relies on this: it asks the secondary button alone and
  // takes the primary file, target 1, when that is not checked.
  PrimaryFile->setChecked(true);
  CheckExistingFilesButton = NewImportWinCheck(ControlPanel, "CheckExistingFilesButton", "CheckExistingFiles", true);
  CheckDataForNANValues = NewImportWinCheck(ControlPanel, "CheckDataForNANValues", "check data for NAN");
  ApplyProcessingFlow = NewImportWinCheck(ControlPanel, "ApplyProcessingFlow", "apply processing flow");
  HeaderInfo = ImportWinNamed(new QPushButton(QStringLiteral("header info"), ControlPanel), "HeaderInfo");
  HeaderInfo->hide();
  HeaderInfo->setEnabled(false);
  QGridLayout* panel = ImportWinGrid(ControlPanel);
  panel->addWidget(StartConversion, 0, 0, 1, 3);
  panel->addWidget(EndButton, 1, 0);
  panel->addWidget(Help, 1, 1);
  panel->addWidget(Options1SpeedButton, 1, 2);
  panel->addWidget(PrimaryFile, 2, 0);
  panel->addWidget(SecondaryFile, 2, 1, 1, 2);
  panel->addWidget(CheckExistingFilesButton, 3, 0);
  panel->addWidget(CheckDataForNANValues, 3, 1, 1, 2);
  panel->addWidget(ApplyProcessingFlow, 4, 0, 1, 3);

  // The window: three columns of groups.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(4);
  grid->addWidget(FormatSettings, 0, 0);
  grid->addWidget(Coordinates, 1, 0);
  grid->addWidget(HeaderInput, 2, 0);
  grid->addWidget(ConversionMode, 0, 1);
  grid->addWidget(FilenameSpec, 1, 1);
  grid->addWidget(UpdateTraceHeaderGroupBox, 2, 1);
  // Covers the first two rows of the third column, since the options group is by far the tallest;
  // the control panel takes the row below.
  grid->addWidget(SpecialInput, 0, 2, 2, 1);
  grid->addWidget(ControlPanel, 2, 2);

  // The import report view lies over the groups while it is shown.
  ListBox1 = ImportWinNamed(new QListWidget(this), "ListBox1");
  // The view's widgets are children of the window but not part of its grid, so the layout gives
  // them no position or size. Having been created after the groups, they are stacked above them.
  ExitListBox1 = ImportWinNamed(new QPushButton(QStringLiteral("close"), this), "ExitListBox1");
  SaveListBox1 = ImportWinNamed(new QPushButton(QStringLiteral("save as"), this), "SaveListBox1");
  Memo1 = ImportWinNamed(new QPlainTextEdit(this), "Memo1");
  // The casts give the list a single element type, which the compiler cannot deduce from different
  // widget classes.
  for (QWidget* view : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ExitListBox1),
                        static_cast<QWidget*>(SaveListBox1), static_cast<QWidget*>(Memo1)}) {
    // Children that are not hidden explicitly would appear together with the dialog.
    view->hide();
  }
}

// Runs once, after CreateControls: the controls must exist, and a second call would connect each
// handler again and run it twice per signal. Coming after the start states also means that setting
// them has run no handler.
void TDataImport::ConnectHandlers() {
  // Combo boxes: a choice from the list or typed text; text set by the program runs nothing.
  auto onUserText = [this](QComboBox* box, void (TDataImport::*handler)()) {
    // The handler pointer is copied into the lambda, so the connection stays valid after this
    // helper is gone. textActivated is sent when the user picks an item, even the one already
    // chosen, so a handler must bear being run without a change.
    connect(box, &QComboBox::textActivated, this, [this, handler] { (this->*handler)(); });
    // textEdited is sent at every keystroke, so a handler also sees names that are still
    // incomplete. The line edit exists because these boxes are all editable.
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, handler] { (this->*handler)(); });
  };
  onUserText(InputFormatBox, &TDataImport::InputFormatBoxChange);
  onUserText(ConvSequBox, &TDataImport::ConvSequBoxChange);
  onUserText(FileNameSpecBox, &TDataImport::FileNameSpecBoxChange);
  onUserText(DataTypeBox, &TDataImport::DataTypeBoxChange);
  onUserText(DistDimBox, &TDataImport::DistDimBoxChange);
  onUserText(ProfDirBox, &TDataImport::ProfDirBoxChange);
  onUserText(ProfConstBox, &TDataImport::ProfConstBoxChange);
  onUserText(TimeDimBox, &TDataImport::TimeDimBoxChange);
  onUserText(UpdateTraceHeaders, &TDataImport::UpdateTraceHeadersChange);

  // Edits: every change of the text, also by the program.
  connect(FileNameEdit, &QLineEdit::textChanged, this, [this] { FileNameEditChange(); });
  // Loading a value into this edit or the next runs the handler as typing does, and the text can
  // be empty or half-typed at that moment. Code that fills both edits triggers a handler after the
  // first, while the second still shows its old value; a signal blocker prevents that.
  connect(TimeIncrementEdit, &QLineEdit::textChanged, this, [this] { TimeIncrementEditChange(); });
  connect(SampleNumberEdit, &QLineEdit::textChanged, this, [this] { SampleNumberEditChange(); });

  // Check boxes: every change of the state, also by the program.
  auto onToggle = [this](QCheckBox* box, void (TDataImport::*handler)()) {
    // toggled is sent when the state really changes; setting the state a box already has runs
    // nothing. A handler that changes another box listed here runs that box's handler too, before
    // its own call returns.
    connect(box, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
  };
  onToggle(ReadTraceInc, &TDataImport::ReadTraceIncClick);
  onToggle(ReverseDotSearch, &TDataImport::ReverseDotSearchClick);
  onToggle(ReadCoordinates, &TDataImport::ReadCoordinatesClick);
  onToggle(SwapBytesBoolean, &TDataImport::SwapBytesBooleanClick);
  onToggle(ReadFileHeader, &TDataImport::ReadFileHeaderClick);
  onToggle(ManualSampleNumber, &TDataImport::ManualSampleNumberClick);
  onToggle(IgnoreCoordinateScaler, &TDataImport::IgnoreCoordinateScalerClick);
  onToggle(SEGYProceqTimeStamp, &TDataImport::SEGYProceqTimeStampClick);
  onToggle(CorrectForOffset, &TDataImport::CorrectForOffsetClick);

  connect(GPSLatitudeCoordinate, &platform::RadioGroup::Clicked, this, [this] { GPSLatitudeCoordinateClick(); });
  connect(UTMLatitudeCoordinate, &platform::RadioGroup::Clicked, this, [this] { UTMLatitudeCoordinateClick(); });
  // Connecting one of the two buttons is enough: choosing the secondary file unchecks this one, so
  // the handler runs for a change in either direction.
  connect(PrimaryFile, &QRadioButton::toggled, this, [this] { PrimaryFileClick(); });

  connect(DefaultImportScaling, &QPushButton::clicked, this, [this] { DefaultImportScalingClick(); });
  connect(StartConversion, &QToolButton::clicked, this, [this] { StartConversionClick(); });
  connect(EndButton, &QPushButton::clicked, this, [this] { EndButtonClick(); });
  connect(Help, &QPushButton::clicked, this, [this] { HelpClick(); });
  connect(Options1SpeedButton, &QToolButton::clicked, this, [this] { Options1SpeedButtonClick(); });
  connect(ExitListBox1, &QPushButton::clicked, this, [this] { ExitListBox1Click(); });
  connect(SaveListBox1, &QPushButton::clicked, this, [this] { SaveListBox1Click(); });

  // Mouse movement over the window and its groups ends a command-line import.
  setMouseTracking(true);
  for (QGroupBox* group : {ControlPanel, FilenameSpec, FormatSettings, SpecialInput, ConversionMode, Coordinates}) {
    // Without tracking, a widget gets move events just while a mouse button is held down.
    group->setMouseTracking(true);
    // The events of a group go to the group, not to the window, so the filter leads them through
    // this dialog's eventFilter first. It receives every kind of event for these groups, and those
    // it does not use have to be passed on for the groups to keep working.
    group->installEventFilter(this);
  }
}

}  // namespace io

// The file-header side of the trace-header table window: the "fileheader coordinates" group of
// single-shot profiles with its two updates and the shot check on closing, the non-equidistant
// spread, and the crosshole timing edits.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "io/forms/NumberTexts.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/forms/TraceHeaderTabellaModel.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/PlotChecks.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {


// Moves coordinates between the file header and the trace-header table, in either direction, and
// lets the crosshole timing be edited in the header. ActualizeFromFileheaderClick fills the table
// from the header, and ActualizeFileHeaderClick derives the header from the table;
// CheckShotPositionOnClose decides whether one of them is still needed. The crosshole edits bypass
// the table: an accepted change goes into shell::FileHeader and is written at once.
// TabellaHeaderEditsChanged links both groups, as coordinate edits set it and the crosshole
// handlers do nothing until it is set.
std::string EditText(const QLineEdit* edit) { return platform::ToWin1252(edit->text()); }

// A crosshole edit's number into `target`; a text that is no number is not taken.
bool Taken(const std::string& text, bool converted) {
  if (!converted) platform::ShowError("'" + text + "' is not a valid floating point value");
  return converted;
}
// The overload is chosen by the type of the header field, so a float is read with TextToSingle and
// a double with TextToDouble.
bool TakeNumber(const QLineEdit* edit, float& target) {
  const std::string text = EditText(edit);
  return Taken(text, shell::TextToSingle(text, target));
}
bool TakeNumber(const QLineEdit* edit, double& target) {
  const std::string text = EditText(edit);
  return Taken(text, shell::TextToDouble(text, target));
}

// Sets an edit's text without running its change handler.
void FillSilently(QLineEdit* edit, const QString& text) {
  // The former blocking state is put back instead of plain false, so a caller that has already
  // blocked the edit keeps it blocked.
  const bool blocked = edit->blockSignals(true);
  edit->setText(text);
  edit->blockSignals(blocked);
}

}  // namespace

QGroupBox* TTraceHeaderTabellaForm::BuildFileHeaderCoordinatesGroup() {
  auto* group = new QGroupBox(QStringLiteral("fileheader coordinates"), ControlPanel);
  group->setObjectName(QStringLiteral("FileHeaderCoordinatesGroup"));
  auto* layout = new QFormLayout(group);
  DataTypeLabel = new QLabel(group);
  layout->addRow(DataTypeLabel);
  // Builds one captioned row. The label is handed out only where a caller passes a pointer, namely
  // for the receiver fields, whose captions are greyed together with their edits.
  const auto edit = [group, layout, this](const char* caption, QLabel** label) {
    auto* line = new QLineEdit(group);
    auto* title = new QLabel(QString::fromLatin1(caption), group);
    if (label != nullptr) *label = title;
    layout->addRow(title, line);
    // The five edits share one handler that merely marks a change; their texts are read together
    // when the table is updated.
    connect(line, &QLineEdit::textChanged, this, &TTraceHeaderTabellaForm::ShotPosEditChange);
    return line;
  };
  ShotPosEdit = edit("shot-pos.", nullptr);
  ShotOffsEdit = edit("shot-offset", nullptr);
  RecStartEdit = edit("rec.start", &RecStartLabel);
  RecEndEdit = edit("rec.end", &RecEndLabel);
  RecOffsetEdit = edit("rec.offset", &RecOffsetLabel);
  NonEquidistantSpread = new QCheckBox(QStringLiteral("non equidistant spread"), group);
  UpdateOnlyShotCoordinates = new QCheckBox(QStringLiteral("update only shot coord."), group);
  layout->addRow(NonEquidistantSpread);
  layout->addRow(UpdateOnlyShotCoordinates);
  connect(NonEquidistantSpread, &QCheckBox::toggled, this, &TTraceHeaderTabellaForm::NonEquidistantSpreadClick);
  connect(UpdateOnlyShotCoordinates, &QCheckBox::toggled, this,
          &TTraceHeaderTabellaForm::UpdateOnlyShotCoordinatesClick);
  // The group starts hidden, and its hidden state is more than display:
  // ActualizeFromFileheaderClick uses it to choose where the header values come from.
  group->hide();
  return group;
}

QGroupBox* TTraceHeaderTabellaForm::BuildCrossholeGroup() {
  auto* group = new QGroupBox(QStringLiteral("crosshole"), ControlPanel);
  group->setObjectName(QStringLiteral("CrossholeGroup"));
  auto* layout = new QFormLayout(group);
  NominalFrequencyEdit = new QLineEdit(group);
  GetNominalFrequency = new QPushButton(QStringLiteral("get"), group);
  auto* frequencyRow = new QHBoxLayout;
  frequencyRow->addWidget(NominalFrequencyEdit);
  frequencyRow->addWidget(GetNominalFrequency);
  layout->addRow(QStringLiteral("nominal frequency"), frequencyRow);
  TimeDimBox = new QComboBox(group);
  // The micro sign is two bytes in UTF-8, so this item is converted with fromUtf8. The header
  // holds Win1252 text, which is why reading and storing the unit go through the Win1252
  // conversions.
  TimeDimBox->addItems({QStringLiteral("ns"), QString::fromUtf8("µs"), QStringLiteral("ms")});
  // Being editable, the box can also show and take a unit that is not among the three items.
  TimeDimBox->setEditable(true);
  layout->addRow(QStringLiteral("time unit"), TimeDimBox);
  StartTimeEdit = new QLineEdit(group);
  layout->addRow(QStringLiteral("start time"), StartTimeEdit);
  TimeIncrementEdit = new QLineEdit(group);
  layout->addRow(QStringLiteral("time increment"), TimeIncrementEdit);
  TraceIncEdit = new QLineEdit(group);
  layout->addRow(QStringLiteral("trace increment"), TraceIncEdit);
  TraceNumberLabel = new QLabel(group);
  SampleNumberLabel = new QLabel(group);
  layout->addRow(TraceNumberLabel);
  layout->addRow(SampleNumberLabel);
  connect(GetNominalFrequency, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::GetNominalFrequencyClick);
  connect(NominalFrequencyEdit, &QLineEdit::textChanged, this, &TTraceHeaderTabellaForm::NominalFrequencyEditChange);
  connect(TimeDimBox, &QComboBox::currentTextChanged, this, &TTraceHeaderTabellaForm::TimeDimBoxChange);
  connect(StartTimeEdit, &QLineEdit::textChanged, this, &TTraceHeaderTabellaForm::StartTimeEditChange);
  connect(TimeIncrementEdit, &QLineEdit::textChanged, this, &TTraceHeaderTabellaForm::TimeIncrementEditChange);
  connect(TraceIncEdit, &QLineEdit::textChanged, this, &TTraceHeaderTabellaForm::TraceIncEditChange);
  group->hide();
  return group;
}

void TTraceHeaderTabellaForm::FillCrossholeEdits() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The change handlers write the header file, so showing the header's own values must not trigger
  // them.
  const bool blocked = TimeDimBox->blockSignals(true);
  TimeDimBox->setCurrentText(platform::FromWin1252(h.TimeDimension.Str()));
  TimeDimBox->blockSignals(blocked);
  FillSilently(StartTimeEdit, GeneralText7(h.StartTime));
  FillSilently(NominalFrequencyEdit, GeneralText7(h.NominalFrequency));
  FillSilently(TimeIncrementEdit, GeneralText7(h.TimeIncrement));
  FillSilently(TraceIncEdit, GeneralText7(h.TraceIncrement));
  TraceNumberLabel->setText(QStringLiteral("trace number: %1").arg(h.NumberOfTraces));
  SampleNumberLabel->setText(QStringLiteral("sample number: %1").arg(h.NumberOfSamples));
}

void TTraceHeaderTabellaForm::ShowFileHeaderCoordinates() {
  headers::FileHeaderCoordinateTexts texts;
  // If the header gives no coordinate texts, the edits and the caption stay as they are. Filling
  // the edits silently means that only real input sets TabellaHeaderEditsChanged.
  if (!headers::FileHeaderCoordinatesToTexts(texts)) return;
  FillSilently(ShotPosEdit, platform::FromWin1252(texts.ShotPos));
  FillSilently(ShotOffsEdit, platform::FromWin1252(texts.ShotOffs));
  FillSilently(RecStartEdit, platform::FromWin1252(texts.RecStart));
  FillSilently(RecEndEdit, platform::FromWin1252(texts.RecEnd));
  FillSilently(RecOffsetEdit, platform::FromWin1252(texts.RecOffset));
  DataTypeLabel->setText(QString::fromLatin1(headers::SingleShotTypeCaption(shell::FileHeader.DataType)));
}

bool TTraceHeaderTabellaForm::ReadFileHeaderCoordinates() {
  // The texts are passed by position: shot position, shot offset, receiver start, receiver end,
  // receiver offset. Changing the order here would put values into the wrong header fields.
  return headers::TextsToFileHeaderCoordinates({EditText(ShotPosEdit), EditText(ShotOffsEdit), EditText(RecStartEdit),
                                                EditText(RecEndEdit), EditText(RecOffsetEdit)});
}

void TTraceHeaderTabellaForm::ShotPosEditChange() { TabellaHeaderEditsChanged = true; }

void TTraceHeaderTabellaForm::ActualizeFromFileheaderClick() {
  // With the group hidden, the header is read from its file again, except in quick 2D mode. With
  // the group shown, changed edits are taken into the header and saved before the table uses them;
  // a failed conversion stops here and leaves the table alone. Shown but unchanged, the header in
  // memory is used as it is.
  const bool groupShown = !FileHeaderCoordinatesGroup->isHidden();
  if (!groupShown) {
    if (!shell::Globals.Quick2DMode) shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  } else if (TabellaHeaderEditsChanged) {
    if (!ReadFileHeaderCoordinates()) return;
    shell::WriteFileHeader(true);
  }
  headers::FromFileHeaderOptions options;
  options.OnlyShotCoordinates = UpdateOnlyShotCoordinates->isChecked();
  // A tick counts only while the group is shown; with the group hidden the spread is treated as
  // equidistant.
  options.NonEquidistantSpread = NonEquidistantSpread->isChecked() && groupShown;
  // A true result means the header's coordinates are to be shown and saved too; the table is
  // marked as changed in either case.
  if (headers::UpdateTableFromFileHeader(Table, options, shell::Traces.TraceHeader)) {
    ShowFileHeaderCoordinates();
    shell::WriteFileHeader(true);
  }
  // The table was filled directly and not through the model, so the grid has to be told to redraw
  // its cells.
  model_->CellsChanged();
  TabellaChanged = true;
  // Cleared so that CheckShotPositionOnClose does not fill the receivers from the header a second
  // time.
  ReceiversAllZero = false;
}

void TTraceHeaderTabellaForm::ActualizeFileHeaderClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // In modes other than 0 the header of the first listed file is loaded first, and the output name
  // is pointed to that same header. The derived values then go back to the file they belong to.
  if (TabellaMode != 0) {
    shell::ReadListedFileHeader(1);
    h.OutputHeaderFileName = h.HeaderFileName4;
  }
  // If nothing can be derived from the table, no header is written and the window stays open.
  if (!headers::DeriveFileHeaderFromTable(Table)) return;
  shell::WriteFileHeader(TabellaMode == 0);
  bool failed = false;
  // The plot range is checked against the new header before the 2D window reloads its data, so the
  // reload works with the checked range.
  plot::CheckPlotRange(failed, h.DataFileNames[1], 1);
  if (TraceHeaderTable2DWindow.Reload2DWindowData) TraceHeaderTable2DWindow.Reload2DWindowData();
  close();
}

// Returns true only after it has called ActualizeFileHeaderClick, which closes the window itself
// when it succeeds. A hidden ActualizeFileHeader button means that this table may not change the
// header, so nothing is checked.
bool TTraceHeaderTabellaForm::CheckShotPositionOnClose() {
  if (ActualizeFileHeader->isHidden()) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // For a single shot whose receivers are all zero, the table has no usable positions, so the
  // header is the source here and the comparison further down is skipped.
  if (headers::IsSingleShotType(h.DataType) && ReceiversAllZero) {
    platform::ShowInformation("receiver positions all zero - traceheaders updated from fileheader");
    ActualizeFromFileheaderClick();
    // The window closes: the trace headers are written now, as the message says.
    bool failed = false;
    RewriteDataFileFromTabella(h.DataFileNames[1], failed);
    // The rows have just been written to the data file, so they no longer count as unsaved.
    TabellaChanged = false;
    return false;
  }
  if (!headers::ShotPositionDiffersFromHeader(Table)) return false;
  ActualizeFileHeaderClick();
  return true;
}

void TTraceHeaderTabellaForm::NonEquidistantSpreadClick() {
  const bool ticked = NonEquidistantSpread->isChecked();
  // The two boxes exclude each other. Unticking the other one runs its handler, which enables all
  // receiver edits, so this has to happen before rec.end is greyed at the end. The chain stops
  // there, because an unticked handler leaves the first box alone.
  if (ticked) UpdateOnlyShotCoordinates->setChecked(false);
  const int32_t before = Table.ColumnCount();
  Table.SetReceiverIntervalColumn(ticked);
  // The size changes only if the column was really added or removed. With a default section of 100
  // pixels, ticking widens the grid's minimum and the window by 100 each, and unticking takes the
  // same amount away.
  if (Table.ColumnCount() != before) {
    RefreshGrid();
    const int step = StringGrid1->horizontalHeader()->defaultSectionSize();
    StringGrid1->setMinimumWidth(StringGrid1->minimumWidth() + (ticked ? step : -step));
    resize(width() + (ticked ? step : -step), height());
    if (isVisible()) platform::KeepWindowOnScreen(*this, false);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{RecStartEdit, RecStartLabel, RecOffsetEdit, RecOffsetLabel}) {
    control->setEnabled(true);
  }
  // Of the receiver fields only rec.end is greyed for a non equidistant spread; start and offset
  // can still be entered.
  RecEndEdit->setEnabled(!ticked);
  RecEndLabel->setEnabled(!ticked);
}

void TTraceHeaderTabellaForm::UpdateOnlyShotCoordinatesClick() {
  const bool ticked = UpdateOnlyShotCoordinates->isChecked();
  // Done first for the same reason as in NonEquidistantSpreadClick: the other handler enables the
  // receiver edits that are greyed below, and it also removes the interval column.
  if (ticked) NonEquidistantSpread->setChecked(false);
  for (QWidget* control : std::initializer_list<QWidget*>{RecStartEdit, RecStartLabel, RecEndEdit, RecEndLabel,
                                                          RecOffsetEdit, RecOffsetLabel}) {
    control->setEnabled(!ticked);
  }
  UpdateOnlyShotCoordinatesChoice = ticked;
}

void TTraceHeaderTabellaForm::GetNominalFrequencyClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The estimate starts from the header's value in a local copy, so if the scan sets no frequency
  // the old one is stored again.
  float frequency = h.NominalFrequency;
  float maxAmplitude = 0, meanAmplitude = 0;
  int32_t periodSamples = 0;
  shell::EstimateFrequencyFromZeroCrossings(h.DataFileNames[1], frequency, maxAmplitude, meanAmplitude, periodSamples);
  h.NominalFrequency = frequency;
  // Filled silently because the header is written right below; the change handler would only write
  // it once more.
  FillSilently(NominalFrequencyEdit, GeneralText7(frequency));
  shell::WriteFileHeader(false);
}

void TTraceHeaderTabellaForm::NominalFrequencyEditChange() {
  // Once coordinate edits have set the mark, a change of this text that converts is saved
  // immediately. A text that does not convert brings the message and leaves the header file alone.
  if (!TabellaHeaderEditsChanged) return;
  if (TakeNumber(NominalFrequencyEdit, shell::FileHeader.NominalFrequency)) shell::WriteFileHeader(false);
}

void TTraceHeaderTabellaForm::TimeDimBoxChange() {
  if (!TabellaHeaderEditsChanged) return;
  // The cut comes after the conversion to Win1252, where a character is one byte. A unit of 25
  // characters keeps its first 20, and none is split.
  shell::FileHeader.TimeDimension = platform::ToWin1252(TimeDimBox->currentText()).substr(0, 20);
  shell::WriteFileHeader(false);
}

void TTraceHeaderTabellaForm::StartTimeEditChange() {
  if (!TabellaHeaderEditsChanged) return;
  const std::string text = EditText(StartTimeEdit);
  // A start time can be negative, so an empty text or a lone minus sign is taken as input still
  // being typed and passed over without a message. The other number edits of the group have no
  // such exception.
  if (text.empty() || text == "-") return;
  if (TakeNumber(StartTimeEdit, shell::FileHeader.StartTime)) shell::WriteFileHeader(false);
}

void TTraceHeaderTabellaForm::TimeIncrementEditChange() {
  if (!TabellaHeaderEditsChanged) return;
  // The increment is written to the file header only; the rows of the table are not recalculated
  // here.
  if (TakeNumber(TimeIncrementEdit, shell::FileHeader.TimeIncrement)) shell::WriteFileHeader(false);
}

void TTraceHeaderTabellaForm::TraceIncEditChange() {
  if (!TabellaHeaderEditsChanged) return;
  if (TakeNumber(TraceIncEdit, shell::FileHeader.TraceIncrement)) shell::WriteFileHeader(false);
}

}  // namespace io

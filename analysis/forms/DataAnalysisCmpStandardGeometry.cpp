// The standard geometry box of the CMP panel's geometry tab: its twelve values with the geometry
// kind and line direction, the receiver configuration file of non-equidistant receivers, the
// trace range by field record, the standard geometry file, the apply and the sketch.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/StandardGeometrySketch.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/StandardGeometryFile.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// Lets the user enter, load, save, apply and sketch a standard geometry of shots and receivers.
// Typed texts reach CMPPanel through CMPConvertTextToInput; StandardGeometryOfPanel then gathers
// them, with the two radio groups, into one velocity::StandardGeometry, and
// SetPanelStandardGeometry takes such a set back into CMPPanel. Applying writes to the shared
// geometry arrays and rebuilds the CMP sorting numbers from them. Non-equidistant receivers come
// from a text file into StdReceiverTable, which the apply step reads. The trace and field record
// edits keep each other in step through the shared GeometryFieldRecord array.
constexpr int kSketchWidth = 105;
constexpr int kSketchHeight = 73;
// The coverage chart needs room for its caption and scales above and below its curve.
constexpr int kCoverageHeight = 120;

QToolButton* BoxButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

// Both open dialogs of this box start in the project's ASCII folder and differ in their filter
// alone.
platform::FileDialogRequest AsciiFolderDialog(const char* filter) {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
  request.filter = filter;
  return request;
}

// A whole number typed into an edit; an empty text gives none, a text that is no whole number
// is refused with a message.
std::optional<int32_t> TypedInteger(const QLineEdit* edit) {
  // Blanks around the number are ignored. Empty and refused texts both return nothing, so the
  // callers leave the other edit as it is in either case, and only the refused one has shown a
  // message.
  const std::string text = platform::ToWin1252(edit->text().trimmed());
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  if (!shell::TextToInteger(text, value)) {
    platform::ShowError("'" + text + "' is not a valid integer value");
    return std::nullopt;
  }
  return value;
}

// One real of a line of a receiver configuration file, with the point as decimal separator.
std::optional<float> ReceiverPositionOfLine(std::string line) {
  // The carriage return counts as a blank because getline leaves it on lines that end in CR LF. "
  // 12.5\r" becomes "12.5", and a line of blanks alone gives no value.
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = line.find_last_not_of(" \t\r");
  line = line.substr(first, last - first + 1);
  // from_chars takes no leading plus sign, so "+3.5" would be refused without this.
  if (line.front() == '+') line.erase(0, 1);
  float value = 0;
  // from_chars does not depend on the locale, so the point is the decimal separator on every
  // system. The whole line must be used up: "12,5" stops at the comma and "1.0 2.0" at the blank,
  // and both are refused.
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

// Right-aligned columns: position 12.5 of channel 3 gives "   12.50    3". Even the largest float
// with its sign takes 43 characters, so the line fits in the 64.
std::string ReceiverListLine(float position, int32_t channel) {
  char text[64];
  std::snprintf(text, sizeof text, "%8.2f %4d", static_cast<double>(position), channel);
  return text;
}

}  // namespace

// Needs StandardGeometryBox and its grid. The values take rows 0 to 3 in columns 0 to 5, the
// choices columns 6 and 7, the buttons row 4 and the pictures row 5.
void TDataAnalysis::BuildStandardGeometryBox(QGridLayout* boxGrid) {
  QGroupBox* box = StandardGeometryBox;
  struct Field {
    // A reference to the form's own pointer, so the loop below stores each new edit straight into
    // its member.
    QLineEdit*& Edit;
    // Null where no other method needs the label. The others are kept because StdGeometryBoxClick
    // enables them or StdXOrYLineDirectionClick renames them.
    QLabel** Label;
    const char* Name;
    const char* Caption;
    const char* Hint;
  };
  // The order is the place on the grid, three pairs to a row. Inserting an entry moves all later
  // ones, and a thirteenth would fall into row 4, where the buttons are.
  const Field fields[] = {
      {StdChannelNrEdit, nullptr, "StdChannelNrEdit", "nr.of channels", "traces per shot"},
      {StdFirstTraceEdit, nullptr, "StdFirstTraceEdit", "first trace", "first trace of the geometry"},
      {StdLastTraceEdit, nullptr, "StdLastTraceEdit", "last trace", "last trace of the geometry"},
      {StdShotStartEdit, nullptr, "StdShotStartEdit", "shot start", "position of the first shot"},
      {StdShotIncEdit, &StdShotIncLabel, "StdShotIncEdit", "shot increment",
       "enter the increment between succesive shots"},
      {StdShotOffsetEdit, nullptr, "StdShotOffsetEdit", "shot offset", "lateral offset of the shots"},
      {StdRecIncEdit, nullptr, "StdRecIncEdit", "receiver increment", "distance between neighbouring receivers"},
      {StdRecOffsetEdit, nullptr, "StdRecOffsetEdit", "receiver offset", "lateral offset of the receivers"},
      {StdFirstRecEdit, &StdFirstRecLabel, "StdFirstRecEdit", "first receiver", "position of channel 1"},
      {StdLeftRecEdit, &StdLeftRecLabel, "StdLeftRecEdit", "left shot receiver",
       "nearest receiver left of the shot"},
      {StdRightRecEdit, &StdRightRecLabel, "StdRightRecEdit", "right shot receiver",
       "nearest receiver right of the shot"},
      {StdLastRecEdit, &StdLastRecLabel, "StdLastRecEdit", "last receiver", "position of the last channel"},
  };
  int index = 0;
  for (const Field& field : fields) {
    field.Edit = new QLineEdit(box);
    field.Edit->setObjectName(QString::fromLatin1(field.Name));
    field.Edit->setToolTip(QString::fromLatin1(field.Hint));
    field.Edit->setMaximumWidth(50);
    auto* label = new QLabel(QString::fromLatin1(field.Caption), box);
    if (field.Label != nullptr) *field.Label = label;
    // Label and edit lie side by side. The shot increment has index 4, so its label goes to row 1,
    // column 2, and its edit to column 3.
    boxGrid->addWidget(label, index / 3, 2 * (index % 3));
    boxGrid->addWidget(field.Edit, index / 3, 2 * (index % 3) + 1);
    ++index;
  }
  StdFirstRecordEdit = new QLineEdit(box);
  StdFirstRecordEdit->setObjectName(QStringLiteral("StdFirstRecordEdit"));
  StdLastRecordEdit = new QLineEdit(box);
  StdLastRecordEdit->setObjectName(QStringLiteral("StdLastRecordEdit"));
  for (QLineEdit* record : {StdFirstRecordEdit, StdLastRecordEdit}) {
    record->setMaximumWidth(50);
    record->setToolTip(QStringLiteral("field record of the first and the last trace"));
  }
  GetAllRecords = BoxButton(box, "GetAllRecords", "get all", "the whole profile");

  StdGeometryBox = new platform::RadioGroup(QStringLiteral("standard geometry"), box);
  StdGeometryBox->setObjectName(QStringLiteral("StdGeometryBox"));
  // The item index is used directly as the geometry kind, so the items must stay in the order of
  // velocity::MovingLine and velocity::FixedLine.
  StdGeometryBox->SetItems({QStringLiteral("moving line"), QStringLiteral("fixed line")});
  StdGeometryBox->SetItemIndex(velocity::MovingLine);
  StdNoEquidistantReceivers = new QCheckBox(QStringLiteral("non equidist.rec."), box);
  StdNoEquidistantReceivers->setObjectName(QStringLiteral("StdNoEquidistantReceivers"));
  StdMeandering = new QCheckBox(QStringLiteral("meandering"), box);
  StdMeandering->setObjectName(QStringLiteral("StdMeandering"));
  StdMeandering->setToolTip(QStringLiteral("fixed line: the receivers are reversed for every second shot"));
  boxGrid->addWidget(StdGeometryBox, 0, 6, 2, 1);
  boxGrid->addWidget(StdNoEquidistantReceivers, 2, 6);
  boxGrid->addWidget(StdMeandering, 3, 6);
  StdXOrYLineDirection = new platform::RadioGroup(QStringLiteral("standard line direction"), box);
  StdXOrYLineDirection->setObjectName(QStringLiteral("StdXOrYLineDirection"));
  // As with the kind, the item index is the direction value, so the order must match the constants
  // from XDirection to GpsPositions.
  StdXOrYLineDirection->SetItems({QStringLiteral("x-direction"), QStringLiteral("y-direction shots/rec."),
                                  QStringLiteral("y-direction shots"), QStringLiteral("y-direction rec."),
                                  QStringLiteral("GPS-positions")});
  StdXOrYLineDirection->SetItemIndex(velocity::XDirection);
  boxGrid->addWidget(StdXOrYLineDirection, 0, 7, 4, 1);

  // Below the values: the trace range by field record and the box's buttons.
  StdLoadNonEquidistantReceivers = BoxButton(box, "StdLoadNonEquidistantReceivers", "load from ASCII-file",
                                             "read the receiver configuration file");
  // Starts disabled to agree with the unchecked box; StdNoEquidistantReceiversClick switches it
  // together with the receiver list.
  StdLoadNonEquidistantReceivers->setEnabled(false);
  ApplyStdGeometry = BoxButton(box, "ApplyStdGeometry", "apply std.geometry", "apply the standard geometry");
  SaveStdGeometry = BoxButton(box, "SaveStdGeometry", "save", "save the standard geometry (*.STD)");
  LoadStandardGeometry = BoxButton(box, "LoadStandardGeometry", "load", "load a standard geometry (*.STD)");
  ShowStandardGeometry =
      BoxButton(box, "ShowStandardGeometry", "show stand.geometry", "sketch of one shot of the standard geometry");
  ViewCompleteGeometry = BoxButton(box, "ViewCompleteGeometry", "view geomety", "view the shots and receivers");
  ViewCompleteGeometry->setCheckable(true);
  auto* actions = new QHBoxLayout;
  actions->setSpacing(2);
  actions->addWidget(new QLabel(QStringLiteral("field record"), box));
  actions->addWidget(StdFirstRecordEdit);
  actions->addWidget(StdLastRecordEdit);
  for (QToolButton* button : {GetAllRecords, StdLoadNonEquidistantReceivers, ApplyStdGeometry, SaveStdGeometry,
                              LoadStandardGeometry, ShowStandardGeometry, ViewCompleteGeometry}) {
    actions->addWidget(button);
  }
  actions->addStretch();
  boxGrid->addLayout(actions, 4, 0, 1, 8);

  // Below them the receiver list, the sketch and the coverage of the geometry view.
  StdNonEquidistantReceiverRichEdit = new QPlainTextEdit(box);
  StdNonEquidistantReceiverRichEdit->setObjectName(QStringLiteral("StdNonEquidistantReceiverRichEdit"));
  // The list just mirrors what was read. The positions applied are those in StdReceiverTable, so
  // typing here could have no effect.
  StdNonEquidistantReceiverRichEdit->setReadOnly(true);
  StdNonEquidistantReceiverRichEdit->setFixedSize(110, kSketchHeight);
  StdNonEquidistantReceiverRichEdit->setEnabled(false);
  StandardGeometryImage = new platform::ImageControl(box);
  StandardGeometryImage->setObjectName(QStringLiteral("StandardGeometryImage"));
  StandardGeometryImage->setFixedSize(kSketchWidth, kSketchHeight);
  // The picture has the size of its control, and ShowStandardGeometryClick draws to the picture's
  // size, so the sketch needs no scaling.
  StandardGeometryImage->Picture().SetSize(kSketchWidth, kSketchHeight);
  CMPCoverage = new platform::LineChart(box);
  CMPCoverage->setObjectName(QStringLiteral("CMPCoverage"));
  CMPCoverage->SetCaption(QStringLiteral("CMP coverage"));
  CMPCoverage->setToolTip(QStringLiteral("click on graph for a enhanced display"));
  CMPCoverage->setFixedSize(110, kCoverageHeight);
  // Its room stays while it is hidden, so that showing it does not change the panel's height.
  QSizePolicy keepRoom = CMPCoverage->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  CMPCoverage->setSizePolicy(keepRoom);
  CMPCoverage->hide();
  auto* pictures = new QHBoxLayout;
  pictures->setSpacing(4);
  pictures->addWidget(StdNonEquidistantReceiverRichEdit, 0, Qt::AlignTop);
  pictures->addWidget(StandardGeometryImage, 0, Qt::AlignTop);
  pictures->addWidget(CMPCoverage);
  pictures->addStretch();
  boxGrid->addLayout(pictures, 5, 0, 1, 8);
  // Sets the enabled state of the receiver fields once for the starting choices, as no click has
  // been sent yet.
  StdGeometryBoxClick();

  connect(ApplyStdGeometry, &QToolButton::clicked, this, [this] { ApplyStdGeometryClick(); });
  connect(StdGeometryBox, &platform::RadioGroup::Clicked, this, [this] { StdGeometryBoxClick(); });
  connect(StdXOrYLineDirection, &platform::RadioGroup::Clicked, this, [this] { StdXOrYLineDirectionClick(); });
  connect(SaveStdGeometry, &QToolButton::clicked, this, [this] { SaveStdGeometryClick(); });
  connect(LoadStandardGeometry, &QToolButton::clicked, this, [this] { LoadStandardGeometryClick(); });
  // clicked is sent for the user's clicks but not for setChecked, so code that sets the box must
  // call the handler itself.
  connect(StdNoEquidistantReceivers, &QCheckBox::clicked, this, [this] { StdNoEquidistantReceiversClick(); });
  connect(StdLoadNonEquidistantReceivers, &QToolButton::clicked, this,
          [this] { StdLoadNonEquidistantReceiversClick(); });
  // editingFinished comes with Enter or the loss of focus, not with each key, and not from
  // setText. A trace edit can therefore fill the record edit, and the other way round, without the
  // two handlers calling each other endlessly.
  connect(StdFirstTraceEdit, &QLineEdit::editingFinished, this, [this] { StdFirstTraceEditChange(); });
  connect(StdLastTraceEdit, &QLineEdit::editingFinished, this, [this] { StdLastTraceEditChange(); });
  connect(StdFirstRecordEdit, &QLineEdit::editingFinished, this, [this] { StdFirstRecordEditChange(); });
  connect(StdLastRecordEdit, &QLineEdit::editingFinished, this, [this] { StdLastRecordEditChange(); });
  connect(GetAllRecords, &QToolButton::clicked, this, [this] { GetAllRecordsClick(); });
  connect(ShowStandardGeometry, &QToolButton::clicked, this, [this] { ShowStandardGeometryClick(); });
  connect(ViewCompleteGeometry, &QToolButton::clicked, this, [this] { ViewCompleteGeometryClick(); });
  connect(CMPCoverage, &platform::LineChart::Clicked, this, [this] { CMPCoverageClick(); });
}

// The numbers are those of CMPPanel, not the texts in the edits, so a caller that wants what was
// just typed must call CMPConvertTextToInput first. A radio group without a selection, index -1,
// counts as its item 0.
velocity::StandardGeometry TDataAnalysis::StandardGeometryOfPanel() const {
  const CMPPanelState& c = CMPPanel;
  return {.ChannelCount = c.StdChannelCount,
          .FirstTrace = c.StdFirstTrace,
          .LastTrace = c.StdLastTrace,
          .ShotStart = c.StdShotStart,
          .ShotIncrement = c.StdShotIncrement,
          .ShotOffset = c.StdShotOffset,
          .ReceiverIncrement = c.StdReceiverIncrement,
          .ReceiverOffset = c.StdReceiverOffset,
          .FirstReceiver = c.StdFirstReceiver,
          .LeftReceiver = c.StdLeftReceiver,
          .RightReceiver = c.StdRightReceiver,
          .LastReceiver = c.StdLastReceiver,
          .Kind = std::max(StdGeometryBox->ItemIndex(), 0),
          .Direction = std::max(StdXOrYLineDirection->ItemIndex(), 0)};
}

// Takes over the twelve numbers but not Kind and Direction, which live in the radio groups;
// LoadStandardGeometryClick sets those itself.
void TDataAnalysis::SetPanelStandardGeometry(const velocity::StandardGeometry& values) {
  CMPPanelState& c = CMPPanel;
  c.StdChannelCount = values.ChannelCount;
  c.StdFirstTrace = values.FirstTrace;
  c.StdLastTrace = values.LastTrace;
  c.StdShotStart = values.ShotStart;
  c.StdShotIncrement = values.ShotIncrement;
  c.StdShotOffset = values.ShotOffset;
  c.StdReceiverIncrement = values.ReceiverIncrement;
  c.StdReceiverOffset = values.ReceiverOffset;
  c.StdFirstReceiver = values.FirstReceiver;
  c.StdLeftReceiver = values.LeftReceiver;
  c.StdRightReceiver = values.RightReceiver;
  c.StdLastReceiver = values.LastReceiver;
  // Comes last, so that it finds the complete new set in CMPPanel.
  CMPEnableOrDisableOptions(StandardGeometryBox);
}

void TDataAnalysis::ApplyStdGeometryClick() {
  if (!CMPConvertTextToInput()) return;
  // A local copy, because the values are handed to ApplyStandardGeometry and go back to the panel
  // only if that reports no error.
  velocity::StandardGeometry values = StandardGeometryOfPanel();
  bool error = false;
  velocity::ApplyStandardGeometry(values, StdNoEquidistantReceivers->isChecked(), StdReceiverTable,
                                  StdMeandering->isChecked(), error);
  // After an error the panel keeps its numbers, and neither the sorting numbers nor the grid are
  // rebuilt.
  if (error) return;
  SetPanelStandardGeometry(values);
  // The sorting numbers follow from the geometry just applied, so this cannot come earlier, and
  // the grid is reset after them to show the new state.
  velocity::CreateCMPSortingNumbers(error, false);
  CMPResetCompleteStringGrid();
  // Marks the shared geometry arrays as changed. A refused input or a failed apply returns before
  // this point.
  velocity::CMPGeometryArrays.GeometryChanged = true;
}

// The state depends on two controls, the kind group and the check box for non-equidistant
// receivers, and the handlers of both end here. With equidistant receivers on a fixed line, the
// first and last receiver stay enabled while left and right are disabled.
void TDataAnalysis::StdGeometryBoxClick() {
  const bool equidistant = !StdNoEquidistantReceivers->isChecked();
  for (QWidget* receiver : std::initializer_list<QWidget*>{StdFirstRecEdit, StdLeftRecEdit, StdRightRecEdit,
                                                            StdLastRecEdit, StdFirstRecLabel, StdLeftRecLabel,
                                                            StdRightRecLabel, StdLastRecLabel}) {
    receiver->setEnabled(equidistant);
  }
  // Without this return the loop below would enable the left and right receiver again for a moving
  // line, although the positions come from the file.
  if (!equidistant) return;
  // The nearest receivers beside the shot belong to a spread that moves with it.
  const bool moving = StdGeometryBox->ItemIndex() == velocity::MovingLine;
  for (QWidget* nearShot :
       std::initializer_list<QWidget*>{StdLeftRecEdit, StdRightRecEdit, StdLeftRecLabel, StdRightRecLabel}) {
    nearShot->setEnabled(moving);
  }
}

void TDataAnalysis::StdNoEquidistantReceiversClick() {
  const bool fromFile = StdNoEquidistantReceivers->isChecked();
  StdLoadNonEquidistantReceivers->setEnabled(fromFile);
  StdNonEquidistantReceiverRichEdit->setEnabled(fromFile);
  // The four receiver fields depend on the check box too, so their state is worked out anew.
  StdGeometryBoxClick();
}

void TDataAnalysis::StdXOrYLineDirectionClick() {
  // The normal caption and hint are set first, so that leaving the GPS item brings them back
  // without a case of its own.
  StdShotIncLabel->setText(QStringLiteral("shot increment"));
  StdShotIncEdit->setToolTip(QStringLiteral("enter the increment between succesive shots"));
  const int item = StdXOrYLineDirection->ItemIndex();
  // The comparison relies on the three y-directions having consecutive values. The warning does
  // not undo the choice.
  if (item >= velocity::YDirectionShotsRec && item <= velocity::YDirectionRec) {
    platform::ShowWarning("do not use any other direction than x-direction for reflection data");
  } else if (item == velocity::GpsPositions) {
    // Only the caption and the hint change; the same edit then takes the smooth range in place of
    // the shot increment.
    StdShotIncLabel->setText(QStringLiteral("offset smooth"));
    StdShotIncEdit->setToolTip(
        QStringLiteral("enter the smooth range for defining the profile direction from the original GPS-data"));
  }
}

// Shows the field record of the typed first trace. An empty or refused text, or a trace outside
// the profile, leaves the record edit as it is.
void TDataAnalysis::StdFirstTraceEditChange() {
  const std::optional<int32_t> trace = TypedInteger(StdFirstTraceEdit);
  const std::vector<int32_t>& records = velocity::CMPGeometryArrays.GeometryFieldRecord;
  // The records are indexed by trace number from 1, so element 0 is not a trace and the size
  // counts one too many. With 100 traces in the header and 81 elements, traces up to 80 are
  // accepted; an empty array gives -1 and thus accepts none.
  const int32_t traces = std::min(shell::FileHeader.NumberOfTraces, static_cast<int32_t>(records.size()) - 1);
  if (trace && *trace >= 1 && *trace <= traces) {
    StdFirstRecordEdit->setText(QString::number(records[static_cast<size_t>(*trace)]));
  }
}

// The counterpart of StdFirstTraceEditChange for the end of the range, with the same limits.
void TDataAnalysis::StdLastTraceEditChange() {
  const std::optional<int32_t> trace = TypedInteger(StdLastTraceEdit);
  const std::vector<int32_t>& records = velocity::CMPGeometryArrays.GeometryFieldRecord;
  const int32_t traces = std::min(shell::FileHeader.NumberOfTraces, static_cast<int32_t>(records.size()) - 1);
  if (trace && *trace >= 1 && *trace <= traces) {
    StdLastRecordEdit->setText(QString::number(records[static_cast<size_t>(*trace)]));
  }
}

// A record usually spans several traces, and the range has to begin with the first of them. With
// records 7, 7, 7, 8, 8, 8 for traces 1 to 6, record 8 gives trace 4. A record that is not found
// changes nothing.
void TDataAnalysis::StdFirstRecordEditChange() {
  const std::optional<int32_t> record = TypedInteger(StdFirstRecordEdit);
  if (!record) return;
  const std::vector<int32_t>& records = velocity::CMPGeometryArrays.GeometryFieldRecord;
  const int32_t traces = std::min(shell::FileHeader.NumberOfTraces, static_cast<int32_t>(records.size()) - 1);
  for (int32_t t = 1; t <= traces; ++t) {
    if (records[static_cast<size_t>(t)] != *record) continue;
    StdFirstTraceEdit->setText(QString::number(t));
    return;
  }
}

void TDataAnalysis::StdLastRecordEditChange() {
  const std::optional<int32_t> record = TypedInteger(StdLastRecordEdit);
  if (!record) return;
  const std::vector<int32_t>& records = velocity::CMPGeometryArrays.GeometryFieldRecord;
  const int32_t traces = std::min(shell::FileHeader.NumberOfTraces, static_cast<int32_t>(records.size()) - 1);
  // Searches from the end, so that the range includes the whole of the last record: with 7, 7, 7,
  // 8, 8, 8, record 7 gives trace 3, not 1.
  for (int32_t t = traces; t >= 1; --t) {
    if (records[static_cast<size_t>(t)] != *record) continue;
    StdLastTraceEdit->setText(QString::number(t));
    return;
  }
}

void TDataAnalysis::GetAllRecordsClick() {
  StdFirstTraceEdit->setText(QStringLiteral("1"));
  // Called by hand because setText does not send editingFinished, and the record edit would
  // otherwise keep its old number.
  StdFirstTraceEditChange();
  StdLastTraceEdit->setText(QString::number(shell::FileHeader.NumberOfTraces));
  StdLastTraceEditChange();
}

void TDataAnalysis::SaveStdGeometryClick() {
  // Takes the typed texts into CMPPanel first, so that the file gets the current values; refused
  // input ends the save before any file is written.
  if (!CMPConvertTextToInput()) return;
  bool error = false;
  velocity::SaveStandardGeometryFile(StandardGeometryOfPanel(), error);
}

void TDataAnalysis::LoadStandardGeometryClick() {
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(
      AsciiFolderDialog("standard geometry files (*.STD)|*.STD"));
  if (chosen.empty()) return;
  // The loader starts from the panel's present numbers, so a value it leaves untouched stays as it
  // was.
  velocity::StandardGeometry values = StandardGeometryOfPanel();
  // A file without the two choices gives moving line and x-direction.
  values.Kind = velocity::MovingLine;
  values.Direction = velocity::XDirection;
  bool error = false;
  velocity::LoadStandardGeometryFile(values, chosen.front(), error);
  // Nothing has been written to the controls or CMPPanel up to here, so a failed load leaves the
  // panel unchanged.
  if (error) return;
  // The kind and direction from the file are checked before they select an item: a kind other than
  // FixedLine becomes moving line, and a direction outside the five items becomes x-direction.
  StdGeometryBox->SetItemIndex(values.Kind == velocity::FixedLine ? velocity::FixedLine : velocity::MovingLine);
  StdXOrYLineDirection->SetItemIndex(
      values.Direction >= velocity::XDirection && values.Direction <= velocity::GpsPositions ? values.Direction
                                                                                             : velocity::XDirection);
  SetPanelStandardGeometry(values);
}

void TDataAnalysis::StdLoadNonEquidistantReceiversClick() {
  // The number of channels comes from CMPPanel, so a count typed just before the click has to be
  // converted first.
  if (!CMPConvertTextToInput()) return;
  const int32_t channels = CMPPanel.StdChannelCount;
  // The count sets the size of the table. Zero would leave it empty, and a negative number would
  // turn into a huge size in the cast below.
  if (channels <= 0) {
    platform::ShowError("nr. of channels is set to 0 - please change before loading the receiver configuration file");
    return;
  }
  const std::vector<std::string> chosen =
      platform::CurrentPrompter().ChooseOpenFiles(AsciiFolderDialog("receiver configuration(*.txt)|*.txt"));
  if (chosen.empty()) return;
  std::string content;
  if (platform::ReadWholeFile(chosen.front(), content) != 0) {
    platform::ShowError("error during opening receiver configuration file " + chosen.front());
    return;
  }
  // Done only after the file was read, so a cancelled dialog or an unreadable file keeps the
  // former table and list. The zeros remain for channels the file does not supply: with 24
  // channels and 10 lines, elements 10 to 23 are 0.
  StdReceiverTable.assign(static_cast<size_t>(channels), 0.0F);
  StdNonEquidistantReceiverRichEdit->clear();
  std::istringstream lines(content);
  std::string line;
  int32_t read = 0;
  // Reading stops at the end of the file, after the channels or at a line that is no number.
  while (read < channels && std::getline(lines, line)) {
    const std::optional<float> position = ReceiverPositionOfLine(line);
    // A blank line ends the reading as well, so positions after a gap are not taken.
    if (!position) break;
    StdReceiverTable[static_cast<size_t>(read)] = *position;
    // Counted up between the two uses: the table is indexed from 0, while the list shows channel
    // numbers from 1.
    ++read;
    StdNonEquidistantReceiverRichEdit->appendPlainText(QString::fromLatin1(ReceiverListLine(*position, read)));
  }
  // Only too few positions give a warning, and those already read are kept. Lines beyond the
  // number of channels are not read at all.
  if (read < channels) {
    platform::ShowWarning(
        "number of receivers within receiver configuration file smaller than entered nr. of channels");
  }
}

void TDataAnalysis::ShowStandardGeometryClick() {
  // Converts the texts first, so the sketch follows the values now in the edits without the
  // geometry having been applied.
  if (!CMPConvertTextToInput()) return;
  platform::QtPicture& picture = StandardGeometryImage->Picture();
  // The sketch is made from the panel's geometry values alone; the receiver table and the
  // meandering choice are not passed to it.
  DrawStandardGeometrySketch(picture.GetCanvas(), picture.Width(), picture.Height(), StandardGeometryOfPanel());
  // The drawing goes into the picture, and the control shows it with this repaint.
  picture.Repaint();
}

}  // namespace analysis

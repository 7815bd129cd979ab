// The file header dialog's handlers: showing and taking back the header globals by data type,
// saving, cancelling, the geometry completion while editing, and the tools of the dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <optional>

#include "headers/HeaderGeometry.h"
#include "headers/IoState.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "io/forms/FileHeaderForm.h"
#include "io/forms/GainValuesMenu.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "io/headertables/DataFormatConversion.h"
#include "io/headertables/MarkerRelocation.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/AxisTitles.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {

QString FhText(double value, int digits) { return QString::fromStdString(shell::FormatGeneral(value, digits)); }

// Texts leave the controls as Windows-1252, one byte per character, which the cutting of the
// comment into 20-character pieces in ConvertTextToInput relies on.
std::string FhTextOf(const QLineEdit* edit) { return platform::ToWin1252(edit->text()); }
std::string FhTextOf(const QComboBox* box) { return platform::ToWin1252(box->currentText()); }

// The number in `edit`; none, with the conversion message, when it is no number.
std::optional<double> FhNumber(const QLineEdit* edit) {
  const std::string text = FhTextOf(edit);
  const std::optional<double> value = shell::TextToFloat(text);
  if (!value) platform::ShowError("'" + text + "' is not a valid floating point value");
  return value;
}

// Stores the number of `edit` in `target`, narrowed to the target's type. When the text is no
// number, the message is shown, the target keeps its old value and false comes back, so calls can
// be chained with &&.
template <class T>
bool FhTake(const QLineEdit* edit, T& target) {
  const std::optional<double> value = FhNumber(edit);
  if (value) target = static_cast<T>(*value);
  return value.has_value();
}

// For whole-number fields. The value is clamped before the cast, because casting a double outside
// the range of the integer type is undefined. In the default rounding mode halves go to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4. With a lowest value of 0, an entry of -3 is stored as 0
// without a message.
template <class T>
bool FhTakeRounded(const QLineEdit* edit, T& target, double lowest, double highest) {
  const std::optional<double> value = FhNumber(edit);
  if (value) target = static_cast<T>(std::nearbyint(std::clamp(*value, lowest, highest)));
  return value.has_value();
}

// The caption and hint of a coordinate edit and its label.
void FhCaption(QLabel* label, const char* caption) { label->setText(QString::fromLatin1(caption)); }
void FhHint(QWidget* control, const char* hint) { control->setToolTip(QString::fromLatin1(hint)); }

// The data types whose direction axis is fixed by the type and whose end coordinate of that axis
// must lie beyond its start.
bool FhDirectionChecked(int32_t dataType) {
  return dataType == 0 || dataType == 1 || dataType == 4 || dataType == 5 || dataType == 6;
}

}  // namespace

// --- Showing --------------------------------------------------------------------------------

void TFileHeader::ShowFileHeaderValues() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Filling the boxes can fire their change signals. While showing_ is set, the handlers that test
  // it return at once; otherwise they would take a half-filled dialog back into the globals or
  // mark the units as changed.
  showing_ = true;
  XStartEdit->setText(FhText(h.XStart, 10));
  XEndEdit->setText(FhText(h.XEnd, 10));
  YStartEdit->setText(FhText(h.YStart, 10));
  YEndEdit->setText(FhText(h.YEnd, 10));
  ZStartEdit->setText(FhText(h.ZStart, 10));
  ZEndEdit->setText(FhText(h.ZEnd, 10));
  NumberEdit->setText(QString::number(h.LineNumber));
  TraceIncrementEdit->setText(FhText(h.TraceIncrement, 7));
  TraceNumberEdit->setText(QString::number(h.NumberOfTraces));
  LineIncrementEdit->setText(FhText(h.LineIncrement, 7));
  TimeIncrementEdit->setText(FhText(h.TimeIncrement, 7));
  SampleNumberEdit->setText(QString::number(h.NumberOfSamples));
  StartTimeEdit->setText(FhText(h.StartTime, 10));
  SRDistanceEdit->setText(FhText(h.SRDistance, 7));
  ShotPositionEdit->setText(FhText(h.ShotPosition, 7));
  ShotOffsetEdit->setText(FhText(h.ShotOffset, 7));
  NominalFrequencyEdit->setText(FhText(h.NominalFrequency, 7));
  FileNameFactorEdit->setText(FhText(shell::FileNaming.FileNameFactor, 7));
  ProfDirBox->setEditText(platform::FromWin1252(h.ProfileDirection.Str()));
  ProfConstBox->setEditText(platform::FromWin1252(h.ProfileConstant.Str()));
  DistDimBox->setEditText(platform::FromWin1252(h.DistanceDimension.Str()));
  TimeDimBox->setEditText(platform::FromWin1252(h.TimeDimension.Str()));
  ColorBarSign->setEditText(platform::FromWin1252(h.ValueDimension.Str()));
  FileNameEdit->setText(platform::FromWin1252(h.ProfileName.Str()));
  FileNameSpecBox->setEditText(platform::FromWin1252(h.FileNameSpec.Str()));
  // CommentText is used from index 1. The single newline between the two lines is what
  // ConvertTextToInput splits at when it takes them back.
  CommentMemo->setPlainText(platform::FromWin1252(h.CommentText[1]) + QLatin1Char('\n') +
                            platform::FromWin1252(h.CommentText[2]));
  // The box index is the data type itself. A type outside 0 to 7 is shown as entry 0, so the next
  // ConvertTextToInput also stores 0 in its place.
  DataTypeBox->setCurrentIndex(h.DataType >= 0 && h.DataType <= 7 ? h.DataType : 0);
  const bool zone = !h.UtmZone.Empty();
  UtmZone->setVisible(zone);
  UtmZoneLabel->setVisible(zone);
  if (zone) UtmZone->setCurrentText(platform::FromWin1252(h.UtmZone.Str()));
  const QString format = QString::fromStdString(headers::DataFormatText(h.DataFormat));
  OutputFormatBox->setCurrentText(format);
  ActDataFormat->setText(QStringLiteral("actual dataformat: ") + format);
  ScansPerSecondLabel->setText(QStringLiteral("scans/s: ") +
                               QString::fromStdString(shell::FormatFixed(h.ScansPerSecond, 5, 0)));
  MultiChannelNumberLabel->setText(QStringLiteral("channel number: ") +
                                   QString::fromStdString(shell::FormatFixed(h.ChannelNumber, 2, 0)));
  AcquisitionDate->setText(QStringLiteral("acquisition date: ") + platform::FromWin1252(h.AcquisitionDate.Str()));
  // The range ends at the last sample, not one increment after it: start 0, increment 0.5 and 512
  // samples give 0 + 511 * 0.5 = 255.5.
  TimeRangeLabel->setText(QStringLiteral("time range from ") + FhText(h.StartTime, 7) + QStringLiteral(" to ") +
                          FhText(h.StartTime + (h.NumberOfSamples - 1) * static_cast<double>(h.TimeIncrement), 7));
  UpdateFileHeaderFromTraceheader->setEnabled(h.DataType == 1 || h.DataType == 5 || h.DataType == 6);
  FixEndCoordinate->setEnabled(FixTraceIncrement->isChecked());
  // Has to follow the filling above, since for types 1, 2, 5, 6 and 7 it replaces the axis texts
  // just shown, and has to run before showing_ is cleared, since it changes boxes too.
  ShowDataTypeRules();
  showing_ = false;
}

// Adapts captions, hints and visibility to the data type. Everything a case may change is first
// put back to its standard, because the dialog stays open across type changes and captions of the
// previous type would otherwise remain. The type is read from the globals, not from DataTypeBox,
// so a new choice must have gone through ConvertTextToInput first.
void TFileHeader::ShowDataTypeRules() {
  TimeGroup->setTitle(QStringLiteral("time settings"));
  FhCaption(TimeIncrementLabel, "time increment");
  FhCaption(StartTimeLabel, "start time");
  TimeDimLabel->show();
  TimeDimBox->show();
  FhCaption(ShotPositionLabel, "Shot(CMP)-position: ");
  FhCaption(ShotOffsetLabel, "shot lateral offset: ");
  SRDistanceEdit->setEnabled(true);
  SRDistanceLabel->setEnabled(true);
  FhHint(XStartEdit, "enter the start coordinate in x-direction");
  FhHint(YStartEdit, "enter the start coordinate in y-direction");
  FhHint(YEndEdit, "enter the end coordinate in y-direction");
  FhHint(ShotPositionEdit, "enter the shot position along the line");
  FhHint(ShotOffsetEdit, "enter the offset of the shot");
  // The three arrays run in parallel; their index 0 to 5 is also the one used in `shown` and in
  // the lists given to show().
  QLabel* labels[] = {XStartLabel, XEndLabel, YStartLabel, YEndLabel, ZStartLabel, ZEndLabel};
  QLineEdit* edits[] = {XStartEdit, XEndEdit, YStartEdit, YEndEdit, ZStartEdit, ZEndEdit};
  const char* standard[] = {"XStart:", "XEnd:", "YStart:", "YEnd:", "ZStart:", "ZEnd:"};
  for (int i = 0; i < 6; ++i) FhCaption(labels[i], standard[i]);

  const int32_t type = shell::FileHeader.DataType;
  // Which of x start, x end, y start, y end, z start, z end are shown.
  bool shown[6] = {true, true, true, true, true, true};
  bool axesShown = true;
  // Hides all six coordinates, then shows the listed ones: {0, 1, 4, 5} leaves the x and z pairs
  // and hides y. A type that does not call it keeps all six.
  const auto show = [&shown](std::initializer_list<int> which) {
    for (bool& s : shown) s = false;
    for (const int i : which) shown[i] = true;
  };
  // Writes the axes into the boxes alone. The globals get them with the next ConvertTextToInput,
  // which saving runs before ValidateFileHeaderInput looks at the direction.
  const auto axes = [this](const char* direction, const char* constant) {
    ProfDirBox->setEditText(QString::fromLatin1(direction));
    ProfConstBox->setEditText(QString::fromLatin1(constant));
  };
  const auto boreholeShotLabels = [this] {
    FhCaption(ShotPositionLabel, "shot offset: ");
    FhCaption(ShotOffsetLabel, "shot position: ");
  };
  // Text for entry 2 of the direction box; types that fix both axes blank it.
  QString zItem = QStringLiteral("Z");
  switch (type) {
    case 1:
      FhCaption(XStartLabel, "rec.start");
      FhCaption(XEndLabel, "rec.end");
      FhCaption(YStartLabel, "lat.offset");
      axes("X", "Y");
      zItem.clear();
      show({0, 1, 2});
      axesShown = false;
      break;
    case 2:
      axes("X", "Y");
      zItem.clear();
      show({});
      axesShown = false;
      break;
    case 3:
      show({0, 2, 4});
      break;
    case 4:
      // For this type the sample axis is y, so the time group holds the y start and increment. The
      // time unit is hidden because ConvertTextToInput sets it to the distance unit.
      TimeGroup->setTitle(QStringLiteral("y-settings"));
      FhCaption(TimeIncrementLabel, "y-increment");
      FhCaption(StartTimeLabel, "y-start");
      TimeDimLabel->hide();
      TimeDimBox->hide();
      show({0, 1, 4, 5});
      break;
    // Both types run along y at a constant x. Their difference lies in ConvertTextToInput, which
    // also sets ZEnd to 0 for type 6.
    case 5:
    case 6:
      FhCaption(XStartLabel, "offset");
      FhCaption(YStartLabel, "rec.start");
      FhCaption(YEndLabel, "rec.end");
      axes("Y", "X");
      zItem.clear();
      boreholeShotLabels();
      FhHint(XStartEdit, "enter the offset of the receivers");
      FhHint(YStartEdit, "enter the coordinate within the borehole of the first receiver");
      FhHint(YEndEdit, "enter the coordinate of the last receiver");
      FhHint(ShotPositionEdit, "enter the offset of the shot");
      FhHint(ShotOffsetEdit, "enter the position of the shot within the borehole");
      SRDistanceEdit->setEnabled(false);
      SRDistanceLabel->setEnabled(false);
      show({0, 2, 3});
      axesShown = false;
      break;
    case 7:
      FhCaption(XStartLabel, "offset");
      FhCaption(ZStartLabel, "rec.start");
      FhCaption(ZEndLabel, "rec.end");
      axes("Z", "X");
      zItem.clear();
      boreholeShotLabels();
      show({0, 4, 5});
      axesShown = false;
      break;
    default:
      break;
  }
  {
    // In an editable box, renaming the current entry also replaces the text in its edit field. The
    // direction is therefore kept and put back, with signals blocked so that this passing change
    // is not reported.
    const QSignalBlocker block(ProfDirBox);
    const QString direction = ProfDirBox->currentText();
    ProfDirBox->setItemText(2, zItem);
    ProfDirBox->setEditText(direction);
  }
  for (int i = 0; i < 6; ++i) {
    labels[i]->setVisible(shown[i]);
    edits[i]->setVisible(shown[i]);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{ProfDirLabel, ProfDirBox, ProfConstLabel, ProfConstBox}) {
    control->setVisible(axesShown);
  }
}

void TFileHeader::ShowFileName() {
  const QString name = platform::FromWin1252(shell::FileHeader.HeaderFileName4);
  // The name may be as wide as the preferred widths of these two controls together; a longer one
  // is cut to its last part below.
  const int room = Coordinates->sizeHint().width() + FileHeaderInput1->sizeHint().width();
  if (ActFileNameLabel->fontMetrics().horizontalAdvance(name) <= room) {
    ActFileNameLabel->setText(name);
    return;
  }
  // Too wide: the folder is left out.
  ActFileNameLabel->setText(QStringLiteral(".../") +
                            platform::FromWin1252(platform::FileNameOfPath(shell::FileHeader.HeaderFileName4)));
}

void TFileHeader::FormActivate() {
  // Cleared before the controls are filled, so the flags tell about this showing alone. Filling
  // does not set them again, because the unit handlers respect showing_.
  FileHeaderDialog = {};
  ShowFileName();
  ShowFileHeaderValues();
  platform::KeepWindowOnScreen(*this, false);
}

// --- Taking the controls back ---------------------------------------------------------------

bool TFileHeader::ConvertTextToInput() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The chain stops at the first field that is no number, so the user gets one message. Fields
  // before it are already stored, while those after it, the texts and the data type keep their old
  // values: with a bad YStart, XStart and XEnd are new and YEnd is old. Callers must therefore
  // stop on false rather than go on with the globals.
  const bool numbers = FhTake(XStartEdit, h.XStart) && FhTake(XEndEdit, h.XEnd) && FhTake(YStartEdit, h.YStart) &&
                       FhTake(YEndEdit, h.YEnd) && FhTake(ZStartEdit, h.ZStart) && FhTake(ZEndEdit, h.ZEnd) &&
                       FhTakeRounded(NumberEdit, h.LineNumber, INT32_MIN, INT32_MAX) &&
                       FhTake(TraceIncrementEdit, h.TraceIncrement) &&
                       FhTakeRounded(TraceNumberEdit, h.NumberOfTraces, 0, INT32_MAX) &&
                       FhTake(LineIncrementEdit, h.LineIncrement) && FhTake(TimeIncrementEdit, h.TimeIncrement) &&
                       FhTakeRounded(SampleNumberEdit, h.NumberOfSamples, 0, shell::MaxNumberOfSamples) &&
                       FhTake(StartTimeEdit, h.StartTime) && FhTake(SRDistanceEdit, h.SRDistance) &&
                       FhTake(ShotPositionEdit, h.ShotPosition) && FhTake(ShotOffsetEdit, h.ShotOffset) &&
                       FhTake(NominalFrequencyEdit, h.NominalFrequency) &&
                       FhTake(FileNameFactorEdit, shell::FileNaming.FileNameFactor);
  if (!numbers) return false;
  h.ProfileDirection = FhTextOf(ProfDirBox);
  h.ProfileConstant = FhTextOf(ProfConstBox);
  h.DistanceDimension = FhTextOf(DistDimBox);
  const std::string timeUnit = FhTextOf(TimeDimBox);
  // The entry "distance-dim." stands for the distance unit and is replaced by it, so
  // DistanceDimension has to be taken first. With "m" chosen as distance unit, TimeDimension
  // becomes "m", and the next showing displays that instead of the entry.
  h.TimeDimension = timeUnit == "distance-dim." ? h.DistanceDimension.Str() : timeUnit;
  h.ValueDimension = FhTextOf(ColorBarSign);
  h.ProfileName = FhTextOf(FileNameEdit);
  h.FileNameSpec = FhTextOf(FileNameSpecBox);

  // The comment: two lines, each also as six pieces of 20 characters.
  const QStringList lines = CommentMemo->toPlainText().split(QLatin1Char('\n'));
  for (int line = 1; line <= 2; ++line) {
    // A memo with a single line gives an empty second one, which clears the old second line in the
    // globals.
    const std::string text = line <= lines.size() ? platform::ToWin1252(lines[line - 1]) : std::string();
    h.CommentText[static_cast<size_t>(line)] = text;
    for (int piece = 1; piece <= 6; ++piece) {
      const size_t from = static_cast<size_t>(piece - 1) * 20;
      h.CommentLines[static_cast<size_t>((line - 1) * 6 + piece)] = from < text.size() ? text.substr(from, 20) : "";
    }
  }

  const int index = DataTypeBox->currentIndex();
  // No selection, index -1, also becomes type 0.
  h.DataType = index >= 1 && index <= 7 ? index : 0;
  // Coordinates that the type hides cannot be edited, so they are derived here. This must follow
  // both the taking of the edits, which would overwrite the results, and the setting of DataType.
  // Example: type 5 with an offset of 12 gets XStart = XEnd = 12.
  if (h.DataType >= 5 && h.DataType <= 7) h.XEnd = h.XStart;
  if (h.DataType == 1) h.YEnd = h.YStart;
  if (h.DataType == 7) h.YEnd = 0;
  if (h.DataType == 6) h.ZEnd = 0;
  // Overrides the unit taken from the hidden time box above, since the sample axis of this type is
  // a distance.
  if (h.DataType == 4) h.TimeDimension = h.DistanceDimension.Str();
  return true;
}

// Returns true when the input is refused, the reverse of ConvertTextToInput. It checks the
// globals, not the controls, so a successful conversion must come first.
bool TFileHeader::ValidateFileHeaderInput() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.TraceIncrement <= 0) {
    platform::ShowError("traceincrement must not be <= 0");
    return true;
  }
  // With one trace or none the profile has no extent along its direction, so equal start and end
  // coordinates are accepted there.
  if (!FhDirectionChecked(h.DataType) || h.NumberOfTraces <= 1) return false;
  // The first letter decides, in either case. An empty direction, or one that is not x, y or z,
  // leaves nothing to compare and passes.
  const char axis = h.ProfileDirection.Empty() ? ' ' : static_cast<char>(std::toupper(h.ProfileDirection.View()[0]));
  double start = 0;
  double end = 0;
  if (axis == 'X') start = h.XStart, end = h.XEnd;
  else if (axis == 'Y') start = h.YStart, end = h.YEnd;
  else if (axis == 'Z') start = h.ZStart, end = h.ZEnd;
  else return false;
  // Equal coordinates are refused as well: 0 to 10 passes, 10 to 10 does not, because several
  // traces need a distance between them.
  if (start < end) return false;
  platform::ShowError("endcoordinate in profile direction must not be smaller than startcoordinate");
  return true;
}

// --- Saving and cancelling ------------------------------------------------------------------

void TFileHeader::RestoreHeaderFromFile() { shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3); }

// The flag is set around close() so that TraceHeaderDialogClosed, when called during the closing,
// leaves the globals alone. Both callers need this: after saving, the globals already hold the
// final values, and on cancelling the edits are to be dropped.
void TFileHeader::CloseTraceHeaderDialog() {
  if (TraceHeaderForm == nullptr || !TraceHeaderForm->isVisible()) return;
  // Its closing would take this dialog's edits into the globals again.
  closingTraceHeader_ = true;
  TraceHeaderForm->close();
  closingTraceHeader_ = false;
}

// The trace header dialog reads its own file's header into the same globals. While this dialog is
// open its controls still hold the user's edits, so they are converted again to put the globals
// back.
void TFileHeader::TraceHeaderDialogClosed() {
  if (isVisible() && !closingTraceHeader_) ConvertTextToInput();
}

void TFileHeader::SaveFileHeaderClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Answering no reads the header from its file again but leaves the dialog open; leaving it is up
  // to CancelClick.
  if (!platform::AskYesNo("you want to save the new fileheader - values")) {
    RestoreHeaderFromFile();
    return;
  }
  // The two results have opposite senses: false from the conversion and true from the validation
  // both stop the save, with the message already shown and the dialog still open.
  if (!ConvertTextToInput() || ValidateFileHeaderInput()) return;
  // The titles are set after the conversion, when the globals hold the new units, and just for a
  // unit whose box was changed.
  if (FileHeaderDialog.DistanceDimensionChanged) plot::SetDistanceAxisTitle();
  if (FileHeaderDialog.TimeDimensionChanged) plot::SetTimeAxisTitle();
  // Both names are set to the file whose name the dialog shows, before the header is written.
  h.OutputHeaderFileName = h.HeaderFileName4;
  h.HeaderFileName = h.OutputHeaderFileName;
  // The geometry is set from the converted values and ahead of WriteFileHeader, so that the header
  // is written after these changes. Type 2 has its own routine.
  if (h.DataType == 1 || (h.DataType >= 5 && h.DataType <= 7)) SetHeaderGeometryForDataType(false);
  if (h.DataType == 2) SetSingleShotHeaderGeometry(false);
  // A header that could not be written is not reported as saved; the dialog stays open.
  if (!shell::WriteFileHeader(false)) return;
  shell::SetDistanceRangeFromCoordinates(true);
  // Set after the write has succeeded, because EditFileHeaderOf hands this flag to its caller as
  // its result.
  FileHeaderDialog.FileHeaderSaved = true;
  CloseTraceHeaderDialog();
  accept();
}

void TFileHeader::CancelClick() {
  // Closed before the header is read again, so that the values from the file are the last ones put
  // into the globals.
  CloseTraceHeaderDialog();
  RestoreHeaderFromFile();
  QDialog::reject();
}

void TFileHeader::FormKeyPress(int key) {
  if (key == Qt::Key_Escape) CancelClick();
}

void TFileHeader::HelpButtonClick() { platform::OpenHelpFile(shell::Globals.HelpFile); }

// --- Editing --------------------------------------------------------------------------------

void TFileHeader::XStartEditExit() {
  // Leaving a coordinate field brings coordinates and trace increment into agreement. With the
  // increment fixed, the coordinates are completed; otherwise the increment is worked out from
  // them. A text that is no number ends the step here, with the controls left as typed for
  // correction.
  if (showing_ || !ConvertTextToInput()) return;
  if (FixTraceIncrement->isChecked()) {
    shell::CompleteProfileCoordinates(FixEndCoordinate->isChecked());
  } else {
    shell::TraceIncrementFromCoordinates();
  }
  ShowFileHeaderValues();
}

void TFileHeader::TraceIncrementEditExit() {
  if (showing_ || !ConvertTextToInput()) return;
  shell::CompleteProfileCoordinates(FixEndCoordinate->isChecked());
  ShowFileHeaderValues();
}

void TFileHeader::FixTraceIncrementClick() { FixEndCoordinate->setEnabled(FixTraceIncrement->isChecked()); }

// The conversion stores the new type and applies its rules to the hidden coordinates, then the
// showing changes captions and visibility. If a field is no number, the globals keep the old type
// while the box already shows the new one.
void TFileHeader::DataTypeBoxChange() {
  if (showing_ || !ConvertTextToInput()) return;
  ShowFileHeaderValues();
}

void TFileHeader::TimeDimBoxChange() {
  if (!showing_) FileHeaderDialog.TimeDimensionChanged = true;
}

void TFileHeader::DistDimBoxChange() {
  if (showing_) return;
  FileHeaderDialog.DistanceDimensionChanged = true;
  // Type 4 takes its time unit from the distance unit, so a change of one changes both axis
  // titles.
  if (shell::FileHeader.DataType == 4) FileHeaderDialog.TimeDimensionChanged = true;
}

// Cuts the comment to the two lines the header holds: pasting three lines keeps the first two.
// Signals are blocked because setPlainText would otherwise report a change from within this
// handler. It also moves the cursor to the start, so the cursor is set to the end for typing to go
// on.
void TFileHeader::CommentMemoChange() {
  QTextDocument* text = CommentMemo->document();
  if (text->blockCount() <= 2) return;
  const QSignalBlocker block(CommentMemo);
  const QStringList lines = CommentMemo->toPlainText().split(QLatin1Char('\n'));
  CommentMemo->setPlainText(lines[0] + QLatin1Char('\n') + lines[1]);
  QTextCursor end = CommentMemo->textCursor();
  end.movePosition(QTextCursor::End);
  CommentMemo->setTextCursor(end);
}

// Stored at once, as ConvertTextToInput does not take the zone.
void TFileHeader::UtmZoneChange() { shell::FileHeader.UtmZone = FhTextOf(UtmZone); }

// --- The other dialogs ----------------------------------------------------------------------

void TFileHeader::Options1SpeedButtonClick() {
  plot::TPlotOptions* options = plot::PlotOptions;
  if (options == nullptr) return;
  if (options->isVisible()) {
    platform::ShowInformation("plot options menu already open - please close it");
    return;
  }
  // The edits go into the globals before the options appear, so both dialogs start from the same
  // header values.
  if (!ConvertTextToInput()) return;
  // Above this modal dialog, so that it can be used.
  options->setWindowModality(Qt::ApplicationModal);
  options->show();
  options->FormShow(this);
}

void TFileHeader::GainValuesClick() {
  TGainValuesMenu gains(this);
  gains.exec();
}

void TFileHeader::ShowTraceHeaderClick() {
  // Taken now because the trace header dialog works on the same globals; TraceHeaderDialogClosed
  // takes the controls again when it closes.
  if (!ConvertTextToInput()) return;
  ShowTraceHeaderDialog(TraceHeaderDialog.TraceHeaderFileName, parentWidget(), ShowTraceHeader);
}

// --- Tools ----------------------------------------------------------------------------------

void TFileHeader::MarkerRelocateClick() {
  const std::optional<double> position = FhNumber(MarkerRelocateEdit);
  if (!position) return;
  int32_t number = 1;
  const std::string numberText = FhTextOf(MarkerRelocateNumber);
  // An empty field, "-" or "." counts as no entry and leaves the marker number at 1. Other text
  // that is no integer is refused, and nothing is moved.
  if (numberText != "-" && numberText != "." && !numberText.empty() && !shell::TextToInteger(numberText, number)) {
    platform::ShowError("'" + numberText + "' is not a valid integer value");
    return;
  }
  if (headers::RelocateProfileByMarker(TraceHeaderDialog.TraceHeaderFileName, *position, number,
                                       CommentMarker->isChecked())) {
    ShowFileHeaderValues();
  }
}

void TFileHeader::GetNominalFrequencyClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The current value is passed in by reference, so it stands if the estimate leaves it unchanged.
  float frequency = h.NominalFrequency;
  float maxAmplitude = 0;
  float meanAmplitude = 0;
  int32_t periodSamples = 0;
  shell::EstimateFrequencyFromZeroCrossings(TraceHeaderDialog.TraceHeaderFileName, frequency, maxAmplitude,
                                            meanAmplitude, periodSamples);
  h.NominalFrequency = frequency;
  // Refreshes this one field, since showing all values would overwrite edits that have not been
  // converted yet.
  NominalFrequencyEdit->setText(FhText(frequency, 7));
}

void TFileHeader::UpdateFileHeaderFromTraceheaderClick() {
  if (!platform::AskYesNo("you want to update your fileheader coordinates using the traceheader coordinates")) return;
  bool failed = false;
  headerimport::UpdateFileHeaderFromTraceHeaders(TraceHeaderDialog.TraceHeaderFileName, failed);
  // After a failure the controls keep what the user typed. After success all are filled from the
  // globals, replacing edits not yet taken.
  if (!failed) ShowFileHeaderValues();
}

void TFileHeader::ConvertDataFileFormat(const std::string& dataFile) {
  if (headers::ConvertDataFileFormat(dataFile, headers::DataFormatCodeOfText(FhTextOf(OutputFormatBox)))) {
    ActDataFormat->setText(QStringLiteral("actual dataformat: ") + OutputFormatBox->currentText());
  }
}

void TFileHeader::SaveDataWithNewFormatClick() {
  if (platform::AskYesNo("you want to save the data using a new dataformat")) {
    ConvertDataFileFormat(TraceHeaderDialog.TraceHeaderFileName);
  }
  // Released after either answer, so the button does not stay pressed.
  SaveDataWithNewFormat->setChecked(false);
}

void TFileHeader::BatchSaveDataWithNewFormatClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "ROHDATA");
  request.filter = "procdata(*.??t)|*.??t";
  request.multiSelect = true;
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  // The header globals serve as working storage for each file in turn; both names must point to
  // its header before it is read.
  const auto readHeaderOf = [&h](const std::string& dataFile) {
    h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
    h.HeaderFileName4 = h.HeaderFileName;
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  };
  for (const std::string& file : files) {
    readHeaderOf(file);
    // A file whose header cannot be read is skipped and the batch goes on with the next.
    if (!h.HeaderReadError) ConvertDataFileFormat(file);
  }
  // Brings back the header of the dialog's own file, which the loop has replaced. A cancelled
  // choice gives no files and has read nothing, so the globals stay as they are.
  if (!files.empty()) readHeaderOf(TraceHeaderDialog.TraceHeaderFileName);
  BatchSaveDataWithNewFormat->setChecked(false);
}

// --- Openers --------------------------------------------------------------------------------

bool EditFileHeaderOf(const std::string& dataFile, QWidget* owner) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Set before the dialog exists, because its tools take the data file from here.
  TraceHeaderDialog.TraceHeaderFileName = dataFile;
  h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  // Without a header there is nothing to edit (the reader has said why).
  if (h.HeaderReadError) return false;
  auto* dialog = new TFileHeader(owner);
  dialog->exec();
  dialog->hide();
  delete dialog;
  // The result is read from the shared state, which outlives the deleted dialog.
  return FileHeaderDialog.FileHeaderSaved;
}

}  // namespace io

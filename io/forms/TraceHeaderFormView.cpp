// The trace header dialog's view of one trace: showing, trace navigation, the edits of single
// traces in the CMP geometry arrays and closing.
#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>
#include <optional>

#include "headers/IoState.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "io/forms/NumberTexts.h"
#include "io/forms/TraceHeaderAsciiSaveForm.h"
#include "io/forms/TraceHeaderForm.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/VelocityState.h"

namespace io {

namespace {

// Shows the header of one trace and takes edits of it back, with shell::Traces.TraceHeader as the
// common store between the two directions. FormShow sets the mode and resets the dialog;
// LoadDialogTrace then gets the trace, from the data file when viewing and from the CMP geometry
// arrays when editing, and RefreshTraceHeaderView puts it into the edits. ApplyTraceHeaderEdits
// runs the opposite way, from the edits into the header and, in edit mode, into the arrays. The
// member refreshing_ keeps the refresh from starting another load through the change handlers.
QString Text12(double value) { return QString::fromStdString(shell::FormatGeneral(value, 12)); }

std::string TextOf(const QLineEdit* edit) { return platform::ToWin1252(edit->text()); }

// An edit converted into `target`: a value edit only when its text is neither empty nor "-",
// the others with "", "-", "." and "," read as 0. False (message shown) when it is not a number.
template <class T>
bool TakeNumber(const QLineEdit* edit, T& target, bool valueEdit = true) {
  const std::string text = TextOf(edit);
  // An empty or just begun value counts as success and leaves the target as it was, so the chain
  // of edits in ApplyTraceHeaderEdits goes on. This matters because in edit mode it runs at each
  // key release.
  if (valueEdit && !shell::IsValueText(text)) return true;
  const std::optional<double> value = shell::TextToFloat(text);
  if (!value) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return false;
  }
  target = static_cast<T>(*value);
  return true;
}

template <class T>
bool TakeValue(const QLineEdit* edit, T& target) {
  return TakeNumber(edit, target);
}

template <class T>
bool TakeFloat(const QLineEdit* edit, T& target) {
  return TakeNumber(edit, target, false);
}

bool TakeInteger(const QLineEdit* edit, int32_t& target) {
  const std::string text = TextOf(edit);
  // As with the value edits, an empty or just begun text keeps the old number and is no error.
  if (!shell::IsValueText(text)) return true;
  if (!shell::TextToInteger(text, target)) {
    platform::ShowError("'" + text + "' is not a valid integer value");
    return false;
  }
  return true;
}

// Hours:minutes:seconds of a time of day in seconds.
QString HoursMinutesSeconds(double t) {
  // 3725.5 gives 1 hour, trunc(125.5 / 60) = 2 minutes and 5.5 seconds. Nothing is padded with
  // zeros, and hours are not wrapped at 24: 90000 gives 25.
  const double hours = std::trunc(t / 3600);
  const double minutes = std::trunc((t - 3600 * hours) / 60);
  const double seconds = t - 3600 * hours - 60 * minutes;
  return QString::number(hours, 'f', 0) + QLatin1Char(':') + QString::number(minutes, 'f', 0) + QLatin1Char(':') +
         GeneralText7(seconds);
}

// Trace numbers index the arrays directly and start at 1, so TraceCount itself is still a valid
// index. Without allocated arrays no trace is in the table.
bool InTable(int32_t trace) {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  return g.CMPGeometryAllocated && trace >= 1 && trace <= g.TraceCount;
}

}  // namespace

// With editable 1 only distance, shot, receiver and CMP positions are loaded, because the arrays
// hold nothing else used here; the other header fields keep their former values. A trace outside
// the arrays leaves the header untouched, without a message.
void TTraceHeaderForm::LoadDialogTrace(const std::string& fileName, int32_t traceNumber, int32_t editable) {
  if (fileName.empty()) return;
  shell::TTraceRecord& h = shell::Traces.TraceHeader;
  if (editable == 1) {
    if (!InTable(traceNumber)) return;
    const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
    const auto i = static_cast<size_t>(traceNumber);
    h.Distance = g.GeometryOffset[i];
    h.ShotX = g.GeometryShotX[i], h.ShotY = g.GeometryShotY[i];
    h.RecX = g.GeometryReceiverX[i], h.RecY = g.GeometryReceiverY[i];
    h.CMPX = g.GeometryCmpX[i], h.CMPY = g.GeometryCmpY[i];
    return;
  }
  // This comes before TraceRecordLength(), which takes no file name and so can only go by the
  // profile that is current at the time.
  if (!headerimport::OpenTargetProfile(fileName)) return;
  platform::RecordFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) {
    file.ClearIoResult();
    platform::ShowError("error during opening input file " + fileName);
    return;
  }
  // Traces are counted from 1 and records from 0, so trace 1 is read from record 0.
  shell::SeekRecord64(file, traceNumber - 1);
  shell::ReadTrace(file, shell::Traces.TraceBuffer, 0);
  file.Close();
  file.ClearIoResult();
}

void TTraceHeaderForm::ShowTraceValues() {
  const shell::TTraceRecord& h = shell::Traces.TraceHeader;
  // Twelve digits are asked for because these texts are read back as values: a coordinate such as
  // 5512345.67 already has nine.
  DistanceEdit->setText(Text12(h.Distance));
  ShotXEdit->setText(Text12(h.ShotX));
  ShotYEdit->setText(Text12(h.ShotY));
  RecXEdit->setText(Text12(h.RecX));
  RecYEdit->setText(Text12(h.RecY));
  CMPXEdit->setText(Text12(h.CMPX));
  CMPYEdit->setText(Text12(h.CMPY));
  RecZEdit->setText(Text12(h.RecZ));
  ShotZEdit->setText(Text12(h.ShotZ));
  EnsembleNoEdit->setText(QString::number(h.EnsembleNumber));
  RecordNoEdit->setText(QString::number(h.FieldRecordNumber));
  TimeCollectEdit->setText(Text12(h.TimeCollect));
  TimeCollectHours->setText(HoursMinutesSeconds(h.TimeCollect));
  TimeDelayEdit->setText(Text12(h.TimeDelay));
  ScanDirectionEdit->setText(Text12(h.ScanDirection));
}

void TTraceHeaderForm::RefreshTraceHeaderView() {
  const TraceHeaderDialogState& d = TraceHeaderDialog;
  // While this is set, TraceNumberSpinEditChange returns at once and TypeEditChange leaves the
  // option controls alone.
  refreshing_ = true;
  {
    const QSignalBlocker blockSpin(TraceNumberSpinEdit);
    TraceNumberSpinEdit->setValue(d.DialogTraceNumber);
  }
  RadiusEdit->setText(GeneralText7(d.P1));
  XMidEdit->setText(GeneralText7(d.P2));
  YMidEdit->setText(GeneralText7(d.P3));
  StartDistanceEdit->setText(GeneralText7(headerimport::DistanceCalculation.DistanceCalcStart));
  // The values go first: ShowOptionControls may then force the UTM zone choice for the type, which
  // the stored value would otherwise overwrite.
  ShowOptionValues();
  ShowOptionControls(d.UpdateType);
  ShowTraceValues();
  refreshing_ = false;
}

void TTraceHeaderForm::ApplyTraceHeaderEdits() {
  TraceHeaderDialogState& d = TraceHeaderDialog;
  shell::TTraceRecord& h = shell::Traces.TraceHeader;
  // The packed header fields are taken through copies.
  double distance = h.Distance, shotX = h.ShotX, shotY = h.ShotY, recX = h.RecX, recY = h.RecY;
  double cmpX = h.CMPX, cmpY = h.CMPY, recZ = h.RecZ, shotZ = h.ShotZ, timeCollect = h.TimeCollect;
  double scanDirection = h.ScanDirection;
  float timeDelay = h.TimeDelay;
  int32_t ensemble = h.EnsembleNumber, fieldRecord = h.FieldRecordNumber;
  // The chain stops at the first text that is no number, so at most one message appears per call
  // and the later edits are not read. Their copies still hold the header's values, which the
  // assignments below write back unchanged. Clearing ShotXEdit keeps the old coordinate, while
  // clearing RecZEdit sets 0.
  const bool taken = TakeValue(RadiusEdit, d.P1) && TakeValue(XMidEdit, d.P2) && TakeValue(YMidEdit, d.P3) &&
                     TakeValue(StartDistanceEdit, headerimport::DistanceCalculation.DistanceCalcStart) &&
                     TakeValue(DistanceEdit, distance) && TakeValue(ShotXEdit, shotX) && TakeValue(ShotYEdit, shotY) &&
                     TakeValue(RecXEdit, recX) && TakeValue(RecYEdit, recY) && TakeValue(CMPXEdit, cmpX) &&
                     TakeValue(CMPYEdit, cmpY) && TakeFloat(RecZEdit, recZ) && TakeFloat(ShotZEdit, shotZ) &&
                     TakeFloat(TimeCollectEdit, timeCollect) && TakeFloat(TimeDelayEdit, timeDelay) &&
                     TakeInteger(EnsembleNoEdit, ensemble) && TakeInteger(RecordNoEdit, fieldRecord) &&
                     TakeFloat(ScanDirectionEdit, scanDirection);
  // The values taken before an edit that is not a number stay.
  h.Distance = distance, h.ShotX = shotX, h.ShotY = shotY, h.RecX = recX, h.RecY = recY;
  h.CMPX = cmpX, h.CMPY = cmpY, h.RecZ = recZ, h.ShotZ = shotZ, h.TimeCollect = timeCollect;
  h.TimeDelay = timeDelay, h.EnsembleNumber = ensemble, h.FieldRecordNumber = fieldRecord;
  if (!taken) return;
  // The direction is stored as a whole number. In the default rounding mode nearbyint takes halves
  // to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
  h.ScanDirection = static_cast<int32_t>(std::nearbyint(scanDirection));
  // The arrays change only in edit mode and only after all edits were taken. LoadDialogTrace reads
  // from them, so edited positions are still there on coming back to a trace.
  if (d.TraceHeaderEditable != 1 || !InTable(d.DialogTraceNumber)) return;
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  const auto i = static_cast<size_t>(d.DialogTraceNumber);
  g.GeometryOffset[i] = distance;
  g.GeometryShotX[i] = shotX, g.GeometryShotY[i] = shotY;
  g.GeometryReceiverX[i] = recX, g.GeometryReceiverY[i] = recY;
  g.GeometryCmpX[i] = cmpX, g.GeometryCmpY[i] = cmpY;
}

// Edit mode needs a button named ShowSingleTrace as sender; any other sender, null included, opens
// the dialog for viewing. The button is remembered so that CloseButtonClick can uncheck it.
void TTraceHeaderForm::FormShow(QObject* sender) {
  TraceHeaderDialogState& d = TraceHeaderDialog;
  auto* button = qobject_cast<QAbstractButton*>(sender);
  const bool editMode = button != nullptr && button->objectName() == QLatin1String("ShowSingleTrace");
  editSender_ = editMode ? button : nullptr;
  d.TraceHeaderEditable = editMode ? 1 : 0;
  d.UTMLatitudeCoordinate = ImportSettings.LatLongStoreCode;
  for (QLineEdit* edit :
       {DistanceEdit, ShotXEdit, ShotYEdit, RecXEdit, RecYEdit, CMPXEdit, CMPYEdit, RecZEdit, ShotZEdit}) {
    edit->setReadOnly(!editMode);
  }
  ApplyButton->setEnabled(editMode);
  ApplyButton->setVisible(!shell::Globals.Quick2DMode);
  Actualize->setVisible(!editMode);
  d.DialogTraceNumber = 1;
  d.TraceHeaderEditsPending = false;
  d.UpdateType = TypeEdit->itemText(0).toStdString();
  {
    // The state already has the first type, so TypeEditChange is kept from running; it would
    // reload a trace before the reset is complete.
    const QSignalBlocker blockType(TypeEdit);
    TypeEdit->setCurrentIndex(0);
  }
  LoadDialogTrace(d.TraceHeaderFileName, 1, d.TraceHeaderEditable);
  // Taken after LoadDialogTrace, which opens the profile when viewing, and before the refresh that
  // shows the value in StartDistanceEdit.
  headerimport::DistanceCalculation.DistanceCalcStart = static_cast<float>(shell::FileHeader.ProfileStart);
  RefreshTraceHeaderView();
}

void TTraceHeaderForm::FormActivate() {
  adjustSize();
  const std::string& file = TraceHeaderDialog.TraceHeaderFileName;
  if (!file.empty()) headerimport::OpenTargetProfile(file);
}

void TTraceHeaderForm::TraceNumberSpinEditChange() {
  TraceHeaderDialogState& d = TraceHeaderDialog;
  if (refreshing_ || shell::FileHeader.NumberOfTraces <= 0) return;
  const std::string text = platform::ToWin1252(TraceNumberSpinEdit->cleanText());
  if (text.empty()) return;
  int32_t n = 0;
  if (!shell::TextToInteger(text, n)) return;
  // A number outside the file is moved to the nearest trace: with 500 traces, 612 becomes 500 and
  // 0 becomes 1. The refresh puts the corrected number into the spin box before that trace is
  // loaded.
  if (n <= 0 || n > shell::FileHeader.NumberOfTraces) {
    d.DialogTraceNumber = n <= 0 ? 1 : shell::FileHeader.NumberOfTraces;
    RefreshTraceHeaderView();
    n = d.DialogTraceNumber;
  }
  d.DialogTraceNumber = n;
  LoadDialogTrace(d.TraceHeaderFileName, n, d.TraceHeaderEditable);
  RefreshTraceHeaderView();
}

void TTraceHeaderForm::TypeEditChange() {
  TraceHeaderDialog.UpdateType = platform::ToWin1252(TypeEdit->currentText());
  // This ends in a refresh that already lays out the controls for the new type, but it returns
  // early without traces or with an empty number. The call below covers those cases.
  TraceNumberSpinEditChange();
  if (!refreshing_) ShowOptionControls(TraceHeaderDialog.UpdateType);
}

// Takes over the edits at each key release, not on leaving the field. The pending mark makes
// CloseButtonClick apply them to the geometry.
void TTraceHeaderForm::DistanceEditKeyUp() {
  if (TraceHeaderDialog.TraceHeaderEditable != 1) return;
  ApplyTraceHeaderEdits();
  TraceHeaderDialog.TraceHeaderEditsPending = true;
}

void TTraceHeaderForm::ApplyButtonClick() {
  if (TraceHeaderDialogWindows.ApplyCmpGeometry) TraceHeaderDialogWindows.ApplyCmpGeometry();
  TraceHeaderDialog.TraceHeaderEditsPending = false;
}

// Pending edits are applied before closing. Escape instead clears the mark in FormKeyPress and
// skips that step, though values already written to the CMP geometry arrays stay there.
void TTraceHeaderForm::CloseButtonClick() {
  if (TraceHeaderDialog.TraceHeaderEditsPending) ApplyButtonClick();
  if (editSender_ != nullptr && editSender_->isChecked()) editSender_->setChecked(false);
  close();
}

void TTraceHeaderForm::SaveOnAsciiClick() { ShowTraceHeaderAsciiSaveForm(parentWidget()); }

void TTraceHeaderForm::FormKeyPress(int key) {
  if (key != Qt::Key_Escape) return;
  TraceHeaderDialog.TraceHeaderEditsPending = false;
  close();
}

// Reached through closeEvent, so the close button and Escape both run it by calling close().
void TTraceHeaderForm::FormClose() {
  if (TraceHeaderDialogWindows.RestoreFileHeaderEdits) TraceHeaderDialogWindows.RestoreFileHeaderEdits();
}

bool TTraceHeaderForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    TraceHeaderDialog.IsActiveWindow = true;
    FormActivate();
  } else if (event->type() == QEvent::WindowDeactivate) {
    TraceHeaderDialog.IsActiveWindow = false;
  }
  return QWidget::event(event);
}

void TTraceHeaderForm::keyPressEvent(QKeyEvent* event) {
  // A plain QWidget does not close a normal window on Escape, so the key is handled here and not
  // passed on.
  if (event->key() == Qt::Key_Escape) {
    FormKeyPress(Qt::Key_Escape);
    return;
  }
  QWidget::keyPressEvent(event);
}

void TTraceHeaderForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

}  // namespace io
